#pragma once
// The few window-library calls the gadgets make, in one place so tests can stand in for the parts
// that read or change the real window: the scripted walk cuts the keyboard and mouse callbacks off
// and puts them back, the movement tester polls keys directly, and the size tester resizes the window.
struct GLFWwindow;
struct IVec2;

namespace WindowHooks {

// Removes the key, mouse-button and cursor-position callbacks of the window (the joystick callback
// stays: plugging a pad in is still noticed).
void DetachInputCallbacks(GLFWwindow* window);
// Puts back each of the three callbacks DetachInputCallbacks removed, one by one (the joystick
// callback was never touched, so it is not reinstalled), then releases the keys and mouse buttons
// let go while they were off (Input::ReleaseKeysUpOn).
void RestoreInputCallbacks(GLFWwindow* window);

// Whether the key is down on the game window right now (glfwGetKey reports pressed).
using KeyPoll = bool (*)(int key);
bool IsKeyDown(int key);
// Replaces the poll (null restores the window's own).
void SetKeyPoll(KeyPoll poll);

// Resizes the game window's client area.
using WindowResizer = void (*)(IVec2 size);
void SetWindowSize(IVec2 size);
// Replaces the resizer (null restores the graphics manager's).
void SetWindowResizer(WindowResizer resizer);

}  // namespace WindowHooks
