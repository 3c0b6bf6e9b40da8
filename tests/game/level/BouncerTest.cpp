// The spring pad: which contacts launch, how fast, and the jump input's window.
#include <GLFW/glfw3.h>

#include <array>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/level/Bouncer.h"
#include "graphics/Animator.h"
#include "physics/RigidBody.h"

using namespace gadgettest;

namespace {

class BouncerTest : public GadgetTest {
protected:
    // A pad with a four-frame one-shot animation.
    Bouncer* MakePad() {
        GameObject* pad = MakeObject("Pad", {0, -1});
        Animator* animator = GameObject::AddComponent<Animator>(pad);
        animator->SetColumns(4);
        animator->mIsLooping = false;
        Bouncer* bouncer = GameObject::AddComponent<Bouncer>(pad);
        bouncer->Start();
        return bouncer;
    }
    static float Float(int frames) {
        float t = 0;
        for (int i = 0; i < frames; ++i) t += 1.0f / 60.0f;
        return t;
    }
};

TEST_F(BouncerTest, RestsOnItsLastFrameAndReadsTheDataSpelling) {
    Bouncer* pad = MakePad();
    EXPECT_EQ(pad->pAnimator->mCurrentFrame, 3u);
    Json::Value in;
    in["mBounceStreanght"] = 12.5;
    in["mTimeWindow"] = Json::Value();
    pad->FromJson(in);
    EXPECT_FLOAT_EQ(pad->mBounceStreanght, 12.5f);
    EXPECT_FLOAT_EQ(pad->mJumpingBonus, 2.0f);
    EXPECT_FLOAT_EQ(pad->mTimeWindow, 0.5f);
    Json::Value out;
    pad->ToJson(out);
    EXPECT_TRUE(out.isMember("mBounceStreanght"));
}

TEST_F(BouncerTest, LaunchDependsOnTheShapeAndOnAFreshHeldJumpInput) {
    enum Press { kNone, kW, kButton };
    struct Case {
        const char* what;
        int shape;          // the player's shape that touches (0 body, 1 feet sensor)
        int group;          // that shape's group
        Press input;        // pressed during the run
        int framesCounted;  // frames the pad counted since the press, its own frame included
        bool released;      // let go again before the touch
        bool heldBefore;    // already down before the pad existed
        float launch;       // vertical speed after the touch; -1: untouched
    };
    const float bonus = 0.5f > Float(29) ? 10.0f : 5.0f;
    const float late = 0.5f > Float(30) ? 10.0f : 5.0f;
    ASSERT_EQ(bonus, 10.0f);
    ASSERT_EQ(late, 5.0f);  // 30 sixtieths add up to just above 0.5
    const Case cases[] = {
        {"the body, no input", 0, 0, kNone, 0, false, false, 5},
        {"a ghost sensor", 1, 0, kW, 1, false, false, -1},
        {"a solid shape of another group", 0, 4, kW, 1, false, false, -1},
        {"W 29 frames before", 0, 0, kW, 29, false, false, bonus},
        {"W 30 frames before", 0, 0, kW, 30, false, false, late},
        {"button 0 29 frames before", 0, 0, kButton, 29, false, false, bonus},
        {"W pressed and released", 0, 0, kW, 10, true, false, 5},
        {"W held since before the pad", 0, 0, kNone, 10, false, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.heldBefore) {
            Key(GLFW_KEY_W, GLFW_PRESS);
            Frame({});
        }
        Bouncer* pad = MakePad();
        GameObject* player = MakePlayer();
        Shape(player, c.shape)->mGroup = c.group;
        RigidBody* body = player->GetComponent<RigidBody>();
        body->mVelocity = {3, -4};

        if (c.input == kW) Key(GLFW_KEY_W, GLFW_PRESS);
        // Controller events are sent while a controller is present.
        Input::mControllerPresent = c.input == kButton;
        if (c.input == kButton)
            Input::ApplyControllerState(nullptr, 0, std::array<unsigned char, 1>{1}.data(), 1);
        Frames(c.framesCounted ? 1 : 0, {pad});
        if (c.released) Key(GLFW_KEY_W, GLFW_RELEASE);
        Frames(c.framesCounted > 1 ? c.framesCounted - 1 : 0, {pad});

        Touch<CollisionStarted>(pad->pOwner, player, c.shape);
        if (c.launch < 0) {
            EXPECT_EQ(body->mVelocity, (Vec2{3, -4}));
            EXPECT_EQ(pad->pAnimator->mCurrentFrame, 3u);
        } else {
            EXPECT_EQ(body->mVelocity, (Vec2{0, c.launch}));
            EXPECT_EQ(pad->pAnimator->mCurrentFrame, 0u);
        }

        Key(GLFW_KEY_W, GLFW_RELEASE);
        Input::ApplyControllerState(nullptr, 0, std::array<unsigned char, 1>{0}.data(), 1);
        Frame({});
        Frame({});
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(BouncerTest, WithoutAnimationOrPlayerControllerNothingIsLaunched) {
    GameObject* bare = MakeObject("BarePad");
    Bouncer* pad = GameObject::AddComponent<Bouncer>(bare);
    pad->Start();  // said once, nothing else
    GameObject* player = MakePlayer();
    player->GetComponent<RigidBody>()->mVelocity = {1, 1};
    Touch<CollisionStarted>(bare, player, 0);
    EXPECT_EQ(player->GetComponent<RigidBody>()->mVelocity, (Vec2{1, 1}));

    Bouncer* animated = MakePad();
    GameObject* crate = MakeBody("Crate", 0);
    crate->GetComponent<RigidBody>()->mVelocity = {1, 1};
    Touch<CollisionStarted>(animated->pOwner, crate, 0);
    EXPECT_EQ(crate->GetComponent<RigidBody>()->mVelocity, (Vec2{1, 1}));
}

}  // namespace

namespace {

// The forest through the session: the player dropped onto the mushroom leaves it straight up at the
// pad's speed, and the pad plays its animation again.
TEST(BouncerInV1, ThePlayerDroppedOnThePadRisesAtItsSpeed) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("v_1");
    run.Steps(70);  // past the fade-in
    GameObject* padObject = run.Find("MushroomPad");
    ASSERT_NE(padObject, nullptr);
    Bouncer* pad = padObject->GetComponent<Bouncer>();
    ASSERT_TRUE(pad && pad->pAnimator);
    EXPECT_EQ(pad->pAnimator->mCurrentFrame + 1, pad->pAnimator->mFrames.size());

    GameObject* player = run.Find("Player");
    RigidBody* body = player->GetComponent<RigidBody>();
    const Vec2 at = padObject->GetComponent<Transform>()->mPosition;
    player->GetComponent<Transform>()->mPosition = {at.x, at.y + 2.5f};
    body->mVelocity = {0, 0};
    ASSERT_TRUE(run.StepUntil([&] { return pad->pAnimator->mCurrentFrame == 0; }, 120));
    // Launched in this frame's physics step: straight up at the pad's speed (what is left of the step
    // after the contact takes off a little gravity and drag).
    EXPECT_FLOAT_EQ(body->mVelocity.x, 0.0f);
    EXPECT_LE(body->mVelocity.y, pad->mBounceStreanght);
    EXPECT_GT(body->mVelocity.y, 0.9f * pad->mBounceStreanght);
    const float launchedAt = player->GetComponent<Transform>()->mPosition.y;
    run.Steps(15);
    EXPECT_GT(player->GetComponent<Transform>()->mPosition.y, launchedAt + 3.0f);  // well on its way up
}

}  // namespace
