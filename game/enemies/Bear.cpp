/*
 * Drives a bear through watching, roaring, charging and standing stunned. Bear only sets up and
 * updates its state machine; the states do the work and reach the bear's emitter and Transform
 * through pOwner. Each state names its successor as a string, which must match a name registered
 * below. The player is shared through EnemyBase's static members, which CachePlayer is called to
 * refresh before they are read.
 */
#include "game/enemies/Bear.h"

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/Transform.h"

TOVI_REGISTER_COMPONENT(Bear);
TOVI_REGISTER_STATE(BearDummyState);
TOVI_REGISTER_STATE(BearRoaring);
TOVI_REGISTER_STATE(BearAttacking);
TOVI_REGISTER_STATE(BearStuned);

void Bear::Start() {
    SMBearBehavior.pOwner = pOwner;
    CachePlayer();
    pEmitter = pOwner->AddComponent<AudioEmitter>();
    // Reset comes last because the states' entry code uses the owner and the emitter set above.
    SMBearBehavior.Reset();
}

void Bear::Update() { SMBearBehavior.Update(); }

// ---- States -----------------------------------------------------------------------------------------

void BearState::Play(const char* sound, bool loop) {
    if (const Bear* bear = GameObject::GetComponent<Bear>(pOwner))
        enemy::PlaySound(bear->pEmitter, sound, loop);
}

RayCastResult BearState::Look(Vec2 from, Vec2 direction) const {
    return enemy::Ray(from, direction, 1, pOwner, false);
}

Transform* BearState::OwnTransform() const { return GameObject::GetComponent<Transform>(pOwner); }

void BearDummyState::OnUpdate() {
    EnemyBase::CachePlayer();
    const Transform* own = OwnTransform();
    if (!own || !EnemyBase::sPlayerObject) return;
    const Vec2 origin{own->mPosition.x, own->mPosition.y - 1};
    const RayCastResult hit = Look(origin, mFirstDir);
    if (hit.mHit && hit.pObject == EnemyBase::sPlayerObject &&
        enemy::Length(hit.mPoint - origin) < mRangeOfDetection)
        RequestState("BearRoaring");
}

// Turned once per round, from (1, 0) to (-1, 0) and back. BearStuned::OnExit mirrors the body once
// per round as well, so the two stay in step.
void BearDummyState::OnExit() { mFirstDir = -mFirstDir; }

void BearRoaring::OnEnter() { Play("BearRoar.wav", false); }

void BearRoaring::OnUpdate() {
    if (mTimeInState > mRoarTime) RequestState("BearAttacking");
}

void BearAttacking::OnEnter() {
    Play("BearRun.wav", true);
    EnemyBase::CachePlayer();
    const Transform* own = OwnTransform();
    // Without a player there is no side to choose: the charge goes toward +x.
    const bool left =
        EnemyBase::sPlayerTransform && own && EnemyBase::sPlayerTransform->mPosition.x - own->mPosition.x < 0;
    // Chosen once on entry: a player who gets behind the bear does not turn the charge.
    mChargeDirection = left ? Vec2{-1, 0} : Vec2{1, 0};
}

void BearAttacking::OnUpdate() {
    EnemyBase::CachePlayer();
    Transform* own = OwnTransform();
    if (!own) return;
    const RayCastResult hit = Look(own->mPosition, mChargeDirection);
    if (hit.mHit && hit.pObject != EnemyBase::sPlayerObject &&
        enemy::Length(hit.mPoint - own->mPosition) < 1.8f)
        RequestState("BearStuned");
    // Also taken in the frame that asks for the stun. At 60 frames a second, 0.2 a frame makes 12
    // units a second.
    own->mPosition.x += mBearAtkSpeed * mChargeDirection.x;
}

void BearStuned::OnEnter() { Play("BearImpact.wav", false); }

void BearStuned::OnUpdate() {
    if (mTimeInState > mTimeStuned) RequestState("BearDummyState");
}

void BearStuned::OnExit() {
    if (Transform* own = OwnTransform()) own->mSize.x = -own->mSize.x;
}
