/*
 * Scrolls a layer by differences. Start stores the world position of the chosen camera, and Update
 * turns the camera's travel since the stored position into a shift of the layer, then stores the
 * new position for the next frame. The shift is added to the layer's own position, so other
 * movement of the layer is kept.
 */
#include "game/level/Parallax.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/level/CameraMovement.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"

TOVI_REGISTER_COMPONENT(Parallax);
TOVI_REQUIRE_COMPONENTS(Parallax, "Transform, Sprite");

void Parallax::Initialize() { JoinUpdateList(); }

void Parallax::Shutdown() { LeaveUpdateList(); }

void Parallax::Start() {
    pTransform = pOwner->GetComponent<Transform>();
    for (Camera* camera : GraphicsManager::GetInstance()->mCameras) {
        if (!camera->pOwner->GetComponent<CameraMovement>()) continue;
        pCameraObject = camera->pOwner;
        pCameraTransform = pCameraObject->GetComponent<Transform>();
        mLastCameraPosition = Transform::GetWorldPosition(pCameraTransform);
        return;
    }
}

void Parallax::Update() {
    if (!pTransform || !pCameraTransform) return;
    // The camera's object may have been destroyed since Start: the layer then stays where it is.
    if (!ObjectManager::GetInstance()->IsAlive(pCameraObject)) {
        pCameraTransform = nullptr;
        pCameraObject = nullptr;
        return;
    }
    // Fetched again each frame because the Transform can go while its object lives; a null here
    // also stops later updates at the first check.
    pCameraTransform = pCameraObject->GetComponent<Transform>();
    if (!pCameraTransform) return;
    const Vec2 camera = Transform::GetWorldPosition(pCameraTransform);
    // Old minus new points against the camera: moving from x 10 to 12 gives -2, and intensity 0.5
    // then shifts the layer by -1.
    const Vec2 step = mLastCameraPosition - camera;
    pTransform->mPosition.x += mParallaxIntensity * step.x;
    pTransform->mPosition.y += 0.25f * mParallaxIntensity * step.y;
    mLastCameraPosition = camera;
}
