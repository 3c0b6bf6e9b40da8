#pragma once
// Makes its object follow the mouse in the world of a camera that draws the object's layer. The
// pointer sprite object every level gets ("___CustomCursor___") carries one, and so do the menus' own
// cursor objects, whose colliders touch the menu entries to select them. The mouse maps through a
// virtual screen of 1920 x 1080 whatever the window's size.
#include "core/Component.h"

class Camera;
class Transform;

class Cursor : public Component {
public:
    static RTTI sRTTI;
    explicit Cursor(GameObject* owner) : Component(owner) {}

    // No persisted members.
    void ToJson(Json::Value& /*out*/) override {}
    void FromJson(const Json::Value& /*in*/) override {}
    // Joins the update list.
    void Initialize() override;
    // Takes the Transform (added if missing); without a camera, the last listed camera of its layer
    // that does not belong to "___CursorCam___".
    void Start() override;
    // Places the object at the mouse through the camera; without one, takes the last listed camera of
    // its layer (any) for the next frame.
    void Update() override;
    // Leaves the update list.
    void Shutdown() override;

    // The world point of a mouse position (window pixels, y down) through a camera object's Transform,
    // for a framebuffer of fw x fh pixels (both above 0).
    static Vec2 MapMouse(double mouseX, double mouseY, int fw, int fh, const Transform& camera);

    Transform* pTransform = nullptr;
    Camera* pCamera = nullptr;

private:
    // The camera last seen in pCamera and its object, for the liveness check.
    Camera* pCheckedCamera = nullptr;
    GameObject* pCameraOwner = nullptr;

    // The last listed camera of the object's layer, skipping the cursor camera when asked to.
    Camera* FindCamera(bool skipCursorCamera) const;
};
