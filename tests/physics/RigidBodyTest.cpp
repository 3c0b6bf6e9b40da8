// Mass of a body, its JSON and what Initialize resets.
#include <json/value.h>

#include "PhysicsFixture.h"
#include "physics/OverrideStats.h"

namespace {

class RigidBodyTest : public PhysicsTest {};

TEST_F(RigidBodyTest, MassFromMeshesOrFromTheScale) {
    GameObject* object = Body("o", {0, 0}, {2, 3});
    RigidBody* body = BodyOf(object);
    body->ComputeMass();
    // Without meshes the Transform size alone gives the mass: 2 x 3 = 6.
    EXPECT_FLOAT_EQ(body->mMass, 6);
    EXPECT_FLOAT_EQ(body->mInverseMass, 1.0f / 6);
    // The mesh size is multiplied by the Transform size: (0.5 x 2) x (1 x 3) = 3. The fixture's
    // Mesh has already recomputed the mass.
    ColliderMesh* mesh = Mesh(object, 0, 4, {0.5f, 1});
    EXPECT_FLOAT_EQ(body->mMass, 3);
    mesh->mSize = {-1, 1};
    body->ComputeMass();
    EXPECT_FLOAT_EQ(body->mMass, 6);  // mirrored sizes weigh positive
    // A ghost mesh weighs nothing, and having a mesh at all rules out the fallback to the
    // Transform size. The inverse mass must then be 0 rather than a division by zero.
    mesh->mGhost = true;
    body->ComputeMass();
    EXPECT_EQ(body->mMass, 0);
    EXPECT_EQ(body->mInverseMass, 0);
}

TEST_F(RigidBodyTest, JsonValuesSurviveAndInitializeResetsGameCodeValues) {
    GameObject* object = Object("o", {0, 0});
    RigidBody* body = object->AddComponent<RigidBody>();
    Json::Value in;
    in["gravity"] = true;
    in["density"] = 2.5;
    // A null value counts as absent, so restitution keeps its 0.2 just as the keys left out keep
    // their defaults.
    in["restitution"] = Json::Value();
    body->FromJson(in);
    EXPECT_TRUE(body->gravity);
    EXPECT_FALSE(body->drag);
    EXPECT_FLOAT_EQ(body->density, 2.5f);
    EXPECT_FLOAT_EQ(body->restitution, 0.2f);
    EXPECT_FLOAT_EQ(body->static_friction, 0.5f);
    Json::Value out;
    body->ToJson(out);
    // All seven settings are written, including those the input never mentioned. JsonCpp returns
    // member names in sorted order, so the list here must stay alphabetical.
    EXPECT_EQ(out.getMemberNames(),
              (std::vector<std::string>{"density", "drag", "dynamic_friction", "gravity", "kinematic",
                                        "restitution", "static_friction"}));
    EXPECT_TRUE(out["gravity"].asBool());
    EXPECT_DOUBLE_EQ(out["density"].asDouble(), 2.5);

    // Stands for values changed while the game runs; Initialize has to undo both the material and
    // the motion.
    body->restitution = 0.9f;
    body->mVelocity = {1, 1};
    body->Initialize();
    EXPECT_FLOAT_EQ(body->restitution, 0.2f);
    EXPECT_EQ(body->mVelocity.x, 0);
}

TEST_F(RigidBodyTest, ShutdownLeavesTheBodyListAndAKinematicColliderBecomesStatic) {
    GameObject* object = Body("o", {0, 0});
    ColliderMesh* mesh = Mesh(object);
    ASSERT_EQ(Physics()->mBodies.size(), 1u);
    BodyOf(object)->kinematic = true;
    // Shutdown is called on the component alone, so the object and its mesh live on and the mesh
    // has to change lists rather than disappear.
    BodyOf(object)->Shutdown();
    EXPECT_TRUE(Physics()->mBodies.empty());
    EXPECT_TRUE(Physics()->mDynamicShapes.empty());
    ASSERT_EQ(Physics()->mStaticShapes.size(), 1u);
    EXPECT_EQ(Physics()->mStaticShapes[0], mesh);
}

TEST_F(RigidBodyTest, OverrideStatsJsonAndReset) {
    GameObject* object = Body("o", {0, 0});
    OverrideStats* stats = object->AddComponent<OverrideStats>();
    Json::Value in;
    in["mOverrideMass"] = true;
    // A value and its switch are independent: setting mGravity.y does not turn mOverrideGravity
    // on, and mInvMass, absent here, stays 0.
    in["mGravity"]["y"] = -3;
    in["mInvDrag"] = 0.5;
    stats->FromJson(in);
    EXPECT_TRUE(stats->mOverrideMass);
    EXPECT_FALSE(stats->mOverrideGravity);
    EXPECT_EQ(stats->mGravity.y, -3);
    EXPECT_EQ(stats->mInvDrag, 0.5f);
    EXPECT_EQ(stats->mInvMass, 0);
    stats->Initialize();
    EXPECT_FALSE(stats->mOverrideMass);
    // The damping factor multiplies the velocity, so its neutral value is 1, not 0.
    EXPECT_EQ(stats->mInvDrag, 1);
}

TEST_F(RigidBodyTest, GravityFromThePhysicsSection) {
    Json::Value section;
    section["gravity"]["y"] = -35;
    PhysicsManager::GetInstance()->FromJson(section);
    // The section names only y, so x must keep its value.
    EXPECT_EQ(Physics()->gravity.x, 0);
    EXPECT_EQ(Physics()->gravity.y, -35);
    PhysicsManager::GetInstance()->FromJson(Json::Value());  // no section: unchanged
    EXPECT_EQ(Physics()->gravity.y, -35);
    Json::Value out;
    Physics()->ToJson(out);
    EXPECT_DOUBLE_EQ(out["gravity"]["y"].asDouble(), -35);
}

}  // namespace
