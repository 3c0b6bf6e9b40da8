#include "graphics/StoredPng.h"

#include <cstdint>
#include <cstring>

#include <zlib.h>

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
    thread_local ByteBuffer sRow;  // prefetching threads decode too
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

namespace {
void PutBigEndian32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// Length, type, data, and the CRC over type and data.
void PutChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
    PutBigEndian32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}
}  // namespace

bool EncodeStoredPng(const unsigned char* pixels, int width, int height, int channels,
                     std::vector<unsigned char>& png) {
    static const unsigned char kColourType[5] = {0, 0, 4, 2, 6};
    if (!pixels || width <= 0 || height <= 0 || channels < 1 || channels > 4 || width > (1 << 24) ||
        height > (1 << 24))
        return false;
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    const std::size_t raw = (stride + 1) * static_cast<std::size_t>(height);
    if (raw > 0x7fffffffu) return false;  // one IDAT chunk holds it all

    // zlib: header, stored blocks of at most 65535 bytes, the Adler-32 of the raw bytes.
    std::vector<unsigned char> zlibStream;
    const std::size_t blocks = raw / 65535 + 1;
    zlibStream.reserve(2 + raw + 5 * blocks + 4);
    zlibStream.push_back(0x78);
    zlibStream.push_back(0x01);
    std::vector<unsigned char> rows;
    rows.reserve(raw);
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        const unsigned char* row = pixels + static_cast<std::size_t>(y) * stride;
        rows.insert(rows.end(), row, row + stride);
    }
    for (std::size_t at = 0;;) {
        const std::size_t take = raw - at < 65535 ? raw - at : 65535;
        const bool last = at + take == raw;
        zlibStream.push_back(last ? 1 : 0);
        zlibStream.push_back(static_cast<unsigned char>(take & 0xff));
        zlibStream.push_back(static_cast<unsigned char>(take >> 8));
        zlibStream.push_back(static_cast<unsigned char>(~take & 0xff));
        zlibStream.push_back(static_cast<unsigned char>((~take >> 8) & 0xff));
        zlibStream.insert(zlibStream.end(), rows.begin() + static_cast<std::ptrdiff_t>(at),
                          rows.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        if (last) break;
    }
    uLong adler = adler32(0L, Z_NULL, 0);
    adler = adler32_z(adler, rows.data(), rows.size());
    PutBigEndian32(zlibStream, static_cast<std::uint32_t>(adler));

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.assign(kSignature, kSignature + 8);
    std::vector<unsigned char> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    header.push_back(8);  // bits per channel
    header.push_back(kColourType[channels]);
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering (every row says "none")
    header.push_back(0);  // not interlaced
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", zlibStream.data(), zlibStream.size());
    PutChunk(png, "IEND", nullptr, 0);
    return true;
}
