#pragma once
// A quick path for the PNGs our content tool writes: 8 bits per channel, not interlaced, no palette or
// transparency chunk, every row unfiltered and the zlib stream made of stored blocks. Such a file is
// its pixels laid out row by row, so decoding is copying; the general decoder would still run its
// inflate and filters over every byte, which was most of a level's load. Anything else is left to it.
#include <cstddef>
#include <vector>

// Decodes such a file into four 8-bit channels, bottom row first (grey copied to red, green and blue,
// an absent alpha 255, as the general decoder gives). Returns false, leaving the outputs unspecified,
// for any file that is not of that form, whole and consistent.
bool DecodeStoredPng(const unsigned char* file, std::size_t size, std::vector<unsigned char>& rgba, int& width,
                     int& height);
