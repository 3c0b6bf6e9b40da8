// The game's own content through the renderer: the hero's animation metadata against its generated
// sheets, the showcase tile set with its tile-collision file, the particle textures and the font, all
// on a private copy of the built resources tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Animator.h"
#include "graphics/Camera.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "graphics/TileMap.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        // An atlas a run of the game left in the build's tree is not content.
        fs::remove(mWorkspace->Resources() / "fonts" / "Roboto-Medium.png");
        Window::GetInstance();
        GraphicsManager::GetInstance();
        // Runs last, after the leftover atlas is gone, so that file cannot be registered from the
        // copy.
        ResourceManager::GetInstance()->Init();
    }
    void TearDown() override {
        // Objects go before the graphics they draw with, and the copied tree goes last, once
        // nothing is left that uses its files.
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        mWorkspace.reset();
    }

    // The object belongs to the shared manager, and TearDown destroys it with the rest; a test
    // must not delete it.
    static GameObject* MakeObject(Vec2 position) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        GameObject::AddComponent<Transform>(object)->mPosition = position;
        return object;
    }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

TEST_F(ContentTest, TheHeroAnimationsMatchTheirSheetsAndSwitchAtRunTime) {
    Animator* animator = GameObject::AddComponent<Animator>(MakeObject({0, 0}));
    Sprite* sprite = animator->pOwner->GetComponent<Sprite>();
    struct Case {
        const char* mFile;
        const char* mSheet;
        unsigned mColumns;
        bool mLooping;
    };
    // One animator plays all four in turn. Idle comes back at the end so that the change from a
    // one-shot to a looping animation is covered too, along with loading the same file twice.
    const Case cases[] = {{"a_hero_idle.anim", "a_hero_idle.png", 4, true},
                          {"a_hero_run.anim", "a_hero_run.png", 8, true},
                          {"a_hero_jump.anim", "a_hero_jump.png", 4, false},
                          {"a_hero_idle.anim", "a_hero_idle.png", 4, true}};
    ResourceManager* resources = ResourceManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mFile);
        animator->mAnimationData = resources->GetResource(c.mFile);
        // Find looks the name up in the registry, so equal pointers mean that the file itself was
        // found and nothing was put in its place.
        ASSERT_EQ(animator->mAnimationData, resources->Find(c.mFile)) << "registered under resources";
        animator->LoadAnimation();
        EXPECT_EQ(animator->mColumns, c.mColumns);
        EXPECT_EQ(animator->mIsLooping, c.mLooping);
        ASSERT_FALSE(animator->mFrames.empty());
        for (const Frame& frame : animator->mFrames) {
            // A column at or past the count would lie outside the sheet.
            EXPECT_LT(frame.mFrame, c.mColumns);
            EXPECT_GT(frame.mTime, 0.0f);
        }
        EXPECT_EQ(sprite->pTexture, resources->Find(c.mSheet));
        EXPECT_TRUE(sprite->mIsVisible);
        EXPECT_EQ(sprite->mShader, ShaderType::Normal);
        // Every sheet has 128-pixel cells: the hero is one world unit square.
        EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.x, 1.0f);
        EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.y, 1.0f);
        // 120 updates of 1/60 s are two seconds.
        for (int i = 0; i < 120; ++i) animator->Update();
        // The current frame is an index into the frame list, so it must stay below its length
        // however long the animation runs.
        EXPECT_LT(animator->mCurrentFrame, animator->mFrames.size());
        if (!c.mLooping) {
            EXPECT_TRUE(animator->IsOnLastFrame()) << "a one-shot jump has finished after two seconds";
        }
    }
}

TEST_F(ContentTest, TheShowcaseTileSetReadsItsGridFromTheFileBesideIt) {
    GameObject* object = MakeObject({0, 0});
    TileMap* map = GameObject::AddComponent<TileMap>(object);
    // Only the picture is named here; the grid of 8 by 4 must come from the file that belongs to
    // it.
    map->SetTileSet("t_showcase_d.png");
    EXPECT_EQ(map->mTileColumns, 8);
    EXPECT_EQ(map->mTileRows, 4);
    // Tile 4 is the one-way platform, 5 the spikes, 7 a tuft of grass without collision.
    auto valueOf = [&](unsigned cell) {
        // Each entry pairs a collision value with a cell, so the search runs from the second
        // member back to the first. A cell that is not listed gives 0, the same answer as no
        // collision.
        for (const auto& entry : map->mTileCollisions)
            if (entry.second == cell) return entry.first;
        return 0;
    };
    // Cell 0 has value 1, the one-way platform 2 and the spikes 3.
    EXPECT_EQ(valueOf(0), 1);
    EXPECT_EQ(valueOf(4), 2);
    EXPECT_EQ(valueOf(5), 3);
    EXPECT_EQ(valueOf(7), 0);
}

TEST_F(ContentTest, TheFontBakesOnTheCopyAndTheParticleTexturesLoad) {
    Font* font = Font::Of(ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf"));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsBaked());
    // SetUp removed any earlier atlas, so the file can only come from this bake.
    EXPECT_TRUE(fs::exists(mWorkspace->Resources() / "fonts" / "Roboto-Medium.png"));
    ParticleSystem* system = GameObject::AddComponent<ParticleSystem>(MakeObject({0, 0}));
    for (const char* name : {"fx_glow.png", "fx_spark.png"}) {
        Resource* texture = ResourceManager::GetInstance()->GetResource(name);
        EXPECT_EQ(texture, ResourceManager::GetInstance()->Find(name));
        // OpenGL uses 0 for no texture, so any other number means that the picture was loaded.
        EXPECT_NE(GraphicsManager::TextureOf(texture), 0u) << name;
        // The texture is assigned straight to the first emitter, and the system must still report
        // that it uses it.
        system->mParticleEmit[0].pTexture = texture;
        EXPECT_TRUE(system->UsesResource(texture));
    }
}

}  // namespace
