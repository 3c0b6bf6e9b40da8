/*
 * Drives a set of cameras through timed points, holding their data in parallel vectors that share
 * one index per camera. A trigger contact lists the component for updates and calls StartPath,
 * which resolves references, records the starting view and locks the follow. Update then advances
 * mTimer and mIndex, and Interpolate writes each transform between two targets. Stop releases the
 * follow locks; it is reached from Update after the last point, from the end of the contact, or
 * through Cancel.
 */
#include "game/level/CameraAnimator.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/level/CameraMovement.h"
#include "graphics/Camera.h"
#include "graphics/ReportOnce.h"
#include "physics/Collider.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(CameraAnimator);

TOVI_MEMBERS_IO(AnimVariables)

namespace {
// Two parabolas that meet at 0.5 with equal slope: 0.25 gives 0.125 and 0.75 gives 0.875.
float Ease(float u) { return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (u - 1.0f) * (u - 1.0f); }

bool IsPlayerGroup(const CollisionEvent* event) {
    return event->pOtherShape && event->pOtherShape->mGroup == 0;
}
}  // namespace

void CameraAnimator::Initialize() {
    SubscribeHandler(pOwner, this, &CameraAnimator::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &CameraAnimator::OnCollisionEnded);
}

void CameraAnimator::Shutdown() { Unlist(); }

void CameraAnimator::ListForUpdate() {
    if (mListed) return;
    JoinUpdateList();
    mListed = true;
}

void CameraAnimator::Unlist() {
    LeaveUpdateList();
    mListed = false;
}

bool CameraAnimator::CameraAlive(std::size_t i) {
    if (!pCameraObjects[i]) return false;
    if (ObjectManager::GetInstance()->IsAlive(pCameraObjects[i])) return true;
    // All four entries are cleared together because the component pointers are useless once their
    // object is dead; later calls then stop at the null check.
    pCameraObjects[i] = nullptr;
    pTransforms[i] = nullptr;
    pCameras[i] = nullptr;
    pMovements[i] = nullptr;
    return false;
}

void CameraAnimator::StartPath() {
    if (mFirstStart) {
        // Every listed camera gets a slot, even one that is skipped, so index i means the same
        // camera in all the vectors and in mPathCams.
        const std::size_t n = mPathCams.size();
        pCameras.assign(n, nullptr);
        pTransforms.assign(n, nullptr);
        pMovements.assign(n, nullptr);
        pCameraObjects.assign(n, nullptr);
        mStartPositions.assign(n, Vec2{0, 0});
        mStartSizes.assign(n, Vec2{1, 1});
        for (std::size_t i = 0; i < n; ++i) {
            GameObject* object = mPathCams[i].Get();
            Transform* transform = GameObject::GetComponent<Transform>(object);
            if (!transform) {
                ReportOnce("CameraAnimator on \"" + pOwner->mName + "\": camera " + std::to_string(i) +
                           (object ? " has no Transform" : " names no object") + "; it is not moved");
                continue;
            }
            pCameraObjects[i] = object;
            pTransforms[i] = transform;
            pCameras[i] = object->GetComponent<Camera>();
            pMovements[i] = object->GetComponent<CameraMovement>();
        }
        for (std::size_t k = 0; k < mAnimPoints.size(); ++k) {
            AnimVariables& point = mAnimPoints[k];
            const Transform* marker = GameObject::GetComponent<Transform>(point.mPath.Get());
            point.mResolved = marker != nullptr;
            if (!marker) {
                ReportOnce("CameraAnimator on \"" + pOwner->mName + "\": point " + std::to_string(k) +
                           " names no object with a Transform; the view stays there");
                continue;
            }
            point.mMarkerPosition = marker->GetWorldPosition();
            // Only the width counts, which keeps the zoom uniform: a marker scaled 2 by 5 is
            // stored as (2, 2).
            const float w = marker->GetWorldScale().x;
            point.mMarkerScale = {w, w};
        }
        mFirstStart = false;
    }
    // Unlike the lookups above, this runs on each start, since the cameras may have moved or died
    // since the last one.
    for (std::size_t i = 0; i < pTransforms.size(); ++i) {
        if (!CameraAlive(i)) continue;
        mStartPositions[i] = pTransforms[i]->GetWorldPosition();
        const float w = pTransforms[i]->GetWorldScale().x;
        mStartSizes[i] = {w, w};
        if (pMovements[i]) pMovements[i]->mLocked = true;
    }
    mIndex = 0;
    mTimer = 0.0f;
}

void CameraAnimator::Update() {
    mTimer += 1.0f / 60.0f;
    if (mIndex >= mAnimPoints.size()) {
        if (deactivate) Stop();
        return;
    }
    const AnimVariables& point = mAnimPoints[mIndex];
    // With a glide of 1 s and a hold of 0.5 s, the path moves on once the timer exceeds 1.5 s. The
    // excess is kept for the next point.
    if (mTimer > point.mTimeToLerp + point.mStaticTime) {
        mTimer -= point.mTimeToLerp + point.mStaticTime;
        ++mIndex;
    }
    // The index may just have passed the last point, so it is checked again before Interpolate
    // uses it.
    if (mIndex < mAnimPoints.size()) Interpolate();
}

void CameraAnimator::TargetOf(int k, std::size_t i, Vec2& position, Vec2& scale) const {
    while (k >= 0 && !mAnimPoints[static_cast<std::size_t>(k)].mResolved) --k;
    // No earlier marker was found, so the camera's start stands in. Its scale is 1 because
    // Interpolate multiplies by the start size, and 1 leaves that size unchanged.
    if (k < 0) {
        position = mStartPositions[i];
        scale = {1.0f, 1.0f};
        return;
    }
    position = mAnimPoints[static_cast<std::size_t>(k)].mMarkerPosition;
    scale = mAnimPoints[static_cast<std::size_t>(k)].mMarkerScale;
}

void CameraAnimator::Interpolate() {
    const AnimVariables& point = mAnimPoints[mIndex];
    if (mTimer > point.mTimeToLerp) return;  // the hold
    const float t = Ease(mTimer / point.mTimeToLerp);
    const int k = static_cast<int>(mIndex);
    for (std::size_t i = 0; i < pTransforms.size(); ++i) {
        if (!CameraAlive(i)) continue;
        Vec2 from, s0, to, s1;
        // For the first point k - 1 is -1, which gives the start view. When point k has no marker,
        // both calls yield the same target and the view stays still.
        TargetOf(k - 1, i, from, s0);
        TargetOf(k, i, to, s1);
        const Vec2 m = mStartSizes[i];
        pTransforms[i]->mPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        // The scale is blended first and then applied to the start size: a camera of 1.3 going
        // from scale 1 to 2 stands at 1.3 * 1.5 = 1.95 halfway.
        pTransforms[i]->mSize = {m.x * (s0.x + (s1.x - s0.x) * t), m.y * (s0.y + (s1.y - s0.y) * t)};
    }
}

void CameraAnimator::Stop() {
    // The locks are released before destroy_at_end is looked at, so the follow resumes in either
    // case.
    for (std::size_t i = 0; i < pMovements.size(); ++i)
        if (CameraAlive(i) && pMovements[i]) pMovements[i]->mLocked = false;
    if (!destroy_at_end) return;
    GameObject::Destroy(pOwner);
    Unlist();
    GameObject* blocker = ObjectManager::GetInstance()->FindObjectByName("NoExit");
    // A level without this object is accepted silently; only one that lacks a shape is reported.
    if (!blocker) return;
    const Collider* collider = blocker->GetComponent<Collider>();
    if (!collider || collider->mColliders.empty()) {
        ReportOnce("CameraAnimator on \"" + pOwner->mName +
                   "\": \"NoExit\" has no collider shape to make solid");
        return;
    }
    collider->mColliders[0]->mGhost = false;
}

void CameraAnimator::Cancel() {
    Unlist();
    Stop();
}

void CameraAnimator::OnCollisionStarted(CollisionStarted* event) {
    if (!actOnCollision || !IsPlayerGroup(event)) return;
    ListForUpdate();
    StartPath();
}

void CameraAnimator::OnCollisionEnded(CollisionEnded* event) {
    // The same filter as at the start, so a contact of another group cannot end a path the player
    // began.
    if (!actOnCollision || !IsPlayerGroup(event)) return;
    Unlist();
    Stop();
}
