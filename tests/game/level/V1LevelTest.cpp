// The forest level "v_1" as the session opens it, from a copy of the built resources: its data reads,
// the "Player" object carries what its controller and states use (five shapes in their roles, a lit
// sprite with flat maps, three dust emitters, the layer-9 first child), every picture it names was
// made (none falls back to the error texture), each state's frame list matches its sheet, the follow
// camera is the level's only one, and the moving parts keep their mass overrides with the platform's
// path clear of the ground.
#include <gtest/gtest.h>

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "graphics/TileMap.h"
#include "audio/AudioEmitter.h"
#include "game/level/Platform.h"
#include "game/level/SimplePatrol.h"
#include "physics/Collider.h"
#include "physics/OverrideStats.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

Json::Value ReadJson(const std::string& path) {
    std::ifstream file(path);
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(reader, file, &root, &errors)) << path << ": " << errors;
    return root;
}

std::string BareName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class V1Level : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        mSession = SessionManager::GetInstance();
        mSession->mLevelName = "v_1";
        ResourceManager::GetInstance()->LoadRegistry("v_1");
        mSession->OpenLevel();
    }
    void TearDown() override {
        mSession->UnloadLevel();
        mWorkspace.reset();
    }
    static GameObject* Find(const std::string& name) { return ObjectManager::GetInstance()->FindObjectByName(name); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    SessionManager* mSession = nullptr;
};

TEST_F(V1Level, ThePlayerCarriesItsComponentsAndFiveShapesInTheirRoles) {
    GameObject* player = Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->mTag, 0);
    EXPECT_EQ(player->mLayer, 5);
    for (const char* type : {"PlayerMovement", "Transform", "Sprite", "RigidBody", "OverrideStats", "AudioEmitter",
                             "Animator", "ParticleSystem", "Collider"})
        EXPECT_NE(player->GetComponentByName(type), nullptr) << type;

    OverrideStats* stats = player->GetComponent<OverrideStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->mOverrideDrag);
    EXPECT_FLOAT_EQ(stats->mInvDrag, 0.99f);
    EXPECT_FALSE(stats->mOverrideMass);
    AudioEmitter* emitter = player->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    EXPECT_FALSE(emitter->mPositional);
    EXPECT_TRUE(emitter->mPause);
    ASSERT_NE(player->GetComponent<ParticleSystem>(), nullptr);
    EXPECT_GE(player->GetComponent<ParticleSystem>()->mParticleEmit.size(), 3u);
    EXPECT_TRUE(player->GetComponent<RigidBody>()->gravity);

    // The controller swaps only the colour texture, so the lighting maps are the flat ones.
    ResourceManager* resources = ResourceManager::GetInstance();
    Sprite* sprite = player->GetComponent<Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->mIsVisible);
    EXPECT_NE(sprite->mShader, ShaderType::Base);
    EXPECT_EQ(sprite->pNormal, resources->Find("e_default_n.png"));
    EXPECT_EQ(sprite->pSpecular, resources->Find("e_default_s.png"));

    Collider* collider = player->GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_EQ(collider->mColliders.size(), 5u);
    for (ColliderMesh* mesh : collider->mColliders) {
        EXPECT_EQ(mesh->mGroup, 0) << mesh->mIndex;
        EXPECT_EQ(mesh->mGhost, mesh->mIndex != 0) << mesh->mIndex;
        EXPECT_GT(mesh->mSize.x, 0.0f);
        EXPECT_GT(mesh->mSize.y, 0.0f);
    }
    struct Extent {
        float left, right, bottom, top;
    };
    auto extent = [&](int i) {
        const ColliderMesh* m = collider->mColliders[i];
        const Vec2 c = m->GetWorldCenter(), s = m->GetWorldSize();
        return Extent{c.x - s.x / 2, c.x + s.x / 2, c.y - s.y / 2, c.y + s.y / 2};
    };
    const Extent body = extent(0), feet = extent(1), right = extent(2), left = extent(3), head = extent(4);
    // The feet reach just below the body, within its width, so a wall never reads as ground.
    EXPECT_LT(feet.bottom, body.bottom);
    EXPECT_GT(feet.top, body.bottom);
    EXPECT_GT(feet.left, body.left);
    EXPECT_LT(feet.right, body.right);
    // The sides stick out past the body and end well above the feet: a floor never blocks walking.
    EXPECT_GT(right.right, body.right);
    EXPECT_LT(left.left, body.left);
    EXPECT_GT(right.bottom, feet.top + 0.05f);
    EXPECT_GT(left.bottom, feet.top + 0.05f);
    EXPECT_GT(head.top, body.top);
    EXPECT_LT(head.bottom, body.top);

    GameObject* pause = player->pFirstChild;
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->mName, "PlayerPause");
    EXPECT_EQ(pause->mLayer, 9);
    EXPECT_NE(pause->GetComponent<Transform>(), nullptr);
}

TEST_F(V1Level, EveryPictureWasMadeAndEachStateMatchesItsSheet) {
    ResourceManager* resources = ResourceManager::GetInstance();
    const Resource* error = resources->Find("e_error.png");
    int sprites = 0, tileMaps = 0;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
        if (Sprite* sprite = object->GetComponent<Sprite>()) {
            ++sprites;
            EXPECT_NE(sprite->pTexture, error) << object->mName;
            EXPECT_TRUE(sprite->mIsVisible) << object->mName;
        }
        if (TileMap* map = object->GetComponent<TileMap>()) {
            ++tileMaps;
            EXPECT_NE(map->mTileSet, error) << object->mName;
            // The grid comes from the file beside the picture and must cut it into 128-pixel cells.
            const auto* data = static_cast<const TextureData*>(map->mTileSet->mData);
            ASSERT_NE(data, nullptr) << object->mName;
            EXPECT_FLOAT_EQ(data->mWorldWidth, static_cast<float>(map->mTileColumns)) << object->mName;
            EXPECT_FLOAT_EQ(data->mWorldHeight, static_cast<float>(map->mTileRows)) << object->mName;
        }
    }
    EXPECT_GE(sprites, 8);
    EXPECT_EQ(tileMaps, 1);  // the terrain; the hill has no earth of its own to dig

    // Each state's frame list against its sheet: one 128-pixel column per frame (the jump has at least
    // three, the idle variant nine of 160 pixels).
    const Json::Value level = ReadJson("resources/levels/v_1.level");
    const Json::Value* player = nullptr;
    for (const Json::Value& object : level["mActiveVec"])
        if (object["mName"].asString() == "Player") player = &object;
    ASSERT_NE(player, nullptr);
    const Json::Value& machine = (*player)["mComponents"]["PlayerMovement"]["value"]["mAnimationStates"];
    EXPECT_EQ(machine["pInitialState"].asString(), "PlayerFall");
    std::set<std::string> names;
    for (const Json::Value& state : machine["mRegisteredStates"]) {
        const std::string name = state["name"].asString();
        names.insert(name);
        const std::string sheet = BareName(state["value"]["mAnimation"]["mPathName"].asString());
        ASSERT_TRUE(resources->IsRegistered(sheet)) << name << ": " << sheet;
        Resource* texture = resources->GetResource(sheet);
        texture->Load();
        const auto* data = static_cast<const TextureData*>(texture->mData);
        ASSERT_NE(data, nullptr) << sheet;
        const unsigned frames = state["value"]["mAnimationTimes"].size();
        EXPECT_FLOAT_EQ(data->mWorldWidth, static_cast<float>(frames)) << name << ": " << sheet;
        EXPECT_FLOAT_EQ(data->mWorldHeight, 1.0f) << sheet;
        if (name == "PlayerJump") {
            EXPECT_GE(frames, 3u);
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"PlayerIdle", "PlayerRun", "PlayerJump", "PlayerFall", "PlayerStop",
                                            "PlayerChargeFire", "PlayerFire", "PlayerWater", "PlayerEarth",
                                            "PlayerDie", "PlayerPowerUp", "PlayerParalize"}));
    Resource* idle2 = resources->GetResource("a_tovi_idle2.png");
    idle2->Load();
    const auto* variant = static_cast<const TextureData*>(idle2->mData);
    ASSERT_NE(variant, nullptr);
    EXPECT_FLOAT_EQ(variant->mWorldWidth, 9 * 1.25f);
    EXPECT_FLOAT_EQ(variant->mWorldHeight, 1.0f);

    for (const char* sound : {"Die.wav", "FireCharge.wav", "FireDash.wav", "EnteringBubble.wav", "ExitingBubble.wav",
                              "StepOnConcrete.wav", "InEarth.wav", "m_forest.mp3"})
        EXPECT_TRUE(resources->IsRegistered(sound)) << sound;
    EXPECT_TRUE(std::ifstream("resources/metadata/tovi.anim").good());
}

TEST_F(V1Level, TheFollowCameraIsTheOnlyLevelCameraAndComesAfterTheParallaxLayers) {
    int levelCameras = 0;
    for (Camera* camera : GraphicsManager::GetInstance()->mCameras)
        if (camera->pOwner->mLayer == 5) {
            ++levelCameras;
            EXPECT_EQ(camera->pOwner->mName, "CameraPlayer");
        }
    EXPECT_EQ(levelCameras, 1);

    const Json::Value level = ReadJson("resources/levels/v_1.level");
    int cameraAt = -1, lastLayerAt = -1, layers = 0, index = 0;
    for (const Json::Value& object : level["mActiveVec"]) {
        const Json::Value& components = object["mComponents"];
        if (components.isMember("Parallax")) {
            lastLayerAt = index;
            ++layers;
        }
        if (object["mName"].asString() == "CameraPlayer") {
            cameraAt = index;
            EXPECT_TRUE(components.isMember("Camera"));
            EXPECT_TRUE(components.isMember("CameraMovement"));
        }
        // The platform's own mass override would be undone by a data section's booleans.
        if (components.isMember("Platform")) {
            EXPECT_FALSE(components.isMember("OverrideStats")) << object["mName"].asString();
            std::set<std::string> children;
            for (const Json::Value* child = &object["pFirstChild"]; child->isObject(); child = &(*child)["pSibling"])
                children.insert((*child)["mName"].asString());
            EXPECT_EQ(children, (std::set<std::string>{"ControlPoint 1", "ControlPoint 2"}));
        }
        ++index;
    }
    EXPECT_GE(layers, 3);
    EXPECT_GT(cameraAt, lastLayerAt);

    const LevelProperties& powers = mSession->mProperties;
    EXPECT_TRUE(powers.PlayerMovement);
    EXPECT_FALSE(powers.FireDash) << "taken at the shrine";
    // Walking and jumping only: the earth and the bubble come in later levels.
    EXPECT_FALSE(powers.Earth);
    EXPECT_FALSE(powers.Bubble);
    EXPECT_FALSE(powers.Inmortal);
}

TEST_F(V1Level, TheMovingPartsKeepTheirOverridesAndThePlatformsPathIsClearOfTheGround) {
    // The platform's own mass override survives the load (its data has no section to undo it), and the
    // earth block is immovable too: contacts never push either.
    GameObject* raft = Find("Platform");
    ASSERT_NE(raft, nullptr);
    Platform* platform = raft->GetComponent<Platform>();
    ASSERT_NE(platform, nullptr);
    const OverrideStats* raftStats = raft->GetComponent<OverrideStats>();
    ASSERT_NE(raftStats, nullptr);
    EXPECT_TRUE(raftStats->mOverrideMass);
    EXPECT_EQ(raftStats->mInvMass, 0.0f);
    GameObject* block = Find("EarthBlock");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->GetComponent<SimplePatrol>(), nullptr);
    const OverrideStats* blockStats = block->GetComponent<OverrideStats>();
    ASSERT_NE(blockStats, nullptr);
    EXPECT_TRUE(blockStats->mOverrideMass);
    EXPECT_EQ(blockStats->mInvMass, 0.0f);
    EXPECT_FALSE(block->GetComponent<RigidBody>()->gravity);
    for (ColliderMesh* mesh : block->GetComponent<Collider>()->mColliders) EXPECT_EQ(mesh->mGroup, 3);
    // The hill is a tunnel: no diggable earth stands in the way (the block is a ride, not a dig).
    EXPECT_EQ(Find("EarthWall"), nullptr);

    // Two immovable bodies that touch stop dead: the box the platform sweeps between its control points
    // (it starts at point 1 after Start), sunk by its whole sink depth, meets no group-4 shape of
    // another object.
    ASSERT_NE(platform->pControlPoint1, nullptr);
    ASSERT_NE(platform->pControlPoint2, nullptr);
    const Vec2 a = Transform::GetWorldPosition(platform->pControlPoint1->GetComponent<Transform>());
    const Vec2 b = Transform::GetWorldPosition(platform->pControlPoint2->GetComponent<Transform>());
    const Vec2 start = raft->GetComponent<Transform>()->mPosition;
    EXPECT_NEAR(start.x, a.x, 1e-4f);
    EXPECT_NEAR(start.y, a.y, 1e-4f);
    Collider* raftCollider = raft->GetComponent<Collider>();
    ASSERT_EQ(raftCollider->mColliders.size(), 1u);
    const Vec2 half = {raftCollider->mColliders[0]->GetWorldSize().x / 2, raftCollider->mColliders[0]->GetWorldSize().y / 2};
    const float sink = platform->mSinkDistance / 2;
    // The control points are the platform's children: they went along when it moved to point 1.
    const Vec2 far = {start.x + (b.x - a.x), start.y + (b.y - a.y)};
    const float left = std::min(start.x, far.x) - half.x, right = std::max(start.x, far.x) + half.x;
    const float bottom = std::min(start.y, far.y) - half.y - sink, top = std::max(start.y, far.y) + half.y;
    int groundShapes = 0;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
        if (object == raft) continue;
        Collider* collider = object->GetComponent<Collider>();
        if (!collider) continue;
        for (ColliderMesh* mesh : collider->mColliders) {
            if (mesh->mGroup != 4 || mesh->mGhost) continue;
            ++groundShapes;
            const Vec2 c = mesh->GetWorldCenter(), s = mesh->GetWorldSize();
            const bool apart = c.x + s.x / 2 <= left || c.x - s.x / 2 >= right || c.y + s.y / 2 <= bottom ||
                               c.y - s.y / 2 >= top;
            EXPECT_TRUE(apart) << object->mName << " shape " << mesh->mIndex;
        }
    }
    EXPECT_GT(groundShapes, 10);
}

}  // namespace
