// A new atlas is made known to the resource manager exactly as a rescan of the tree would: registered
// under its bare name with the scan's own path where the scan reaches its folder, left out where it
// does not, and never replacing a file of the same name registered first.
#include <filesystem>

#include "GraphicsFixture.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"

using namespace graphicstest;
namespace fs = std::filesystem;

namespace {

class FontAtlasRegistrationTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        const fs::path font = testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf";
        for (const char* folder : {"resources/fonts.v2", "resources/.hidden", "outside", "resources/deep/er"}) {
            fs::create_directories(mWorkspace->Root() / folder);
            fs::copy_file(font, mWorkspace->Root() / folder / "Other.ttf");
        }
        // Same bare name as the atlas of the font in "deep/er": the scan found this one first.
        WriteSolidPng((mWorkspace->Resources() / "textures" / "Taken.png").string(), 4, 4, kRed);
        fs::copy_file(font, mWorkspace->Root() / "resources/deep/er/Taken.ttf");
    }
};

TEST_F(FontAtlasRegistrationTest, AnAtlasInAFolderTheScanWalksIsRegisteredUnderTheScansPath) {
    ResourceManager* resources = ResourceManager::GetInstance();
    Font font("resources/deep/er/Other.ttf", 11.0f);
    ASSERT_TRUE(font.IsBaked());
    const Resource* atlas = resources->Find("Other.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->mPathName, "resources/deep/er/Other.png");
    EXPECT_EQ(font.pAtlas, atlas);
    EXPECT_NE(GraphicsManager::TextureOf(font.pAtlas), 0u);
    // The name is taken now: a second atlas of that name keeps the first registration.
    Font other("resources/fonts.v2/Other.ttf", 11.0f);
    EXPECT_TRUE(fs::exists(mWorkspace->Resources() / "fonts.v2" / "Other.png"));
    EXPECT_EQ(resources->Find("Other.png")->mPathName, "resources/deep/er/Other.png");
    EXPECT_EQ(other.pAtlas, atlas);
}

TEST_F(FontAtlasRegistrationTest, APathInAnotherSpellingGetsTheFullRescan) {
    // "./resources/..." is not how the scan spells the folder; the rescan finds the file all the same.
    Font font("./resources/fonts.v2/Other.ttf", 11.0f);
    ASSERT_TRUE(font.IsBaked());
    const Resource* atlas = ResourceManager::GetInstance()->Find("Other.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->mPathName, "resources/fonts.v2/Other.png");
    EXPECT_EQ(font.pAtlas, atlas);
}

TEST_F(FontAtlasRegistrationTest, AnAtlasOutsideTheTreeOrInAHiddenFolderIsNotRegistered) {
    ResourceManager* resources = ResourceManager::GetInstance();
    for (const char* path : {"outside/Other.ttf", "resources/.hidden/Other.ttf"}) {
        SCOPED_TRACE(path);
        Font font(path, 11.0f);
        ASSERT_TRUE(font.IsBaked());
        EXPECT_TRUE(fs::exists(font.mAtlasPath));
        EXPECT_FALSE(resources->IsRegistered("Other.png"));
        EXPECT_EQ(font.pAtlas, resources->Find("e_error.png")) << "the error texture stands in";
    }
}

TEST_F(FontAtlasRegistrationTest, AFileOfTheSameNameFoundFirstKeepsTheName) {
    Font font("resources/deep/er/Taken.ttf", 11.0f);
    ASSERT_TRUE(font.IsBaked());
    EXPECT_TRUE(fs::exists(mWorkspace->Resources() / "deep" / "er" / "Taken.png"));
    const Resource* taken = ResourceManager::GetInstance()->Find("Taken.png");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->mPathName, "resources/textures/Taken.png");
    EXPECT_EQ(font.pAtlas, taken);
}

}  // namespace
