// Integration, impulses and position correction of the unpaused step.
#include <cmath>

#include "PhysicsFixture.h"
#include "physics/Contact.h"
#include "physics/OverrideStats.h"

namespace {

class SolverTest : public PhysicsTest {
protected:
    // A unit box body (mass 1) resting into a 10 x 1 static ground whose top is at y = 0.5.
    GameObject* Landing(float y, Vec2 velocity) {
        // At y = 0.95 the box's bottom edge is at 0.45, which is 0.05 inside the ground.
        GameObject* body = Body("body", {0, y});
        Mesh(body, 0, 0);
        BodyOf(body)->mVelocity = velocity;
        GameObject* ground = Object("ground", {0, 0}, {10, 1});
        Mesh(ground, 0, 1);
        return body;
    }
};

TEST_F(SolverTest, FallsUnderGravityByHalfSteps) {
    GameObject* body = Body("body", {0, 0});
    BodyOf(body)->gravity = true;
    Physics()->Update();
    // Two half steps of gravity -70 add up to -70 / 60. The position moves between them, with only
    // the first half's velocity: -0.58333 / 120 = -0.0048611.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, -1.1666667f);
    EXPECT_NEAR(TransformOf(body)->mPosition.y, -0.0048611f, 1e-7f);
    // Over more frames, by the same float rule: v += g h; y += v / 120; v += g h.
    float v = BodyOf(body)->mVelocity.y;
    float y = TransformOf(body)->mPosition.y;
    const float h = 0.016666668f * 0.5f;
    for (int frame = 0; frame < 90; ++frame) {
        Physics()->Update();
        // The results are compared bit for bit after 90 frames, so this loop must keep the same
        // grouping and constants as the solver; an algebraically equal form could drift.
        v = v + (-70.0f + 0.0f) * h;
        y = y + v * 0.008333334f;
        v = v + (-70.0f + 0.0f) * h;
    }
    EXPECT_EQ(BodyOf(body)->mVelocity.y, v);
    EXPECT_EQ(TransformOf(body)->mPosition.y, y);
    EXPECT_EQ(TransformOf(body)->mPosition.x, 0);
}

TEST_F(SolverTest, OverrideStatsReplaceGravityMassAndDamping) {
    GameObject* floating = Body("floating", {0, 0});
    BodyOf(floating)->gravity = true;
    OverrideStats* stats = floating->AddComponent<OverrideStats>();
    // Only the switch is set. The override's own gravity is still zero, so the body does not move
    // although its gravity flag is on.
    stats->mOverrideGravity = true;
    Physics()->Update();
    EXPECT_EQ(TransformOf(floating)->mPosition.y, 0);

    GameObject* damped = Body("damped", {0, 0});
    BodyOf(damped)->gravity = true;
    // Added after the body, as a moving platform does: used from the next step on.
    OverrideStats* drag = damped->AddComponent<OverrideStats>();
    drag->mOverrideDrag = true;
    drag->mInvDrag = 0.9f;
    Physics()->IntegrateForces(BodyOf(damped), 0.016666668f);
    // IntegrateForces applies half of the step it is given and damps afterwards: -70 / 120 x 0.9 =
    // -0.525. The second call gives (-0.525 - 0.58333) x 0.9 = -0.9975.
    EXPECT_FLOAT_EQ(BodyOf(damped)->mVelocity.y, -0.525f);
    Physics()->IntegrateForces(BodyOf(damped), 0.016666668f);
    EXPECT_FLOAT_EQ(BodyOf(damped)->mVelocity.y, -0.9975f);

    GameObject* heavy = Body("heavy", {0, 0});
    BodyOf(heavy)->mForce = {6, 0};
    OverrideStats* mass = heavy->AddComponent<OverrideStats>();
    mass->mOverrideMass = true;
    mass->mInvMass = 0.5f;
    Physics()->IntegrateForces(BodyOf(heavy), 0.016666668f);
    // The override's inverse mass replaces the body's own: 6 x 0.5 = 3, applied for half a step.
    EXPECT_FLOAT_EQ(BodyOf(heavy)->mVelocity.x, 3 * 0.008333334f);
}

TEST_F(SolverTest, LandingTakesRestitutionPlusAHalf) {
    GameObject* body = Landing(0.95f, {0, -10});
    Physics()->Update();
    ASSERT_EQ(Physics()->mContacts.size(), 1u);
    // The normal points down from the body to the ground, which shows that the body is side A.
    EXPECT_FLOAT_EQ(Physics()->mContacts[0].mNormal.y, -1);
    EXPECT_FLOAT_EQ(Physics()->mContacts[0].mMixedRestitution, 0.2f);
    // The impulse is (0.2 + 0.5) x 10 = 7, so the body still sinks at 3 after this step; the
    // contact does not reverse it at once.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, -3);
}

TEST_F(SolverTest, SlowLandingDoesNotBounce) {
    GameObject* body = Landing(0.95f, {0, -1});
    Physics()->Update();
    // At approach speed 1 the restitution is dropped and only the half remains: -1 + 0.5 = -0.5.
    // At speed 2, as in the two-body test below, it still counts.
    EXPECT_EQ(Physics()->mContacts[0].mMixedRestitution, 0);
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, -0.5f);
}

TEST_F(SolverTest, FrictionComesFromSideAOnly) {
    GameObject* body = Landing(0.95f, {5, -2});
    BodyOf(body)->restitution = 0;
    Physics()->Update();
    // The normal impulse is 0.5 x 2 = 1. Stopping the slide would take 5, more than static
    // friction 0.5 x 1 allows, so dynamic friction takes off 0.3 x 1.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.x, 4.7f);
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, -1);

    // The ground side's materials never mix in while A has a body.
    Physics()->Clear();
}

// On a slanted normal the friction direction is rv - (rv . n) n divided by its length.
TEST_F(SolverTest, FrictionDirectionOnASlantedNormal) {
    GameObject* object = Body("body", {0, 0});
    RigidBody* body = BodyOf(object);
    const float len = std::sqrt(0.1f * 0.1f + 0.2f * 0.2f);
    const Vec2 n{0.1f / len, 0.2f / len};
    Contact c;
    Contact::Build(c, Mesh(object), Mesh(Object("ground", {1, 1})));
    // The contact is filled in by hand instead of by a pair test, which allows any normal.
    // Relation, normal and point count must be set before PreStep and ApplyImpulse run.
    c.mRelation = CollideAndNotify;
    c.mNormal = n;
    c.mContactPoints[0] = {0, 0};
    c.mPointCount = 1;
    body->restitution = 0;
    body->mVelocity = {0.1f, 0.6f};
    // The expected values below divide by a total inverse mass of 1, so they hold only for a body
    // of mass 1.
    ASSERT_EQ(body->mInverseMass, 1);
    c.PreStep();
    c.ApplyImpulse();

    // Side A only: rv = -vA, k = 1, one point; the static test fails, so the dynamic friction acts.
    const Vec2 rv{-0.1f, -0.6f};
    const float vn = rv.x * n.x + rv.y * n.y;
    // vn is about -0.5814, so j is about 0.2907. The two divisions by 1, for k and for the number
    // of points, keep the solver's order of operations.
    const float j = -(0.0f + 0.5f) * vn / 1.0f / 1.0f;
    Vec2 t{rv.x - n.x * vn, rv.y - n.y * vn};
    const float tl = std::sqrt(t.x * t.x + t.y * t.y);
    t = {t.x / tl, t.y / tl};
    const float jt = -(rv.x * t.x + rv.y * t.y) / 1.0f / 1.0f;
    // Makes sure the chosen velocity takes the dynamic branch: about 0.1789 is needed to stop the
    // slide and static friction allows only about 0.1453.
    ASSERT_GE(std::fabs(jt), j * 0.5f);
    const Vec2 afterNormal{0.1f - n.x * j, 0.6f - n.y * j};
    // jt is negative here, so the dynamic friction keeps that sign; 0.3 is the dynamic
    // coefficient.
    const float f = -j * 0.3f;
    EXPECT_EQ(body->mVelocity.x, afterNormal.x - t.x * f);
    EXPECT_EQ(body->mVelocity.y, afterNormal.y - t.y * f);
}

TEST_F(SolverTest, PositionCorrectionBeyondTheSlop) {
    GameObject* deep = Landing(0.89f, {0, 0});
    Physics()->Update();
    // The box starts 0.11 deep and is lifted by 0.07, which leaves 0.04 of overlap. The shallow
    // case below is only 0.01 deep and is not moved.
    EXPECT_NEAR(TransformOf(deep)->mPosition.y, 0.96f, 1e-5f);
    // Called by hand so that the second landing does not meet the first body and ground. The
    // fixture calls it again at the end, so it has to work on an empty world too.
    TearDown();
    GameObject* shallow = Landing(0.99f, {0, 0});
    Physics()->Update();
    EXPECT_FLOAT_EQ(TransformOf(shallow)->mPosition.y, 0.99f);
}

TEST_F(SolverTest, TwoUnpushableSidesStopInsteadOfBouncing) {
    GameObject* platform = Landing(0.95f, {3, -4});
    OverrideStats* stats = platform->AddComponent<OverrideStats>();
    stats->mOverrideMass = true;
    // The ground has no body and the platform's inverse mass is now 0, so the impulse would be
    // divided by a total of 0. Linear velocity is cleared instead, and the spin is left alone.
    stats->mInvMass = 0;
    BodyOf(platform)->mAngularVelocity = 2;
    Physics()->Update();
    EXPECT_EQ(BodyOf(platform)->mVelocity.x, 0);
    EXPECT_EQ(BodyOf(platform)->mVelocity.y, 0);
    EXPECT_EQ(BodyOf(platform)->mAngularVelocity, 2);
}

TEST_F(SolverTest, SeparatingBodiesGetNoImpulse) {
    GameObject* body = Landing(0.95f, {0, 4});
    Physics()->Update();
    // The boxes still overlap by 0.05, but the body is already moving away at 4; an impulse here
    // would pull it back.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, 4);
}

TEST_F(SolverTest, TwoBodiesShareTheImpulseByInverseMass) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 0);
    BodyOf(a)->mVelocity = {2, 0};
    // Differs from B's value on purpose: with 0.5 the impulse would be 1 and both bodies would end
    // at velocity 1.
    BodyOf(a)->restitution = 0.5f;
    GameObject* b = Body("B", {0.95f, 0});
    Mesh(b, 0, 1);
    // The smaller restitution counts: B's 0.2 gives e + 0.5 = 0.7, vn = -2, k = 2, so j = 0.7.
    Physics()->Update();
    EXPECT_FLOAT_EQ(BodyOf(a)->mVelocity.x, 1.3f);
    EXPECT_FLOAT_EQ(BodyOf(b)->mVelocity.x, 0.7f);
}

TEST_F(SolverTest, ForcesActForOneStep) {
    GameObject* body = Body("body", {0, 0});
    BodyOf(body)->mForce = {12, 0};
    BodyOf(body)->mTorque = 5;
    BodyOf(body)->mInverseInertia = 1;
    Physics()->Update();
    const float dv = 12 * 0.008333334f;
    // The force acts in both half steps, 0.1 each, but the position has only seen the first: 0.1 /
    // 120. The torque likewise gives 2 x 5 / 120.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.x, dv + dv);
    EXPECT_FLOAT_EQ(TransformOf(body)->mPosition.x, dv * 0.008333334f);
    EXPECT_FLOAT_EQ(BodyOf(body)->mAngularVelocity, 10 * 0.008333334f);
    EXPECT_EQ(BodyOf(body)->mForce.x, 0);
    EXPECT_EQ(BodyOf(body)->mTorque, 0);
    Physics()->Update();
    // The force was cleared at the end of the first step, so the second adds nothing; a lasting
    // push has to be set again before each step.
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.x, dv + dv);
}

}  // namespace
