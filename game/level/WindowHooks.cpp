#include "game/level/WindowHooks.h"

#include <GLFW/glfw3.h>

#include "core/Input.h"
#include "core/Math.h"
#include "core/Window.h"
#include "graphics/GraphicsManager.h"

namespace WindowHooks {

namespace {
WindowHooks::KeyPoll pKeyPoll = nullptr;
WindowHooks::WindowResizer pResizer = nullptr;
}  // namespace

void DetachInputCallbacks(GLFWwindow* window) {
    if (!window) return;
    glfwSetKeyCallback(window, nullptr);
    glfwSetMouseButtonCallback(window, nullptr);
    glfwSetCursorPosCallback(window, nullptr);
}

void RestoreInputCallbacks(GLFWwindow* window) {
    if (!window) return;
    glfwSetKeyCallback(window, &Input::OnKey);
    glfwSetMouseButtonCallback(window, &Input::OnMouseButton);
    glfwSetCursorPosCallback(window, &Input::OnCursorPos);
    // The callbacks go back first, then the releases: a key let go while they were off sent no
    // event, so Input would go on holding it down.
    Input::ReleaseKeysUpOn(window);
    Input::ReleaseMouseButtonsUpOn(window);
}

bool IsKeyDown(int key) {
    if (pKeyPoll) return pKeyPoll(key);
    GLFWwindow* window = Window::GetInstance()->mHandle;
    return window && glfwGetKey(window, key) == GLFW_PRESS;
}

void SetKeyPoll(KeyPoll poll) { pKeyPoll = poll; }

void SetWindowSize(IVec2 size) {
    if (pResizer)
        pResizer(size);
    else
        GraphicsManager::GetInstance()->SetWindowSize(size);
}

void SetWindowResizer(WindowResizer resizer) { pResizer = resizer; }

}  // namespace WindowHooks
