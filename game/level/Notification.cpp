/*
 * Shows a message once on touch, and moves a message in and out on a timer. The trigger builds the
 * archetype first, then the camera that carries it, and disarms itself last. The mover is a small
 * state machine: mIdle tells sliding from holding, mReturning tells the first slide from the
 * second, and one mTimer measures each phase in turn.
 */
#include "game/level/Notification.h"

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/level/Archetypes.h"
#include "graphics/Camera.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(TriggerNotification);
TOVI_REGISTER_COMPONENT(Notification);

// ---- TriggerNotification ----------------------------------------------------------------------------

void TriggerNotification::Initialize() {
    ResourceManager* resources = ResourceManager::GetInstance();
    mArchKey = resources->GetResource("Default.arc");
    mArchCon = resources->GetResource("Default.arc");
    SubscribeHandler(pOwner, this, &TriggerNotification::OnCollisionStarted);
}

void TriggerNotification::OnCollisionStarted(CollisionStarted* event) {
    // mArmed is cleared only after a message is shown, so when the archetype cannot be made the
    // next touch tries again.
    if (!mArmed || !event->pOther || event->pOther->mName != "Player") return;
    Resource* archetype = Input::mControllerPresent && mTuto ? mArchCon : mArchKey;
    // Checked before the camera is made, so a broken archetype leaves nothing behind.
    GameObject* shown = InstantiatePlaced(archetype, "TriggerNotification on \"" + pOwner->mName + "\"");
    if (!shown) return;

    GameObject* overlay = ObjectManager::GetInstance()->CreateObject();
    overlay->mLayer = 9;  // before the Camera: cameras are sorted by layer when they are added
    GameObject::AddComponent<Transform>(overlay)->mPosition = {100.0f, -100.0f};
    GameObject::AddComponent<Camera>(overlay);

    // With mPosOut (3, 2) the message appears at (103, -98) in the world.
    shown->GetComponent<Transform>()->mPosition = mPosOut;
    GameObject::AddChild(overlay, shown);
    mArmed = false;
}

// ---- Notification -----------------------------------------------------------------------------------

void Notification::Initialize() { JoinUpdateList(); }

void Notification::Shutdown() { LeaveUpdateList(); }

void Notification::Start() { pTransform = pOwner->GetComponent<Transform>(); }

void Notification::Update() {
    // Looks again on each update while the pointer is null, so a Transform added after Start is
    // still picked up.
    if (!pTransform) pTransform = pOwner->GetComponent<Transform>();
    if (!pTransform) {
        ReportOnce("Notification on object \"" + pOwner->mName +
                   "\" has no Transform to move; it does nothing");
        return;
    }
    mTimer += SessionManager::GetInstance()->mDeltaTime;
    if (!mIdle) {
        pTransform->mPosition.x += mVelocity;
        if (mTimer >= mTime) {
            // Zeroing drops the overshoot, so at a steady frame time both slides take equally many
            // updates and the object ends where it began: 61 updates at 0.1 move it 6.1 units out
            // and 6.1 back.
            mTimer = 0.0f;
            mIdle = true;
            if (mReturning)
                GameObject::Destroy(pOwner);
            else
                mVelocity = -mVelocity;
            mReturning = true;
        }
    } else if (mTimer >= mIdleTime) {
        mTimer = 0.0f;
        mIdle = false;
    }
}
