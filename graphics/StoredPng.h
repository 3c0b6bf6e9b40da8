#pragma once
// A quick path for the PNGs our content tool writes: 8 bits per channel, not interlaced, no palette or
// transparency chunk, every row unfiltered and the zlib stream made of stored blocks. Such a file is
// its pixels laid out row by row, so decoding is copying; the general decoder would still run its
// inflate and filters over every byte, which was most of a level's load. Anything else is left to it.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A byte vector whose growth leaves the new bytes uninitialised: image buffers are written whole right
// after they grow, and zeroing megabytes first would be another pass over them.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using ByteBuffer = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

// Decodes such a file into four 8-bit channels, bottom row first (grey copied to red, green and blue,
// an absent alpha 255, as the general decoder gives). Returns false, leaving the outputs unspecified,
// for any file that is not of that form, whole and consistent.
bool DecodeStoredPng(const unsigned char* file, std::size_t size, ByteBuffer& rgba, int& width, int& height);

// The other way: pixels (top row first, 1 to 4 channels: grey, grey alpha, RGB, RGBA) as a PNG of
// that form, which DecodeStoredPng reads back by copying. Unlike the general writer it keeps no
// settings shared between threads. False for a size or channel count it cannot write.
bool EncodeStoredPng(const unsigned char* pixels, int width, int height, int channels,
                     std::vector<unsigned char>& png);
