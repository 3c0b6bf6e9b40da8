/*
 * Each frame the wasp either chases the player or hovers. It chases only when the player is in
 * range and a ray toward it meets an object of tag 0 first; a missing player, a blocked view or
 * too great a distance makes it hover. Both modes move it from where it is, so hovering resumes
 * wherever a chase ended.
 */
#include "game/enemies/Wasp.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(Wasp);

void Wasp::Initialize() { JoinUpdateList(); }

void Wasp::Start() {
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = pPlayer ? pPlayer->AddComponent<Transform>() : nullptr;
    pTransform = pOwner->AddComponent<Transform>();
    pSprite = pOwner->AddComponent<Sprite>();
    pAnimator = pOwner->AddComponent<Animator>();
    pEmitter = pOwner->AddComponent<AudioEmitter>();
    enemy::PlaySound(pEmitter, "sfx_wasp_fly.wav", true);
    // Kept as the base rate, so the chase's factor of 1.3 is applied afresh and does not build up
    // frame by frame.
    mAnimationSpeed = pAnimator->mVelocity;
}

void Wasp::Update() {
    if (!enemy::Alive(pPlayer)) {
        pPlayer = enemy::FindPlayer();
        pPlayerTransform = enemy::TransformOf(pPlayer);
    }
    if (!pPlayerTransform) {
        Hover();
        return;
    }
    const Vec2 d = pPlayerTransform->mPosition - pTransform->mPosition;
    const float distance = enemy::Length(d);
    // On the player the direction has no length: no ray, so no chase.
    if (!(distance < mAttackRange) || distance == 0.0f) {
        Hover();
        return;
    }
    const Vec2 dir = d / distance;
    const RayCastResult hit = enemy::Ray(pTransform->mPosition, dir, 1, pOwner, true);
    if (!hit.mHit || !hit.pObject || hit.pObject->mTag != 0) {
        Hover();
        return;
    }
    mDirection = dir.x > 0 ? 1.0f : -1.0f;
    pAnimator->mVelocity = mAnimationSpeed * 1.3f;
    // This is a step per frame: with d = {-3, 4} and mAttackVelocity 0.05 the wasp moves by
    // {-0.03, 0.04} and its sprite is flipped.
    pTransform->mPosition += dir * mAttackVelocity;
    pSprite->mFlipX = mDirection != 1.0f;
}

void Wasp::Hover() {
    pAnimator->mVelocity = mAnimationSpeed;
    // Hover time advances by a fixed step per call and stands still during a chase, so the swing
    // picks up at the same phase.
    mElapsed += 1.0f / 60.0f;
    pSprite->mFlipX = std::cos(mElapsed * mVelocity.x) * mVariation.x < 0;
    // Adds the slope of a sine, so the steps sum to a swing of about mVariation.x: with
    // mVelocity.x 2 and mVariation.x 3 the largest step is 0.1.
    if (mVariation.x != 0)
        pTransform->mPosition.x +=
            std::cos(mVelocity.x * mElapsed) * (1.0f / 60.0f) * mVariation.x * mVelocity.x;
    if (mVariation.y != 0)
        pTransform->mPosition.y +=
            std::cos(mVelocity.y * mElapsed) * (1.0f / 60.0f) * mVariation.y * mVelocity.y;
}
