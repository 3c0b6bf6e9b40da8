#pragma once
// The keys of the renderer's six shader programs; also the type of a sprite's and a tile map's
// "mShader" (read and written as an int). Scoped, because a particle record is called Particle too.
enum class ShaderType : int { Line = 0, Base = 1, Material = 2, Normal = 3, Particle = 4, Text = 5 };
