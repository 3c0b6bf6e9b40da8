#pragma once
// Every random draw of the game goes through here: the C library's generator, never seeded, scaled to
// [0, 1]. (Scaling by RAND_MAX rather than a fixed 32767 keeps the range right on glibc, whose
// generator is 31-bit.)
float Random01();
// A draw in [min, max]: Random01() * (max - min) + min.
float RandomRange(float min, float max);
