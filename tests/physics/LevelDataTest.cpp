// Colliders and bodies read the way level files give them, through GameObject::FromJson.
#include <json/json.h>

#include <memory>

#include "PhysicsFixture.h"
#include "core/ObjectManager.h"

namespace {

// Stands in for the renderer's tile map: the physics only asks whether an object has a component of
// that name. Like the real one it adds its object's Collider when it is built, before it is itself
// part of the object.
class FakeTileMap : public Component {
public:
    static RTTI sRTTI;
    explicit FakeTileMap(GameObject* owner) : Component(owner) { GameObject::AddComponent<Collider>(owner); }
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void Initialize() override {}
};
RTTI FakeTileMap::sRTTI = RegisterComponent<FakeTileMap>("TileMap");

Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

GameObject* Read(const std::string& text) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->FromJson(Parse(text));
    return object;
}

class LevelDataTest : public PhysicsTest {};

TEST_F(LevelDataTest, BodyFromDataIsDynamicWithItsValuesAndAMassFromTheScale) {
    GameObject* crate = Read(R"({"mName": "crate", "mIsAlive": true, "mIsActive": true, "pFirstChild": 0,
        "pSibling": 0, "mComponents": {
          "Transform": {"name": "Transform", "value": {"mPosition": {"x": 1, "y": 2}, "mSize": {"x": 2, "y": 3}}},
          "Collider": {"name": "Collider", "value": {"mColliders": [{"mShape": 0, "mGroup": 0,
                       "mSize": {"x": 0.5, "y": 0.5}}]}},
          "RigidBody": {"name": "RigidBody", "value": {"gravity": true, "density": 2, "kinematic": true}}}})");
    Collider* collider = crate->GetComponent<Collider>();
    RigidBody* body = crate->GetComponent<RigidBody>();
    ASSERT_TRUE(collider && body);
    EXPECT_TRUE(collider->mIsDynamic);
    ASSERT_EQ(Physics()->mDynamicShapes.size(), 1u);
    EXPECT_EQ(Physics()->mDynamicShapes[0]->mGroup, 0);
    EXPECT_TRUE(body->gravity);
    EXPECT_TRUE(body->kinematic);  // stored, yet the meshes stay dynamic
    EXPECT_FLOAT_EQ(body->density, 2);
    // The mass was computed by Initialize, before the meshes and the density were read: the
    // object's world scale at density 1. It holds until something calls ComputeMass.
    EXPECT_FLOAT_EQ(body->mMass, 1);
    body->ComputeMass();
    EXPECT_FLOAT_EQ(body->mMass, 1.0f * 1.5f * 2);
}

TEST_F(LevelDataTest, TileMapObjectIsStaticWithAKinematicBody) {
    GameObject* map = Read(R"({"mName": "map", "mIsAlive": true, "mIsActive": true, "pFirstChild": 0,
        "pSibling": 0, "mComponents": {
          "TileMap": {"name": "TileMap", "value": {}},
          "Collider": {"name": "Collider", "value": {"mColliders": [0, 0]}},
          "RigidBody": {"name": "RigidBody", "value": {"kinematic": true}}}})");
    EXPECT_FALSE(map->GetComponent<Collider>()->mIsDynamic);
    EXPECT_TRUE(map->GetComponent<RigidBody>()->kinematic);
    EXPECT_EQ(Physics()->mStaticShapes.size(), 2u);
    EXPECT_TRUE(Physics()->mDynamicShapes.empty());
    EXPECT_EQ(Physics()->mBodies.size(), 1u);
}

// Whatever order the data lists the components in, a tile map's meshes are static: the tile map's
// builder may initialise the Collider while the object has a body but not yet the tile map.
TEST_F(LevelDataTest, TileMapObjectIsStaticInEveryComponentOrder) {
    const char* orders[] = {
        R"([{"name": "RigidBody"}, {"name": "TileMap"}, {"name": "Collider", "value": {"mColliders": [0]}}])",
        R"([{"name": "RigidBody"}, {"name": "Collider", "value": {"mColliders": [0]}}, {"name": "TileMap"}])",
        R"([{"name": "TileMap"}, {"name": "RigidBody"}, {"name": "Collider", "value": {"mColliders": [0]}}])",
        R"([{"name": "Collider", "value": {"mColliders": [0]}}, {"name": "TileMap"}, {"name": "RigidBody"}])",
        R"({"a": {"name": "RigidBody"}, "b": {"name": "TileMap"},
            "c": {"name": "Collider", "value": {"mColliders": [0]}}})",
    };
    for (const char* components : orders) {
        SCOPED_TRACE(components);
        GameObject* map = Read(std::string(R"({"mName": "map", "mIsAlive": true, "mIsActive": true,
            "pFirstChild": 0, "pSibling": 0, "mComponents": )") + components + "}");
        EXPECT_FALSE(map->GetComponent<Collider>()->mIsDynamic);
        EXPECT_EQ(Physics()->mStaticShapes.size(), 1u);
        EXPECT_TRUE(Physics()->mDynamicShapes.empty());
        GameObject::Destroy(map);
        ObjectManager::GetInstance()->Cleanup();
    }
}

TEST_F(LevelDataTest, DestroyedObjectLeavesEveryList) {
    GameObject* crate = Read(R"({"mName": "crate", "mIsAlive": true, "mIsActive": true, "pFirstChild": 0,
        "pSibling": 0, "mComponents": {
          "Collider": {"name": "Collider", "value": {"mColliders": [0]}},
          "RigidBody": {"name": "RigidBody", "value": {}}}})");
    GameObject* wall = Object("wall", {0.5f, 0});
    Mesh(wall, 0, 4);
    Physics()->Update();
    EXPECT_EQ(Physics()->mContacts.size(), 1u);
    GameObject::Destroy(crate);
    ObjectManager::GetInstance()->Cleanup();
    EXPECT_TRUE(Physics()->mDynamicShapes.empty());
    EXPECT_TRUE(Physics()->mBodies.empty());
    EXPECT_TRUE(Physics()->mContacts.empty());
    EXPECT_TRUE(Physics()->mPreviousContacts.empty());
    Physics()->Update();
    EXPECT_TRUE(Physics()->mContacts.empty());
}

}  // namespace
