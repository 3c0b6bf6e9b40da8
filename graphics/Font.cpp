#include "graphics/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/Prefetcher.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/platform/Platform.h"
#include "graphics/ReportOnce.h"
#include "graphics/StoredPng.h"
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

}  // namespace

// stb_truetype trusts its input: it reads wherever the table directory points, and from there
// wherever the tables point. The check keeps a truncated or foreign file from being read out of
// bounds by the font's set-up: a single TrueType font (glyph outlines in "glyf"; the CFF outlines of
// an "OTTO" font are read through a buffer stb_truetype does not bound) whose directory and tables
// lie inside the bytes, whose required tables are there, and whose fixed headers and character-map
// records fit in their tables.
bool Font::LooksLikeAFont(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12) return false;
    const unsigned char* data = bytes.data();
    const std::uint32_t tag = ReadU32(data);
    if (tag != 0x00010000u && tag != 0x74727565u /* true */) return false;
    const std::size_t tables = (std::size_t(data[4]) << 8) | data[5];
    if (12 + 16 * tables > bytes.size()) return false;
    struct Table {
        std::uint64_t offset = 0, length = 0;
        bool found = false;
    };
    // The tables the set-up reads, looked up as stb_truetype does: the first of a tag counts.
    const char* const kTags[] = {"cmap", "head", "hhea", "hmtx", "glyf", "loca", "maxp"};
    Table found[7];
    for (std::size_t i = 0; i < tables; ++i) {
        const unsigned char* record = data + 12 + 16 * i;
        const std::uint64_t offset = ReadU32(record + 8);
        const std::uint64_t length = ReadU32(record + 12);
        if (offset + length > bytes.size()) return false;
        for (int t = 0; t < 7; ++t)
            if (!found[t].found && std::equal(record, record + 4, kTags[t]))
                found[t] = {offset, length, true};
    }
    const Table& cmap = found[0];
    const Table& head = found[1];
    const Table& maxp = found[6];
    for (int t = 0; t < 6; ++t)
        if (!found[t].found) return false;
    // The set-up reads "head" up to its index format (offset 50) and "maxp" its glyph count (offset 4).
    if (head.length < 54 || (maxp.found && maxp.length < 6)) return false;
    // "cmap": its record count, every encoding record, and the start of the subtable each names.
    if (cmap.length < 4) return false;
    const std::uint64_t records = (std::uint64_t(data[cmap.offset + 2]) << 8) | data[cmap.offset + 3];
    if (4 + 8 * records > cmap.length) return false;
    for (std::uint64_t r = 0; r < records; ++r) {
        const std::uint64_t subtable = ReadU32(data + cmap.offset + 4 + 8 * r + 4);
        if (subtable + 4 > cmap.length) return false;
    }
    return true;
}

namespace {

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

// The atlas is written and read back at every start, so it is written for speed: no row filter and
// stored rather than deflated (a few hundred kilobytes; inflating them cost more than the disk does).
// png receives the file's bytes.
bool WriteAtlas(const std::string& path, int side, const unsigned char* pixels, std::vector<unsigned char>& png) {
    if (!EncodeStoredPng(pixels, side, side, 1, png)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    return static_cast<bool>(out);
}

// The slow part of a bake, which touches nothing shared, so a prefetching thread can do it: the
// font read and checked, its glyphs packed and rendered into the atlas.
enum class RasterResult { Done, Unreadable, NotAFont, BadSize, DoesNotFit };
struct Raster {
    std::vector<unsigned char> mFontBytes;
    std::vector<stbtt_packedchar> mPacked;
    std::vector<unsigned char> mPixels;  // mSide x mSide coverage, top row first
    int mSide = 0;
};

RasterResult Rasterize(const std::string& fontPath, float s, int firstChar, int charCount, Raster& out) {
    if (!platform::ReadWholeFile(fontPath, out.mFontBytes) || out.mFontBytes.empty())
        return RasterResult::Unreadable;
    stbtt_fontinfo info;
    if (!Font::LooksLikeAFont(out.mFontBytes) || !stbtt_InitFont(&info, out.mFontBytes.data(), 0))
        return RasterResult::NotAFont;

    // The atlas side s * s * 5, truncated; glyphs are packed at a pixel height of s * s.
    const float glyphHeight = s * s;
    const float wanted = glyphHeight * 5.0f;
    if (!(wanted >= 1.0f) || !(wanted <= static_cast<float>(Font::kMaxAtlasSide))) return RasterResult::BadSize;

    out.mPacked.assign(static_cast<std::size_t>(charCount), stbtt_packedchar{});
    std::vector<stbrp_rect> rects(static_cast<std::size_t>(charCount));
    stbtt_pack_range range{};
    range.font_size = glyphHeight;
    range.first_unicode_codepoint_in_range = firstChar;
    range.num_chars = charCount;
    range.chardata_for_range = out.mPacked.data();

    // The side formula does not promise room for every glyph: grow by a quarter until they all fit.
    int side = static_cast<int>(wanted);
    while (!Pack(info, range, rects, side, nullptr)) {
        if (side >= Font::kMaxAtlasSide) return RasterResult::DoesNotFit;
        side = std::min(Font::kMaxAtlasSide, side + std::max(side / 4, 1));
    }
    out.mPixels.assign(static_cast<std::size_t>(side) * side, 0);
    Pack(info, range, rects, side, out.mPixels.data());
    out.mSide = side;
    return RasterResult::Done;
}

// The size the loader bakes at, and the bake a prefetching thread does ahead for it: rasterised,
// the atlas file written, and its texture decoded for the load that follows.
constexpr float kLoadSize = 11.0f;
constexpr int kLoadFirstChar = 32;
constexpr int kLoadCharCount = 91;

bool BakeAhead(const std::string& fontPath, Raster& out) {
    if (Rasterize(fontPath, kLoadSize, kLoadFirstChar, kLoadCharCount, out) != RasterResult::Done) return false;
    const std::string atlasPath = Font::AtlasPathOf(fontPath);
    std::vector<unsigned char> png;
    if (!WriteAtlas(atlasPath, out.mSide, out.mPixels.data(), png)) return false;
    // The texture the load would read back from that file, decoded here from its bytes.
    ByteBuffer rgba;
    int width = 0, height = 0;
    if (!DecodeStoredPng(png.data(), png.size(), rgba, width, height)) return false;
    OfferDecodedTexture(atlasPath, std::move(rgba), width, height);
    out.mPixels.clear();
    out.mPixels.shrink_to_fit();
    return true;
}

Prefetcher<Raster>& FontPrefetcher() {
    static Prefetcher<Raster> sPrefetcher(
        BakeAhead, [](const Raster& raster) { return raster.mFontBytes.size() + raster.mPacked.size() * sizeof(stbtt_packedchar); },
        2, std::size_t{64} << 20);
    return sPrefetcher;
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
    // The loader's bake may have been done ahead, atlas file and texture included.
    Raster raster;
    const bool ahead = s == kLoadSize && mFirstChar == kLoadFirstChar && mCharCount == kLoadCharCount &&
                       FontPrefetcher().Take(mFontPath, raster);
    const RasterResult result = ahead ? RasterResult::Done : Rasterize(mFontPath, s, mFirstChar, mCharCount, raster);
    const std::string keeps = IsBaked() ? "size " + std::to_string(mSize) : std::string("no glyphs");
    switch (result) {
        case RasterResult::Done:
            break;
        case RasterResult::Unreadable:
            ReportOnce(mFontPath + ": cannot read the font file; its text is not drawn");
            return false;
        case RasterResult::NotAFont:
            ReportOnce(mFontPath + ": not a TrueType font; its text is not drawn");
            return false;
        case RasterResult::BadSize:
            ReportOnce(mFontPath + ": size " + std::to_string(s) + " needs an atlas of " +
                       std::to_string(s * s * 5.0f) + " pixels a side (1 to " + std::to_string(kMaxAtlasSide) +
                       " can be baked); the font keeps " + keeps);
            return false;
        case RasterResult::DoesNotFit:
            ReportOnce(mFontPath + ": the glyphs of size " + std::to_string(s) + " do not fit an atlas of " +
                       std::to_string(kMaxAtlasSide) + " pixels a side; the font keeps " + keeps);
            return false;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, raster.mFontBytes.data(), 0);  // checked by the rasterising
    const std::vector<stbtt_packedchar>& packed = raster.mPacked;
    const int side = raster.mSide;

    ResourceManager* resources = ResourceManager::GetInstance();
    const std::string atlasName = BareFileName(mAtlasPath);
    // Only the atlas's own texture is freed; a fall-back texture from an earlier failed write is not ours.
    if (pAtlas && pAtlas == resources->Find(atlasName)) pAtlas->Unload();

    if (!ahead) {
        // A picture of the old file decoded ahead would now be stale.
        ForgetPrefetchedTexture(mAtlasPath);
        std::vector<unsigned char> png;
        if (!WriteAtlas(mAtlasPath, side, raster.mPixels.data(), png))
            ReportOnce(mAtlasPath + ": cannot write the font atlas; text of this font shows the error texture");
    }
    RegisterAtlas(*resources, mAtlasPath, atlasName);
    resources->Load(atlasName);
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
const bool kFontLoaderInstalled = (ResourceManager::SetLoader(
                                       ResourceKind::Font,
                                       [](const Resource& resource) -> void* { return new Font(resource.mPathName, kLoadSize); },
                                       [](void* data) { delete static_cast<Font*>(data); }),
                                   true);
const bool kFontPrefetcherInstalled = (ResourceManager::SetPrefetcher(
                                           ResourceKind::Font,
                                           [](const std::vector<std::string>& paths) { FontPrefetcher().Start(paths); },
                                           [] { FontPrefetcher().Discard(); }),
                                       true);
}  // namespace
