// The quick path for the content tool's stored, unfiltered PNGs gives exactly what the general decoder
// gives (four channels, bottom row first), and declines every other file so that decoder takes it.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/StoredPng.h"
#include "support/TestSupport.h"

namespace {

// Compares a decoder and an encoder for stored PNGs with stb and zlib, byte by byte. Images are
// made in memory from a computed pattern or read from the built resources, then go through one
// helper that decodes them both ways and compares size and pixels. A second helper walks the
// chunks of an encoded file and verifies its checksums. The compression level, the row filter and
// the vertical flip are global settings of stb, so the code sets them right before the calls that
// depend on them.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    // Appends, so the file comes out whole however many pieces the writer hands over.
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

// A PNG written as the content tool writes one, unless the level or filter says otherwise.
std::vector<unsigned char> WritePng(int w, int h, int channels, int level = 0, int filter = 0) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * channels));
    // Neighbouring bytes differ, and the sequence shifts by one every 13 bytes, so swapped
    // channels or rows do not go unnoticed. Byte 14, for example, is 98 + 1 = 99.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7 + i / 13);
    stbi_write_png_compression_level = level;
    stbi_write_force_png_filter = filter;
    std::vector<unsigned char> file;
    stbi_write_png_to_func(&AppendBytes, &file, w, h, channels, pixels.data(), w * channels);
    // Back to stb's own choice of filter. The level may stay, since each call of this function
    // sets it again.
    stbi_write_force_png_filter = -1;
    return file;
}

std::vector<unsigned char> GeneralDecode(const std::vector<unsigned char>& file, int& w, int& h) {
    // The quick decoder gives the bottom row first, so stb has to flip to be comparable.
    stbi_set_flip_vertically_on_load(1);
    int channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
    std::vector<unsigned char> out;
    // A failed decode leaves the result empty, which then cannot equal the pixels of a decoded
    // image.
    if (pixels) out.assign(pixels, pixels + static_cast<std::size_t>(w * h * 4));
    stbi_image_free(pixels);
    return out;
}

void ExpectSameAsGeneral(const std::vector<unsigned char>& file, const std::string& what) {
    int w = 0, h = 0, ow = 0, oh = 0;
    const std::vector<unsigned char> expected = GeneralDecode(file, w, h);
    ByteBuffer ours;
    // A failure here leaves only this helper, so the caller's loop goes on with its next image.
    ASSERT_TRUE(DecodeStoredPng(file.data(), file.size(), ours, ow, oh)) << what;
    EXPECT_EQ(ow, w) << what;
    EXPECT_EQ(oh, h) << what;
    // Compared as one truth value, so a mismatch prints the name of the image and not hundreds of
    // thousands of bytes.
    EXPECT_TRUE(std::vector<unsigned char>(ours.begin(), ours.end()) == expected) << what;
}

}  // namespace

// The largest case has (300 * 4 + 1) * 250 = 300250 bytes of rows, and a stored block holds at
// most 65535, so it needs five. The two small sizes fit in one.
TEST(StoredPng, DecodesEveryChannelCountAsTheGeneralDecoder) {
    // 300 x 250 x 4 bytes spans several stored blocks, split over IDAT chunks.
    for (int channels = 1; channels <= 4; ++channels)
        for (const auto& size : {std::pair<int, int>{1, 1}, {3, 5}, {300, 250}})
            ExpectSameAsGeneral(WritePng(size.first, size.second, channels),
                                std::to_string(channels) + " channels " + std::to_string(size.first));
}

TEST(StoredPng, DeclinesFilesOfAnyOtherFormAndBrokenOnes) {
    ByteBuffer out;
    int w = 0, h = 0;
    // The well-formed file from which the cut and altered cases are derived; each alters a copy,
    // so this one stays intact.
    const std::vector<unsigned char> stored = WritePng(40, 30, 4);
    struct Case {
        const char* mWhat;
        std::vector<unsigned char> mFile;
    };
    std::vector<Case> cases = {
        {"deflated", WritePng(40, 30, 4, 8)},
        {"filtered rows", WritePng(40, 30, 4, 0, 4)},
        {"cut off in the pixels",
         std::vector<unsigned char>(stored.begin(), stored.begin() + stored.size() / 2)},
        {"cut off in the header", std::vector<unsigned char>(stored.begin(), stored.begin() + 20)},
        {"empty", {}},
        {"not a PNG", std::vector<unsigned char>(100, 'x')},
    };
    Case taller{"taller than its pixels", stored};
    // The data of IHDR starts at byte 16, after the signature, the length and the type. The height
    // fills bytes 20 to 23 with the lowest byte last, so one more row is announced than the file
    // holds.
    taller.mFile[16 + 7] = 31;  // IHDR height 30 -> 31
    cases.push_back(taller);
    Case wider{"a width of 2^31", stored};
    // The highest byte of the width: 40 becomes 2^31 + 40, which does not fit a signed 32-bit int.
    wider.mFile[16] = 0x80;
    cases.push_back(wider);
    Case paletted{"a palette", stored};
    // Byte 25 is the colour type, where 3 stands for palette indices and not for colours.
    paletted.mFile[16 + 9] = 3;
    cases.push_back(paletted);
    for (const Case& c : cases)
        EXPECT_FALSE(DecodeStoredPng(c.mFile.data(), c.mFile.size(), out, w, h)) << c.mWhat;
}

TEST(StoredPng, EveryShippedTextureTakesTheQuickPathWithTheGeneralDecodersPixels) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::BuiltResources())) {
        if (entry.path().extension() != ".png") continue;
        const std::string text = testsupport::ReadFile(entry.path());
        ExpectSameAsGeneral(std::vector<unsigned char>(text.begin(), text.end()),
                            entry.path().filename().string());
        ++count;
    }
    // Keeps the test from passing with little or nothing compared when the tree holds few PNGs.
    EXPECT_GT(count, 100);
}

namespace {
// What stb does not check: every chunk's CRC, and the zlib stream (zlib checks its Adler-32).
void ExpectChecksumsHold(const std::vector<unsigned char>& png, std::size_t rawSize, const std::string& what) {
    auto be32 = [&](std::size_t at) {
        // Each byte is widened before its shift; as a plain int, a byte of 0x80 or more would
        // overflow when shifted by 24.
        return (uLong{png[at]} << 24) | (uLong{png[at + 1]} << 16) | (uLong{png[at + 2]} << 8) | png[at + 3];
    };
    std::vector<unsigned char> idat;
    // Starts behind the 8 bytes of signature. The 12 are the length, the type and the CRC that
    // surround each chunk's data.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uLong length = be32(at);
        ASSERT_LE(at + 12 + length, png.size()) << what;
        // The CRC covers the type and the data but not the length, hence 4 + length bytes from at
        // + 4.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), png.data() + at + 4, static_cast<uInt>(4 + length));
        EXPECT_EQ(crc, be32(at + 8 + length)) << what << ": chunk at " << at;
        // One zlib stream may run across several IDAT chunks, so their data is joined before it is
        // unpacked.
        if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IDAT"))
            idat.insert(idat.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    // The spare byte exposes a stream that is too long: with one byte too many the size differs,
    // with more uncompress reports an error.
    std::vector<unsigned char> raw(rawSize + 1);
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, idat.data(), idat.size()), Z_OK) << what;
    EXPECT_EQ(size, rawSize) << what;
}
}  // namespace

// Our own writer (the font atlas's): both decoders read back exactly the pixels it was given.
TEST(StoredPng, TheWriterIsReadBackByBothDecoders) {
    // 400 x 300 grey is 120300 bytes of rows: more than one stored block.
    for (int channels = 1; channels <= 4; ++channels)
        for (const auto& size : {std::pair<int, int>{1, 1}, {7, 3}, {400, 300}}) {
            const std::string what = std::to_string(channels) + " channels " + std::to_string(size.first);
            std::vector<unsigned char> pixels(static_cast<std::size_t>(size.first * size.second * channels));
            for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 11 + i / 7);
            std::vector<unsigned char> png;
            ASSERT_TRUE(EncodeStoredPng(pixels.data(), size.first, size.second, channels, png)) << what;
            ExpectSameAsGeneral(png, what);
            // Every row carries one filter byte in front: 400 grey pixels make 401 bytes, times
            // 300 rows is 120300.
            ExpectChecksumsHold(png, static_cast<std::size_t>((size.first * channels + 1) * size.second), what);
            // The comparison above left stb flipping; here the rows must come in the order they
            // were given to the encoder.
            stbi_set_flip_vertically_on_load(0);
            int w = 0, h = 0, n = 0;
            unsigned char* read =
                stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, channels);
            // stb was asked for the image's own channel count and not for four, so its bytes can
            // be compared with the input directly.
            ASSERT_NE(read, nullptr) << what << ": " << stbi_failure_reason();
            EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), read)) << what;
            stbi_image_free(read);
        }
    std::vector<unsigned char> png;
    const unsigned char pixel[4] = {};
    // A width of zero, five channels and missing pixels are each refused with false.
    EXPECT_FALSE(EncodeStoredPng(pixel, 0, 1, 4, png));
    EXPECT_FALSE(EncodeStoredPng(pixel, 1, 1, 5, png));
    EXPECT_FALSE(EncodeStoredPng(nullptr, 1, 1, 4, png));
}
