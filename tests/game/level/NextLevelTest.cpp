// The level exit frame by frame: the fade-in and walk-in at the start (or neither after a checkpoint),
// which exit requests are dropped, the exit's timing, its one save, the walk keys fed through the key
// callback, and what Shutdown gives back. The window's callbacks are read back through GLFW.
#include <GLFW/glfw3.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "LevelFlowFixture.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/Fades.h"
#include "game/level/NextLevel.h"
#include "graphics/Camera.h"
#include "graphics/Sprite.h"

using namespace flowtest;

namespace {

// GLFW has no getter for a callback, but the setter returns the previous one. The callback is
// therefore swapped for null and put straight back; no events are polled in between, so no key is
// lost.
GLFWkeyfun KeyCallback() {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    GLFWkeyfun current = glfwSetKeyCallback(window, nullptr);
    glfwSetKeyCallback(window, current);
    return current;
}

// The same swap as in KeyCallback. The joystick callback belongs to the whole library, so no
// window is involved.
GLFWjoystickfun JoystickCallback() {
    GLFWjoystickfun current = glfwSetJoystickCallback(nullptr);
    glfwSetJoystickCallback(current);
    return current;
}

// Reads the engine's key table, not the keyboard, so it also sees the walk keys that the exit
// presses itself.
bool Held(int key) { return Input::mKeys[static_cast<unsigned>(key)].current == GLFW_PRESS; }

class NextLevelTest : public LevelFlowTest {
protected:
    // The base set-up comes first because it prepares the managers. A request of 0 is the starting
    // point against which the tests recognise the exit's 1.
    void SetUp() override {
        LevelFlowTest::SetUp();
        SessionManager* session = SessionManager::GetInstance();
        session->mRequest = 0;
        session->mLevelName = "intro";
    }

    // The exit object with the given NextLevel members, started.
    NextLevel* MakeExit(const std::string& members) {
        // A ghost trigger, so contacts can be delivered to it without blocking anything. The exit
        // chooses between fade-in and checkpoint start as it is started, so CheckpointFlag has to
        // be set before this call. The object owns the returned component: the pointer is good
        // until the frame after Destroy.
        const std::string shape = R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})";
        GameObject* object = ReadStarted(
            Obj("NextLevel", {{"Transform", At(10, 0)}, {"Collider", shape}, {"NextLevel", members}}));
        return object->GetComponent<NextLevel>();
    }
    static int FadeObjects() {
        int n = 0;
        for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && (object->GetComponent<FadeIn>() || object->GetComponent<FadeOut>())) ++n;
        return n;
    }
    static void PressCtrlN(int control) {
        // Control is written into the key table directly, with both states pressed, so it counts
        // as held while N arrives as an event. SendTo reaches one object, hence the loop over the
        // active ones. The entry is cleared afterwards so that the control key does not stay down
        // for the next check.
        Input::mKeys[static_cast<unsigned>(control)] = {GLFW_PRESS, GLFW_PRESS};
        KeyTriggered n(GLFW_KEY_N);
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            EventManager::GetInstance()->SendTo(object, &n);
        Input::mKeys[static_cast<unsigned>(control)] = {};
    }
    static Json::Value Save() {
        // Stays a null value when there is no save file, which the tests use to tell "not saved"
        // from "saved".
        Json::Value save;
        if (std::filesystem::exists(SaveFilePath())) save = Parse(testsupport::ReadFile(SaveFilePath()));
        return save;
    }
};

TEST_F(NextLevelTest, TheLevelFadesInWithAWalkInWhileTheRealKeyboardIsCutOff) {
    NextLevel* exit =
        MakeExit(R"({"mLevelName": "intro", "FadeInTime": 1, "WalkTime": 0.5, "WalkOnExit": true})");
    EXPECT_TRUE(exit->mIsFadingIn);
    ASSERT_NE(exit->pFadeCamera, nullptr);
    const Transform* eye = exit->pFadeCamera->GetComponent<Transform>();
    EXPECT_EQ(exit->pFadeCamera->mLayer, 9);
    EXPECT_EQ(eye->mPosition.x, -100.0f);
    EXPECT_EQ(eye->mSize.x, 0.1f);
    EXPECT_NE(exit->pFadeCamera->GetComponent<Camera>(), nullptr);
    ASSERT_EQ(FadeObjects(), 1);
    EXPECT_EQ(KeyCallback(), nullptr);
    EXPECT_EQ(JoystickCallback(), nullptr);
    EXPECT_TRUE(Input::ControllerBlocked);

    // The walk-in holds D (WalkDirectionEnter 0) until WalkTime, then gives the input back.
    const int walk = FramesToReach(0.5f);
    // Covers every frame but the last of the walk-in; the single Frame after the loop is the one
    // in which the timer reaches WalkTime and the key is let go.
    for (int frame = 1; frame < walk; ++frame) {
        Frame();
        ASSERT_TRUE(Held(GLFW_KEY_D)) << "frame " << frame;
    }
    Frame();
    EXPECT_FALSE(Held(GLFW_KEY_D));
    // A finished walk-in sets WalkTime itself to zero, whereas a skipped one leaves the value read
    // from the level.
    EXPECT_EQ(exit->WalkTime, 0.0f);
    EXPECT_EQ(KeyCallback(), &Input::OnKey);
    EXPECT_EQ(JoystickCallback(), &Input::OnJoystick);
    EXPECT_FALSE(Input::ControllerBlocked);

    // The fade-in ends in frame 61 and takes its camera with it.
    Frame(FramesToReach(1.0f) - walk - 1);
    // The walk took `walk` frames and the line above adds 61 - walk - 1, so 60 have passed and the
    // fade is one frame from its end.
    EXPECT_TRUE(exit->mIsFadingIn);
    EXPECT_EQ(CountOverlayCameras(), 1);
    Frame();
    EXPECT_FALSE(exit->mIsFadingIn);
    EXPECT_EQ(exit->pFadeCamera, nullptr);
    // The exit drops its pointer in the frame the fade ends, but the camera object leaves the list
    // only in the clean-up at the start of the next frame.
    Frame();
    EXPECT_EQ(CountOverlayCameras(), 0);
    EXPECT_EQ(FadeObjects(), 0);
}

TEST_F(NextLevelTest, ExitRequestsAreDroppedDuringTheFadeInAndTheWalkIn) {
    GameObject* player = MakePlayer();
    struct Case {
        const char* what;
        float fadeIn, walk;
    };
    for (const Case c : {Case{"walk-in longer than the fade", 0.2f, 0.5f},
                         Case{"fade longer than the walk", 0.5f, 0.2f}, Case{"fade alone", 0.5f, 0.0f}}) {
        NextLevel* exit = MakeExit(R"({"FadeInTime": )" + std::to_string(c.fadeIn) + R"(, "WalkTime": )" +
                                   std::to_string(c.walk) + "}");
        // Exits stay refused until both the fade-in and the walk-in are over, so the longer one
        // counts: 0.2 and 0.5 seconds wait for the 0.5. A walk time of 0 means no walk-in and adds
        // no frames.
        const int busy = std::max(FramesToReach(c.fadeIn), c.walk > 0 ? FramesToReach(c.walk) : 0);
        for (int frame = 0; frame < busy; ++frame) {
            // Both ways in are tried each frame, the player's contact and a direct StartExit, and
            // neither may be remembered and acted on later.
            Touch<CollisionStarted>(exit->pOwner, player, 0, 0);
            exit->StartExit();
            ASSERT_FALSE(exit->mIsExiting) << c.what << " frame " << frame;
            Frame();
        }
        Touch<CollisionStarted>(exit->pOwner, player, 0, 1);  // a new contact, any shape of the player
        EXPECT_TRUE(exit->mIsExiting) << c.what;
        EXPECT_TRUE(SessionManager::GetInstance()->mProperties.Inmortal);
        // Destroy only marks the object; the clean-up in the following Frame runs Shutdown, which
        // must take back the immortality the exit granted. It also clears the way for the next
        // case, which makes its own exit beside the same player.
        GameObject::Destroy(exit->pOwner);
        Frame();
        EXPECT_FALSE(SessionManager::GetInstance()->mProperties.Inmortal) << "Shutdown during the exit";
    }
}

TEST_F(NextLevelTest, CtrlNNeedsTheLeftControlHeld) {
    CheckpointFlag = true;  // no fade-in: the exit may start at once
    NextLevel* exit = MakeExit(R"({"mLevelName": "intro"})");
    PressCtrlN(GLFW_KEY_RIGHT_CONTROL);
    EXPECT_FALSE(exit->mIsExiting);
    KeyTriggered alone(GLFW_KEY_N);
    EventManager::GetInstance()->SendTo(exit->pOwner, &alone);
    EXPECT_FALSE(exit->mIsExiting);
    // The accepted press comes last, so that the refusals before it are checked on an exit that
    // has not started.
    PressCtrlN(GLFW_KEY_LEFT_CONTROL);
    EXPECT_TRUE(exit->mIsExiting);
}

TEST_F(NextLevelTest, FromACheckpointThereIsNoFadeAndTheExitMakesItsCamera) {
    // Set before MakeExit, because the choice to skip the fade-in and walk-in is made at the
    // start.
    CheckpointFlag = true;
    CheckpointPosition = {3, 4};
    NextLevel* exit = MakeExit(R"({"mLevelName": "intro", "WalkTime": 1, "WalkOnExit": true})");
    EXPECT_FALSE(exit->mIsFadingIn);
    EXPECT_EQ(exit->pFadeCamera, nullptr);
    EXPECT_EQ(FadeObjects(), 0);
    EXPECT_EQ(KeyCallback(), &Input::OnKey) << "no walk-in";
    EXPECT_FALSE(Input::ControllerBlocked);

    exit->StartExit();
    // Starting the exit clears the checkpoint, so the next level begins at its own entrance. The
    // skipped fade-in left no camera, so the exit makes one for its fade-out.
    EXPECT_FALSE(CheckpointFlag);
    ASSERT_NE(exit->pFadeCamera, nullptr);
    EXPECT_EQ(CountOverlayCameras(), 1);
    EXPECT_EQ(KeyCallback(), nullptr);
    EXPECT_EQ(JoystickCallback(), nullptr);
    EXPECT_FALSE(Input::ControllerBlocked) << "a pad still steers during the exit";
    // The cleared flag must not start the walk-in the level skipped.
    Frame(10);
    EXPECT_TRUE(Held(GLFW_KEY_D)) << "the walk-out key";
    // WalkTime keeps its full value and the timer never ran, so the D held here comes from the
    // walk-out alone.
    EXPECT_EQ(exit->WalkTime, 1.0f);
    EXPECT_EQ(exit->mWalkTimer, 0.0f);
}

TEST_F(NextLevelTest, TheExitSwitchesAfterFadeOutTimeAndSavesOnceUnlessTimedOrIntoTheCredits) {
    struct Case {
        const char* level;
        float timeForAnimation;
        bool saves;
    };
    for (const Case c : {Case{"intro", 0, true}, Case{"credits", 0, false}, Case{"intro", 3, false}}) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.timeForAnimation));
        // The existence of the file is the sign of a save, so one left by an earlier case must go
        // first.
        std::filesystem::remove(SaveFilePath());
        SessionManager* session = SessionManager::GetInstance();
        session->mRequest = 0;
        session->mLevelName = "somewhere";
        // With the flag set there is no fade-in to wait for, and the exit has something to clear:
        // the save must then say no checkpoint yet still hold the position 7.
        CheckpointFlag = true;
        CheckpointPosition = {7, 8};
        NextLevel* exit = MakeExit(R"({"mLevelName": ")" + std::string(c.level) + R"(", "FadeOutTime": 2,
                                      "WalkOnExit": true, "TimeForAnimation": )" +
                                   std::to_string(c.timeForAnimation) + "}");
        int frame = 0;
        if (c.timeForAnimation > 0) {
            // The animation timer must pass its limit, not just reach it, so the exit starts by
            // itself in frame FramesToPass(3).
            const int starts = FramesToPass(c.timeForAnimation);
            for (; frame < starts - 1; ++frame) Frame();
            EXPECT_FALSE(exit->mIsExiting);
            Frame();
            ++frame;
            EXPECT_TRUE(exit->mIsExiting) << "starts in the first frame past the animation time";
            EXPECT_EQ(FadeObjects(), 1);
            Frame();
            EXPECT_EQ(FadeObjects(), 2) << "every later frame adds another fade-out";
            // The frame that starts a timed exit already counts towards FadeOutTime. If
            // FramesToReach(2.0f) is 120, that is 1 starting frame, 1 for the check above, 117
            // here and 1 for the switch below: 120 in all. An exit started by hand between frames
            // has 119 here and then the switch.
            Frame(-1 + FramesToReach(2.0f) - 2);
        } else {
            exit->StartExit();
            Frame(FramesToReach(2.0f) - 1);
        }
        EXPECT_EQ(session->mRequest, 0);
        EXPECT_TRUE(Held(GLFW_KEY_D));
        Frame();
        EXPECT_EQ(session->mRequest, 1);
        EXPECT_EQ(session->mLevelName, c.level);
        EXPECT_FALSE(Held(GLFW_KEY_D));
        const Json::Value save = Save();
        EXPECT_EQ(!save.isNull(), c.saves);
        if (c.saves) {
            EXPECT_EQ(save["Level"].asString(), c.level);
            EXPECT_FALSE(save["Checpoint"].asBool());
            EXPECT_EQ(save["SpawnPoint"]["x"].asFloat(), 7.0f) << "the position keeps its old value";
            std::filesystem::remove(SaveFilePath());
            // The exit object is still alive and updating after its request; with the file
            // deleted, a second save would show as a new file.
            Frame(3);
            EXPECT_FALSE(std::filesystem::exists(SaveFilePath())) << "saved once";
        }
        // The frame after Destroy runs Shutdown, and DestroyAll then removes what remains, such as
        // fade-out objects, so the next case counts from zero.
        GameObject::Destroy(exit->pOwner);
        Frame();
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(NextLevelTest, WalkKeysFollowTheDirectionsAndWalkOnExitFalseOnlyReleases) {
    struct Case {
        int enter, exitDirection;
        bool walkOnExit;
        int enterKey, exitKey;
    };
    // Direction 0 walks right with D and 1 walks left with A, on entering and on leaving alike.
    // The third case repeats the second without the walk-out.
    for (const Case c : {Case{1, 0, true, GLFW_KEY_A, GLFW_KEY_D}, Case{0, 1, true, GLFW_KEY_D, GLFW_KEY_A},
                         Case{0, 1, false, GLFW_KEY_D, GLFW_KEY_A}}) {
        SCOPED_TRACE(std::to_string(c.enter) + std::to_string(c.exitDirection) +
                     (c.walkOnExit ? " walk" : " no walk"));
        // Key states outlive an exit object, so a key from the previous case must not pass for one
        // pressed in this one.
        Input::mKeys.clear();
        NextLevel* exit = MakeExit(
            R"({"WalkTime": 0.1, "FadeInTime": 0.1, "FadeOutTime": 0.2, "WalkOnExit": )" +
            std::string(c.walkOnExit ? "true" : "false") + R"(, "WalkDirectionEnter": )" +
            std::to_string(c.enter) + R"(, "WalkDirectionExit": )" + std::to_string(c.exitDirection) + "}");
        Frame();
        EXPECT_TRUE(Held(c.enterKey));
        EXPECT_FALSE(Held(c.exitKey));
        // Together with the frame above this is one more than the walk-in and the equally long
        // fade-in need, so StartExit is not refused.
        Frame(FramesToReach(0.1f));
        EXPECT_FALSE(Held(c.enterKey));
        exit->StartExit();
        ASSERT_TRUE(exit->mIsExiting);
        // Without a walk-out the exit presses nothing, so the test presses the key itself. It must
        // stay down during the fade and be released at the end, which shows that the release does
        // not depend on WalkOnExit.
        if (!c.walkOnExit)
            Input::mKeys[static_cast<unsigned>(c.exitKey)].current =
                GLFW_PRESS;  // a key the exit must still let go
        Frame();
        EXPECT_TRUE(Held(c.exitKey));
        Frame(FramesToReach(0.2f) - 1);
        EXPECT_FALSE(Held(c.exitKey)) << "one release at the end";
        GameObject::Destroy(exit->pOwner);
        Frame();
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(NextLevelTest, ACheckpointTouchedDuringTheWalkInNeitherFreezesItNorRefusesExitsForGood) {
    NextLevel* exit = MakeExit(R"({"WalkTime": 0.5, "FadeInTime": 0.1})");
    Frame(5);
    // Set after five frames, when both the walk-in and the 0.1 second fade-in are still running.
    // Both must run to their end although the flag now says checkpoint; otherwise the key would
    // stay held and the exit would stay closed.
    CheckpointFlag = true;
    Frame(FramesToReach(0.5f) - 5);
    EXPECT_FALSE(Held(GLFW_KEY_D));
    EXPECT_EQ(KeyCallback(), &Input::OnKey);
    EXPECT_FALSE(Input::ControllerBlocked);
    exit->StartExit();
    EXPECT_TRUE(exit->mIsExiting);
}

TEST_F(NextLevelTest, ShutdownDuringTheWalkInGivesTheInputBack) {
    NextLevel* exit = MakeExit(R"({"WalkTime": 2})");
    // Ten frames are well inside a walk of two seconds, so the exit still holds D and the
    // callbacks when it is destroyed.
    Frame(10);
    ASSERT_TRUE(Held(GLFW_KEY_D));
    GameObject::Destroy(exit->pOwner);
    Frame();
    EXPECT_FALSE(Held(GLFW_KEY_D));
    EXPECT_EQ(KeyCallback(), &Input::OnKey);
    EXPECT_EQ(JoystickCallback(), &Input::OnJoystick);
    EXPECT_FALSE(Input::ControllerBlocked);
    EXPECT_FALSE(SessionManager::GetInstance()->mProperties.Inmortal);
}

TEST_F(NextLevelTest, MembersReadAbsentKeysByTheirRules) {
    NextLevel* exit = MakeExit(R"({"mLevelName": "cave", "FadeOutTime": null, "WalkDirectionExit": 300})");
    EXPECT_EQ(exit->mLevelName, "cave");
    // A null is treated like an absent key: FadeOutTime falls back to 2, as the missing FadeInTime
    // does to 1.
    EXPECT_EQ(exit->FadeOutTime, 2.0f);
    EXPECT_EQ(exit->FadeInTime, 1.0f);
    EXPECT_FALSE(exit->WalkOnExit) << "absent reads false";
    // 300 is 256 + 44, so the low eight bits leave 44.
    EXPECT_EQ(exit->WalkDirectionExit, static_cast<std::int8_t>(300 & 0xff)) << "kept in 8 bits";
    Json::Value out;
    exit->ToJson(out);
    EXPECT_EQ(out["mLevelName"].asString(), "cave");
    EXPECT_TRUE(out["WalkDirectionEnter"].isInt());
    // One entry for each of the eight members these tests set through JSON; another member written
    // by ToJson has to raise the count.
    EXPECT_EQ(out.getMemberNames().size(), 8u);
}

}  // namespace
