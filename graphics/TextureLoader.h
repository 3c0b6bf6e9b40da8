#pragma once
// Textures (".png", ".jpg") decode into an OpenGL texture and its size in world units (pixels / 128).
// This file installs the two functions below as the resource manager's texture kind from a static
// initialiser, so every texture resource of a program that links the graphics layer goes through them.
#include <string>

#include "graphics/StoredPng.h"

struct TextureData;

// Decodes the image at path (flipped vertically, four 8-bit channels) into a new texture. A file that
// cannot be opened or decoded gives a texture without an image and a world size of 0 x 0, and one line
// on stderr naming the file. Filtering is nearest for file names beginning with a lower-case 't' (tile
// sets keep their hard pixel edges), linear otherwise; edges clamp. The texture stays bound.
TextureData* LoadTexture(const std::string& path);
// Deletes the texture and frees its record.
void UnloadTexture(TextureData* data);

// Textures are decoded ahead by other threads while a level opens (see core/Prefetcher.h). A
// picture made elsewhere (a font atlas, rendered and written by the thread that baked it) is handed
// in here with its file's path, bottom row first, four channels; the next load of that path uploads
// it instead of reading the file.
void OfferDecodedTexture(const std::string& path, ByteBuffer&& rgba, int width, int height);
// Drops what was decoded ahead for that path: its file is about to change.
void ForgetPrefetchedTexture(const std::string& path);
