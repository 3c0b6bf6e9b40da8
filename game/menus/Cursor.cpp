#include "game/menus/Cursor.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"

TOVI_REGISTER_COMPONENT(Cursor);

void Cursor::Initialize() { JoinUpdateList(); }

void Cursor::Shutdown() { LeaveUpdateList(); }

Camera* Cursor::FindCamera(bool skipCursorCamera) const {
    Camera* found = nullptr;
    for (Camera* camera : GraphicsManager::GetInstance()->mCameras) {
        if (camera->pOwner->mLayer != pOwner->mLayer) continue;
        if (skipCursorCamera && camera->pOwner->mName == "___CursorCam___") continue;
        found = camera;
    }
    return found;
}

void Cursor::Start() {
    pTransform = GameObject::AddComponent<Transform>(pOwner);
    if (!pCamera) pCamera = FindCamera(true);
}

Vec2 Cursor::MapMouse(double mouseX, double mouseY, int fw, int fh, const Transform& camera) {
    const float mx = static_cast<float>(static_cast<int>(mouseX));
    const float my = static_cast<float>(static_cast<int>(mouseY));
    const Vec2 s = camera.mSize;
    const Vec2 c = camera.mPosition;
    const float x = (mx * 1920.0f / static_cast<float>(fw) - 960.0f) * (s.x * s.x * 0.0078125f) + c.x;
    const float y = (-my * 1080.0f / static_cast<float>(fh) + 540.0f) * (s.y * s.y * 0.0078125f) + c.y;
    return {x, y};
}

void Cursor::Update() {
    // The camera's object may have died since (a menu closed): it is checked to be alive in the object
    // manager before every use. The check compares the owner recorded when the camera was handed over,
    // so a camera that has been deleted is never read.
    if (pCamera != pCheckedCamera) {
        pCheckedCamera = pCamera;
        pCameraOwner = pCamera ? pCamera->pOwner : nullptr;
    }
    if (pCamera && !ObjectManager::GetInstance()->IsAlive(pCameraOwner)) pCamera = pCheckedCamera = nullptr;
    if (!pCamera) {
        pCamera = FindCamera(false);
        return;
    }
    if (!pTransform) pTransform = GameObject::AddComponent<Transform>(pOwner);
    const Transform* eye = pCamera->pOwner->GetComponent<Transform>();
    if (!eye) return;

    int fw = 0;
    int fh = 0;
    if (GLFWwindow* window = Window::GetInstance()->mHandle) glfwGetFramebufferSize(window, &fw, &fh);
    // A minimised window has no framebuffer to map from; the cursor stays where it is.
    if (fw <= 0 || fh <= 0) return;

    Vec2 position = MapMouse(Input::mCursorX, Input::mCursorY, fw, fh, *eye);
    for (const GameObject* ancestor = pOwner->pParent; ancestor; ancestor = ancestor->pParent)
        if (const Transform* t = ancestor->GetComponent<Transform>()) position = position - t->mPosition;
    pTransform->mPosition = position;
}
