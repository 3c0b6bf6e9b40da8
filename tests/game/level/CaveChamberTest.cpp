// The crystal chamber of the shipped cave, played through the real session and player: its trigger
// lights the big crystal spider and shows it with the camera, the rockfall shuts the arch when the view
// comes back, and the earth power inside grants digging and clears the rockfall.
#include <glad/gl.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

#include "GadgetSession.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/level/CameraMovement.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/ColliderMesh.h"
#include "physics/RigidBody.h"

namespace {

using gadgettest::SessionRun;

class CaveChamber : public ::testing::Test {
protected:
    void SetUp() override {
        mRun.DrawEvery(8);
        mRun.Open("cave");
        mRun.Steps(90);  // the walk-in
        ASSERT_EQ(mRun.Level(), "cave");
    }
    void Key(int key, bool down) { Input::OnKey(nullptr, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0); }
    static Transform* TransformOf(const std::string& name) {
        GameObject* object = SessionRun::Find(name);
        return object ? object->GetComponent<Transform>() : nullptr;
    }
    static ColliderMesh* NoExitShape() {
        GameObject* blocker = SessionRun::Find("NoExit");
        return blocker ? blocker->GetComponent<Collider>()->mColliders[0] : nullptr;
    }
    // Puts the player standing at x on the floor, at rest.
    static void PutPlayer(float x) {
        GameObject* player = SessionRun::Find("Player");
        player->GetComponent<Transform>()->mPosition = {x, 3.9f};
        player->GetComponent<RigidBody>()->mVelocity = {0, 0};
    }
    SessionRun mRun;
};

TEST_F(CaveChamber, TheTriggerLightsAndShowsTheSpiderThenTheRockfallShutsTheArch) {
    Sprite* spider = SessionRun::Find("BigCrystalSpider")->GetComponent<Sprite>();
    ASSERT_TRUE(NoExitShape());
    EXPECT_TRUE(NoExitShape()->mGhost) << "the arch is open before the chamber is entered";
    EXPECT_LT(spider->mColor.r, 0.5f) << "the spider sleeps in the dark";
    Transform* camera = TransformOf("CameraPlayer");
    const Transform* view = TransformOf("SpiderView");
    const float size = camera->mSize.x;

    PutPlayer(192);
    int frames = 0;
    // Two seconds of light-up, while the camera glides to the spider and holds there.
    ASSERT_TRUE(mRun.StepUntil([&] { return ++frames && spider->mColor.r >= 1.0f; }, 60 * 3))
        << "the spider was never lit; its red " << spider->mColor.r;
    EXPECT_NEAR(frames, 120, 3);
    EXPECT_NEAR(camera->mPosition.x, view->mPosition.x, 0.01f) << "the camera shows the spider";
    EXPECT_NEAR(camera->mPosition.y, view->mPosition.y, 0.01f);
    EXPECT_NEAR(camera->mSize.x, size * view->mSize.x, 0.01f) << "the view widens to take it in";
    EXPECT_TRUE(NoExitShape()->mGhost) << "the arch stays open while the view is on the spider";

    // The path's end (one second's glide and two held) gives the view back and shuts the arch.
    ASSERT_TRUE(mRun.StepUntil([&] { return !SessionRun::Find("CamAnimator"); }, 60 * 2))
        << "the animator never ended";
    ASSERT_TRUE(NoExitShape());
    EXPECT_FALSE(NoExitShape()->mGhost) << "the rockfall is solid";
    EXPECT_FALSE(SessionRun::Find("CameraPlayer")->GetComponent<CameraMovement>()->mLocked);

    // The rockfall holds the player in: walking back stops at it.
    Key(GLFW_KEY_A, true);
    mRun.Steps(60 * 2);
    Key(GLFW_KEY_A, false);
    EXPECT_GT(TransformOf("Player")->mPosition.x, 189.0f) << "the player went through the rockfall";
}

TEST_F(CaveChamber, TheEarthPowerGrantsDiggingAndClearsTheRockfall) {
    EXPECT_FALSE(SessionManager::GetInstance()->mProperties.Earth) << "the cave starts without digging";
    PutPlayer(192);
    mRun.Steps(60 * 4);  // the view on the spider, and the arch shut
    ASSERT_FALSE(SessionRun::Find("CamAnimator"));
    ASSERT_FALSE(NoExitShape()->mGhost);

    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(mRun.StepUntil([] { return !SessionRun::Find("EarthPower"); }, 60 * 4))
        << "the power-up was not reached; the player at x " << TransformOf("Player")->mPosition.x;
    Key(GLFW_KEY_D, false);
    EXPECT_TRUE(SessionManager::GetInstance()->mProperties.Earth);
    mRun.Steps(1);
    EXPECT_FALSE(SessionRun::Find("NoExit")) << "taking the earth clears the rockfall";

    // Back out of the chamber through the arch, as a player who leaves would.
    mRun.Steps(60 * 2);  // the power pose
    Key(GLFW_KEY_A, true);
    ASSERT_TRUE(mRun.StepUntil([] { return TransformOf("Player")->mPosition.x < 186.0f; }, 60 * 5))
        << "the arch is still shut; the player at x " << TransformOf("Player")->mPosition.x;
    Key(GLFW_KEY_A, false);
}

TEST_F(CaveChamber, TheEarthPlugStopsAWalkAndIsDugThrough) {
    // The plug is solid ground to walk into; Space against it digs through to the room beyond.
    PutPlayer(203.3f);
    Key(GLFW_KEY_D, true);
    mRun.Steps(60 * 2);
    EXPECT_LT(TransformOf("Player")->mPosition.x, 204.6f) << "the plug let a walking player through";
    Key(GLFW_KEY_SPACE, true);
    mRun.Steps(2);
    Key(GLFW_KEY_SPACE, false);
    EXPECT_TRUE(mRun.StepUntil([] { return TransformOf("Player")->mPosition.x > 208.0f; }, 60 * 3))
        << "the plug was not dug through; the player at x " << TransformOf("Player")->mPosition.x;
    Key(GLFW_KEY_D, false);
}

}  // namespace
