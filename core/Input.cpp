/*
 * Keeps keyboard, mouse and pad state as (current, previous) pairs and turns them into events. The
 * GLFW callbacks and the pad poll write only the current half; Update copies it into previous. An
 * edge therefore exists from the moment an input arrives until the next Update, and DispatchEvents
 * and the query functions must run inside that window. Activity on any device also flips a cursor
 * visibility flag that is owned elsewhere.
 */
#include "core/Input.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/InputEvents.h"
#include "core/Math.h"

namespace Input {

std::map<unsigned, KeyState> mKeys;
std::map<unsigned, KeyState> mMouseButtons;
std::map<unsigned, PadButtonState> mControllerButtons;
std::map<unsigned, AxisState> mAxes;
double mCursorX = 0;
double mCursorY = 0;
bool mControllerPresent = false;
bool mControllerLocked = false;

namespace {
// Borrowed pointer: whoever registers a flag must clear it before the bool goes away, since every
// callback may write through it.
bool* pCursorVisible = nullptr;

void ShowCursorSprite(bool visible) {
    if (pCursorVisible) *pCursorVisible = visible;
}

// A negative code wraps to a large key: -1 is stored as 4294967295, sorts last, and turns back
// into -1 when the dispatch casts it to int.
unsigned Code(int code) { return static_cast<unsigned>(code); }

// The three rules every button table shares, on a (current, previous) pair.
template <typename S>
bool Held(const S& s) {
    // A fresh press (1, 0) is not held yet; it becomes (1, 1) only after an Update. A repeat (2)
    // counts as held whatever came before it.
    return (s.current == 1 && s.previous == 1) || s.current == 2;
}
template <typename S>
bool Triggered(const S& s) {
    return s.current == 1 && s.previous == 0;
}
template <typename S>
bool Released(const S& s) {
    return s.current == 0 && s.previous == 1;
}

// What a dispatch sends for a state: the triggered event covers (1, anything but 1).
enum class Edge { None, Triggered, Held, Released };
template <typename S>
Edge EdgeOf(const S& s) {
    // The (1, 1) test has to stand before the plain current == 1 test, or a button kept down would
    // send a triggered event every frame.
    if (s.current == 0 && s.previous == 1) return Edge::Released;
    if (s.current == 1 && s.previous == 1) return Edge::Held;
    if (s.current == 1) return Edge::Triggered;
    if (s.current == 2) return Edge::Held;
    return Edge::None;
}

// The events are locals of the dispatch loop, so the pointer handed out is good only during the
// call.
void Broadcast(Event& event) { EventManager::GetInstance()->Broadcast(&event); }
}  // namespace

void SetCursorVisibilityFlag(bool* flag) { pCursorVisible = flag; }
bool* GetCursorVisibilityFlag() { return pCursorVisible; }

void OnKey(GLFWwindow*, int key, int, int action, int) {
    // Only current is written, so previous still holds the last frame's value and the pair shows
    // the edge. When several actions arrive between two updates, the last one wins.
    mKeys[Code(key)].current = action;
    ShowCursorSprite(true);
}

void OnMouseButton(GLFWwindow*, int button, int action, int) {
    mMouseButtons[Code(button)].current = action;
    ShowCursorSprite(true);
}

void OnCursorPos(GLFWwindow*, double x, double y) {
    mCursorX = x;
    mCursorY = y;
    ShowCursorSprite(true);
}

void OnJoystick(int joystick, int event) {
    // Only the first joystick slot is tracked; the others leave the state and the cursor alone.
    if (joystick != 0) return;
    // A joystick without a gamepad mapping has no known button layout, so it does not count.
    if (event == GLFW_CONNECTED)
        mControllerPresent = glfwJoystickIsGamepad(0) == GLFW_TRUE;
    else if (event == GLFW_DISCONNECTED)
        mControllerPresent = false;
    ShowCursorSprite(false);
}

void InstallCallbacks(GLFWwindow* window) {
    glfwSetKeyCallback(window, OnKey);
    glfwSetMouseButtonCallback(window, OnMouseButton);
    glfwSetCursorPosCallback(window, OnCursorPos);
    // GLFW keeps one joystick callback for the whole library, not one per window, hence no window
    // argument.
    glfwSetJoystickCallback(OnJoystick);
}

void DetachKeyAndJoystickCallbacks(GLFWwindow* window) {
    // A null window skips only the key callback; the joystick callback is removed in either case.
    if (window) glfwSetKeyCallback(window, nullptr);
    glfwSetJoystickCallback(nullptr);
}

void RestoreKeyAndJoystickCallbacks(GLFWwindow* window) {
    if (window) glfwSetKeyCallback(window, OnKey);
    glfwSetJoystickCallback(OnJoystick);
    ReleaseKeysUpOn(window);
}

void ReleaseKeysUpOn(GLFWwindow* window) {
    if (!window) return;
    for (auto& [key, state] : mKeys) {
        // GLFW knows no state for codes outside its key range (and reports an error when asked).
        if (state.current == GLFW_RELEASE || key < GLFW_KEY_SPACE || key > GLFW_KEY_LAST) continue;
        // previous stays as it was, so a key at (1, 1) becomes (0, 1) and reads as released until
        // the next Update.
        if (glfwGetKey(window, static_cast<int>(key)) == GLFW_RELEASE) state.current = GLFW_RELEASE;
    }
}

void ReleaseMouseButtonsUpOn(GLFWwindow* window) {
    if (!window) return;
    for (auto& [button, state] : mMouseButtons) {
        // The code is unsigned, so the upper bound alone also rejects wrapped negative codes.
        if (state.current == GLFW_RELEASE || button > GLFW_MOUSE_BUTTON_LAST) continue;
        if (glfwGetMouseButton(window, static_cast<int>(button)) == GLFW_RELEASE) state.current = GLFW_RELEASE;
    }
}

bool IsKeyHeld(int key) { return Held(mKeys[Code(key)]); }
bool IsKeyTriggered(int key) { return Triggered(mKeys[Code(key)]); }

bool IsMouseButtonHeld(int button, Vec2* position) {
    // The position is filled in whether or not the button is held, so callers must test the result
    // before acting on it.
    if (position) {
        position->x = static_cast<float>(mCursorX);
        position->y = static_cast<float>(mCursorY);
    }
    return Held(mMouseButtons[Code(button)]);
}

bool IsMouseButtonReleased(int button) { return Released(mMouseButtons[Code(button)]); }
bool IsControllerButtonHeld(int button) { return Held(mControllerButtons[Code(button)]); }
bool IsControllerButtonTriggered(int button) { return Triggered(mControllerButtons[Code(button)]); }
// The dead zone is already applied when the poll stores the value, so a small stick drift reads as
// exactly 0 here.
float GetAxis(int axis) { return mAxes[Code(axis)].current; }

void DispatchEvents() {
    // Handlers may add entries (a query of an unseen code) while we walk; std::map iterators survive
    // insertion, and a new entry is (0, 0), which sends nothing.
    for (auto& [key, state] : mKeys) {
        switch (EdgeOf(state)) {
            // Each case needs its own braces: C++ does not allow a jump to a later label past an
            // initialised variable.
            case Edge::Released: { KeyReleased e(static_cast<int>(key)); Broadcast(e); break; }
            case Edge::Held: { KeyHeld e(static_cast<int>(key)); Broadcast(e); break; }
            case Edge::Triggered: { KeyTriggered e(static_cast<int>(key)); Broadcast(e); break; }
            case Edge::None: break;
        }
    }
    for (auto& [button, state] : mMouseButtons) {
        const int b = static_cast<int>(button);
        const float x = static_cast<float>(mCursorX), y = static_cast<float>(mCursorY);
        switch (EdgeOf(state)) {
            case Edge::Released: { MouseButtonReleased e(b, x, y); Broadcast(e); break; }
            case Edge::Held: { MouseButtonHeld e(b, x, y); Broadcast(e); break; }
            case Edge::Triggered: { MouseButtonTriggered e(b, x, y); Broadcast(e); break; }
            case Edge::None: break;
        }
    }
    // Key and mouse events have gone out by now; only the pad table is skipped.
    if (!mControllerPresent) return;
    for (auto& [button, state] : mControllerButtons) {
        const int b = static_cast<int>(button);
        // Runs on each frame the button is down, so a held pad button hides the sprite again after
        // a mouse movement has shown it.
        if (state.current == 1) ShowCursorSprite(false);
        switch (EdgeOf(state)) {
            case Edge::Released: { ControllerButtonReleased e(b); Broadcast(e); break; }
            case Edge::Held: { ControllerButtonHeld e(b); Broadcast(e); break; }
            case Edge::Triggered: { ControllerButtonTriggered e(b); Broadcast(e); break; }
            case Edge::None: break;
        }
    }
}

void ApplyControllerState(const float* axes, int axisCount, const unsigned char* buttons, int buttonCount) {
    for (int i = 0; i < axisCount; ++i) {
        const float v = axes[i];
        AxisState& axis = mAxes[Code(i)];
        // Values within 0.1 of zero are stored as 0: 0.08 becomes 0, while -0.5 stays -0.5. A
        // locked controller takes the same branch for any value.
        if (std::fabs(v) > 0.1f && !mControllerLocked) {
            // Only the upper end is capped; a resting trigger's -1 passes the dead zone and is
            // stored as -1.
            axis.current = std::min(v, 1.0f);
            // Resting triggers sit at -1, and a stick pushed fully down/left reads exactly -1 on some
            // pads even when untouched; neither counts as controller activity.
            if (i != 4 && i != 5 && v != -1.0f) ShowCursorSprite(false);
        } else {
            axis.current = 0;
        }
    }
    // Locking while a button is down stores 0 over a previous 1, so the next dispatch sees a
    // release instead of a button stuck down.
    for (int i = 0; i < buttonCount; ++i)
        mControllerButtons[Code(i)].current = mControllerLocked ? 0 : (buttons[i] ? 1 : 0);
}

namespace {
// GLFW's gamepad layout differs from ours: it has a guide button at 8, and its y axes grow downwards.
void PollGamepad() {
    GLFWgamepadstate pad;
    if (glfwJoystickIsGamepad(0) && glfwGetGamepadState(0, &pad)) {
        // Negating both y axes makes up positive: a left stick pushed up, -1 in GLFW, is stored as
        // 1 on axis 1.
        const float axes[6] = {pad.axes[GLFW_GAMEPAD_AXIS_LEFT_X],        -pad.axes[GLFW_GAMEPAD_AXIS_LEFT_Y],
                               pad.axes[GLFW_GAMEPAD_AXIS_RIGHT_X],       -pad.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y],
                               pad.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER],  pad.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER]};
        // The index is our button number and the value is GLFW's. From index 8 on they differ by
        // one because the guide button is left out: our 8 reads GLFW's 9.
        const int order[14] = {GLFW_GAMEPAD_BUTTON_A,          GLFW_GAMEPAD_BUTTON_B,
                               GLFW_GAMEPAD_BUTTON_X,          GLFW_GAMEPAD_BUTTON_Y,
                               GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER,
                               GLFW_GAMEPAD_BUTTON_BACK,       GLFW_GAMEPAD_BUTTON_START,
                               GLFW_GAMEPAD_BUTTON_LEFT_THUMB, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB,
                               GLFW_GAMEPAD_BUTTON_DPAD_UP,    GLFW_GAMEPAD_BUTTON_DPAD_RIGHT,
                               GLFW_GAMEPAD_BUTTON_DPAD_DOWN,  GLFW_GAMEPAD_BUTTON_DPAD_LEFT};
        unsigned char buttons[14];
        for (int i = 0; i < 14; ++i) buttons[i] = pad.buttons[order[i]];
        ApplyControllerState(axes, 6, buttons, 14);
        return;
    }
    // No mapping known to GLFW: the raw arrays, as the device reports them.
    int axisCount = 0, buttonCount = 0;
    const float* axes = glfwGetJoystickAxes(0, &axisCount);
    const unsigned char* buttons = glfwGetJoystickButtons(0, &buttonCount);
    // A null array is passed with a count of 0, so it is never read and the table keeps its
    // rolled-over values.
    ApplyControllerState(axes, axes ? axisCount : 0, buttons, buttons ? buttonCount : 0);
}
}  // namespace

void Update() {
    // All tables must roll over before the poll. If the poll came first, a newly pressed pad
    // button would be copied to (1, 1) and its (1, 0) edge would be lost.
    for (auto& [code, s] : mKeys) s.previous = s.current;
    for (auto& [code, s] : mMouseButtons) s.previous = s.current;
    for (auto& [code, s] : mAxes) s.previous = s.current;
    for (auto& [code, s] : mControllerButtons) s.previous = s.current;
    if (mControllerPresent && glfwJoystickPresent(0) == GLFW_TRUE) PollGamepad();
}

}  // namespace Input
