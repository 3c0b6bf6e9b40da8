// The intro level (the engine showcase) read from the built resources tree: its tile map's colliders
// join the physics as static shapes, and the crates and balls it drops at the start come to rest on
// the platforms they were aimed at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/GraphicsManager.h"
#include "graphics/TileMap.h"
#include "physics/Collider.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

class ShowcaseLevel : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
        std::ifstream level("resources/levels/intro.level");
        ASSERT_TRUE(level.is_open());
        level >> *ObjectManager::GetInstance();
    }
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
    }

    static GameObject* Find(const char* name) { return ObjectManager::GetInstance()->FindObjectByName(name); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

TEST_F(ShowcaseLevel, TheTileMapsCollidersAreStaticShapesOfThePhysics) {
    GameObject* terrain = Find("Terrain");
    ASSERT_NE(terrain, nullptr);
    TileMap* map = terrain->GetComponent<TileMap>();
    Collider* collider = terrain->GetComponent<Collider>();
    ASSERT_TRUE(map && collider);
    EXPECT_TRUE(map->HasGrid());
    EXPECT_EQ(map->mTileColumns, 8);
    EXPECT_EQ(map->mTileRows, 4);
    EXPECT_FALSE(collider->mIsDynamic);
    ASSERT_FALSE(collider->mColliders.empty());
    const std::vector<ColliderMesh*>& statics = PhysicsManager::GetInstance()->mStaticShapes;
    for (ColliderMesh* mesh : collider->mColliders)
        EXPECT_NE(std::find(statics.begin(), statics.end(), mesh), statics.end()) << "mesh " << mesh->mIndex;
    // Every tile names a cell of the 8 x 4 tile set, or none (the background alone).
    for (const Tile& tile : map->mTiles)
        EXPECT_TRUE(tile.mTileID < 32u || tile.mTileID == Tile::kNoTile)
            << "tile at " << tile.mPosition.x << ", " << tile.mPosition.y << " has id " << tile.mTileID;
}

TEST_F(ShowcaseLevel, DroppedBodiesComeToRestOnTheirPlatforms) {
    // Resting centres: a crate (1 unit) or a ball (radius 0.47) on the ground (top -2.5), the ledge
    // (top 0.5), the bridge's plank (top -0.5) or the shrine's roof (top 0.5).
    struct Case {
        const char* mName;
        float mRestY;
    };
    const Case cases[] = {
        {"CrateOnLedge", 1.0f},   {"CrateOnBridge", 0.0f}, {"CrateOnShrine", 1.0f},
        {"BallOnGround", -2.03f}, {"BallOnLedge", 0.97f},
    };
    struct Start {
        GameObject* pObject;
        Vec2 mPosition;
    };
    std::vector<Start> starts;
    for (const Case& c : cases) {
        GameObject* object = Find(c.mName);
        ASSERT_NE(object, nullptr) << c.mName;
        ASSERT_NE(object->GetComponent<RigidBody>(), nullptr) << c.mName;
        const Vec2 at = object->GetComponent<Transform>()->mPosition;
        // Dropped from above the picture's top edge (4.2 units above its centre).
        EXPECT_GT(at.y, 4.3f) << c.mName;
        starts.push_back({object, at});
    }

    // Ten seconds of frames; at rest a body no longer moves over the last of them.
    const auto step = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) PhysicsManager::GetInstance()->Update();
    };
    step(540);
    std::vector<Vec2> before;
    for (const Start& start : starts) before.push_back(start.pObject->GetComponent<Transform>()->mPosition);
    step(60);

    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Vec2 at = starts[i].pObject->GetComponent<Transform>()->mPosition;
        EXPECT_NEAR(at.y, cases[i].mRestY, 0.06f) << cases[i].mName;
        EXPECT_NEAR(at.x, starts[i].mPosition.x, 0.3f) << cases[i].mName;
        EXPECT_NEAR(at.x, before[i].x, 0.01f) << cases[i].mName << " still moves";
        EXPECT_NEAR(at.y, before[i].y, 0.01f) << cases[i].mName << " still moves";
    }
}

}  // namespace
