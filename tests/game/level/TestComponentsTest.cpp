// The three tester components: the movement tester through a stand-in key poll, the window-size
// switch through a stand-in resizer, and the "press any key" label.
#include "game/level/Test.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <set>
#include <vector>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/level/CubeRotator.h"
#include "game/level/MovementTest.h"
#include "game/level/WindowHooks.h"
#include "physics/RigidBody.h"

using namespace gadgettest;

namespace {

// One static set stands for the keyboard, returned by reference so that a test can replace it
// whole. It outlives the test that fills it, and TearDown leaves it as it is, so a test assigns it
// before running the frames that poll it.
std::set<int>& KeysDown() {
    static std::set<int> sKeys;
    return sKeys;
}
bool Poll(int key) { return KeysDown().count(key) != 0; }

std::vector<IVec2>& Resizes() {
    static std::vector<IVec2> sSizes;
    return sSizes;
}
// Keeps repeats as well, because the digit test checks how often the size was set, not just which
// size came last.
void Resize(IVec2 size) { Resizes().push_back(size); }

class TestComponentsTest : public GadgetTest {
protected:
    void SetUp() override {
        GadgetTest::SetUp();
        WindowHooks::SetKeyPoll(&Poll);
        WindowHooks::SetWindowResizer(&Resize);
    }
    void TearDown() override {
        WindowHooks::SetKeyPoll(nullptr);
        WindowHooks::SetWindowResizer(nullptr);
        GadgetTest::TearDown();
    }
};

TEST_F(TestComponentsTest, MovementTestPushesItsTargetByTheKeysDownEveryFrame) {
    struct Case {
        std::set<int> keys;
        Vec2 force;  // after two frames
    };
    // Speed 4 and jump force 10 are added once per frame, so two frames of D give 2 * 4 = 8 and
    // two of space give 2 * 10 = 20. A and D together cancel out; W and S push nothing.
    const Case cases[] = {
        {{}, {0, 0}},
        {{GLFW_KEY_A}, {-8, 0}},
        {{GLFW_KEY_D}, {8, 0}},
        {{GLFW_KEY_A, GLFW_KEY_D}, {0, 0}},
        {{GLFW_KEY_SPACE}, {0, 20}},
        {{GLFW_KEY_SPACE, GLFW_KEY_D}, {8, 20}},
        {{GLFW_KEY_W, GLFW_KEY_S}, {0, 0}},
    };
    GameObject* ball = MakeBody("TitleBall", 4);
    RigidBody* body = ball->GetComponent<RigidBody>();
    MovementTest* tester = GameObject::AddComponent<MovementTest>(MakeObject("Tester"));
    Json::Value in;
    in["mPlayerName"] = "TitleBall";
    in["mMovementSpeed"] = 4;
    in["mJumpForce"] = 10;
    tester->FromJson(in);
    tester->Start();
    ASSERT_EQ(tester->pBody, body);
    for (const Case& c : cases) {
        KeysDown() = c.keys;
        // The force adds up from frame to frame, so it is zeroed for each case; otherwise the D
        // case would start from the -8 left by A and end at 0.
        body->mForce = {0, 0};
        Frames(2, {tester});
        EXPECT_EQ(body->mForce, c.force) << c.keys.size() << " keys";
    }
}

TEST_F(TestComponentsTest, MovementTestWithoutValuesOrTargetPushesNothing) {
    GameObject* ball = MakeBody("TitleBall", 4);
    RigidBody* body = ball->GetComponent<RigidBody>();
    // A jump key and a sideways key are both down, so a zero force below must come from the
    // missing amounts and not from an idle keyboard.
    KeysDown() = {GLFW_KEY_SPACE, GLFW_KEY_D};

    // Absent amounts read as 0.
    MovementTest* unset = GameObject::AddComponent<MovementTest>(MakeObject("Unset"));
    Json::Value in;
    in["mPlayerName"] = "TitleBall";
    unset->FromJson(in);
    unset->Start();
    Frame({unset});
    // Read here, while the ball that owns this body is still alive; it is destroyed further down.
    EXPECT_EQ(body->mForce, (Vec2{0, 0}));

    // A name nobody has, a target without a body, one that died, and one never started.
    MovementTest* lost = GameObject::AddComponent<MovementTest>(MakeObject("Lost"));
    lost->mPlayerName = "Nobody";
    lost->mMovementSpeed = 3;
    lost->Start();
    MovementTest* bodiless = GameObject::AddComponent<MovementTest>(MakeObject("Bodiless"));
    // The object made just above serves as the target: its name can be found, but it was given a
    // MovementTest and no RigidBody.
    bodiless->mPlayerName = "Lost";
    bodiless->Start();
    MovementTest* started = GameObject::AddComponent<MovementTest>(MakeObject("Started"));
    started->mPlayerName = "TitleBall";
    started->mMovementSpeed = 3;
    started->Start();
    MovementTest* never = GameObject::AddComponent<MovementTest>(MakeObject("Never"));
    never->mPlayerName = "TitleBall";
    never->mMovementSpeed = 3;
    // The ball goes after "Started" has looked it up, so the frames below run with a target that
    // was there at Start and is now gone, the keys still down.
    GameObject::Destroy(ball);
    ObjectManager::GetInstance()->Cleanup();
    Frames(3, {lost, bodiless, started, never});
    EXPECT_EQ(started->pBody, nullptr);
}

TEST_F(TestComponentsTest, TestSetsTheWindowSizeForEachFrameADigitIsHeld) {
    // The leading :: is needed: inside a TEST_F body a plain Test names GoogleTest's own base
    // class, not the game's component.
    GameObject::AddComponent<::Test>(MakeObject("WindowKeys"));
    struct Case {
        int key;
        IVec2 size;  // {0, 0}: no change
    };
    const Case cases[] = {{GLFW_KEY_1, {1920, 1080}}, {GLFW_KEY_2, {1600, 900}}, {GLFW_KEY_3, {1366, 768}},
                          {GLFW_KEY_4, {480, 270}},   {GLFW_KEY_5, {0, 0}},      {GLFW_KEY_Q, {0, 0}}};
    for (const Case& c : cases) {
        Resizes().clear();
        Key(c.key, GLFW_PRESS);
        Frames(4, {});  // the first frame is the press, the next three see it held
        Key(c.key, GLFW_RELEASE);
        Frames(2, {});
        if (c.size.x == 0) {
            EXPECT_TRUE(Resizes().empty()) << c.key;
            continue;
        }
        // Four frames with the key down, less the one of the press, make 3 calls; the two frames
        // after the release must add none.
        ASSERT_EQ(Resizes().size(), 3u) << c.key;
        for (const IVec2& size : Resizes()) {
            EXPECT_EQ(size.x, c.size.x);
            EXPECT_EQ(size.y, c.size.y);
        }
    }
}

TEST_F(TestComponentsTest, CubeRotatorGoesAtTheFirstKeyOnce) {
    GameObject* label = MakeObject("PressAnyKey");
    GameObject::AddComponent<CubeRotator>(label);
    Frames(3, {});
    EXPECT_TRUE(label->mIsAlive);
    // Two presses land in the same frame, so the label gets two reasons to go before it is cleaned
    // up.
    Key(GLFW_KEY_X, GLFW_PRESS);
    Key(GLFW_KEY_ENTER, GLFW_PRESS);
    Frame({});
    EXPECT_FALSE(label->mIsAlive);
    ObjectManager* objects = ObjectManager::GetInstance();
    // A destroyed object waits in mDestroyedVec until Cleanup, so the count has to come first. A
    // second entry would mean that both keys had destroyed the label.
    EXPECT_EQ(std::count(objects->mDestroyedVec.begin(), objects->mDestroyedVec.end(), label), 1);
    objects->Cleanup();
    EXPECT_EQ(objects->FindObjectByName("PressAnyKey"), nullptr);
}

}  // namespace

namespace {

// The main menu through the session: the first key takes the "Press any key" label away, and D held
// (through a stand-in for the window's key poll) pushes the title ball to the right.
TEST(TestComponentsInIntro, TheLabelGoesAtAKeyAndTheBallRollsWithD) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("intro");
    GameObject* label = run.Find("PressAnyKey");
    GameObject* ball = run.Find("TitleBall");
    ASSERT_TRUE(label && ball && run.Find("WindowKeys"));
    run.Steps(60);  // the ball settles on the ground
    EXPECT_NE(run.Find("PressAnyKey"), nullptr);
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_PRESS, 0);
    run.Step();
    // Looked up by name again, since the pointer taken earlier may no longer be valid once the
    // label is gone.
    EXPECT_EQ(run.Find("PressAnyKey"), nullptr);

    // Taken after the ball has settled, so that its landing does not count as rolling.
    const float x = ball->GetComponent<Transform>()->mPosition.x;
    // The press above went through the input callback; the movement tester reads the key poll
    // instead, so D has to be put down here too.
    KeysDown() = {GLFW_KEY_D};
    WindowHooks::SetKeyPoll(&Poll);
    run.Steps(30);
    // No fixture cleans up after this test, so the poll, the key set and the pressed D are each
    // undone by hand.
    WindowHooks::SetKeyPoll(nullptr);
    KeysDown().clear();
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_RELEASE, 0);
    EXPECT_GT(ball->GetComponent<Transform>()->mPosition.x, x + 0.2f);
}

}  // namespace
