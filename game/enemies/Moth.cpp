/*
 * Moves a moth to and fro on a straight line, adds a sine bob and drops an object at fixed
 * intervals. Start measures the line once, and Update walks mProgress along it and computes the
 * position anew from mStart, so Start must have run first.
 */
#include "game/enemies/Moth.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(Moth);

void Moth::Initialize() {
    mParticle = ResourceManager::GetInstance()->GetResource("Default.arc");
    JoinUpdateList();
}

void Moth::Start() {
    pTransform = pOwner->AddComponent<Transform>();
    mStart = pTransform->mPosition;
    mEnd = mStart + mEndOffset;
    mPath = mEnd - mStart;
    pOwner->AddComponent<Sprite>();
    pOwner->AddComponent<Animator>();
    mPathLength = enemy::Length(mStart - mEnd);
    pEmitter = pOwner->AddComponent<AudioEmitter>();
    enemy::PlaySound(pEmitter, "Wings.wav", true);
}

void Moth::Update() {
    mAngle += mVariationVelocity / 10;
    mProgress += mVelocity / 20 * mDirection;
    // Progress is not clamped, so the moth may pass an end by up to one step: with mVelocity 1, by
    // 0.05 units at most. The next step leads back, and negating the width mirrors the moth.
    if (mProgress > mPathLength || mProgress < 0) {
        mDirection = -mDirection;
        pTransform->mSize.x = -pTransform->mSize.x;
    }
    // A path of no length would divide by zero: the moth then bobs at its start.
    const float along = mPathLength > 0 ? mProgress / mPathLength : 0.0f;
    pTransform->mPosition = {mStart.x + along * mPath.x, mStart.y + along * mPath.y};
    // Added to a freshly computed position, so the bob never accumulates.
    pTransform->mPosition.y += std::sin(mAngle) * mHeightVariation;
    mElapsed += 1.0f / 60.0f;
    if (mElapsed > mAttackTime) {
        mElapsed = 0;
        if (GameObject* drop = ObjectManager::GetInstance()->Instantiate(mParticle))
            drop->AddComponent<Transform>()->mPosition = {pTransform->mPosition.x,
                                                          pTransform->mPosition.y - 2};
    }
}
