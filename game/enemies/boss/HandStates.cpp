/*
 * Plays a boss hand's sprite sheets as states of its animator and tells the fight when a one-shot
 * sheet has run out. The closing, punch and push states clear mFinished on entering and refresh it
 * on each update through TrackLastFrame, so the fight only has to poll it. Idle and punch also set
 * the hand's rotation, while the push swaps the sprite's mirroring on entry and puts it back on
 * exit.
 */
#include "game/enemies/boss/HandStates.h"

#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/Transform.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Hand.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_STATE(HandIdle);
TOVI_REGISTER_STATE(HandClosing);
TOVI_REGISTER_STATE(HandFirePunch);
TOVI_REGISTER_STATE(HandPushing);

namespace {

const MemberNames& SheetNames() {
    static const MemberNames sNames("mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    return sNames;
}

}  // namespace

void HandAnimationState::ToJson(Json::Value& out) {
    WriteMembers(out, SheetNames(), mAnimation, mAnimationTimes, mIsLooping, mIsTransitory);
}

void HandAnimationState::FromJson(const Json::Value& in) {
    ReadMembers(in, SheetNames(), mAnimation, mAnimationTimes, mIsLooping, mIsTransitory);
}

// The flag is recomputed on each update, so a caller that clears it sees it set again while the
// sheet still stands on its last frame.
void HandAnimationState::TrackLastFrame() {
    if (!pAnimator) Report("the hand has no Animator; its animation never finishes");
    mFinished = IsOnLastFrame(pAnimator);
}

// ---- HandIdle ----

void HandIdle::OnEnter() {
    if (const HandAnimator* animator = GameObject::GetComponent<HandAnimator>(pOwner))
        mHomeRotation = animator->mHomeRotation;
}

void HandIdle::OnUpdate() {
    // A blend per frame, so its speed follows the frame rate: from 55 with a home of 0, the
    // rotation goes to 49.5, then 44.55.
    if (pTransform) pTransform->mRotation = pTransform->mRotation * 0.9f + mHomeRotation * 0.1f;
}

// ---- HandClosing ----

void HandClosing::OnEnter() { mFinished = false; }
void HandClosing::OnUpdate() { TrackLastFrame(); }

// ---- HandFirePunch ----

void HandFirePunch::ToJson(Json::Value& out) {
    // The names stand in the order of the arguments, so this list and the one in FromJson must
    // change together.
    static const MemberNames sNames("mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset");
    WriteMembers(out, sNames, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset);
}

void HandFirePunch::FromJson(const Json::Value& in) {
    static const MemberNames sNames("mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset");
    ReadMembers(in, sNames, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset);
}

void HandFirePunch::OnEnter() {
    mFinished = false;
    if (pTransform) pTransform->mRotation = 0.0f;
}

void HandFirePunch::OnUpdate() { TrackLastFrame(); }

// ---- HandPushing ----

void HandPushing::OnEnter() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    if (pSprite) {
        if (pOwner == shared.pALeftHand) pSprite->mFlipX = false;
        if (pOwner == shared.pARightHand) pSprite->mFlipX = true;
    }
    mFinished = false;
}

void HandPushing::OnUpdate() { TrackLastFrame(); }

void HandPushing::OnExit() {
    if (!pSprite) return;
    const BossFightShared& shared = BossFightShared::GetInstance();
    pSprite->mFlipX = true;
    if (pOwner == shared.pALeftHand) pSprite->mFlipX = true;
    if (pOwner == shared.pARightHand) pSprite->mFlipX = false;
}
