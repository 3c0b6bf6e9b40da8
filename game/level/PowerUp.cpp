/*
 * Counts time in Update and subscribes to contacts only once the delay has passed, so the
 * subscription itself is the gate and the handler needs no timer check. The handler filters for
 * the player's body, hands over the power and removes the object.
 */
#include "game/level/PowerUp.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "game/player/PlayerMovement.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(PowerUp);
TOVI_REQUIRE_COMPONENTS(PowerUp, "Collider");

void PowerUp::Initialize() { JoinUpdateList(); }

void PowerUp::Shutdown() { LeaveUpdateList(); }

void PowerUp::Update() {
    mTimer += 1.0f / 60.0f;
    // mArmed keeps the subscription to a single one; with a delay of 0 the first update already
    // arms it.
    if (mTimer > mTimeToTake && !mArmed) {
        mArmed = true;
        SubscribeHandler(pOwner, this, &PowerUp::OnCollisionStarted);
    }
}

void PowerUp::OnCollisionStarted(CollisionStarted* event) {
    if (!event->pOtherShape || event->pOtherShape->mGroup != 0 || event->mOtherShapeIndex != 0) return;
    AudioManager::GetInstance()->PlaySound("Tovi_power.wav", 1.0f);
    if (PlayerMovement* player = GameObject::GetComponent<PlayerMovement>(event->pOther))
        player->TakePower(mPower);
    if (mPower == 0)
        if (GameObject* blocker = ObjectManager::GetInstance()->FindObjectByName("NoExit"))
            GameObject::Destroy(blocker);
    GameObject::Destroy(pOwner);
}
