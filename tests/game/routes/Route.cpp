/*
 * Turns a table of timed steps into key, button and cursor events on a GLFW window. Play applies
 * each step once through Hold, runs the frame callback for the step's length, and lets go of keys
 * and button whether the route runs out or is stopped. Driver remembers the last state it set, so
 * only differences go out and a key shared by neighbouring steps stays down without a break.
 */
#include "Route.h"

#include <glad/gl.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>

#include <algorithm>

namespace route {

namespace {
// GLFW 3.3 has no getters for callbacks: setting one returns the one it replaces.
GLFWkeyfun KeyCallback(GLFWwindow* window) {
    GLFWkeyfun current = glfwSetKeyCallback(window, nullptr);
    glfwSetKeyCallback(window, current);
    return current;
}
GLFWmousebuttonfun ButtonCallback(GLFWwindow* window) {
    GLFWmousebuttonfun current = glfwSetMouseButtonCallback(window, nullptr);
    glfwSetMouseButtonCallback(window, current);
    return current;
}
GLFWcursorposfun CursorCallback(GLFWwindow* window) {
    GLFWcursorposfun current = glfwSetCursorPosCallback(window, nullptr);
    glfwSetCursorPosCallback(window, current);
    return current;
}
}  // namespace

void Driver::Key(int key, bool down) {
    auto it = std::find(mHeld.begin(), mHeld.end(), key);
    if (down == (it != mHeld.end())) return;
    if (down)
        mHeld.push_back(key);
    else
        mHeld.erase(it);
    // mHeld already has the change here, so a press made while no callback is installed is lost:
    // holding the key on sends nothing until it is released and pressed again.
    if (GLFWkeyfun callback = KeyCallback(mWindow))
        callback(mWindow, key, glfwGetKeyScancode(key), down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

void Driver::MoveCursor(double x, double y) {
    if (x == mCursorX && y == mCursorY) return;
    mCursorX = x;
    mCursorY = y;
    if (GLFWcursorposfun callback = CursorCallback(mWindow)) callback(mWindow, x, y);
}

void Driver::Button(bool down) {
    if (down == mButton) return;
    mButton = down;
    if (GLFWmousebuttonfun callback = ButtonCallback(mWindow))
        callback(mWindow, GLFW_MOUSE_BUTTON_LEFT, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

void Driver::Hold(const Step& step) {
    // A copy, because Key erases from mHeld during the loop.
    const std::vector<int> held = mHeld;
    for (int key : held)
        if (std::find(step.keys.begin(), step.keys.end(), key) == step.keys.end()) Key(key, false);
    for (int key : step.keys) Key(key, true);
    // The cursor goes before the button, so a press starts with the step's aim in place.
    MoveCursor(step.cursorX, step.cursorY);
    Button(step.leftButton);
}

void Driver::ReleaseAll() {
    const std::vector<int> held = mHeld;
    for (int key : held) Key(key, false);
    Button(false);
}

int Play(const Route& route, Driver& driver, const std::function<bool()>& frame) {
    int played = 0;
    for (const Step& step : route) {
        driver.Hold(step);
        for (int i = 0; i < step.frames; ++i) {
            // Counted before the call, so the ending frame is included: with steps of 60 and 130
            // frames, stopping on the second step's first frame returns 61.
            ++played;
            if (!frame()) {
                driver.ReleaseAll();
                return played;
            }
        }
    }
    driver.ReleaseAll();
    return played;
}

}  // namespace route
