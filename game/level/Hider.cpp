/*
 * One contact handler filters the touching object by name and clears the sprite's visible flag.
 */
#include "game/level/Hider.h"

#include "core/GameObject.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Hider);

void Hider::Initialize() { SubscribeHandler(pOwner, this, &Hider::OnCollisionStarted); }

void Hider::OnCollisionStarted(CollisionStarted* event) {
    const GameObject* other = event->pOther;
    // A contact without another object passes this test and hides the sprite too.
    if (other && (other->mName == "Player" || other->mName == "CamAnimator")) return;
    if (Sprite* sprite = pOwner->GetComponent<Sprite>()) sprite->mIsVisible = false;
}
