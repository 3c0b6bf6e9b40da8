// Textures and fonts load the same whether their files were decoded ahead on other threads while a
// level opened or on the load thread: the same texels, the same glyph tables, the same atlas file.
#include <glad/gl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "graphics/Font.h"
#include "graphics/StoredPng.h"

using namespace graphicstest;
namespace fs = std::filesystem;

namespace {

// PaintTextures, LoadAll and UnloadAll all go through this list, so index i of the loaded texels
// belongs to name i here. A name added here also needs a file written in PaintTextures.
const char* const kTextures[] = {"deflated.png", "stored_rgb.png", "stored_grey.png", "tall.png", "wide.png"};

// LoadAll takes a snapshot of what loading produced and UnloadAll puts the resources back to
// unloaded, so two ways of loading the same files can be compared within one test.
class PrefetchTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        fs::create_directories(mWorkspace->Resources() / "fonts");
        fs::copy_file(testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf",
                      mWorkspace->Resources() / "fonts" / "Roboto-Medium.ttf");
        const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
        // The general decoder's files and the quick path's, of a few shapes.
        WritePng(textures + "deflated.png", 37, 23, [](int x, int y, int, int) {
            return Rgba{x * 6, y * 11, (x * y) % 256, 255 - x};
        });
        WriteStored(textures + "stored_rgb.png", 64, 48, 3);
        WriteStored(textures + "stored_grey.png", 50, 70, 1);
        WriteStored(textures + "tall.png", 8, 300, 4);
        WriteStored(textures + "wide.png", 300, 8, 2);
        // A level naming them as levels do, one through an archetype it names.
        std::string level = "{ \"pFont\" : { \"mPathName\" : \"resources/fonts/Roboto-Medium.ttf\" },\n";
        // wide.png is left out because only the archetype names it. It is decoded ahead only if
        // the archetype named by the level is followed.
        for (const char* name : kTextures)
            if (std::string(name) != "wide.png")
                level += "\"t\" : { \"mPathName\" : \"resources/textures/" + std::string(name) + "\" },\n";
        level += "\"a\" : \"Ahead.arc\" }";
        mWorkspace->WriteFile("resources/levels/ahead.level", level);
        mWorkspace->WriteFile("resources/archetypes/Ahead.arc",
                              "{ \"pTexture\" : { \"mPathName\" : \"resources/textures/wide.png\" } }");
    }

    static void WriteStored(const std::string& path, int width, int height, int channels) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * channels));
        // The cast keeps the low eight bits: i = 20 gives 260 + 4 = 264, stored as 8. The i / 5
        // term keeps the pattern from simply repeating every 256 bytes.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 13 + i / 5);
        std::vector<unsigned char> png;
        ASSERT_TRUE(EncodeStoredPng(pixels.data(), width, height, channels, png));
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the function returns.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
    }

    // Everything a load made: each texture's texels and world size, the font's tables and atlas.
    struct Loaded {
        std::vector<std::vector<unsigned char>> mTexels;
        std::vector<float> mSizes;
        std::vector<float> mGlyphNumbers;
        std::vector<float> mKerning;
        int mAtlasSide = 0;
        std::string mAtlasFile;
        std::vector<unsigned char> mAtlasTexels;
    };

    // Reads back what GL holds, so the comparison covers the upload as well as the decoding. It
    // needs a current context and leaves this texture bound.
    static std::vector<unsigned char> Texels(const Resource* resource) {
        const auto* texture = static_cast<const TextureData*>(resource->mData);
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, texture->mTextureId);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        // Four bytes per texel whatever the file's channel count, as RGBA is asked for. Rows are
        // therefore multiples of four bytes and need no padding at GL's default pack alignment.
        std::vector<unsigned char> texels(static_cast<std::size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    Loaded LoadAll() {
        ResourceManager* resources = ResourceManager::GetInstance();
        Loaded loaded;
        for (const char* name : kTextures) {
            const Resource* texture = resources->GetResource(name);
            loaded.mTexels.push_back(Texels(texture));
            const auto* data = static_cast<const TextureData*>(texture->mData);
            loaded.mSizes.push_back(data->mWorldWidth);
            loaded.mSizes.push_back(data->mWorldHeight);
        }
        const Font* font = Font::Of(resources->GetResource("Roboto-Medium.ttf"));
        // Glyphs are flattened to ten floats each, so that whole tables can be compared with one
        // ==.
        for (const Glyph& g : font->mGlyphs)
            loaded.mGlyphNumbers.insert(loaded.mGlyphNumbers.end(),
                                        {static_cast<float>(g.code), g.x0, g.y0, g.x1, g.y1, g.s0, g.t0, g.s1,
                                         g.t1, g.advance});
        loaded.mGlyphNumbers.push_back(font->mLineHeight);
        loaded.mKerning = font->mKerning;
        loaded.mAtlasSide = font->mAtlasSide;
        // The atlas is compared twice: as the file on disk and, below, as the texture in GL.
        loaded.mAtlasFile = testsupport::ReadFile(font->mAtlasPath);
        loaded.mAtlasTexels = Texels(font->pAtlas);
        return loaded;
    }

    void UnloadAll() {
        ResourceManager* resources = ResourceManager::GetInstance();
        // The result of Find is used unchecked, so each name must already be registered.
        for (const char* name : kTextures) resources->Find(name)->Unload();
        resources->Find("Roboto-Medium.ttf")->Unload();
        // The atlas is a resource of its own, so it is unloaded separately from the font.
        resources->Find("Roboto-Medium.png")->Unload();
        // With the file gone, the next font load has to produce it again. Left in place, the later
        // comparison could be of one old file with itself.
        fs::remove(mWorkspace->Resources() / "fonts" / "Roboto-Medium.png");
    }
};

}  // namespace

TEST_F(PrefetchTest, ALoadGivesTheSameWhetherItsFilesWereDecodedAheadOrNot) {
    ResourceManager* resources = ResourceManager::GetInstance();
    // Anything already loaded is dropped first, so that the reference snapshot comes from a real
    // load with no prefetch open.
    UnloadAll();
    const Loaded direct = LoadAll();
    // Two missing atlas files would both read as empty and compare equal, so the reference must
    // hold something.
    ASSERT_FALSE(direct.mAtlasFile.empty());
    ASSERT_EQ(direct.mTexels.size(), std::size(kTextures));

    // Several rounds: the load thread meets some files made, some in hand and some still queued.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        UnloadAll();
        // Loading starts right after this call, without waiting for the threads. EndPrefetch comes
        // only after LoadAll, since ending it earlier would drop what was prepared and the round
        // would test plain loading.
        resources->Prefetch({(mWorkspace->Resources() / "levels" / "ahead.level").string()});
        const Loaded ahead = LoadAll();
        resources->EndPrefetch();
        // The vectors are compared with == inside EXPECT_TRUE, so a failure prints the texture's
        // name and not thousands of bytes.
        for (std::size_t i = 0; i < std::size(kTextures); ++i)
            EXPECT_TRUE(ahead.mTexels[i] == direct.mTexels[i]) << kTextures[i];
        EXPECT_EQ(ahead.mSizes, direct.mSizes);
        EXPECT_EQ(ahead.mGlyphNumbers, direct.mGlyphNumbers);
        EXPECT_EQ(ahead.mKerning, direct.mKerning);
        EXPECT_EQ(ahead.mAtlasSide, direct.mAtlasSide);
        EXPECT_TRUE(ahead.mAtlasFile == direct.mAtlasFile) << "the atlas file written ahead";
        EXPECT_TRUE(ahead.mAtlasTexels == direct.mAtlasTexels);
    }
}

// Nothing prepared outlives the level open that asked for it: a file changed after the open loads as
// it now is.
TEST_F(PrefetchTest, WhatNoLoadTookIsDroppedAtTheEndOfTheOpen) {
    ResourceManager* resources = ResourceManager::GetInstance();
    UnloadAll();
    resources->Prefetch({(mWorkspace->Resources() / "levels" / "ahead.level").string()});
    resources->EndPrefetch();
    // Replaces the 8 x 300 picture after it may already have been decoded ahead, so old and new
    // differ in both size and colour.
    WriteSolidPng((mWorkspace->Resources() / "textures" / "tall.png").string(), 4, 4, kGreen);
    const Resource* tall = resources->GetResource("tall.png");
    const std::vector<unsigned char> texels = Texels(tall);
    // The new file gives 64 bytes, while a leftover of the old one would give 8 * 300 * 4 = 9600.
    ASSERT_EQ(texels.size(), 4u * 4u * 4u);
    EXPECT_EQ(texels[0], 0);
    EXPECT_EQ(texels[1], 255);
}

// A file the threads cannot decode is left to its load, which says what is wrong with it, once, as a
// load without a prefetch does.
TEST_F(PrefetchTest, AFileThatDoesNotDecodeIsReportedByItsLoad) {
    ResourceManager* resources = ResourceManager::GetInstance();
    mWorkspace->WriteFile("resources/textures/broken.png", "not a picture");
    mWorkspace->WriteFile("resources/levels/broken.level", R"({"t": {"mPathName": "resources/textures/broken.png"}})");
    // The file was written after the fixture was set up, so it has to be registered before it can
    // be asked for by name.
    resources->ScanResources();
    // Capturing starts before the prefetch, so a message from a decoding thread would be counted
    // as well as the one from the load.
    testing::internal::CaptureStderr();
    resources->Prefetch({(mWorkspace->Resources() / "levels" / "broken.level").string()});
    const Resource* broken = resources->GetResource("broken.png");
    resources->EndPrefetch();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("resources/textures/broken.png: cannot decode the image"), std::string::npos) << said;
    // The first and last places where the name occurs are the same, so it was reported exactly
    // once.
    EXPECT_EQ(said.find("broken.png"), said.rfind("broken.png")) << said;
    // A failed decode still gives a resource with texture data, whose world width is 0.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(static_cast<const TextureData*>(broken->mData)->mWorldWidth, 0.0f);
}
