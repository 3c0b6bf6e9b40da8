#pragma once
// Keyboard, mouse and first-controller state. The state changes at one place of the frame only: its
// end rolls it over (Update, which also polls the controller) and then the window's event poll runs
// the callbacks. Everything between sees one fixed state, apart from key presses that scripted
// components feed in through OnKey during their update.
//
// Codes are GLFW's: keys, mouse buttons, and GLFW's action values (0 released, 1 pressed, 2 repeated).
// The controller is read through GLFW's gamepad mapping and laid out as buttons 0 A, 1 B, 2 X, 3 Y,
// 4 LB, 5 RB, 6 Back, 7 Start, 8/9 stick clicks, 10-13 D-pad up/right/down/left; axes 0/1 left stick
// (1 positive upwards), 2/3 right stick, 4/5 triggers resting at -1.
#include <cstdint>
#include <map>

struct GLFWwindow;
struct Vec2;

namespace Input {

struct KeyState {
    int current = 0;
    int previous = 0;
};
struct PadButtonState {
    std::uint8_t current = 0;
    std::uint8_t previous = 0;
};
struct AxisState {
    float current = 0;
    float previous = 0;
};

// The tables; a look-up of an unseen code adds a zeroed entry, so events come in ascending code order.
extern std::map<unsigned, KeyState> mKeys;
extern std::map<unsigned, KeyState> mMouseButtons;
extern std::map<unsigned, PadButtonState> mControllerButtons;
extern std::map<unsigned, AxisState> mAxes;
extern double mCursorX, mCursorY;
extern bool mControllerPresent;
// While set, the controller poll stores 0 for every axis and button (scripted walks set it).
extern bool mControllerLocked;
// The name the level objects use for the same flag (not a copy).
inline bool& ControllerBlocked = mControllerLocked;

// The custom cursor sprite's visibility flag: keyboard and mouse activity show it, controller activity
// hides it. Set by the menus layer when a level's cursor objects exist; null otherwise.
void SetCursorVisibilityFlag(bool* flag);
bool* GetCursorVisibilityFlag();

// Window callbacks. The window argument is optional: scripted components call OnKey directly.
void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
void OnCursorPos(GLFWwindow* window, double x, double y);
void OnJoystick(int joystick, int event);
// Installs the four callbacks above on the window (start-up, and after a scripted walk).
void InstallCallbacks(GLFWwindow* window);
// Level exits and walk-ins cut the real keyboard and pad off while they feed keys through OnKey: the
// first removes the key callback of the window (when there is one) and the joystick callback, the
// second puts back exactly those two (OnKey and OnJoystick), leaving the mouse callbacks untouched.
// Restoring also releases the keys the window reports up (ReleaseKeysUpOn).
void DetachKeyAndJoystickCallbacks(GLFWwindow* window);
void RestoreKeyAndJoystickCallbacks(GLFWwindow* window);
// For handing input back after a cut-off. While a window has no callback GLFW drops the events but
// keeps its own key and button states, so a key let go meanwhile would stay held in the tables (the
// player walking on into the next level until the key is pressed again). Each key or mouse button
// the table holds down that the window reports up is released; one still down stays held. A null
// window changes nothing.
void ReleaseKeysUpOn(GLFWwindow* window);
void ReleaseMouseButtonsUpOn(GLFWwindow* window);

bool IsKeyHeld(int key);
bool IsKeyTriggered(int key);
bool IsMouseButtonHeld(int button, Vec2* position = nullptr);
bool IsMouseButtonReleased(int button);
bool IsControllerButtonHeld(int button);
bool IsControllerButtonTriggered(int button);
// mAxes[axis].current (adds the entry when unseen).
float GetAxis(int axis);

// Broadcasts the frame's input events; once per frame, before any component is updated.
void DispatchEvents();
// Rolls the state over, then polls joystick 0 when a controller is present.
void Update();
// The poll's second half, on values already in our layout (Update feeds it from GLFW; tests directly).
void ApplyControllerState(const float* axes, int axisCount, const unsigned char* buttons, int buttonCount);

}  // namespace Input
