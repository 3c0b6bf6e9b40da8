/*
 * Turns a lasting contact with a dashing player into a request to the TimedDestructor on the same
 * object.
 */
#include "game/level/BreakableWall.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "game/level/TimedDestructor.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(BreakableWall);

void BreakableWall::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &BreakableWall::OnCollisionPersisted);
}

void BreakableWall::Shutdown() { LeaveUpdateList(); }

void BreakableWall::OnCollisionPersisted(CollisionPersisted* event) {
    GameObject* other = event->pOther;
    // The tag rejects other objects before the component lookup; a player who is not dashing is
    // then ignored silently, being a normal case.
    if (!other || other->mTag != 0) return;
    PlayerMovement* player = other->GetComponent<PlayerMovement>();
    if (!player || !player->mFire.mIsDashing) return;
    TimedDestructor* destructor = pOwner->GetComponent<TimedDestructor>();
    if (!destructor) {
        ReportOnce("breakable wall \"" + pOwner->mName + "\" has no TimedDestructor; a dash cannot break it");
        return;
    }
    destructor->mDestroying = true;
    // A contact can persist over many steps and reach this point each time, so the flag limits the
    // sound to one play.
    if (!mSoundPlayed) {
        AudioManager::GetInstance()->PlaySound("sfx_wood_broken.wav", 1.0f);
        mSoundPlayed = true;
    }
}
