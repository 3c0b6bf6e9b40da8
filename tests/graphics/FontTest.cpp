// Font baking: the atlas beside the font, every glyph packed and inked at the sizes the content uses,
// the atlas path rule, the font resource kind, and fonts or sizes that cannot be baked.
#include <stb_image.h>

#include <cmath>
#include <filesystem>

#include "GraphicsFixture.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"

using namespace graphicstest;
namespace fs = std::filesystem;

namespace {

class FontTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        fs::create_directories(mWorkspace->Resources() / "fonts");
        // Only the font is copied, without any atlas the build tree may hold, so an atlas found
        // later was baked by the test.
        fs::copy_file(testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf",
                      mWorkspace->Resources() / "fonts" / "Roboto-Medium.ttf");
        // The ending gets it registered as a font, while the content cannot be parsed as one.
        mWorkspace->WriteFile("resources/fonts/Broken.ttf", "this is not a font at all, only some text");
    }

    Font* Roboto() { return Font::Of(ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf")); }
};

// One byte per pixel, row after row from the top. At checks no bounds, so callers compare the size
// first.
struct Atlas {
    int mWidth = 0, mHeight = 0, mChannels = 0;
    std::vector<unsigned char> mPixels;
    int At(int x, int y) const { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
};

Atlas ReadAtlas(const std::string& path) {
    Atlas atlas;
    // The flag is global to the image library and other loaders may have set it; here row 0 has to
    // be the top of the picture.
    stbi_set_flip_vertically_on_load(0);
    // The final 1 asks for one channel of pixels, while mChannels still receives the count stored
    // in the file. A file that cannot be read leaves the pixels empty.
    unsigned char* pixels = stbi_load(path.c_str(), &atlas.mWidth, &atlas.mHeight, &atlas.mChannels, 1);
    if (pixels) {
        atlas.mPixels.assign(pixels, pixels + static_cast<std::size_t>(atlas.mWidth) * atlas.mHeight);
        stbi_image_free(pixels);
    }
    return atlas;
}

// Every glyph of 33..122 has its own rectangle inside the atlas with ink in it; no two overlap; the
// blank has an advance and no ink.
void ExpectEveryGlyphPackedAndInked(const Font& font, bool checkInk = true) {
    const Atlas atlas = ReadAtlas(font.mAtlasPath);
    // A failed assertion leaves this helper, so the pixel loops below never index an atlas of
    // another size. It does not end the calling test.
    ASSERT_EQ(atlas.mWidth, font.mAtlasSide);
    ASSERT_EQ(atlas.mHeight, font.mAtlasSide);
    EXPECT_EQ(atlas.mChannels, 1) << "a greyscale atlas";
    const float n = static_cast<float>(font.mAtlasSide);
    struct Box {
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    for (int code = 33; code <= 122; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code << " '" << static_cast<char>(code) << "'");
        const Glyph& g = font.GetGlyph(static_cast<unsigned char>(code));
        EXPECT_EQ(g.code, code);
        EXPECT_GT(g.x1, g.x0);
        EXPECT_GT(g.y1, g.y0);
        EXPECT_GT(g.advance, 0.0f);
        // Texture coordinates run upward and picture rows downward, so t1 gives the top: t1 = 1 is
        // row 0. Rounding matters because a product such as 41.9999 stands for pixel 42, which
        // plain truncation would miss.
        const Box box{static_cast<int>(std::lround(g.s0 * n)), static_cast<int>(std::lround((1.0f - g.t1) * n)),
                      static_cast<int>(std::lround(g.s1 * n)), static_cast<int>(std::lround((1.0f - g.t0) * n))};
        ASSERT_LT(box.left, box.right);
        ASSERT_LT(box.top, box.bottom);
        // Right and bottom are one past the last pixel, so they may equal the side.
        ASSERT_LE(box.right, font.mAtlasSide);
        ASSERT_LE(box.bottom, font.mAtlasSide);
        // Keeps the strongest pixel of the rectangle; more than 128 of 255 means that at least one
        // is mostly covered.
        int ink = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) ink = std::max(ink, atlas.At(x, y));
        if (checkInk) {
            EXPECT_GT(ink, 128) << "the glyph is rendered into its rectangle";
        }
        // The comparisons are strict, so rectangles that only share an edge pass: one ending at 10
        // and another starting at 10 do not overlap.
        for (const Box& other : boxes)
            EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom &&
                         other.top < box.bottom)
                << "overlaps an earlier glyph";
        boxes.push_back(box);
    }
    const Glyph& blank = font.GetGlyph(' ');
    EXPECT_GT(blank.advance, 0.0f);
    EXPECT_EQ(blank.x1 - blank.x0, 0.0f);
}

TEST_F(FontTest, TheFontResourceIsBakedAtElevenBesideItsFile) {
    Font* font = Roboto();
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->IsBaked());
    EXPECT_FLOAT_EQ(font->mSize, 11.0f);
    EXPECT_EQ(font->mFontPath, "resources/fonts/Roboto-Medium.ttf");
    EXPECT_EQ(font->mAtlasPath, "resources/fonts/Roboto-Medium.png");
    EXPECT_TRUE(fs::exists(mWorkspace->Resources() / "fonts" / "Roboto-Medium.png"));
    EXPECT_GE(font->mAtlasSide, 605) << "at least 11 x 11 x 5 pixels a side";
    ASSERT_NE(font->pAtlas, nullptr);
    // The new atlas must be known to the resource manager under its bare name, not only to the
    // font.
    EXPECT_EQ(font->pAtlas, ResourceManager::GetInstance()->Find("Roboto-Medium.png"));
    EXPECT_NE(GraphicsManager::TextureOf(font->pAtlas), 0u);
    // (ascent - descent + line gap) at 11 pixels: the size plus the font's line gap.
    EXPECT_GE(font->mLineHeight, 11.0f);
    EXPECT_LT(font->mLineHeight, 14.0f);
    ExpectEveryGlyphPackedAndInked(*font);
}

TEST_F(FontTest, EveryGlyphFitsAtTheSizesTheContentUses) {
    Font* font = Roboto();
    ASSERT_NE(font, nullptr);
    for (float size : {8.0f, 11.0f, 14.0f, 20.0f}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        // The same font is baked again each time, so every size must replace the atlas and the
        // layout of the one before.
        ASSERT_TRUE(font->Bake(size));
        EXPECT_FLOAT_EQ(font->mSize, size);
        // The side grows with the square of the size: 320 at 8, 980 at 14 and 2000 at 20.
        EXPECT_GE(font->mAtlasSide, static_cast<int>(size * size * 5.0f));
        // Layout values are for the size itself, the atlas holds size x size pixels of detail.
        const Glyph& m = font->GetGlyph('M');
        // M stands on the baseline and has no descender, so its height is the cap height: between
        // 10 and 15 at size 20.
        EXPECT_GT(m.y1 - m.y0, size * 0.5f) << "cap height";
        EXPECT_LT(m.y1 - m.y0, size * 0.75f) << "cap height";
        ExpectEveryGlyphPackedAndInked(*font);
        EXPECT_NE(GraphicsManager::TextureOf(font->pAtlas), 0u) << "the new atlas is loaded back";
    }
}

TEST_F(FontTest, TheAtlasGrowsUntilEveryGlyphFits) {
    // At 2 pixels the side formula gives 20 x 20 pixels, far too few for 91 glyphs of 4 pixels.
    Font* font = Roboto();
    ASSERT_TRUE(font->Bake(2.0f));
    EXPECT_GT(font->mAtlasSide, 20);
    // Ink is not checked: in so few pixels a thin glyph may have none that is more than half
    // covered.
    ExpectEveryGlyphPackedAndInked(*font, false);
}

TEST_F(FontTest, AtlasPathIsCutAtTheLastDotOfTheFileName) {
    EXPECT_EQ(Font::AtlasPathOf("resources/fonts/Roboto-Medium.ttf"), "resources/fonts/Roboto-Medium.png");
    // The dot in the folder name must not be taken for the start of the extension.
    EXPECT_EQ(Font::AtlasPathOf("resources/fonts.v2/Roboto-Medium.ttf"), "resources/fonts.v2/Roboto-Medium.png");
    EXPECT_EQ(Font::AtlasPathOf("resources/fonts/Enchanted Land.v1.ttf"), "resources/fonts/Enchanted Land.v1.png");
    // With no dot in the file name the ending is appended; the dots before the last slash do not
    // count.
    EXPECT_EQ(Font::AtlasPathOf("./fonts.d/plain"), "./fonts.d/plain.png");
    EXPECT_EQ(Font::AtlasPathOf("Font.ttf"), "Font.png");
}

TEST_F(FontTest, AFolderWithADotKeepsTheAtlasBesideTheFont) {
    const fs::path folder = mWorkspace->Resources() / "fonts.v2";
    fs::create_directories(folder);
    fs::copy_file(mWorkspace->Resources() / "fonts" / "Roboto-Medium.ttf", folder / "Other.ttf");
    // Built directly from a path, without going through a font resource.
    Font font("resources/fonts.v2/Other.ttf", 11.0f);
    ASSERT_TRUE(font.IsBaked());
    EXPECT_TRUE(fs::exists(folder / "Other.png"));
    // Where the atlas would land if the path were cut at its first dot.
    EXPECT_FALSE(fs::exists(mWorkspace->Resources() / "fonts.png"));
    EXPECT_EQ(font.pAtlas, ResourceManager::GetInstance()->Find("Other.png"));
}

TEST_F(FontTest, AFontThatCannotBeReadBakesNothingAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    Font* broken = Font::Of(ResourceManager::GetInstance()->GetResource("Broken.ttf"));
    // The font object exists even when its bake fails, so callers have to ask IsBaked and not rely
    // on the pointer.
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->IsBaked());
    // Fails again, at another size, but must not repeat the message.
    EXPECT_FALSE(broken->Bake(20.0f));
    Font missing("resources/fonts/Nowhere.ttf", 11.0f);
    EXPECT_FALSE(missing.IsBaked());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("resources/fonts/Broken.ttf: not a TrueType font"), std::string::npos) << errors;
    // Equal positions mean a single mention, although two bakes were tried.
    EXPECT_EQ(errors.find("Broken.ttf"), errors.rfind("Broken.ttf")) << "once: " << errors;
    EXPECT_NE(errors.find("resources/fonts/Nowhere.ttf: cannot read"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(mWorkspace->Resources() / "fonts" / "Broken.png"));
}

TEST_F(FontTest, SizesWithoutASensibleAtlasKeepThePreviousBake) {
    Font* font = Roboto();
    ASSERT_TRUE(font->IsBaked());
    const int side = font->mAtlasSide;
    testing::internal::CaptureStderr();
    // 1000 would need a side of five million pixels, and 0.2 comes to less than one pixel. Zero,
    // NaN and infinity give no usable side at all.
    for (float size : {1000.0f, 0.2f, 0.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        EXPECT_FALSE(font->Bake(size));
        // A refused size must leave the whole earlier bake in place, not only the picture: the
        // size and side still describe the atlas that is loaded.
        EXPECT_FLOAT_EQ(font->mSize, 11.0f);
        EXPECT_EQ(font->mAtlasSide, side);
        EXPECT_TRUE(font->IsBaked());
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("resources/fonts/Roboto-Medium.ttf: size 1000"), std::string::npos) << errors;
    EXPECT_NE(GraphicsManager::TextureOf(font->pAtlas), 0u) << "the previous atlas stays loaded";
}

}  // namespace
