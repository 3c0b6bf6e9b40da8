#include "graphics/Font.h"

#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"
#include "graphics/ReportOnce.h"
#include "graphics/TextureLoader.h"

namespace fs = std::filesystem;

namespace {

std::string BareFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::uint32_t ReadU32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// stb_truetype trusts its input: it reads wherever the table directory points. Checking that the
// file is a single TrueType/OpenType font whose directory and tables lie inside the bytes keeps a
// truncated or foreign file from being read out of bounds.
bool LooksLikeAFont(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12) return false;
    const unsigned char* data = bytes.data();
    const std::uint32_t tag = ReadU32(data);
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const std::size_t tables = (std::size_t(data[4]) << 8) | data[5];
    if (12 + 16 * tables > bytes.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const unsigned char* record = data + 12 + 16 * i;
        const std::uint64_t offset = ReadU32(record + 8);
        const std::uint64_t length = ReadU32(record + 12);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

// Packs the glyph rectangles of range into a side x side atlas; true when every one fits. With
// pixels (side * side bytes) the glyphs are rendered into it too.
bool Pack(const stbtt_fontinfo& info, stbtt_pack_range& range, std::vector<stbrp_rect>& rects, int side,
          unsigned char* pixels) {
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, pixels, side, side, side, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&context, 1, 1);
    const int count = stbtt_PackFontRangesGatherRects(&context, &info, &range, 1, rects.data());
    stbtt_PackFontRangesPackRects(&context, rects.data(), count);
    bool packed = true;
    for (int i = 0; i < count; ++i) packed = packed && rects[i].was_packed != 0;
    if (packed && pixels) stbtt_PackFontRangesRenderIntoRects(&context, &info, &range, 1, rects.data());
    stbtt_PackEnd(&context);
    return packed;
}

// The atlas as a greyscale PNG. It is written at every start, so it is made for speed: no row filter
// (a glyph atlas is mostly runs of zero that deflate well as they are) and zlib's fastest level and
// strategy. Made here rather than by stb_image_write, whose settings are shared by every thread, so
// that it can be made ahead on a background thread. Empty when it cannot be made.
std::vector<unsigned char> EncodeAtlas(const unsigned char* pixels, int side) {
    const std::size_t row = static_cast<std::size_t>(side) + 1;
    std::vector<unsigned char> filtered(row * static_cast<std::size_t>(side), 0);  // filter byte 0: none
    for (int y = 0; y < side; ++y)
        std::copy(pixels + static_cast<std::size_t>(y) * side, pixels + static_cast<std::size_t>(y + 1) * side,
                  filtered.begin() + static_cast<std::ptrdiff_t>(row * y + 1));
    // Runs of one byte are what an atlas holds: zlib's run-length strategy deflates them fastest.
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
    std::vector<unsigned char> deflated(deflateBound(&stream, static_cast<uLong>(filtered.size())));
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    const bool deflatedAll = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    if (!deflatedAll) return {};

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto put32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(v >> shift));
    };
    auto chunk = [&](const char* type, const unsigned char* data, std::size_t size) {
        put32(static_cast<std::uint32_t>(size));
        const std::size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data, data + size);
        put32(static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(size + 4))));
    };
    const std::uint32_t s = static_cast<std::uint32_t>(side);
    const unsigned char header[13] = {static_cast<unsigned char>(s >> 24), static_cast<unsigned char>(s >> 16),
                                      static_cast<unsigned char>(s >> 8),  static_cast<unsigned char>(s),
                                      static_cast<unsigned char>(s >> 24), static_cast<unsigned char>(s >> 16),
                                      static_cast<unsigned char>(s >> 8),  static_cast<unsigned char>(s),
                                      8, 0, 0, 0, 0};  // 8-bit grey, deflate, adaptive filters, no interlace
    chunk("IHDR", header, sizeof header);
    chunk("IDAT", deflated.data(), deflated.size());
    chunk("IEND", nullptr, 0);
    return png;
}

struct AtlasWrite {
    bool mWritten = false;  // what stbi_write_png answers: encoded, and the file opened
    bool mIntact = false;   // and every byte reached the file
};

// Writes as stbi_write_png does (which does not check the write itself), noting whether the file
// holds the whole image.
AtlasWrite WriteAtlas(const std::string& path, const std::vector<unsigned char>& png) {
    // As the bake always has, it leaves the shared writer setting unflipped.
    stbi_flip_vertically_on_write(0);
    AtlasWrite result;
    if (png.empty()) return result;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        result.mWritten = true;
        const bool complete = std::fwrite(png.data(), 1, png.size(), file) == png.size();
        result.mIntact = std::fclose(file) == 0 && complete;
    }
    return result;
}

// Whether the tree scan reaches this folder under exactly this text: "resources", then names that
// are neither empty nor start with '.', joined by '/'.
bool IsScannedFolder(const std::string& folder) {
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t slash = folder.find('/', start);
        const std::string name = folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (first ? name != "resources" : name.empty() || name[0] == '.' || name.find('\\') != std::string::npos)
            return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Makes the new atlas known as a rescan of the tree would. Since the start-up scan only the atlas can
// have appeared, so where its path is one the scan walks, registering that one file (when it exists
// and its name is still free: the first file of a name wins) gives the same registry without walking
// the whole tree again; any other path gets the full rescan.
void RegisterAtlas(ResourceManager& resources, const std::string& atlasPath, const std::string& atlasName) {
    const std::size_t slash = atlasPath.rfind('/');
    if (slash == std::string::npos || atlasPath.compare(slash + 1, std::string::npos, atlasName) != 0 ||
        !IsScannedFolder(atlasPath.substr(0, slash))) {
        resources.ScanResources();
        return;
    }
    if (atlasName.empty() || atlasName[0] == '.' || resources.IsRegistered(atlasName)) return;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(atlasPath, ec)) || fs::is_directory(atlasPath, ec)) return;
    resources.Register(atlasName, atlasPath.substr(0, slash + 1));
}

// The part of a bake that needs nothing but the font file: read and checked, the glyphs packed and
// rendered, the atlas file's bytes and the atlas texture's pixels made (as decoding that file gives
// them). It may
// run ahead on a background thread (the font resource is decoded ahead like any texture); Bake does
// the rest, reporting a failure found here at its own turn.
struct BakeWork {
    enum class Outcome { Unreadable, NotAFont, BadSize, DoesNotFit, Baked };
    Outcome mOutcome = Outcome::Unreadable;
    float mSize = 0.0f;
    int mFirstChar = 0;
    int mCharCount = 0;
    float mWanted = 0.0f;  // the side the size asks for
    std::vector<unsigned char> mBytes;  // the font file; the tables are read from it after
    int mSide = 0;
    std::vector<stbtt_packedchar> mPacked;
    std::vector<unsigned char> mPixels;  // side x side coverage, top row first
    std::vector<unsigned char> mTexturePixels;  // RGBA, bottom row first
    std::vector<unsigned char> mPng;            // the atlas file; empty when it could not be made

    bool IsFor(float size, int firstChar, int charCount) const {
        return mSize == size && mFirstChar == firstChar && mCharCount == charCount;
    }
};

BakeWork PrepareBake(const std::string& fontPath, float s, int firstChar, int charCount) {
    BakeWork work;
    work.mSize = s;
    work.mFirstChar = firstChar;
    work.mCharCount = charCount;
    std::error_code ec;
    const bool regular = fs::is_regular_file(fontPath, ec);
    const std::uintmax_t size = regular ? fs::file_size(fontPath, ec) : 0;
    std::ifstream file(fontPath, std::ios::binary);
    if (file && regular && !ec && size > 0 && size < (std::uintmax_t(1) << 31)) {
        // A file of known size in one read: a character at a time costs more than packing the glyphs.
        work.mBytes.resize(static_cast<std::size_t>(size));
        file.read(reinterpret_cast<char*>(work.mBytes.data()), static_cast<std::streamsize>(size));
        work.mBytes.resize(static_cast<std::size_t>(file.gcount()));
        file.clear();  // what could be read is the font, as when read a character at a time
    } else if (file) {
        work.mBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file || work.mBytes.empty()) return work;
    stbtt_fontinfo info;
    work.mOutcome = BakeWork::Outcome::NotAFont;
    if (!LooksLikeAFont(work.mBytes) || !stbtt_InitFont(&info, work.mBytes.data(), 0)) return work;

    // The atlas side s * s * 5, truncated; glyphs are packed at a pixel height of s * s.
    const float glyphHeight = s * s;
    work.mWanted = glyphHeight * 5.0f;
    work.mOutcome = BakeWork::Outcome::BadSize;
    if (!(work.mWanted >= 1.0f) || !(work.mWanted <= static_cast<float>(Font::kMaxAtlasSide))) return work;

    work.mPacked.assign(static_cast<std::size_t>(charCount), stbtt_packedchar{});
    std::vector<stbrp_rect> rects(static_cast<std::size_t>(charCount));
    stbtt_pack_range range{};
    range.font_size = glyphHeight;
    range.first_unicode_codepoint_in_range = firstChar;
    range.num_chars = charCount;
    range.chardata_for_range = work.mPacked.data();

    // The side formula does not promise room for every glyph: grow by a quarter until they all fit.
    int side = static_cast<int>(work.mWanted);
    work.mOutcome = BakeWork::Outcome::DoesNotFit;
    while (!Pack(info, range, rects, side, nullptr)) {
        if (side >= Font::kMaxAtlasSide) return work;
        side = std::min(Font::kMaxAtlasSide, side + std::max(side / 4, 1));
    }
    work.mSide = side;
    work.mPixels.assign(static_cast<std::size_t>(side) * side, 0);
    Pack(info, range, rects, side, work.mPixels.data());

    // Grey g reads as (g, g, g, 255), and the texture's row 0 is the picture's bottom row.
    work.mTexturePixels.resize(work.mPixels.size() * 4);
    for (int y = 0; y < side; ++y) {
        const unsigned char* from = work.mPixels.data() + static_cast<std::size_t>(side - 1 - y) * side;
        unsigned char* to = work.mTexturePixels.data() + static_cast<std::size_t>(y) * side * 4;
        for (int x = 0; x < side; ++x, to += 4) to[0] = to[1] = to[2] = from[x], to[3] = 255;
    }
    work.mPng = EncodeAtlas(work.mPixels.data(), side);
    work.mOutcome = BakeWork::Outcome::Baked;
    return work;
}

BackgroundResults<BakeWork>& BakesAhead() {
    static BackgroundResults<BakeWork> sBakes;
    return sBakes;
}

}  // namespace

Font* Font::Of(const Resource* resource) {
    if (!resource || !resource->mIsLoaded || resource->mKind != ResourceKind::Font) return nullptr;
    return static_cast<Font*>(resource->mData);
}

std::string Font::AtlasPathOf(const std::string& fontPath) {
    const std::size_t slash = fontPath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = fontPath.rfind('.');
    // Cut at the file name's own last '.', so "fonts.v2/Roboto-Medium.ttf" keeps its folder.
    const std::size_t end = dot == std::string::npos || dot < nameStart ? fontPath.size() : dot;
    return fontPath.substr(0, end) + ".png";
}

Font::Font(const std::string& fontPath, float size) : mFontPath(fontPath), mAtlasPath(AtlasPathOf(fontPath)) {
    Bake(size);
}

bool Font::Bake(float s) {
    BakeWork work;
    if (!BakesAhead().Take(mFontPath, work) || !work.IsFor(s, mFirstChar, mCharCount))
        work = PrepareBake(mFontPath, s, mFirstChar, mCharCount);
    switch (work.mOutcome) {
        case BakeWork::Outcome::Unreadable:
            ReportOnce(mFontPath + ": cannot read the font file; its text is not drawn");
            return false;
        case BakeWork::Outcome::NotAFont:
            ReportOnce(mFontPath + ": not a TrueType font; its text is not drawn");
            return false;
        case BakeWork::Outcome::BadSize:
            ReportOnce(mFontPath + ": size " + std::to_string(s) + " needs an atlas of " +
                       std::to_string(work.mWanted) + " pixels a side (1 to " + std::to_string(kMaxAtlasSide) +
                       " can be baked); the font keeps " +
                       (IsBaked() ? "size " + std::to_string(mSize) : std::string("no glyphs")));
            return false;
        case BakeWork::Outcome::DoesNotFit:
            ReportOnce(mFontPath + ": the glyphs of size " + std::to_string(s) + " do not fit an atlas of " +
                       std::to_string(kMaxAtlasSide) + " pixels a side; the font keeps " +
                       (IsBaked() ? "size " + std::to_string(mSize) : std::string("no glyphs")));
            return false;
        case BakeWork::Outcome::Baked:
            break;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, work.mBytes.data(), 0);  // checked by the preparation
    const int side = work.mSide;
    const std::vector<stbtt_packedchar>& packed = work.mPacked;

    ResourceManager* resources = ResourceManager::GetInstance();
    const std::string atlasName = BareFileName(mAtlasPath);
    // Only the atlas's own texture is freed; a fall-back texture from an earlier failed write is not ours.
    if (pAtlas && pAtlas == resources->Find(atlasName)) pAtlas->Unload();

    const AtlasWrite write = WriteAtlas(mAtlasPath, work.mPng);
    if (!write.mWritten)
        ReportOnce(mAtlasPath + ": cannot write the font atlas; text of this font shows the error texture");
    RegisterAtlas(*resources, mAtlasPath, atlasName);
    // The texture is made from the pixels just written rather than from decoding the file again: the
    // same image, when the file holds all of it.
    if (write.mIntact) StageTexture(mAtlasPath, side, side, std::move(work.mTexturePixels));
    resources->Load(atlasName);
    DropStagedTexture(mAtlasPath);
    pAtlas = resources->GetResource(atlasName);

    mSize = s;
    mAtlasSide = side;
    const float n = static_cast<float>(side);
    const float scale = stbtt_ScaleForPixelHeight(&info, s);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    mLineHeight = static_cast<float>(ascent - descent + lineGap) * scale;

    std::vector<int> glyphIndex(mCharCount);
    std::multimap<int, int> codesOfGlyph;  // glyph index -> position in the code range
    mGlyphs.assign(mCharCount, Glyph());
    for (int i = 0; i < mCharCount; ++i) {
        const int code = mFirstChar + i;
        glyphIndex[i] = stbtt_FindGlyphIndex(&info, code);
        codesOfGlyph.emplace(glyphIndex[i], i);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBox(&info, glyphIndex[i], &x0, &y0, &x1, &y1);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyphIndex[i], &advance, &bearing);
        const stbtt_packedchar& box = packed[i];
        Glyph& glyph = mGlyphs[i];
        glyph.code = code;
        glyph.x0 = static_cast<float>(x0) * scale;
        glyph.y0 = static_cast<float>(y0) * scale;
        glyph.x1 = static_cast<float>(x1) * scale;
        glyph.y1 = static_cast<float>(y1) * scale;
        glyph.s0 = static_cast<float>(box.x0) / n;
        glyph.t0 = 1.0f - static_cast<float>(box.y1) / n;
        glyph.s1 = static_cast<float>(box.x1) / n;
        glyph.t1 = 1.0f - static_cast<float>(box.y0) / n;
        glyph.advance = static_cast<float>(advance) * scale;
    }

    // Kerning from the "kern" table (its first, horizontal format-0 subtable; none gives 0).
    mKerning.assign(static_cast<std::size_t>(mCharCount) * mCharCount, 0.0f);
    const int pairs = stbtt_GetKerningTableLength(&info);
    if (pairs > 0) {
        std::vector<stbtt_kerningentry> table(static_cast<std::size_t>(pairs));
        const int read = stbtt_GetKerningTable(&info, table.data(), pairs);
        for (int k = 0; k < read; ++k) {
            const auto lefts = codesOfGlyph.equal_range(table[k].glyph1);
            const auto rights = codesOfGlyph.equal_range(table[k].glyph2);
            for (auto l = lefts.first; l != lefts.second; ++l)
                for (auto r = rights.first; r != rights.second; ++r)
                    mKerning[static_cast<std::size_t>(l->second) * mCharCount + r->second] =
                        static_cast<float>(table[k].advance) * scale;
        }
    }
    return true;
}

namespace {
// A font resource is baked at this size.
constexpr float kLoadedSize = 11.0f;

const bool kFontLoaderInstalled = [] {
    ResourceManager::SetLoader(
        ResourceKind::Font, [](const Resource& resource) -> void* { return new Font(resource.mPathName, kLoadedSize); },
        [](void* data) { delete static_cast<Font*>(data); });
    ResourcePrefetch::SetPrefetcher(
        ResourceKind::Font,
        [](const Resource& resource) {
            const std::string path = resource.mPathName;
            // The glyph range of every Font (see Font.h); Bake checks it before it takes the work.
            return BakesAhead().Start(path, [path] { return PrepareBake(path, kLoadedSize, 32, 91); });
        },
        [](const Resource& resource) { BakesAhead().Drop(resource.mPathName); });
    return true;
}();
}  // namespace
