#include "game/level/CameraMovement.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/Transform.h"
#include "graphics/ReportOnce.h"

TOVI_REGISTER_COMPONENT(CameraMovement);

namespace {

constexpr float kZoomStep = 0.003f;
// Each update moves the camera this share of the way to its goal (the rest is where it is): 3 % to
// the lead point, 5 % on the update the lead changes side and for the height.
constexpr float kFollow = 0.03f;
constexpr float kFollowKeep = 0.97f;
constexpr float kCatchUp = 0.05f;
constexpr float kCatchUpKeep = 0.95f;
constexpr float kLeadBand = 2.0f;  // the lead changes side when the player is 2 offsets behind

}  // namespace

void CameraMovement::Initialize() { JoinUpdateList(); }

void CameraMovement::Shutdown() { LeaveUpdateList(); }

bool CameraMovement::FindPlayer() {
    // The player found before may have died (a restart, a scripted swap): only a live one is read.
    ObjectManager* objects = ObjectManager::GetInstance();
    if (!objects->IsAlive(pPlayer)) pPlayer = objects->FindObjectByName("Player");
    pPlayerTransform = GameObject::GetComponent<Transform>(pPlayer);
    if (pPlayerTransform) return true;
    ReportOnce("camera \"" + pOwner->mName +
               "\": no live \"Player\" with a Transform; the camera does not follow");
    return false;
}

void CameraMovement::Start() {
    pTransform = pOwner->GetComponent<Transform>();
    FindPlayer();
    if (!pTransform) {
        ReportOnce("camera \"" + pOwner->mName + "\": the object has no Transform; it does not move");
        return;
    }
    if (CheckpointFlag) pTransform->mPosition = CheckpointPosition;
    mTarget = pTransform->mPosition;
    pTransform->mSize = mCameraInitSizeValue;
}

void CameraMovement::Update() {
    if (!pTransform) return;
    if (mLocked) {
        // A path or a dialog moves the camera meanwhile; the follow takes over from where it is left.
        mTarget = pTransform->mPosition;
        return;
    }

    Vec2& size = pTransform->mSize;
    if (mCameraInitSizeValue.x > size.x) {
        size.x += kZoomStep;
        size.y += kZoomStep;
    }
    if (size.x > mCameraInitSizeValue.x) {
        size.x -= kZoomStep;
        size.y -= kZoomStep;
    }

    if (!FindPlayer()) return;
    const Vec2 cam = pTransform->mPosition;
    const Vec2 pl = pPlayerTransform->mPosition;
    const float o = mOffset.x;

    if (!mLeadsLeft && !mLeadsRight) {
        if (pl.x > cam.x + kLeadBand * o)
            mLeadsRight = true;
        else
            mLeadsLeft = true;
    }
    // Right before left: a switch to the left is followed by the left rule in the same update.
    if (mLeadsRight) {
        if (pl.x > cam.x - o) {
            mTarget.x = (pl.x + o) * kFollow + cam.x * kFollowKeep;
        } else if (pl.x < cam.x - kLeadBand * o) {
            mTarget.x = (pl.x - o) * kCatchUp + cam.x * kCatchUpKeep;
            mLeadsLeft = true;
            mLeadsRight = false;
        }
    }
    if (mLeadsLeft) {
        if (pl.x < cam.x + o) {
            mTarget.x = (pl.x - o) * kFollow + cam.x * kFollowKeep;
        } else if (pl.x > cam.x + kLeadBand * o) {
            mTarget.x = (pl.x + o) * kCatchUp + cam.x * kCatchUpKeep;
            mLeadsLeft = false;
            mLeadsRight = true;
        }
    }
    // Otherwise the player is in the hold band and the camera keeps its x.

    if (mMovesInY)
        mTarget.y = mOffset.y * kCatchUp + cam.y * kCatchUpKeep;
    else
        mTarget.y = (pl.y + mOffset.y) * kCatchUp + cam.y * kCatchUpKeep;

    pTransform->mPosition = mTarget;
}
