#pragma once
// A TrueType font baked into a glyph atlas at one pixel size. The resource manager makes one Font per
// ".ttf" resource it loads (this file installs the loader), so every text box naming that file shares
// it; a box that asks for another size re-bakes it, and the last bake wins for all of them.
//
// A bake renders the glyphs of the codes 32..122 at s x s pixels (s times the detail they are drawn
// with) into a square greyscale atlas, writes it as a PNG beside the font ("fonts/Roboto-Medium.ttf"
// -> "fonts/Roboto-Medium.png"), makes it known to the resource manager as a rescan of its tree would
// and loads the PNG back as the atlas texture. The layout tables (glyph boxes, advances, kerning, line
// height) are for s pixels.
//
// A font file that cannot be read, and a size whose atlas would be empty or absurdly large, are
// reported once and bake nothing: the font keeps its previous bake (none at first, which draws no text).
#include <string>
#include <vector>

struct Resource;

// One glyph: its box in pixels at the baked size, y up from the baseline; its rectangle in the atlas
// as texture coordinates of the (flipped) atlas texture; its advance in pixels.
struct Glyph {
    int code = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
    float advance = 0;
};

class Font {
public:
    // The atlas side grows from s x s x 5 until every glyph fits; past this many pixels the size is
    // refused (a 8192 x 8192 atlas is 64 MiB of coverage).
    static constexpr int kMaxAtlasSide = 8192;

    // Stores the path, derives the atlas path and bakes at size.
    Font(const std::string& fontPath, float size);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Rebuilds atlas, atlas file, atlas texture and tables for size s (see the file comment); returns
    // whether it baked.
    bool Bake(float size);
    // Whether a bake has succeeded: only then are the tables filled and the font drawable.
    bool IsBaked() const { return !mGlyphs.empty(); }
    // The glyph of a code in mFirstChar .. mEndChar - 1.
    const Glyph& GetGlyph(unsigned char code) const { return mGlyphs[code - mFirstChar]; }
    // Kerning advance in pixels between two codes in range.
    float GetKerning(unsigned char left, unsigned char right) const {
        return mKerning[static_cast<std::size_t>(left - mFirstChar) * mCharCount + (right - mFirstChar)];
    }
    // The code is one the atlas holds.
    bool HasGlyph(unsigned char code) const { return code >= mFirstChar && code < mEndChar; }

    // Whether the bytes are a single TrueType/OpenType font whose tables lie inside them (checked
    // before stb_truetype, which trusts its input, reads them).
    static bool LooksLikeAFont(const std::vector<unsigned char>& bytes);
    // The Font a ".ttf" resource holds, or null when it is not loaded (or not a font).
    static Font* Of(const Resource* resource);
    // The atlas PNG of a font file: the path up to the last '.' of its file name, then ".png" (a '.'
    // in a folder name does not count).
    static std::string AtlasPathOf(const std::string& fontPath);

    float mSize = 0.0f;        // pixel size of the last bake
    float mLineHeight = 0.0f;  // line advance in pixels at mSize
    Resource* pAtlas = nullptr;  // atlas texture; null before the first bake
    std::string mFontPath;
    std::string mAtlasPath;
    int mAtlasSide = 0;        // atlas width and height in pixels of the last bake
    std::vector<Glyph> mGlyphs;   // mCharCount glyphs from mFirstChar
    std::vector<float> mKerning;  // mCharCount x mCharCount, [left - 32][right - 32]
    unsigned char mFirstChar = 32;  // space
    unsigned char mEndChar = 123;   // one past 'z'
    unsigned char mCharCount = 91;
};
