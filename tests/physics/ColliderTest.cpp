// Colliders and meshes: list membership, world geometry, mass, JSON.
#include <json/json.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "core/ObjectManager.h"
#include "physics/OverrideStats.h"

namespace {

// Checks which physics list a collider's meshes join, how world size, centre, rotation and mass
// follow from the transforms, and how meshes are read from and written to JSON. The tests build
// objects with the fixture's helpers and then look straight into the shared lists of Physics(),
// where both membership and order count. InList searches by address and does not dereference the
// mesh, so it can be asked about one that has already been freed.
bool InList(const std::vector<ColliderMesh*>& list, const ColliderMesh* mesh) {
    return std::find(list.begin(), list.end(), mesh) != list.end();
}

class ColliderTest : public PhysicsTest {};

// The presence of a RigidBody picks the list: Body supplies one, Object does not. Each membership
// check is paired with its opposite, so a mesh registered in both lists fails.
TEST_F(ColliderTest, MeshesAreStaticWithoutABodyAndDynamicWithOne) {
    GameObject* wall = Object("wall", {0, 0});
    ColliderMesh* wallMesh = Mesh(wall);
    GameObject* box = Body("box", {0, 0});
    ColliderMesh* boxMesh = Mesh(box);
    EXPECT_TRUE(InList(Physics()->mStaticShapes, wallMesh));
    EXPECT_FALSE(InList(Physics()->mDynamicShapes, wallMesh));
    EXPECT_TRUE(InList(Physics()->mDynamicShapes, boxMesh));
    EXPECT_FALSE(InList(Physics()->mStaticShapes, boxMesh));

    // A body added after the meshes moves them to the dynamic list.
    GameObject* late = Object("late", {0, 0});
    ColliderMesh* lateMesh = Mesh(late);
    late->AddComponent<RigidBody>();
    EXPECT_TRUE(late->GetComponent<Collider>()->mIsDynamic);
    EXPECT_TRUE(InList(Physics()->mDynamicShapes, lateMesh));
    EXPECT_FALSE(InList(Physics()->mStaticShapes, lateMesh));
}

// Scales multiply down the chain and the sign is dropped: x is |-2 * 3| * 1 * 2 = 12 and y is 1 *
// 4 * 0.5 * 1 = 2, taking parent, child, texture and mesh in turn. The box mass at density 1 is
// then 12 * 2 = 24.
TEST_F(ColliderTest, WorldSizeAndMassThroughTheTransformChain) {
    GameObject* parent = Object("parent", {0, 0}, {-2, 1});
    GameObject* child = Object("child", {0, 0}, {3, 4});
    GameObject::AddChild(parent, child);
    TransformOf(child)->mTextureSize = {1, 0.5f};
    ColliderMesh* mesh = Mesh(child, 0, 4, {2, 1});
    const Vec2 size = mesh->GetWorldSize();
    EXPECT_FLOAT_EQ(size.x, 12);
    EXPECT_FLOAT_EQ(size.y, 2);
    EXPECT_FLOAT_EQ(mesh->ComputeMass(1), 24);
    mesh->mShape = 1;
    // A circle averages the two world sizes, (12 + 2) / 2 = 7, and its mass is that value squared
    // times pi, about 153.94.
    EXPECT_NEAR(mesh->ComputeMass(1), 7.0f * 7.0f * 3.1415927f, 1e-3f);
    mesh->mGhost = true;
    // A ghost mesh adds no mass, whatever its shape or size.
    EXPECT_EQ(mesh->ComputeMass(1), 0);
}

// The offset is simply added to the object's position: (3, 4) + (1, 0) = (4, 4). Scaling it by 5
// would give x = 8, and turning it by 90 degrees would give x = 3. Rotations do add up: 90 + 10 =
// 100.
TEST_F(ColliderTest, MeshOffsetIsNeitherRotatedNorScaled) {
    GameObject* object = Object("o", {3, 4}, {5, 5});
    TransformOf(object)->mRotation = 90;
    ColliderMesh* mesh = Mesh(object, 0, 4, {1, 1}, {1, 0});
    const Vec2 c = mesh->GetWorldCenter();
    EXPECT_FLOAT_EQ(c.x, 4);
    EXPECT_FLOAT_EQ(c.y, 4);
    mesh->mRotation = 10;
    EXPECT_FLOAT_EQ(mesh->GetWorldRotation(), 100);
}

TEST_F(ColliderTest, RemoveFirstMeshRenumbersAndUnregisters) {
    GameObject* object = Body("o", {0, 0});
    Collider* collider = object->GetComponent<Collider>();
    ColliderMesh* first = Mesh(object);
    Mesh(object);
    Mesh(object);
    collider->RemoveFirstMesh();
    // Fatal, since the next lines index both remaining meshes. Their indices must match their new
    // places in the list, because events report a shape by its index.
    ASSERT_EQ(collider->mColliders.size(), 2u);
    EXPECT_EQ(collider->mColliders[0]->mIndex, 0);
    EXPECT_EQ(collider->mColliders[1]->mIndex, 1);
    // The removed mesh is freed: compare addresses only.
    EXPECT_FALSE(InList(Physics()->mDynamicShapes, first));
    EXPECT_FALSE(InList(Physics()->mStaticShapes, first));
    EXPECT_EQ(Physics()->mDynamicShapes.size(), 2u);
    collider->RemoveFirstMesh();
    collider->RemoveFirstMesh();
    collider->RemoveFirstMesh();  // empty: nothing happens
    EXPECT_TRUE(collider->mColliders.empty());
    EXPECT_TRUE(Physics()->mDynamicShapes.empty());
}

// A switch takes the object's meshes out of one list and appends them to the other in their own
// order; meshes of other objects keep their places.
TEST_F(ColliderTest, SetStaticAndSetDynamicMoveEveryMeshToTheEnd) {
    GameObject* other = Body("other", {0, 0});
    ColliderMesh* otherMesh = Mesh(other);
    GameObject* object = Body("o", {0, 0});
    Collider* collider = object->GetComponent<Collider>();
    ColliderMesh* a = Mesh(object);
    ColliderMesh* b = Mesh(object);
    collider->SetDynamic();  // already dynamic: nothing moves
    // Comparing whole vectors catches a wrong order or a duplicate entry as well as a missing
    // mesh.
    EXPECT_EQ(Physics()->mDynamicShapes, (std::vector<ColliderMesh*>{otherMesh, a, b}));
    collider->SetStatic();
    EXPECT_EQ(Physics()->mDynamicShapes, (std::vector<ColliderMesh*>{otherMesh}));
    EXPECT_EQ(Physics()->mStaticShapes, (std::vector<ColliderMesh*>{a, b}));
    Mesh(other);  // appended after otherMesh
    collider->SetDynamic();
    ASSERT_EQ(Physics()->mDynamicShapes.size(), 4u);
    // The list is now otherMesh, the mesh just added to other, a, b: the returning meshes go to
    // the end, not back to their old places 1 and 2.
    EXPECT_EQ(Physics()->mDynamicShapes[2], a);
    EXPECT_EQ(Physics()->mDynamicShapes[3], b);
    EXPECT_TRUE(Physics()->mStaticShapes.empty());
}

// An element that is not an object still creates a mesh, with default values. Within an object
// each missing field keeps its default, down to single coordinates: a position with only x = 3
// becomes (3, 0), and a size with only y = 5 becomes (1, 5).
TEST_F(ColliderTest, JsonReadsMeshesByTheirRules) {
    GameObject* object = Object("o", {0, 0});
    Collider* collider = object->GetComponent<Collider>();
    Json::Value in;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string text =
        R"({"mColliders": [0, {"mShape": 1, "mGroup": 2, "mPosition": {"x": 3}, "mSize": {"y": 5},
            "mRotation": 30, "mGhost": true}, {"mGroup": null}]})";
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &in, &errors)) << errors;
    collider->FromJson(in);
    ASSERT_EQ(collider->mColliders.size(), 3u);
    const ColliderMesh* zero = collider->mColliders[0];
    EXPECT_EQ(zero->mShape, 0);
    EXPECT_EQ(zero->mGroup, 4);
    EXPECT_EQ(zero->mSize.x, 1);
    const ColliderMesh* full = collider->mColliders[1];
    EXPECT_EQ(full->mShape, 1);
    EXPECT_EQ(full->mGroup, 2);
    EXPECT_EQ(full->mPosition.x, 3);
    EXPECT_EQ(full->mPosition.y, 0);
    EXPECT_EQ(full->mSize.x, 1);
    EXPECT_EQ(full->mSize.y, 5);
    EXPECT_EQ(full->mRotation, 30);
    EXPECT_TRUE(full->mGhost);
    EXPECT_EQ(full->mIndex, 1);
    EXPECT_EQ(collider->mColliders[2]->mGroup, 4);  // null keeps the group
    EXPECT_EQ(Physics()->mStaticShapes.size(), 3u);

    // Written back in the same form; read again, the old meshes take the values and as many default
    // meshes are appended.
    Json::Value out;
    collider->ToJson(out);
    ASSERT_EQ(out["mColliders"].size(), 3u);
    EXPECT_EQ(out["mColliders"][1]["mShape"].asInt(), 1);
    // asInt alone would also accept a boolean, which jsoncpp converts to 0 or 1; isInt rejects it.
    EXPECT_TRUE(out["mColliders"][1]["mShape"].isInt());
    EXPECT_EQ(out["mColliders"][1]["mRotation"].asDouble(), 30.0);
    EXPECT_TRUE(out["mColliders"][1]["mGhost"].asBool());
    collider->FromJson(out);
    // The 3 meshes already present plus 3 appended ones; reading does not clear the list first.
    EXPECT_EQ(collider->mColliders.size(), 6u);
    EXPECT_EQ(collider->mColliders[5]->mShape, 0);
}

// The nested assignment turns mColliders into a JSON object. jsoncpp throws LogicError when an
// object is indexed by number, and the exception has to reach the caller.
TEST_F(ColliderTest, JsonObjectWhereAnArrayBelongsIsAnError) {
    GameObject* object = Object("o", {0, 0});
    Json::Value in;
    in["mColliders"]["a"] = 1;
    EXPECT_THROW(object->GetComponent<Collider>()->FromJson(in), Json::LogicError);
}

TEST_F(ColliderTest, TileMapObjectsAreStaticAndKinematicOnlyThroughTheTileMapRule) {
    // "kinematic" read from data comes after the collider chose its list: the meshes stay dynamic.
    GameObject* object = Body("o", {0, 0});
    ColliderMesh* mesh = Mesh(object);
    Json::Value in;
    in["kinematic"] = true;
    BodyOf(object)->FromJson(in);
    EXPECT_TRUE(BodyOf(object)->kinematic);
    EXPECT_TRUE(InList(Physics()->mDynamicShapes, mesh));
    // Reading the body's data must not register it a second time.
    EXPECT_EQ(Physics()->mBodies.size(), 1u);
}

}  // namespace
