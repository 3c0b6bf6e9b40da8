// The water bubble, the lock's effect on the powers, and the body box the powers give back.
#include <GLFW/glfw3.h>

#include "PlayerFixture.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "physics/RigidBody.h"

namespace playertest {
namespace {

// Takes the player through one whole bubble and compares the collider shapes with copies made
// beforehand, because the bubble changes the form and place of the same meshes.
TEST_F(PlayerTest, BubbleFloatsAndComesBackToTheSameShapes) {
    MakePlayer();
    const std::vector<ShapeCopy> before = CopyShapes(Shapes());
    Body()->mVelocity = {2, -10};
    Key(GLFW_KEY_LEFT_SHIFT, true);
    Frame();
    // The first Frame sees SHIFT as a new press, and only the input roll-over at its end turns
    // that into a held key, so the second Frame is the earliest that can start the bubble.
    EXPECT_FALSE(pm->mWater.mInWater) << "the bubble starts when SHIFT is held";
    Frame();
    ASSERT_TRUE(pm->mWater.mInWater);
    EXPECT_EQ(EmitterSound(), "EnteringBubble.wav");
    EXPECT_EQ(Body()->mVelocity, (Vec2{0, 0})) << "a fall stops dead";
    EXPECT_FALSE(Body()->gravity);
    EXPECT_EQ(Shape(0)->mShape, static_cast<int>(ColliderShape::Circle));
    EXPECT_EQ(Shape(0)->mPosition, (Vec2{0, -0.05f}));
    EXPECT_FLOAT_EQ(Shape(2)->mPosition.x, 0.25f * 1.75f);
    // Summed step by step so that it rounds as the position does: one fallVel of 0.05 for the
    // entering frame and five more in the loop come to about -0.3.
    float y = 0;
    y -= 0.05f;
    EXPECT_FLOAT_EQ(PlayerTransform()->mPosition.y, y);
    for (int i = 0; i < 5; ++i) {
        Frame();
        y -= 0.05f;
    }
    EXPECT_FLOAT_EQ(PlayerTransform()->mPosition.y, y);
    Key(GLFW_KEY_LEFT_SHIFT, false);
    Frame();
    EXPECT_FALSE(pm->mWater.mInWater);
    EXPECT_EQ(EmitterSound(), "ExitingBubble.wav");
    EXPECT_TRUE(Body()->gravity);
    EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
}

TEST_F(PlayerTest, BubbleByTriggerLastsItsMinimumAndCapsARise) {
    PlayerSpec spec;
    spec.mWater = R"({"fallVel": 0, "minWaterTime": 0.1})";
    MakePlayer(spec);
    Body()->mVelocity = {0, 80};
    Pad(0, 0, 1, -1);
    Frame();
    ASSERT_TRUE(pm->mWater.mInWater);
    EXPECT_EQ(Body()->mVelocity, (Vec2{0, 80})) << "a rise goes on";
    // Letting go of the trigger brings gravity back and cuts the rise from 80 to 50, yet the
    // bubble itself stays until its minimum time has passed.
    Pad(0, 0, -1, -1);
    Frame();
    EXPECT_TRUE(Body()->gravity);
    EXPECT_EQ(Body()->mVelocity, (Vec2{0, 50}));
    // The count leaves out the entering frame and, in the loop, the frame in which the bubble
    // ends.
    float timer = kDt;
    int frames = 1;
    while (pm->mWater.mInWater && frames < 100) {
        Frame();
        if (pm->mWater.mInWater) timer += kDt;
        ++frames;
    }
    // The two bounds together pin one frame: the summed time has reached 0.1 and was still short
    // of it a frame earlier.
    EXPECT_FALSE(0.1f > timer);
    EXPECT_TRUE(0.1f > timer - kDt);
}

TEST_F(PlayerTest, BubbleEndsOnLandingAndNeedsItsSwitch) {
    MakePlayer();
    GameObject* ground = MakeSurface("Ground", 4, {0, -1});
    pm->EnterBubble();
    ASSERT_TRUE(pm->mWater.mInWater);
    Contact<CollisionPersisted>(ground, 1);
    EXPECT_FALSE(pm->mWater.mInWater);
    EXPECT_FALSE(pm->mWater.mBubbleAllowed);

    SessionManager::GetInstance()->mProperties.Bubble = false;
    // Landing cleared this flag, so it is set again to leave the session's switch as the one thing
    // that can refuse the bubble.
    pm->mWater.mBubbleAllowed = true;
    pm->EnterBubble();
    EXPECT_FALSE(pm->mWater.mInWater);
}

TEST_F(PlayerTest, LockEndsTheBubbleAndTheDashButNotDigging) {
    MakePlayer();
    pm->EnterBubble();
    pm->Lock();
    EXPECT_FALSE(pm->mWater.mInWater);
    pm->Unlock();
    pm->mFire.mDirection = {1, 0};
    pm->mFire.mChargeTimer = 1;
    pm->FireDash();
    pm->Lock();
    EXPECT_FALSE(pm->mFire.mIsDashing);
    EXPECT_TRUE(pm->mIsLocked);
    pm->Unlock();
    pm->EnterEarth({0, 0});
    pm->Lock();
    EXPECT_TRUE(pm->mEarth.mInEarth);
}

// The normal box comes back at its starting world size whatever sheet the sprite shows.
TEST_F(PlayerTest, MainShapeKeepsItsWorldSize) {
    PlayerSpec spec;
    spec.mSize = {2, 1.5f};
    MakePlayer(spec);
    const Vec2 world = pm->mMainShapeSize;
    // Cells 1.25 times as wide stretch the world scale in x, so the restored box needs a local
    // width of 0.5 / 1.25 = 0.4 to measure the same in the world.
    PlayerTransform()->mTextureSize = {PlayerTransform()->mTextureSize.x * 1.25f,
                                       PlayerTransform()->mTextureSize.y};
    pm->EnterBubble();
    Frame();
    pm->ExitBubble();
    const Vec2 size = Shape(0)->GetWorldSize();
    EXPECT_FLOAT_EQ(size.x, world.x);
    EXPECT_FLOAT_EQ(size.y, world.y);
    EXPECT_EQ(Shape(0)->mShape, static_cast<int>(ColliderShape::Box));
}

}  // namespace
}  // namespace playertest
