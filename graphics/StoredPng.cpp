#include "graphics/StoredPng.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The zlib stream is spread over the IDAT chunks; each piece is a span of the file.
struct Span {
    const unsigned char* mData;
    std::size_t mSize;
};

// Reads the concatenated pieces in order.
class Stream {
public:
    explicit Stream(const std::vector<Span>& pieces) : mPieces(pieces) {}
    // Copies n bytes to out (null: skips them); false when the stream ends first.
    bool Read(unsigned char* out, std::size_t n) {
        while (n > 0) {
            if (mPiece == mPieces.size()) return false;
            const Span& piece = mPieces[mPiece];
            const std::size_t take = n < piece.mSize - mOffset ? n : piece.mSize - mOffset;
            if (out) {
                std::memcpy(out, piece.mData + mOffset, take);
                out += take;
            }
            n -= take;
            mOffset += take;
            if (mOffset == piece.mSize) {
                ++mPiece;
                mOffset = 0;
            }
        }
        return true;
    }

private:
    const std::vector<Span>& mPieces;
    std::size_t mPiece = 0, mOffset = 0;
};

// The bytes of a zlib stream made only of stored blocks, across the blocks.
class StoredInflate {
public:
    explicit StoredInflate(Stream& stream) : mStream(stream) {}
    bool Read(unsigned char* out, std::size_t n) {
        while (n > 0) {
            if (mLeft == 0 && !NextBlock()) return false;
            const std::size_t take = n < mLeft ? n : mLeft;
            if (!mStream.Read(out, take)) return false;
            out += take;
            n -= take;
            mLeft -= take;
        }
        return true;
    }
    // Whether nothing but empty blocks follows.
    bool AtEnd() {
        while (mLeft == 0 && !mLast)
            if (!NextBlock()) return false;
        return mLeft == 0;
    }

private:
    // A stored block: its header bits end the byte, then the length and its complement.
    bool NextBlock() {
        if (mLast) return false;
        unsigned char block[5];
        if (!mStream.Read(block, 5)) return false;
        if ((block[0] & 0x06) != 0) return false;
        mLast = (block[0] & 1) != 0;
        mLeft = static_cast<std::size_t>(block[1] | (block[2] << 8));
        return (mLeft ^ static_cast<std::size_t>(block[3] | (block[4] << 8))) == 0xffff;
    }

    Stream& mStream;
    std::size_t mLeft = 0;
    bool mLast = false;
};

}  // namespace

bool DecodeStoredPng(const unsigned char* file, std::size_t size, ByteBuffer& rgba, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(file, kSignature, 8) != 0) return false;

    std::uint32_t w = 0, h = 0;
    int channels = 0;
    std::vector<Span> pieces;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (size - at < 12) return false;
        const std::uint32_t length = BigEndian32(file + at);
        const unsigned char* type = file + at + 4;
        if (length > size - at - 12) return false;
        const unsigned char* data = file + at + 8;
        const bool first = at == 8;
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
        if (first) {
            // Width, height, bit depth, colour type, compression, filter method, interlace.
            if (length != 13) return false;
            w = BigEndian32(data);
            h = BigEndian32(data + 4);
            // Channels by colour type: grey, -, red green blue, a palette, grey alpha, -, red green blue
            // alpha.
            static const int kChannels[7] = {1, 0, 3, 0, 2, 0, 4};
            channels = data[9] < 7 ? kChannels[data[9]] : 0;
            if (channels == 0) return false;
            if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            pieces.push_back({data, length});
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || std::memcmp(type, "PLTE", 4) == 0 ||
                   !(type[0] & 0x20)) {
            // Transparency, a palette or any other chunk a decoder must understand.
            return false;
        }
        at += 12 + length;
    }
    // Each row is a filter byte and its pixels, all of it stored: the file holds every byte.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return false;
    const std::size_t stride = static_cast<std::size_t>(w) * static_cast<std::size_t>(channels);
    if ((stride + 1) > size / h) return false;

    Stream stream(pieces);
    unsigned char header[2];
    if (!stream.Read(header, 2)) return false;
    // Deflate, no preset dictionary, a valid check value.
    if ((header[0] & 0x0f) != 8 || (header[1] & 0x20) || ((header[0] << 8) | header[1]) % 31 != 0)
        return false;

    // Row by row, bottom row first in the output: four channels are copied straight into place, fewer
    // go through one row and are widened.
    StoredInflate inflate(stream);
    static ByteBuffer sRow;
    sRow.resize(stride);
    const std::size_t outStride = static_cast<std::size_t>(w) * 4;
    rgba.resize(outStride * h);
    for (std::uint32_t row = 0; row < h; ++row) {
        unsigned char filter = 0;
        if (!inflate.Read(&filter, 1) || filter != 0) return false;  // a filtered row
        unsigned char* out = rgba.data() + (h - 1 - row) * outStride;
        if (channels == 4) {
            if (!inflate.Read(out, outStride)) return false;
            continue;
        }
        if (!inflate.Read(sRow.data(), stride)) return false;
        const unsigned char* in = sRow.data();
        switch (channels) {
            case 3:
                for (std::uint32_t x = 0; x < w; ++x, in += 3, out += 4) {
                    out[0] = in[0];
                    out[1] = in[1];
                    out[2] = in[2];
                    out[3] = 255;
                }
                break;
            case 2:
                for (std::uint32_t x = 0; x < w; ++x, in += 2, out += 4) {
                    out[0] = out[1] = out[2] = in[0];
                    out[3] = in[1];
                }
                break;
            default:
                for (std::uint32_t x = 0; x < w; ++x, ++in, out += 4) {
                    out[0] = out[1] = out[2] = in[0];
                    out[3] = 255;
                }
                break;
        }
    }
    if (!inflate.AtEnd()) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
