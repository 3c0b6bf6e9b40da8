/*
 * Records checkpoints the player touches and turns contact with a death zone into a death or a
 * bounce. A CheckPoint writes the shared CheckpointPosition and CheckpointFlag, then broadcasts an
 * event through which the checkpoints update their particles. A DeathZone keeps no record of
 * contacts: it either hands a dashing player to BounceDash or sends PlayerDeath to the object that
 * touched it.
 */
#include "game/level/CheckPoint.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ReportOnce.h"
#include "physics/Collider.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(CheckPoint);
TOVI_REQUIRE_COMPONENTS(CheckPoint, "Transform, ParticleSystem");
TOVI_REGISTER_COMPONENT(DeathZone);
TOVI_REQUIRE_COMPONENTS(DeathZone, "Collider");

// ---- CheckPoint -------------------------------------------------------------------------------------

void CheckPoint::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &CheckPoint::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &CheckPoint::OnCheckPointEvent);
}

void CheckPoint::Start() { pParticleSystem = pOwner->GetComponent<ParticleSystem>(); }

void CheckPoint::Shutdown() { LeaveUpdateList(); }

void CheckPoint::OnCollisionStarted(CollisionStarted* event) {
    // Only the first shape of a tag-0 object counts, so a player with several shapes does not set
    // off the checkpoint once for each.
    if (!event->pOther || event->pOther->mTag != 0 || event->mOtherShapeIndex != 0) return;
    const Transform* transform = pOwner->GetComponent<Transform>();
    if (!transform) {
        ReportOnce("CheckPoint on object \"" + pOwner->mName +
                   "\" has no Transform; no checkpoint is recorded");
        return;
    }
    const Vec2 position = transform->mPosition;
    // Compared before the position is overwritten below. Touching the recorded checkpoint again is
    // silent, but it still broadcasts and saves.
    if (CheckpointPosition.x != position.x || CheckpointPosition.y != position.y)
        AudioManager::GetInstance()->PlaySound("checkpoint.wav", 1.0f);
    CheckpointPosition = position;
    CheckpointFlag = true;
    CheckPointEvent reached(this);
    EventManager::GetInstance()->Broadcast(&reached);
    // Saving comes last, when the position and the flag already hold their new values.
    SaveGame();
}

void CheckPoint::OnCheckPointEvent(CheckPointEvent* event) {
    if (!pParticleSystem) return;
    // The sender receives its own broadcast too, so its emitters switch on while those of other
    // checkpoints switch off.
    for (ParticleEmitter& emitter : pParticleSystem->mParticleEmit)
        emitter.mActive = event->pCheckPoint == this;
}

// ---- DeathZone --------------------------------------------------------------------------------------

void DeathZone::Initialize() { SubscribeHandler(pOwner, this, &DeathZone::OnCollisionStarted); }

void DeathZone::OnCollisionStarted(CollisionStarted* event) {
    GameObject* other = event->pOther;
    if (!other || (other->mTag != 0 && event->mOtherShapeIndex != 0)) return;
    PlayerMovement* player = other->GetComponent<PlayerMovement>();
    if (!player) return;
    // This branch returns on both of its paths, so a dash into a bounceable zone never reaches the
    // PlayerDeath below. In a zone that is not bounceable, dashing gives no protection.
    if (mIsBounceable && player->mFire.mIsDashing) {
        const Collider* collider = pOwner->GetComponent<Collider>();
        const int index = event->mOwnShapeIndex;
        // The index comes from the contact; a shape dropped in this step's handlers leaves it stale.
        if (!collider || index < 0 || index >= static_cast<int>(collider->mColliders.size())) {
            ReportOnce("DeathZone on object \"" + pOwner->mName + "\" has no shape " + std::to_string(index) +
                       " for the dash to bounce off");
            return;
        }
        const Transform* transform = pOwner->GetComponent<Transform>();
        player->BounceDash(event->mContactPoint, Transform::GetWorldPosition(transform),
                           transform ? transform->GetWorldScale() : Vec2{0, 0},
                           transform ? transform->GetWorldRotation() : 0.0f,
                           collider->mColliders[index]->mShape);
        return;
    }
    PlayerDeath death;
    // Sent to the touching object alone, not broadcast as the checkpoint event is.
    EventManager::GetInstance()->SendTo(other, &death);
}
