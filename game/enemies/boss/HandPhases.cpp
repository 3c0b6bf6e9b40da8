/*
 * Fades the hands in, hands control to the first phase, and supplies the movements the phases are
 * built from. Each phase is a state of the outer machine that runs a nested machine of its own, so
 * attacks change inside a phase without the outer machine noticing. The hover and slam helpers
 * move the hands by one frame per call and rely on Transforms fetched beforehand.
 */
#include "game/enemies/boss/HandPhases.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_STATE(HandsAppearing);
TOVI_REGISTER_STATE(Phase1Hand);
TOVI_REGISTER_STATE(Phase2Hand);
TOVI_REGISTER_STATE(Phase3Hand);
TOVI_MEMBERS_IO(HandsAppearing)
TOVI_MEMBERS_IO(Phase1Hand)
TOVI_MEMBERS_IO(Phase2Hand)
TOVI_MEMBERS_IO(Phase3Hand)

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Shares of the remaining distance per frame: with 10 units to go an attack hand moves 0.8 and an
// earth hand 0.2.
constexpr float kAttackHover = 0.08f;
constexpr float kEarthHover = 0.02f;
const Vec2 kEarthLeftHover{-7.5f, -6.0f};
const Vec2 kEarthRightHover{7.5f, -6.0f};
constexpr float kPunchVolume = 0.7f;

void Ease(Transform* transform, Vec2 target, float share) {
    if (transform) transform->mPosition += (target - transform->mPosition) * share;
}
}  // namespace

// ---- HandsAppearing ----

void HandsAppearing::OnUpdate() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    // Not clamped: hands that start transparent are opaque after half of mTimeToStart.
    const float step = (1.0f / mTimeToStart) * kFrame * 2.0f;
    // Missing hands or sprites are simply passed over, and the fade goes on for as long as the
    // state waits.
    for (GameObject* hand : {shared.pARightHand, shared.pALeftHand, shared.pERightHand, shared.pELeftHand})
        if (Sprite* sprite = GameObject::GetComponent<Sprite>(hand)) sprite->mColor.a += step;
    if (!shared.pBoss) return;
    // Time alone is not enough: the phases wait for mEarthRisen, the same flag that lets
    // BossAnimation finish.
    if (mTimeInState > mTimeToStart && shared.pBoss->mEarthRisen && pMachine)
        pMachine->ChangeState(firstPhase);
}

// ---- The phase containers ----

void HandPhase::OnEnter() {
    StateMachine& nested = Nested();
    nested.pOwner = pOwner;
    nested.Reset();
}

void HandPhase::OnUpdate() { Nested().Update(); }

bool HandPhase::UsesResource(Resource* resource) { return Nested().UsesResource(resource); }

// ---- Hovering ----

void HandTransforms::Take() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    pALeft = TransformOf(shared.pALeftHand, "the hand \"ALeftHand\"");
    pARight = TransformOf(shared.pARightHand, "the hand \"ARightHand\"");
    pELeft = TransformOf(shared.pELeftHand, "the hand \"ELeftHand\"");
    pERight = TransformOf(shared.pERightHand, "the hand \"ERightHand\"");
}

void HoverAttackHands(Transform* left, Transform* right, Vec2 leftPos, Vec2 rightPos) {
    Ease(left, leftPos, kAttackHover);
    Ease(right, rightPos, kAttackHover);
}

void HoverHands(const HandTransforms& hands, Vec2 leftPos, Vec2 rightPos) {
    HoverAttackHands(hands.pALeft, hands.pARight, leftPos, rightPos);
    Ease(hands.pELeft, kEarthLeftHover, kEarthHover);
    Ease(hands.pERight, kEarthRightHover, kEarthHover);
}

// ---- The earth hands' slam ----

void EarthSlam::OnEnter() {
    BossFightShared& shared = BossFightShared::GetInstance();
    mTimer = 0;
    pLeftHand = TransformOf(shared.pELeftHand, "the hand \"ELeftHand\"");
    pRightHand = TransformOf(shared.pERightHand, "the hand \"ERightHand\"");
    RequestOn(shared.pELeftAnim, "HandClosing");
    RequestOn(shared.pERightAnim, "HandClosing");
    // A flag left from an earlier closing would let SlamStep begin while the hands are still open.
    ClearHandFinished(shared.pELeftAnim);
}

void EarthSlam::OnExit() {
    mTimer = 0;
    ClearHandFinished(BossFightShared::GetInstance().pELeftAnim);
}

// Returns false and leaves newY untouched while the hands are closing, so callers must check the
// result before using the height. The timer starts only afterwards, which gives the lift its full
// third: 0.25 seconds for a slamTime of 0.75.
bool EarthSlam::SlamStep(float slamTime, float& newY) {
    if (!HandFinished(BossFightShared::GetInstance().pELeftAnim)) return false;
    mTimer += kFrame;
    // The height reported here stays one unit above the end, so it does not look like a landing.
    if (!pLeftHand || !pRightHand) {
        // Without both hands nothing comes down; the slam's time still runs out.
        newY = EndPos.y + 1.0f;
        return true;
    }
    // The left hand's height leads for both, and the gap to the target shrinks by 10 percent a
    // frame going up and 40 percent coming down.
    const float y = pLeftHand->mPosition.y;
    if (mTimer < slamTime / 3.0f) {
        pLeftHand->mRotation = mLeftRotation * 0.1f + pLeftHand->mRotation * 0.9f;
        pRightHand->mRotation = mRightRotation * 0.1f + pRightHand->mRotation * 0.9f;
        newY = UpPos.y * 0.1f + y * 0.9f;
    } else {
        newY = EndPos.y * 0.4f + y * 0.6f;
    }
    pLeftHand->mPosition.y = newY;
    pRightHand->mPosition.y = newY;
    return true;
}

// Can be called on each frame the hands are down. Neither OnEnter nor OnExit above touches
// mSoundPlayed.
void EarthSlam::PlayPunchOnce() {
    if (mSoundPlayed) return;
    PlayBossSound("sfx_boss_ground_punch.wav", kPunchVolume);
    mSoundPlayed = true;
}
