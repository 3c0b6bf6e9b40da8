/*
 * Lists the camera with the graphics manager between Initialize and Shutdown, and converts window
 * pixels to world points, the live window's size being passed on to the overload that does the
 * arithmetic.
 */
#include "graphics/Camera.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"

TOVI_REGISTER_COMPONENT(Camera);
TOVI_REQUIRE_COMPONENTS(Camera, "Transform");

void Camera::Initialize() {
    // Overwrites any order, box size or tint given earlier, so custom values must be set after
    // this call.
    mOrder = 0;
    mViewport.mSize = {1920.0f, 1080.0f};
    mTint = Color(1.0f, 1.0f, 1.0f, 1.0f);
    GraphicsManager::GetInstance()->AddCamera(this);
}

void Camera::Shutdown() { GraphicsManager::GetInstance()->RemoveCamera(this); }

Vec2 Camera::ScreenToWorld(IVec2 pixel) {
    IVec2 size;
    if (GLFWwindow* window = Window::GetInstance()->mHandle) glfwGetWindowSize(window, &size.x, &size.y);
    return ScreenToWorld(pixel, size);
}

Vec2 Camera::ScreenToWorld(IVec2 pixel, IVec2 windowSize) const {
    const Transform* eye = pOwner->GetComponent<Transform>();
    if (!eye) {
        ReportOnce("camera of object \"" + pOwner->mName + "\" has no Transform; it maps every pixel to (0, 0)");
        return {0.0f, 0.0f};
    }
    // A minimised window has no client area; every pixel of it is the picture's centre rather than
    // an infinity or NaN that would poison whatever is placed there.
    const float w = static_cast<float>(windowSize.x);
    const float h = static_cast<float>(windowSize.y);
    // In a 960 x 540 window, pixel (480, 0) gives x = 960 - 960 = 0 and y = 540 - 0 = 540, the top
    // centre; y is subtracted because pixel rows grow downwards.
    const float x = windowSize.x > 0 ? static_cast<float>(pixel.x) * 1920.0f / w - 960.0f : 0.0f;
    const float y = windowSize.y > 0 ? 540.0f - static_cast<float>(pixel.y) * 1080.0f / h : 0.0f;
    // Size 8 gives 64 / 128 = 0.5 world units per virtual pixel, so y = 540 lands 270 above the
    // camera.
    return {x * (eye->mSize.x * eye->mSize.x / 128.0f) + eye->mPosition.x,
            y * (eye->mSize.y * eye->mSize.y / 128.0f) + eye->mPosition.y};
}
