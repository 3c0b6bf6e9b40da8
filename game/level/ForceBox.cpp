/*
 * Keeps a pause-and-blow cycle and turns contact into force. Start shifts the clock and sets up
 * the sound, Update flips mBlowing, and OnCollisionPersisted reads that flag when the box
 * alternates. A steady box never touches mBlowing, so its branch of the contact test does not
 * consult it.
 */
#include "game/level/ForceBox.h"

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(ForceBox);

void ForceBox::Initialize() { JoinUpdateList(); }

void ForceBox::Shutdown() { LeaveUpdateList(); }

void ForceBox::Start() {
    SubscribeHandler(pOwner, this, &ForceBox::OnCollisionPersisted);
    if (Animator* animator = pOwner->GetComponent<Animator>()) {
        if (animator->mFrames.empty()) {
            ReportOnce("force box \"" + pOwner->mName +
                       "\" has an Animator without frames; its animation is not timed");
        } else {
            // Only frame 0 is retimed, so the later frames have to add up to mDuration for the
            // picture to keep step with the blowing.
            animator->mFrames[0].mTime = mAltHowMuch;
            animator->mFrameTimer -= mDelay;
        }
    }
    // A negative start lengthens only the first pause: with mDelay 2, mAltHowMuch 5 and mDuration
    // 1 the box first blows after about 7 s, then every 6 s.
    mTimer -= mDelay;
    pEmitter = GameObject::AddComponent<AudioEmitter>(pOwner);
    if (!mAlternating && pEmitter) {
        pEmitter->mPause = false;
        pEmitter->mLoop = true;
        pEmitter->pSound = ResourceManager::GetInstance()->GetResource("Wind.mp3");
        pEmitter->mType = EmitterGroup::SFX;
        pEmitter->Play();
    }
}

void ForceBox::Update() {
    if (!mAlternating) return;
    mTimer += 1.0f / 60.0f;
    if (!mBlowing && mTimer >= mAltHowMuch) {
        mBlowing = true;
        mTimer -= mAltHowMuch;
        if (mSound && pEmitter) {
            pEmitter->mPause = false;
            pEmitter->mLoop = false;
            pEmitter->pSound = ResourceManager::GetInstance()->GetResource("Geyser.wav");
            pEmitter->mType = EmitterGroup::SFX;
            pEmitter->Play();
        }
    }
    if (mBlowing && mTimer >= mDuration) {
        mBlowing = false;
        mTimer -= mDuration;
        if (mSound && pEmitter && pEmitter->pChannel) pEmitter->pChannel.setPaused(true);
    }
}

void ForceBox::OnCollisionPersisted(CollisionPersisted* event) {
    GameObject* other = event->pOther;
    if (!other || other->mTag != 0) return;
    PlayerMovement* player = other->GetComponent<PlayerMovement>();
    RigidBody* body = other->GetComponent<RigidBody>();
    if (!player || !body) {
        ReportOnce("force box \"" + pOwner->mName + "\" touches \"" + other->mName +
                   "\" (tag 0) without a player controller and a body; it is not pushed");
        return;
    }
    // Both kinds of box require mInWater, so a player outside the bubble passes through unpushed.
    const bool blows = mAlternating ? mBlowing && player->mWater.mInWater
                                    : player->mWater.mInWater && !player->mOther.mIsDead;
    if (blows) body->mForce += mForce;
}
