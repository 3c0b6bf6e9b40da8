/*
 * Turns contact with the player into a gradual change of the sprite's alpha. The contact handlers
 * only set or clear mPlayerInside; Update reads that flag, moves mLerpTimer up or down and derives
 * the alpha from the timer alone.
 */
#include "game/level/CollisionEffect.h"

#include "core/GameObject.h"
#include "core/SessionManager.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(CollisionEffect);

namespace {
bool IsPlayerBody(const CollisionEvent& event) {
    return event.pOther && event.pOther->mTag == 0 && event.mOtherShapeIndex == 0;
}
}  // namespace

void CollisionEffect::Initialize() { JoinUpdateList(); }

void CollisionEffect::Shutdown() { LeaveUpdateList(); }

void CollisionEffect::Start() {
    SubscribeHandler(pOwner, this, &CollisionEffect::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &CollisionEffect::OnCollisionPersisted);
    SubscribeHandler(pOwner, this, &CollisionEffect::OnCollisionEnded);
    pSprite = pOwner->GetComponent<Sprite>();
}

void CollisionEffect::Update() {
    if (!mActiveTransparence) return;
    const float step = SessionManager::GetInstance()->mDeltaTime;
    const float lerpTime = mTransparent.mLerpTime;
    if (mPlayerInside) {
        // With mLerpTime 0 and the timer at its initial 0, both this test and the one for the way
        // back return early, so the division below is not reached.
        if (mLerpTimer >= lerpTime) {
            mLerpTimer = lerpTime;
            return;
        }
        mLerpTimer += step;
    } else {
        if (mLerpTimer <= 0) {
            mLerpTimer = 0;
            return;
        }
        mLerpTimer -= step;
    }
    if (pSprite) {
        const float maxOpacity = mTransparent.mMaxOpacity;
        // With mLerpTime 2 and mMaxOpacity 0.4, timer 0 gives 1, timer 1 gives 0.5 * 0.6 + 0.4 =
        // 0.7, and timer 2 gives 0.4.
        pSprite->mColor.a = (lerpTime - mLerpTimer) / lerpTime * (1 - maxOpacity) + maxOpacity;
    }
}

void CollisionEffect::OnCollisionStarted(CollisionStarted* /*event*/) {}

void CollisionEffect::OnCollisionPersisted(CollisionPersisted* event) {
    if (IsPlayerBody(*event)) mPlayerInside = true;
}

void CollisionEffect::OnCollisionEnded(CollisionEnded* event) {
    if (IsPlayerBody(*event)) mPlayerInside = false;
}
