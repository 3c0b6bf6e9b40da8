// The scripted walk: D fed by the script, the real input cut off from Initialize to Shutdown, and the
// callbacks and the controller given back (read back from glfwSet*Callback's return).
#include <GLFW/glfw3.h>
#include <json/reader.h>

#include <sstream>

#include "GadgetFixture.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Window.h"
#include "game/level/AutoMover.h"

using namespace gadgettest;

namespace {

struct Callbacks {
    GLFWkeyfun key;
    GLFWmousebuttonfun mouseButton;
    GLFWcursorposfun cursorPos;
    GLFWjoystickfun joystick;
};

// What the window has installed; setting a callback is the only way to read one, so each is put back.
Callbacks Installed() {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    Callbacks c{glfwSetKeyCallback(window, nullptr), glfwSetMouseButtonCallback(window, nullptr),
                glfwSetCursorPosCallback(window, nullptr), glfwSetJoystickCallback(nullptr)};
    glfwSetKeyCallback(window, c.key);
    glfwSetMouseButtonCallback(window, c.mouseButton);
    glfwSetCursorPosCallback(window, c.cursorPos);
    glfwSetJoystickCallback(c.joystick);
    return c;
}

class AutoMoverTest : public GadgetTest {
protected:
    AutoMover* MakeMover(const char* script) {
        GameObject* object = MakeObject("Walker");
        AutoMover* mover = GameObject::AddComponent<AutoMover>(object);
        Json::Value in;
        std::istringstream(script) >> in;
        mover->FromJson(in);
        return mover;
    }
    static int D() { return Input::mKeys[GLFW_KEY_D].current; }
};

TEST_F(AutoMoverTest, CutsTheInputOffUntilShutdownAndGivesEachCallbackBack) {
    const Callbacks before = Installed();
    ASSERT_EQ(before.key, &Input::OnKey);
    ASSERT_EQ(before.mouseButton, &Input::OnMouseButton);
    ASSERT_EQ(before.cursorPos, &Input::OnCursorPos);

    AutoMover* mover = MakeMover(R"({"mMovementsToMake": []})");
    Callbacks during = Installed();
    EXPECT_EQ(during.key, nullptr);
    EXPECT_EQ(during.mouseButton, nullptr);
    EXPECT_EQ(during.cursorPos, nullptr);
    EXPECT_EQ(during.joystick, before.joystick);  // plugging a pad in is still noticed
    EXPECT_TRUE(Input::mControllerLocked);

    // An empty script only cuts the input off.
    Frames(30, {mover});
    EXPECT_EQ(D(), 0);
    EXPECT_TRUE(Input::mControllerLocked);

    GameObject::Destroy(mover->pOwner);
    ObjectManager::GetInstance()->Cleanup();
    const Callbacks after = Installed();
    EXPECT_EQ(after.key, &Input::OnKey);
    EXPECT_EQ(after.mouseButton, &Input::OnMouseButton);
    EXPECT_EQ(after.cursorPos, &Input::OnCursorPos);
    EXPECT_EQ(after.joystick, before.joystick);
    EXPECT_FALSE(Input::mControllerLocked);
}

TEST_F(AutoMoverTest, HoldsDByTheScriptThenFeedsNothing) {
    AutoMover* mover =
        MakeMover(R"({"mMovementsToMake": [{"First": true, "Second": 2}, {"First": false, "Second": 1}]})");
    ASSERT_EQ(mover->mMovementsToMake.size(), 2u);
    // By the float sum, 2 s are reached on frame 121 and the second second on frame 181.
    for (int frame = 1; frame <= 180; ++frame) {
        Input::DispatchEvents();
        mover->Update();
        ASSERT_EQ(D(), frame < 121 ? 1 : 0) << "frame " << frame;
        if (frame > 1 && frame < 121) {
            ASSERT_TRUE(Input::IsKeyHeld(GLFW_KEY_D)) << "frame " << frame;
        }
        Input::Update();
    }
    // The script is over: nothing is fed, whatever else writes the key.
    Key(GLFW_KEY_D, GLFW_PRESS);
    Frames(60, {mover});
    EXPECT_EQ(D(), 1);
    EXPECT_EQ(mover->mStep, 2u);
    EXPECT_TRUE(Input::mControllerLocked);
}

TEST_F(AutoMoverTest, ABlockedControllerReadsReleased) {
    MakeMover(R"({"mMovementsToMake": []})");
    Input::mControllerPresent = true;
    const float axes[2] = {0.9f, -0.9f};
    const unsigned char buttons[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    Input::ApplyControllerState(axes, 2, buttons, 8);
    EXPECT_EQ(Input::GetAxis(0), 0.0f);
    EXPECT_FALSE(Input::mControllerButtons[7].current);
    Input::mControllerPresent = false;
}

}  // namespace
