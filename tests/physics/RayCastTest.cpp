// PhysicsManager::RayCast over the registered meshes.
#include "PhysicsFixture.h"

namespace {

class RayCastTest : public PhysicsTest {};

TEST_F(RayCastTest, NearestHitAndWhatIsPassedThrough) {
    GameObject* self = Body("self", {0, 0});
    Mesh(self, 0, 0);
    GameObject* far = Object("far", {9, 0}, {2, 2});
    Mesh(far, 0, 4);
    GameObject* near = Object("near", {5, 0}, {2, 2});
    Mesh(near, 0, 4);
    GameObject* ghost = Body("ghost", {2, 0});
    Mesh(ghost, 1, 4)->mGhost = true;
    GameObject* sensor = Object("sensor", {3, 0});
    Mesh(sensor, 0, 5);  // relation [5][1] is Ignore

    RayCastResult r = Physics()->RayCast({0, 0}, {1, 0}, 1, self, false);
    ASSERT_TRUE(r.mHit);
    EXPECT_EQ(r.pObject, near);
    EXPECT_EQ(r.pShape, near->GetComponent<Collider>()->mColliders[0]);
    EXPECT_FLOAT_EQ(r.mPoint.x, 4);
    EXPECT_FLOAT_EQ(r.mPoint.y, 0);

    // Ghosts when asked; a circle is hit one full width before its centre.
    r = Physics()->RayCast({0, 0}, {1, 0}, 1, self, true);
    EXPECT_EQ(r.pObject, ghost);
    EXPECT_FLOAT_EQ(r.mPoint.x, 1);

    // Without an ignored object the ray starts inside "self" and leaves through its edge.
    r = Physics()->RayCast({0, 0}, {1, 0}, 1, nullptr, false);
    EXPECT_EQ(r.pObject, self);
    EXPECT_FLOAT_EQ(r.mPoint.x, 0.5f);

    // Group 5 does not ignore group 5: the sensor is seen.
    r = Physics()->RayCast({0, 0}, {1, 0}, 5, self, false);
    EXPECT_EQ(r.pObject, sensor);
}

TEST_F(RayCastTest, MissesAndZeroDirection) {
    GameObject* a = Object("a", {5, 1.5f});
    Mesh(a, 0, 4);
    GameObject* b = Object("b", {5, -1.5f});
    Mesh(b, 0, 4);
    EXPECT_FALSE(Physics()->RayCast({0, 0}, {1, 0}, 1, nullptr, true).mHit);  // between the two
    EXPECT_FALSE(Physics()->RayCast({0, 0}, {-1, 0}, 1, nullptr, true).mHit);
    GameObject* around = Object("around", {0, 0}, {4, 4});
    Mesh(around, 1, 4);
    const RayCastResult zero = Physics()->RayCast({0, 0}, {0, 0}, 1, nullptr, true);
    EXPECT_FALSE(zero.mHit);
    EXPECT_EQ(zero.pObject, nullptr);
    EXPECT_EQ(zero.mPoint.x, 0);
}

TEST_F(RayCastTest, OnEqualDistanceTheDynamicMeshWins) {
    GameObject* wall = Object("wall", {5, 0});
    Mesh(wall, 0, 4);
    GameObject* crate = Body("crate", {5, 0});
    Mesh(crate, 0, 4);
    EXPECT_EQ(Physics()->RayCast({0, 0}, {1, 0}, 1, nullptr, false).pObject, crate);
}

TEST_F(RayCastTest, RotatedBoxAsWidthAndHeightExchanged) {
    GameObject* turned = Object("turned", {5, 0}, {2, 4});
    TransformOf(turned)->mRotation = 90;
    Mesh(turned, 0, 4);
    const RayCastResult r = Physics()->RayCast({0, 0.5f}, {1, 0}, 1, nullptr, false);
    ASSERT_TRUE(r.mHit);
    EXPECT_NEAR(r.mPoint.x, 3, 1e-5f);
}

}  // namespace
