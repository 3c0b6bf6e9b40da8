/*
 * Moves a worm's head by a state machine and drags its body along the path the head took. In each
 * Update the current state moves the Transform first; the worm then compares the new position with
 * the previous one to get its rotation, its trail and the places of its collider shapes. The
 * states find the EarthW through pOwner and use its player and sight queries. EarthFound stores
 * the last sighting in the worm, where EarthLost picks it up.
 */
#include "game/enemies/EarthW.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

TOVI_REGISTER_COMPONENT(EarthW);
TOVI_REGISTER_STATE(EarthWaiting);
TOVI_REGISTER_STATE(EarthFound);
TOVI_REGISTER_STATE(EarthLost);

namespace {
// v / |v|, or (0, 0) for a vector of no length.
Vec2 UnitOrZero(Vec2 v) {
    const float length = enemy::Length(v);
    return length > 0 ? v / length : Vec2{0, 0};
}
}  // namespace

// ---- EarthW -----------------------------------------------------------------------------------------

void EarthW::Start() {
    SMEarthWormBehavior.pOwner = pOwner;
    pTransform = pOwner->GetComponent<Transform>();
    pSprite = pOwner->GetComponent<Sprite>();
    mSegments.clear();
    if (Collider* collider = pOwner->GetComponent<Collider>()) mSegments = collider->mColliders;
    mSegmentCount = static_cast<int>(mSegments.size());
    // One entry more than there are segments: Update shifts up to index mSegmentCount and writes
    // index 0 even when there are no shapes.
    mTrail.assign(static_cast<std::size_t>(mSegmentCount) + 1, Vec2{0, 0});
    if (pTransform) mPreviousPosition = pTransform->mPosition;
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = GameObject::GetComponent<Transform>(pPlayer);
    SMEarthWormBehavior.Reset();
}

// The player is looked up once, in Start, and checked here on each call, so pPlayerTransform must
// be used only after this returns an object.
GameObject* EarthW::Player() const { return enemy::Alive(pPlayer); }

Vec2 EarthW::DirectionToPlayer() const {
    if (!Player() || !pPlayerTransform || !pTransform) return {0, 0};
    return UnitOrZero(pPlayerTransform->mPosition - pTransform->mPosition);
}

RayCastResult EarthW::SightRay() const {
    if (!Player() || !pTransform) return {};
    return enemy::Ray(pTransform->mPosition, DirectionToPlayer(), 1, pOwner, true);
}

bool EarthW::SeesPlayer() const {
    const RayCastResult hit = SightRay();
    return hit.mHit && hit.pObject && hit.pObject == Player();
}

void EarthW::Update() {
    if (!pTransform) {
        enemy::Report(pOwner, "the earth worm has no Transform; it does nothing");
        return;
    }
    SMEarthWormBehavior.Update();
    mCurrentPosition = pTransform->mPosition;
    // Shifted from the back so that no entry is overwritten before it is copied. If the head goes
    // from x 0 to 1 to 3, the trail holds -2, -1; the running sums below are -2 and -3, which put
    // the shapes at 1 and 0, where the head was one and two frames ago.
    for (int k = mSegmentCount; k >= 1; --k) mTrail[k] = mTrail[k - 1];
    mTrail[0] = mPreviousPosition - mCurrentPosition;

    const Vec2 moved = mCurrentPosition - mPreviousPosition;
    const float length = enemy::Length(moved);
    // A head that did not move keeps its last direction, which also avoids dividing by zero.
    const Vec2 u = length > 0 ? moved / length : mLastDirection;
    // The arc cosine covers only 0 to 180 degrees, so downward motion is mirrored: (0, -1) gives
    // 90, then 360 - 90 = 270.
    const float degrees = std::acos(u.x) * 57.29578f;
    pTransform->mRotation = u.y >= 0 ? degrees : 360 - degrees;
    // Heading left turns the picture by more than 90 degrees, which would leave it upside down
    // without this flip.
    if (pSprite) pSprite->mFlipY = u.x < 0;
    mLastDirection = u;

    // The segments are the collider's shapes as they are now: a shape removed since Start is not
    // written through the copy taken then (it would be freed).
    Collider* collider = pOwner->GetComponent<Collider>();
    const std::size_t live = collider ? collider->mColliders.size() : 0;
    Vec2 offset{0, 0};
    for (int i = 0; i < mSegmentCount && static_cast<std::size_t>(i) < live; ++i) {
        offset += mTrail[i];
        collider->mColliders[i]->mPosition = offset;
    }
    mPreviousPosition = pTransform->mPosition;
}

// ---- States -----------------------------------------------------------------------------------------

void EarthWaiting::OnEnter() {
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    pWorm = GameObject::GetComponent<EarthW>(pOwner);
    // The wander box is centred on the place of entry, so it moves each time a chase ends here.
    mCentre = pTransform ? pTransform->mPosition : Vec2{0, 0};
    NewHeading();
}

void EarthWaiting::NewHeading() {
    const float rx = Random01();
    const float ry = Random01();
    // Maps 0..1 onto minus to plus the half-size: 0.75 with a half-size of 2 gives 0.75 * 4 - 2 =
    // 1.
    const Vec2 o{rx * 2 * mMaxOffset.x - mMaxOffset.x, ry * 2 * mMaxOffset.y - mMaxOffset.y};
    mWanderTarget = mCentre + o;
    mWanderDirection = UnitOrZero(o);
}

void EarthWaiting::OnUpdate() {
    if (!pTransform || !pWorm) return;
    if (pWorm->Player() && pWorm->SeesPlayer()) pMachine->ChangeState("EarthFound");
    const Vec2 p = pTransform->mPosition;
    // The heading is kept until the head is more than 1 unit outside the box: with a centre of 0
    // and a half-size of 2, beyond 3 or -3.
    if (p.x > mCentre.x + mMaxOffset.x + 1 || p.x < mCentre.x - mMaxOffset.x - 1 ||
        p.y > mCentre.y + mMaxOffset.y + 1 || p.y < mCentre.y - mMaxOffset.y - 1)
        NewHeading();
    pTransform->mPosition += mWanderDirection * mVelocity;
}

void EarthFound::OnEnter() {
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    pWorm = GameObject::GetComponent<EarthW>(pOwner);
}

void EarthFound::OnUpdate() {
    if (!pTransform || !pWorm) return;
    if (!pWorm->Player()) {
        // Nobody to chase (possible only when the data starts here without a player): wander.
        pMachine->ChangeState("EarthWaiting");
        return;
    }
    const Vec2 u = pWorm->DirectionToPlayer();
    const RayCastResult hit = enemy::Ray(pTransform->mPosition, u, 1, pOwner, true);
    // A ray that meets nothing changes neither the state nor the last sighting, and the chase goes
    // on. The step below is taken in every case, along the direction found before the ray.
    if (hit.mHit && hit.pObject != pWorm->Player()) pMachine->ChangeState("EarthWaiting");
    if (hit.mHit && hit.pObject == pWorm->Player()) pWorm->mLastSeen = pWorm->pPlayerTransform->mPosition;
    pTransform->mPosition += u * mVelocity;
}

void EarthLost::OnEnter() {
    pWorm = GameObject::GetComponent<EarthW>(pOwner);
    // Copied once, so the target stays put while the worm walks to it.
    mLostTarget = pWorm ? pWorm->mLastSeen : Vec2{0, 0};
    pTransform = GameObject::GetComponent<Transform>(pOwner);
}

void EarthLost::OnUpdate() {
    if (!pTransform || !pWorm) return;
    if (pWorm->SeesPlayer()) pMachine->ChangeState("EarthFound");
    const Vec2 t = mLostTarget - pTransform->mPosition;
    mMoveDirection = UnitOrZero(t);
    // Fixed steps seldom land exactly on the target, so being within 1 unit on each axis counts as
    // arrival: (0.9, 0.9) passes, although it is about 1.27 away.
    if (std::fabs(t.x) < 1 && std::fabs(t.y) < 1) pMachine->ChangeState("EarthWaiting");
    pTransform->mPosition += mMoveDirection * mVelocity;
}
