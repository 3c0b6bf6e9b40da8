// Input handed back after a cut-off (a level exit, the scripted walk): a key or mouse button let go
// while the window had no callback is released then, as GLFW dropped the release; one still down
// stays held. Presses go through the window's installed callbacks (route::Driver) or, for the keys
// really held down, as X events (xdotool), so GLFW's own key state is the real one.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "GadgetFixture.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Window.h"
#include "game/level/AutoMover.h"
#include "game/routes/Route.h"

using namespace gadgettest;

namespace {

GLFWwindow* Window() { return Window::GetInstance()->mHandle; }
int KeyState(int key) { return Input::mKeys[static_cast<unsigned>(key)].current; }
int ButtonState(int button) { return Input::mMouseButtons[static_cast<unsigned>(button)].current; }

void X(const std::string& command) {
    ASSERT_EQ(std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()), 0) << command;
}
// Polls the window until the condition holds (X events arrive at a poll of their own choosing).
bool PollUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 200 && !condition(); ++i) {
        glfwWaitEventsTimeout(0.01);
    }
    return condition();
}

class InputHandBackTest : public GadgetTest {
protected:
    void TearDown() override {
        X("keyup w");
        GadgetTest::TearDown();
    }
};

// The exit's own pair: the keyboard and the pad.
TEST_F(InputHandBackTest, AKeyLetGoWhileTheExitHadTheKeyboardIsReleasedWhenItComesBack) {
    route::Driver driver(Window());
    driver.Key(GLFW_KEY_W, true);
    driver.Key(GLFW_KEY_LEFT_CONTROL, true);
    ASSERT_EQ(KeyState(GLFW_KEY_W), GLFW_PRESS);

    Input::DetachKeyAndJoystickCallbacks(Window());
    driver.ReleaseAll();  // dropped: no callback
    ASSERT_EQ(KeyState(GLFW_KEY_W), GLFW_PRESS);
    // Only the keys: the mouse kept its callback all along.
    Input::OnMouseButton(Window(), GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Input::RestoreKeyAndJoystickCallbacks(Window());
    EXPECT_EQ(KeyState(GLFW_KEY_W), GLFW_RELEASE);
    EXPECT_EQ(KeyState(GLFW_KEY_LEFT_CONTROL), GLFW_RELEASE);
    EXPECT_EQ(ButtonState(GLFW_MOUSE_BUTTON_LEFT), GLFW_PRESS);
    Input::Update();
    Input::OnKey(Window(), GLFW_KEY_W, 0, GLFW_PRESS, 0);
    EXPECT_TRUE(Input::IsKeyTriggered(GLFW_KEY_W)) << "the next press is a new one";
    Input::OnKey(Window(), GLFW_KEY_W, 0, GLFW_RELEASE, 0);
}

TEST_F(InputHandBackTest, AKeyStillDownWhenTheKeyboardComesBackStaysHeld) {
    ASSERT_EQ(KeyState(GLFW_KEY_W), GLFW_RELEASE);
    X("search --name ^Tovi$ windowfocus --sync");
    X("keydown w");
    ASSERT_TRUE(PollUntil([] { return KeyState(GLFW_KEY_W) == GLFW_PRESS; })) << "the X press never arrived";
    Input::DetachKeyAndJoystickCallbacks(Window());
    Input::RestoreKeyAndJoystickCallbacks(Window());
    EXPECT_EQ(KeyState(GLFW_KEY_W), GLFW_PRESS);

    // Let go while cut off, then handed back: released.
    Input::DetachKeyAndJoystickCallbacks(Window());
    X("keyup w");
    ASSERT_TRUE(PollUntil([] { return glfwGetKey(Window(), GLFW_KEY_W) == GLFW_RELEASE; }));
    EXPECT_EQ(KeyState(GLFW_KEY_W), GLFW_PRESS) << "the release went nowhere";
    Input::RestoreKeyAndJoystickCallbacks(Window());
    EXPECT_EQ(KeyState(GLFW_KEY_W), GLFW_RELEASE);
}

// The scripted walk cuts the mouse off too.
TEST_F(InputHandBackTest, TheScriptedWalkReleasesTheKeysAndButtonsLetGoMeanwhile) {
    route::Driver driver(Window());
    driver.Key(GLFW_KEY_SPACE, true);
    driver.Button(true);
    GameObject* walker = MakeObject("Walker");
    GameObject::AddComponent<AutoMover>(walker);
    driver.ReleaseAll();
    ASSERT_EQ(KeyState(GLFW_KEY_SPACE), GLFW_PRESS);
    ASSERT_EQ(ButtonState(GLFW_MOUSE_BUTTON_LEFT), GLFW_PRESS);

    GameObject::Destroy(walker);
    ObjectManager::GetInstance()->Cleanup();
    EXPECT_EQ(KeyState(GLFW_KEY_SPACE), GLFW_RELEASE);
    EXPECT_EQ(ButtonState(GLFW_MOUSE_BUTTON_LEFT), GLFW_RELEASE);
}

}  // namespace
