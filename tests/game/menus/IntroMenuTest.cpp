// The main menu as shipped: the intro level on the built resources, played frame by frame with the
// mouse and keys sent as X events (xdotool) and the controller fed through Input.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "MenuFixture.h"
#include "audio/AudioManager.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/menus/Button.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/CheckBox.h"
#include "game/menus/Slider.h"
#include "game/menus/UIArrow.h"
#include "graphics/GraphicsManager.h"

namespace menutest {
namespace {

class IntroMenuTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        pSession->mLevelName = "intro";
        ResourceManager::GetInstance()->LoadRegistry("intro");
        pSession->OpenLevel();
        Frames(2, true);
        X("search --name ^Tovi$ windowfocus --sync");
    }
    void TearDown() override {
        Input::mControllerPresent = false;
        MenuTest::TearDown();
    }

    template <class T>
    static T* Get(const std::string& name) {
        return GameObject::GetComponent<T>(Find(name));
    }
    // An xdotool command on the test's X server; the events reach the game at its next event poll.
    static void X(const std::string& command) {
        ASSERT_EQ(std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()), 0) << command;
    }
    // Frames (drawn) until the condition holds, at most limit of them; whether it held.
    static bool FramesUntil(const std::function<bool()>& condition, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame(true);
        }
        return condition();
    }
    // The screen pixel of a world point seen by the menu's camera, in a window of the given size at
    // the given place (full screen: 1920 x 1080 at the origin).
    static IVec2 ScreenOf(const std::string& name, IVec2 size = {1920, 1080}, IVec2 at = {0, 0}) {
        const Vec2 eye = Find("MenuCamera")->GetComponent<Transform>()->mPosition;
        const Vec2 p = Find(name)->GetComponent<Transform>()->GetWorldPosition();
        return {at.x + static_cast<int>((960.0f + (p.x - eye.x) * 128.0f) * size.x / 1920.0f),
                at.y + static_cast<int>((540.0f - (p.y - eye.y) * 128.0f) * size.y / 1080.0f)};
    }
    static void MouseTo(IVec2 pixel) {
        X("mousemove " + std::to_string(pixel.x) + " " + std::to_string(pixel.y));
    }
    // Here a click is a real X event, not the fixture's press into the input table. A press sent as an
    // X event reaches the game at an event poll of its own choosing: under load
    // the press and the release can arrive in one poll and the press is never seen. So each press is
    // held until the game has polled it, then for the frame that sees it triggered.
    static void Click() {
        X("mousedown 1");
        EXPECT_TRUE(FramesUntil([] { return Input::mMouseButtons[GLFW_MOUSE_BUTTON_LEFT].current == 1; }));
        Frame(true);
        X("mouseup 1");
    }
    static void Tap(const std::string& keyName, int key) {
        X("keydown " + keyName);
        EXPECT_TRUE(FramesUntil([key] { return Input::mKeys[key].current == 1; })) << keyName;
        Frame(true);
        X("keyup " + keyName);
    }
    static Vec2 ArrowAt() { return Find("Arrow")->GetComponent<Transform>()->mPosition; }
    // One frame with the controller's buttons as given (pressed), then one with all released.
    static void PadPress(int button) {
        Input::mControllerPresent = true;
        unsigned char buttons[14] = {};
        buttons[button] = 1;
        const float axes[6] = {0, 0, 0, 0, -1, -1};
        Input::ApplyControllerState(axes, 6, buttons, 14);
        Frame(true);
        buttons[button] = 0;
        Input::ApplyControllerState(axes, 6, buttons, 14);
        Frame(true);
    }
};

TEST_F(IntroMenuTest, TheMouseHoversNewAndAClickStartsTheFirstLevelAfresh) {
    CheckpointFlag = true;
    CheckpointPosition = Vec2{12, 3};
    CollectedTable[2][1] = true;
    Button* fresh = Get<Button>("New");
    ASSERT_NE(fresh, nullptr);
    MouseTo(ScreenOf("New"));
    ASSERT_TRUE(FramesUntil([&] { return fresh->mIsHovered; })) << "the cursor never reached \"New\"";
    UIArrow* arrow = Get<UIArrow>("Arrow");
    EXPECT_EQ(ArrowAt(), arrow->mPositions[0]);
    EXPECT_EQ(Get<ButtonDirector>("ButtonDirector")->pCurrent, fresh);

    ForgetSound("sfx_menu_start.wav");
    Click();
    ASSERT_TRUE(FramesUntil([&] { return pSession->mRequest != 0; }));
    EXPECT_EQ(pSession->mRequest, 1);
    EXPECT_EQ(pSession->mLevelName, "v_1");
    EXPECT_TRUE(ResourceManager::GetInstance()->IsRegistered("v_1.level"));
    EXPECT_TRUE(SoundAsked("sfx_menu_start.wav"));
    EXPECT_FALSE(CheckpointFlag);
    EXPECT_EQ(CheckpointPosition, (Vec2{0, 0}));
    EXPECT_FALSE(CollectedTable[2][1]);
}

TEST_F(IntroMenuTest, TheDpadWalksTheListWithTheArrowAndAOnExitQuits) {
    ButtonDirector* director = Get<ButtonDirector>("ButtonDirector");
    UIArrow* arrow = Get<UIArrow>("Arrow");
    ASSERT_EQ(director->mButtonAction.size(), 14u);
    ASSERT_EQ(arrow->mPositions.size(), 14u);
    // Down from nothing: the first entry, then the next ones.
    for (int i = 0; i < 3; ++i) {
        PadPress(12);
        EXPECT_EQ(director->pCurrent,
                  Find(director->mButtonAction[static_cast<std::size_t>(i)].first)->GetSelectable());
        EXPECT_EQ(ArrowAt(), arrow->mPositions[static_cast<std::size_t>(i)]);
    }
    // Up wraps from the first entry round to the last, "Exit".
    PadPress(10);
    PadPress(10);
    PadPress(10);
    EXPECT_EQ(director->pCurrent, Get<Button>("Exit"));
    EXPECT_EQ(ArrowAt(), arrow->mPositions[13]);
    PadPress(0);
    EXPECT_EQ(pSession->mRequest, -1);
}

TEST_F(IntroMenuTest, HoldingABumperOnTheMusicSliderAndDraggingTheMasterSetTheVolumes) {
    AudioManager* audio = AudioManager::GetInstance();
    ButtonDirector* director = Get<ButtonDirector>("ButtonDirector");
    Slider* music = Get<Slider>("music");
    ASSERT_NE(music, nullptr);
    // Up twice from nothing: "Exit", then "music".
    PadPress(10);
    PadPress(10);
    ASSERT_EQ(director->pCurrent, music);
    Input::mControllerPresent = true;
    unsigned char buttons[14] = {};
    const float axes[6] = {0, 0, 0, 0, -1, -1};
    buttons[4] = 1;  // LB held for 12 frames
    Input::ApplyControllerState(axes, 6, buttons, 14);
    float x = music->pTransform->mPosition.x;
    for (int i = 0; i < 12; ++i) {
        Frame(true);
        // Held from the second frame of the press on.
        if (i > 0) x = std::min(std::max(x - 0.05f, music->mLeftEnd.x), music->mRightEnd.x);
    }
    buttons[4] = 0;
    Input::ApplyControllerState(axes, 6, buttons, 14);
    Frame(true);
    float volume = -1;
    audio->pMusicGroup->getVolume(&volume);
    EXPECT_EQ(music->pTransform->mPosition.x, x);
    EXPECT_EQ(volume, (x - music->mLeftEnd.x) / (music->mRightEnd.x - music->mLeftEnd.x));
    EXPECT_LT(volume, 1.0f);

    // The mouse grips the master knob and drags it past the track's left end.
    Slider* master = Get<Slider>("Master");
    MouseTo(ScreenOf("Master"));
    ASSERT_TRUE(FramesUntil([&] { return master->mIsHovered; }));
    X("mousedown 1");
    Frames(2, true);
    const IVec2 left = ScreenOf("MasterLabel");
    MouseTo(left);
    ASSERT_TRUE(FramesUntil([&] {
        float v = -1;
        audio->pMasterGroup->getVolume(&v);
        return v == 0.0f;
    })) << "the master volume never reached 0";
    X("mouseup 1");
    Frames(2, true);
    EXPECT_EQ(master->pTransform->mPosition.x, master->mLeftEnd.x + master->mDragOffset.x);
}

TEST_F(IntroMenuTest, FullScreenBoxFollowsF11AndASizeButtonResizesTheWindowWhereNewStillHovers) {
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    CheckBox* fs = Get<CheckBox>("Fs");
    ASSERT_NE(fs, nullptr);
    EXPECT_FALSE(fs->mIsChecked);  // the flag starts false although the window is full screen
    Tap("F11", GLFW_KEY_F11);
    ASSERT_TRUE(FramesUntil([&] { return graphics->mIsFullscreen; }));
    Frame(true);
    EXPECT_TRUE(fs->mIsChecked);
    // F11 again: a window of the size saved when full screen began.
    Tap("F11", GLFW_KEY_F11);
    ASSERT_TRUE(FramesUntil([&] { return !graphics->mIsFullscreen; }));
    Frame(true);
    EXPECT_FALSE(fs->mIsChecked);

    GLFWwindow* window = Window::GetInstance()->mHandle;
    IVec2 at;
    IVec2 size;
    ASSERT_TRUE(FramesUntil([&] {
        glfwGetWindowPos(window, &at.x, &at.y);
        glfwGetWindowSize(window, &size.x, &size.y);
        return at.x == 100 && at.y == 100;
    }));
    MouseTo(ScreenOf("1280", size, at));
    ASSERT_TRUE(FramesUntil([&] { return Get<Button>("1280")->mIsHovered; })) << size.x << " x " << size.y;
    Click();
    ASSERT_TRUE(FramesUntil([&] {
        glfwGetWindowSize(window, &size.x, &size.y);
        return size.x == 1280;
    })) << size.x
        << " x " << size.y;
    EXPECT_EQ(size.y, 720);
    glfwGetWindowPos(window, &at.x, &at.y);
    MouseTo(ScreenOf("New", size, at));
    EXPECT_TRUE(FramesUntil([&] { return Get<Button>("New")->mIsHovered; }));
}

TEST_F(IntroMenuTest, EscapeOpensTheHelpMenuAndFreezesTheMenuBehindIt) {
    Tap("Escape", GLFW_KEY_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return Find("HelpMenu") != nullptr; }));
    EXPECT_TRUE(pSession->mIsPaused);
    EXPECT_NE(Find("HelpKeys"), nullptr);
    // The main menu's director is on layer 6: the D-pad no longer reaches it.
    PadPress(12);
    EXPECT_EQ(Get<ButtonDirector>("ButtonDirector")->pCurrent, nullptr);
    // The right bumper turns the help to the controller's tab.
    PadPress(5);
    Frame(true);
    EXPECT_EQ(Find("HelpKeys"), nullptr);
    EXPECT_NE(Find("HelpPad"), nullptr);
    Tap("Escape", GLFW_KEY_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return Find("HelpMenu") == nullptr; }));
    EXPECT_FALSE(pSession->mIsPaused);
    PadPress(12);
    EXPECT_EQ(Get<ButtonDirector>("ButtonDirector")->pCurrent, Get<Button>("New"));
}

}  // namespace
}  // namespace menutest
