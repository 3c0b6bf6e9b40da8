// Textures decoded ahead: the load makes the same texture it would have made from the file, a file
// that does not decode is reported by its load and only then, nothing decoded for a batch that ended
// without loading it is used later, the font atlas made from the baked pixels equals the file, and a
// font baked ahead is the font baked in place.
#include <glad/gl.h>
#include <stb_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "GraphicsFixture.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"

using namespace graphicstest;
namespace fs = std::filesystem;

namespace {

// Fixture that writes its own pictures and font into the workspace, so each test knows which bytes
// a load should produce. A test opens a ResourcePrefetch batch, names a file in it, and then
// either loads the resource while the batch is alive or lets the batch end first. The result is
// checked through the resource's data, the texels read back from OpenGL, or the text captured from
// stderr.
class TexturePrefetchTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        // Both files hold the same picture, so one can be loaded through a batch and the other
        // without, and the results compared. The picture is neither square nor symmetric, so a
        // flipped or transposed upload would show. Only the blue product needs the modulo: it
        // reaches 47 * 19 = 893, while 5x stops at 235 and 12y at 228.
        for (const char* name : {"p_ahead.png", "p_inline.png"})
            WritePng(Textures() + name, 48, 20, [](int x, int y, int, int) {
                return Rgba{x * 5, y * 12, (x * y) % 256, 255 - x};
            });
        // Red and 8 x 8 here; one test overwrites it with a blue 16 x 4 picture, so both size and
        // colour tell which content was used.
        WriteSolidPng(Textures() + "p_later.png", 8, 8, kRed);
        // The file exists and opens like a PNG, so the failure comes from decoding and not from a
        // missing file. The temporary stream closes at the end of the statement, which puts the
        // bytes on disk before any test reads them.
        std::ofstream(Textures() + "p_broken.png", std::ios::binary) << "\x89PNG but nothing after it";
        // copy_file does not create directories, so the target directory has to exist first.
        fs::create_directories(mWorkspace->Resources() / "fonts");
        fs::copy_file(testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf",
                      mWorkspace->Resources() / "fonts" / "Roboto-Medium.ttf");
    }
    // Ends in a slash so that a bare file name can be appended.
    std::string Textures() const { return (mWorkspace->Resources() / "textures").string() + "/"; }

    // Reads level 0 back as four bytes per texel, starting with the bottom row. The width and
    // height must be the texture's real size: glGetTexImage writes the whole level whatever the
    // length of the vector. The texture stays bound afterwards.
    static std::vector<unsigned char> TexturePixels(const Resource* resource, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
        glBindTexture(GL_TEXTURE_2D, GraphicsManager::TextureOf(resource));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

TEST_F(TexturePrefetchTest, ATextureDecodedAheadIsTheTextureTheFileGives) {
    ResourceManager* resources = ResourceManager::GetInstance();
    // The pointer is taken before the load and used after it, so the load has to fill this same
    // Resource; mData is read only once the load has run.
    Resource* ahead = resources->Find("p_ahead.png");
    {
        // The load sits inside the batch's scope, because what a batch decoded is dropped when it
        // ends.
        ResourcePrefetch batch;
        batch.Add("p_ahead.png");
        resources->Load("p_ahead.png");
    }
    resources->Load("p_inline.png");
    const Resource* inlined = resources->Find("p_inline.png");
    const auto* a = static_cast<const TextureData*>(ahead->mData);
    const auto* b = static_cast<const TextureData*>(inlined->mData);
    // 128 pixels make one world unit, so 48 pixels give 0.375.
    EXPECT_FLOAT_EQ(a->mWorldWidth, 48.0f / 128.0f);
    EXPECT_FLOAT_EQ(a->mWorldHeight, b->mWorldHeight);
    EXPECT_EQ(TexturePixels(ahead, 48, 20), TexturePixels(inlined, 48, 20));
    // Row 0 of the texture is the picture's bottom row: (x, 19) painted as (5x, 228, 19x % 256, 255 - x).
    const std::vector<unsigned char> pixels = TexturePixels(ahead, 48, 20);
    // Texel (3, 0) starts at byte 4 * 3: red is 5 * 3 = 15, and green is 12 * 19 = 228 because the
    // bottom row was painted with y = 19.
    EXPECT_EQ(pixels[4 * 3 + 0], 15);
    EXPECT_EQ(pixels[4 * 3 + 1], 228);
}

TEST_F(TexturePrefetchTest, AFileThatDoesNotDecodeIsReportedByItsLoadAlone) {
    ResourceManager* resources = ResourceManager::GetInstance();
    testing::internal::CaptureStderr();
    ResourcePrefetch batch;
    batch.Add("p_broken.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time to decode, and fail, ahead
    // Fetching the captured text also ends the capture, so a second one is started for the load
    // and the two stretches of output stay apart.
    const std::string before = testing::internal::GetCapturedStderr();
    EXPECT_EQ(before, "") << "nothing is said ahead of the load";
    testing::internal::CaptureStderr();
    resources->Load("p_broken.png");
    const std::string said = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can only match at the start, which makes this a test of
    // the message's prefix.
    EXPECT_EQ(said.rfind("resources/textures/p_broken.png: cannot decode the image (", 0), 0u) << said;
    EXPECT_EQ(said.find("p_broken"), said.rfind("p_broken")) << "once: " << said;
    // A failed load still leaves a TextureData behind, with a width of zero, so code that reads
    // the size needs no null check for this case.
    const auto* data = static_cast<const TextureData*>(resources->Find("p_broken.png")->mData);
    EXPECT_EQ(data->mWorldWidth, 0.0f);
}

TEST_F(TexturePrefetchTest, WhatABatchDidNotLoadIsForgottenWithIt) {
    {
        // Nothing is loaded in this scope, so the decoded red picture has no taker when the batch
        // is destroyed.
        ResourcePrefetch batch;
        batch.Add("p_later.png");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The file changes after the batch; its load reads the file as it is now.
    WriteSolidPng(Textures() + "p_later.png", 16, 4, kBlue);
    ResourceManager::GetInstance()->Load("p_later.png");
    const Resource* later = ResourceManager::GetInstance()->Find("p_later.png");
    // The new picture is 16 / 128 = 0.125 units wide; the old one would give 0.0625.
    EXPECT_FLOAT_EQ(static_cast<const TextureData*>(later->mData)->mWorldWidth, 16.0f / 128.0f);
    const std::vector<unsigned char> pixels = TexturePixels(later, 16, 4);
    EXPECT_EQ((std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4)),
              (std::vector<unsigned char>{0, 0, 255, 255}));
}

TEST_F(TexturePrefetchTest, TheAtlasTextureIsTheImageOfTheAtlasFile) {
    Font* font = Font::Of(ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf"));
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->IsBaked());
    const int side = font->mAtlasSide;
    int width = 0, height = 0, channels = 0;
    // Flipped so that the file's rows start at the bottom, as the rows read back from the texture
    // do. The setting is global to stb_image and stays on after this test.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 asks for RGBA whatever the file stores, which matches the four bytes per texel
    // of the readback.
    unsigned char* file = stbi_load(font->mAtlasPath.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(width, side);
    const std::vector<unsigned char> fromFile(file, file + static_cast<std::size_t>(side) * side * 4);
    stbi_image_free(file);
    EXPECT_TRUE(TexturePixels(font->pAtlas, side, side) == fromFile);
}

TEST_F(TexturePrefetchTest, AFontBakedAheadIsTheFontBakedInPlace) {
    // The start-up preloads bake the font resource ahead; a Font made here bakes in place.
    const Font* ahead = Font::Of(ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf"));
    ASSERT_NE(ahead, nullptr);
    ASSERT_TRUE(ahead->IsBaked());
    // The size has to be the one the font resource is baked with, or the metrics and glyph boxes
    // below would differ.
    const Font inPlace("resources/fonts/Roboto-Medium.ttf", 11.0f);
    ASSERT_TRUE(inPlace.IsBaked());
    EXPECT_EQ(ahead->mAtlasSide, inPlace.mAtlasSide);
    // Compared exactly, without a tolerance: baking ahead must run to the same values, not just
    // close ones.
    EXPECT_EQ(ahead->mLineHeight, inPlace.mLineHeight);
    EXPECT_EQ(ahead->mKerning, inPlace.mKerning);
    // The sizes are asserted first because the loop indexes both lists with one counter.
    ASSERT_EQ(ahead->mGlyphs.size(), inPlace.mGlyphs.size());
    for (std::size_t i = 0; i < ahead->mGlyphs.size(); ++i) {
        const Glyph& a = ahead->mGlyphs[i];
        const Glyph& b = inPlace.mGlyphs[i];
        EXPECT_TRUE(a.code == b.code && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 &&
                    a.s0 == b.s0 && a.t0 == b.t0 && a.s1 == b.s1 && a.t1 == b.t1 && a.advance == b.advance)
            << "glyph " << a.code;
    }
}

TEST_F(TexturePrefetchTest, AFontThatCannotBeBakedAheadIsReportedByItsLoadAlone) {
    mWorkspace->WriteFile("resources/fonts/Broken.ttf", "not a font");
    // The font file is written after the fixture's set-up, so the manager has to scan again before
    // the batch and the load can find it by name.
    ResourceManager::GetInstance()->ScanResources();
    testing::internal::CaptureStderr();
    ResourcePrefetch batch;
    batch.Add("Broken.ttf");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is said ahead of the load";
    testing::internal::CaptureStderr();
    // A font that cannot be baked is still returned as an object; callers tell it apart by
    // IsBaked, not by a null pointer.
    const Font* broken = Font::Of(ResourceManager::GetInstance()->GetResource("Broken.ttf"));
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->IsBaked());
    EXPECT_NE(said.find("resources/fonts/Broken.ttf: not a TrueType font; its text is not drawn"), std::string::npos)
        << said;
}

}  // namespace
