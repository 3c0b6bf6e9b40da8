// The meadow's two gifts through the session: the bubble orb early on grants the bubble (none before
// it), and the elder's first talk throws out the earth, whose taking moves the boulder on the way out;
// a second talk throws nothing.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

#include "GadgetSession.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/DialogDirector.h"
#include "game/player/PlayerMovement.h"
#include "game/routes/Route.h"
#include "physics/RigidBody.h"

namespace {

using gadgettest::SessionRun;

class MeadowGifts : public ::testing::Test {
protected:
    void SetUp() override {
        mRun.DrawEvery(30);
        mRun.Open("meadow");
        mRun.Steps(90);  // the walk-in
        ASSERT_NE(Player(), nullptr);
    }
    GameObject* Player() { return SessionRun::Find("Player"); }
    PlayerMovement* Movement() { return Player()->GetComponent<PlayerMovement>(); }
    Vec2& At() { return Player()->GetComponent<Transform>()->mPosition; }
    void Press(int key, int frames = 1) {
        Input::OnKey(nullptr, key, 0, GLFW_PRESS, 0);
        mRun.Steps(frames);
        Input::OnKey(nullptr, key, 0, GLFW_RELEASE, 0);
        mRun.Steps(1);
    }
    // A jump with Left Shift held from its top; whether the player floats in the bubble.
    bool JumpAndBubble() {
        Press(GLFW_KEY_W, 6);
        mRun.Steps(6);
        Input::OnKey(nullptr, GLFW_KEY_LEFT_SHIFT, 0, GLFW_PRESS, 0);
        mRun.Steps(4);
        const bool floats = Movement()->mWater.mInWater;
        Input::OnKey(nullptr, GLFW_KEY_LEFT_SHIFT, 0, GLFW_RELEASE, 0);
        mRun.StepUntil([&] { return Movement()->mJump.mIsGrounded; }, 240);
        return floats;
    }
    static int Count(const std::string& name) {
        int n = 0;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) n += object->mName == name;
        return n;
    }
    SessionRun mRun;
};

TEST_F(MeadowGifts, TheBubbleOrbGrantsTheBubbleAndNothingBeforeItDoes) {
    ASSERT_NE(SessionRun::Find("BubblePower"), nullptr);
    EXPECT_FALSE(Movement()->pLevelProperties->Bubble);
    EXPECT_FALSE(JumpAndBubble()) << "no bubble before the orb";
    // Walk into the orb, then wait out the power-up pose.
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_PRESS, 0);
    ASSERT_TRUE(mRun.StepUntil([&] { return !SessionRun::Find("BubblePower"); }, 120)) << At().x;
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_RELEASE, 0);
    EXPECT_TRUE(Movement()->mOther.mPoweringUp);
    EXPECT_TRUE(Movement()->pLevelProperties->Bubble);
    ASSERT_TRUE(mRun.StepUntil(
        [&] { return !Movement()->mOther.mPoweringUp && Movement()->mJump.mIsGrounded; }, 240));
    EXPECT_TRUE(JumpAndBubble());
}

TEST_F(MeadowGifts, TheEldersFirstTalkThrowsOutTheEarthAndTakingItMovesTheBoulder) {
    GameObject* elder = SessionRun::Find("Elder");
    ASSERT_NE(elder, nullptr);
    DialogDirector* director = elder->GetComponent<DialogDirector>();
    ASSERT_TRUE(director->mIntroSpawn);
    ASSERT_NE(SessionRun::Find("NoExit"), nullptr);
    // Stand left of the elder, facing him, in his trigger.
    At() = {82.3f, 2.9f};
    ASSERT_TRUE(mRun.StepUntil([&] { return elder->GetComponent<InteractiveButton>()->mInRange; }, 30));
    // Talk until the first range is over: each press shows a line whole or the next one.
    for (int i = 0; i < 20 && director->mRange == 0; ++i) {
        EXPECT_EQ(Count("EarthPower"), 0) << "thrown before the talk ended, press " << i;
        Press(GLFW_KEY_F);
    }
    ASSERT_EQ(director->mRange, 1u);
    EXPECT_FALSE(director->mIsOpen);
    ASSERT_EQ(Count("EarthPower"), 1);
    EXPECT_NE(SessionRun::Find("NoExit"), nullptr) << "the boulder stays until the earth is taken";
    // The second talk has its own line and throws nothing.
    for (int i = 0; i < 4 && director->mRange == 1 && (i == 0 || director->mIsOpen); ++i) Press(GLFW_KEY_F);
    EXPECT_EQ(Count("EarthPower"), 1);
    // Let the orb land and become takeable, then step onto it.
    mRun.Steps(60);
    GameObject* orb = SessionRun::Find("EarthPower");
    ASSERT_NE(orb, nullptr);
    At() = orb->GetComponent<Transform>()->mPosition + Vec2{0, 0.2f};
    ASSERT_TRUE(mRun.StepUntil([&] { return !SessionRun::Find("EarthPower"); }, 30))
        << "the orb was not taken";
    EXPECT_EQ(SessionRun::Find("NoExit"), nullptr) << "taking the earth moves the boulder";
    EXPECT_TRUE(Movement()->pLevelProperties->Earth);
}

// A player restarted at the cliff top's checkpoint has no bubble (the property file grants none); one
// who then drops back down the cliff is not stuck there: dashes upwards climb the shelves again.
TEST_F(MeadowGifts, WithoutTheBubbleTheFireDashClimbsBackUpTheCliff) {
    EXPECT_FALSE(Movement()->pLevelProperties->Bubble);
    route::Driver driver(SessionManager::GetInstance()->pWindow->mHandle);
    At() = {-44.0f, -9.0f};  // on the far side of the chasm, at the cliff's foot
    ASSERT_TRUE(mRun.StepUntil([&] { return Movement()->mJump.mIsGrounded; }, 60));
    mRun.Steps(120);  // the camera catches up: the dash aims through it
    // Each climb: up against the face, a jump, then the dash charged to the full and let go towards
    // the cursor above, and a step onto the shelf.
    for (const float shelf : {-4.5f, 0.5f}) {
        SCOPED_TRACE(shelf);
        driver.Hold({1, {GLFW_KEY_D}});
        float before = At().x - 1;
        for (int i = 0; i < 240 && At().x > before; i += 10) {
            before = At().x;
            mRun.Steps(10);
        }
        driver.Hold({1, {GLFW_KEY_W}});
        mRun.Steps(10);
        driver.Hold({1, {}, true, 1150, 0});
        mRun.Steps(32);
        driver.Hold({1, {}, false, 1150, 0});
        mRun.Steps(25);
        driver.Hold({1, {GLFW_KEY_D}});
        ASSERT_TRUE(mRun.StepUntil([&] { return Movement()->mJump.mIsGrounded; }, 120))
            << At().x << ", " << At().y;
        EXPECT_GT(At().y, shelf) << At().x;
        driver.ReleaseAll();
    }
}

}  // namespace
