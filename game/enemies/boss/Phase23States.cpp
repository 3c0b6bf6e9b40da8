/*
 * Runs the boss's second and third phases as two loops around an idle state, each opened by a
 * change state that throws an orb and fades the boss. PhaseChange holds the common opening and
 * leaves the orb, the next state and a few extra effects to its two subclasses. The idle states
 * wait for the boss to be ready and choose what follows from flags that outlive a visit. Bubbles
 * and hazard removal also switch the boss's own machine, and BossFightShared supplies the hands,
 * spikes and other objects they act on.
 */
#include "game/enemies/boss/Phase23States.h"

#include "core/GameObject.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_STATE(Phase2Change);
TOVI_REGISTER_STATE(Phase3Change);
TOVI_REGISTER_STATE(Phase2Idle);
TOVI_REGISTER_STATE(Phase2CreatePlatforms);
TOVI_REGISTER_STATE(Phase2Bubbles);
TOVI_REGISTER_STATE(Phase3Idle);
TOVI_REGISTER_STATE(Phase3CreateHazard);
TOVI_REGISTER_STATE(Phase3Attack);
TOVI_REGISTER_STATE(Phase3RemoveHazard);
TOVI_MEMBERS_IO(PhaseChange)
TOVI_MEMBERS_IO(Phase2Idle)
TOVI_MEMBERS_IO(Phase2CreatePlatforms)
TOVI_MEMBERS_IO(Phase2Bubbles)
TOVI_MEMBERS_IO(Phase3Idle)
TOVI_MEMBERS_IO(Phase3CreateHazard)
TOVI_MEMBERS_IO(Phase3Attack)
TOVI_MEMBERS_IO(Phase3RemoveHazard)

namespace {
constexpr float kChooseAfter = 3.0f;
constexpr int kPushesPerHazard = 3;
const Vec2 kOrbVelocity{0, 15};
constexpr float kBossDrift = 0.005f;
constexpr float kSpikesIn = 2.5f;  // how far each spike row comes in
constexpr float kSpikeEaseIn = 0.02f;
constexpr float kSpikeEaseOut = 0.08f;
constexpr float kSpikeRiseTime = 5.0f;  // the floor spikes' time to rise after the slam

Boss* TheBoss() { return BossFightShared::GetInstance().pBoss; }
bool BossReady() { return TheBoss() && TheBoss()->mReady; }

void Request(State& state, const char* name) {
    if (state.pMachine) state.pMachine->ChangeState(name);
}

// Covers a share of the remaining distance per call, so steps shrink and depend on the frame rate:
// 2.5 away at 0.02, the first step is 0.05 and the second 0.049. A null transform is skipped.
void EaseTo(Transform* transform, Vec2 target, float share) {
    if (transform) transform->mPosition += (target - transform->mPosition) * share;
}

// A missing object yields a default Vec2, so targets can still be computed; EaseTo then ignores
// the null transform.
Vec2 PositionOf(const Transform* transform) { return transform ? transform->mPosition : Vec2{}; }
}  // namespace

// ---- Phase2Change, Phase3Change ----

void PhaseChange::OnEnter() {
    BossFightShared& shared = BossFightShared::GetInstance();
    // The previous phase may have been cut off in the middle of an attack, and its nested state
    // gets no exit, so the flag that exit would have lowered is lowered here.
    if (Boss* boss = TheBoss()) boss->mHandsAttacking = false;
    pALeft = TransformOf(shared.pALeftHand, "the hand \"ALeftHand\"");
    pARight = TransformOf(shared.pARightHand, "the hand \"ARightHand\"");
    RequestOn(shared.pALeftAnim, "HandIdle");
    RequestOn(shared.pARightAnim, "HandIdle");
    pBossTransform = TransformOf(shared.pBossObject, "\"Boss\"");
    pBossSprite = GameObject::GetComponent<Sprite>(shared.pBossObject);
    if (!pBossSprite) ReportBossProblem("\"Boss\" is missing or has no Sprite; it does not fade");
    // The orb starts from where the boss stands now, before the updates begin to drift it toward
    // mEndPos.
    SpawnArchetypeAt(Orb(), PositionOf(pBossTransform), kOrbVelocity);
    if (Boss* boss = TheBoss()) boss->mPlatformsActive = false;
    // The subclass hook runs once the shared pointers are set and the platforms are off, and
    // before the shake that lasts as long as the change.
    EnterOwn();
    ShakeBossCamera(0.3f, mWaiting);
}

void Phase2Change::EnterOwn() {
    if (Boss* boss = TheBoss()) boss->mVulnerable = false;
}

void Phase3Change::EnterOwn() {
    if (Boss* boss = TheBoss()) boss->mReturnHome = false;
    ParticleSystem* wind =
        GameObject::GetComponent<ParticleSystem>(BossFightShared::GetInstance().pWindPhase3);
    if (!wind) {
        ReportBossProblem("\"WindPhase3\" is missing or has no ParticleSystem; the wind does not change");
        return;
    }
    if (wind->mParticleEmit.size() < 2)
        ReportBossProblem("\"WindPhase3\" has fewer than 2 particle emitters; only those present change");
    // Both bounds matter: at most the first two emitters are switched, and with a single one
    // present only index 0 is touched.
    for (std::size_t i = 0; i < 2 && i < wind->mParticleEmit.size(); ++i)
        wind->mParticleEmit[i].mbUsePhysics = true;
}

void PhaseChange::OnUpdate() {
    HoverAttackHands(pALeft, pARight, LeftPos, RightPos);
    EaseTo(pBossTransform, mEndPos, kBossDrift);
    // In double precision, as the bubble's fade compares: the float sum would stop one step apart.
    if (pBossSprite && pBossSprite->mColor.a - 0.07 > mA) pBossSprite->mColor.a -= mAlphaStep;
    if (mTimeInState > mWaiting) Request(*this, Next());
}

// ---- Phase2Idle ----

void Phase2Idle::OnEnter() { mHands.Take(); }

void Phase2Idle::OnUpdate() {
    HoverHands(mHands, LeftPos, RightPos);
    if (!BossReady() || mTimeInState < kChooseAfter) return;
    // Nothing in this state clears the flag again, so after the one slam each later choice is the
    // bubble cycle.
    if (!mPlatformsDone) {
        mPlatformsDone = true;
        Request(*this, "Phase2CreatePlatforms");
    } else {
        Request(*this, "Phase2Bubbles");
    }
}

// ---- Phase2CreatePlatforms ----

void Phase2CreatePlatforms::OnUpdate() {
    float newY = 0;
    if (!SlamStep(mTimeToThrowPlatforms, newY)) return;
    // This block runs on each frame the hands are down, possibly before the slam's time is over;
    // the platforms and the return to idle wait for the timer below.
    if (HandsDown(newY)) {
        PlayPunchOnce();
        ShakeBossCamera(0.3f, 1.0f);
    }
    if (mTimer > mTimeToThrowPlatforms) {
        BossFightShared& shared = BossFightShared::GetInstance();
        if (Boss* boss = TheBoss()) boss->mPlatformsActive = true;
        RequestOn(shared.pELeftAnim, "HandIdle");
        RequestOn(shared.pERightAnim, "HandIdle");
        mTimer = 0;
        Request(*this, "Phase2Idle");
    }
}

// ---- Phase2Bubbles ----

void Phase2Bubbles::OnEnter() {
    Boss* boss = TheBoss();
    if (!boss) return;
    // This drives the boss's own machine, not the one this state belongs to; the hands' machine
    // stays here until the boss reports the bubble over.
    boss->SMBossBehaviour.ChangeState("BossEnterBubble");
    // The bubbles start at once, while the boss is still entering its bubble.
    boss->mInBubble = true;
}

void Phase2Bubbles::OnUpdate() {
    const Boss* boss = TheBoss();
    // OnEnter raises mInBubble itself; were it still false at this point, the state would go back
    // to idle on its first update. With no boss, no return is requested.
    if (boss && !boss->mInBubble) Request(*this, "Phase2Idle");
}

// ---- Phase3Idle ----

void Phase3Idle::OnEnter() { mHands.Take(); }

void Phase3Idle::OnUpdate() {
    HoverHands(mHands, LeftPos, RightPos);
    if (!BossReady() || mTimeInState < kChooseAfter) return;
    if (!mHazardMade) {
        mHazardMade = true;
        Request(*this, "Phase3CreateHazard");
        return;
    }
    // The test uses the value before the decrement: 3, 2 and 1 give three attacks, and 0 removes
    // the hazard. That last pass leaves -1 in the counter, which the refill to 3 overwrites;
    // clearing mHazardMade makes the following visit build the hazard anew.
    const int before = mAttackCounter--;
    if (before > 0) {
        Request(*this, "Phase3Attack");
    } else {
        mHazardMade = false;
        Request(*this, "Phase3RemoveHazard");
        mAttackCounter = kPushesPerHazard;
    }
}

// ---- Phase3CreateHazard ----

void Phase3CreateHazard::OnEnter() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    EarthSlam::OnEnter();
    // Targets are fixed once, from the rows' positions on entry; taken again each frame they would
    // run ahead of the spikes without end. A floor row at y -10 gets the target -7.5, and the side
    // rows move toward each other.
    mDownTarget = PositionOf(shared.pDownSpikes) + Vec2{0, kSpikesIn};
    mRightTarget = PositionOf(shared.pRightSpikes) - Vec2{kSpikesIn, 0};
    mLeftTarget = PositionOf(shared.pLeftSpikes) + Vec2{kSpikesIn, 0};
}

void Phase3CreateHazard::OnUpdate() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    float newY = 0;
    if (!SlamStep(mTimeToCreateHazard, newY)) return;
    if (HandsDown(newY)) {
        PlayPunchOnce();
        ShakeBossCamera(0.3f, 1.0f);
        SetEmittersActive(shared.pTilemapEarth, 3, true, "\"TilemapEarth\"");
        EaseTo(shared.pRightSpikes, mRightTarget, kSpikeEaseIn);
        EaseTo(shared.pLeftSpikes, mLeftTarget, kSpikeEaseIn);
    }
    // The slam's timer keeps running after the slam itself: with 0.75 s for the slam, the floor
    // row rises from 0.75 to 5.75 on that timer, and then idle is requested.
    if (mTimer > mTimeToCreateHazard) {
        EaseTo(shared.pDownSpikes, mDownTarget, kSpikeEaseIn);
        if (mTimer > mTimeToCreateHazard + kSpikeRiseTime) Request(*this, "Phase3Idle");
    }
}

// This replaces EarthSlam::OnExit without calling it, so the timer and the hands' animations are
// reset here. The left hand's finished flag alone is cleared because that hand gates the slam's
// timer.
void Phase3CreateHazard::OnExit() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    mTimer = 0;
    RequestOn(shared.pELeftAnim, "HandIdle");
    RequestOn(shared.pERightAnim, "HandIdle");
    ClearHandFinished(shared.pELeftAnim);
}

// ---- Phase3Attack ----

void Phase3Attack::OnEnter() {
    BossFightShared& shared = BossFightShared::GetInstance();
    RequestOn(shared.pALeftAnim, "HandIdle");
    RequestOn(shared.pARightAnim, "HandIdle");
    pALeft = TransformOf(shared.pALeftHand, "the hand \"ALeftHand\"");
    pARight = TransformOf(shared.pARightHand, "the hand \"ARightHand\"");
    pController = TransformOf(pOwner, "\"HandController\"");
    // The windows in OnUpdate are all measured from this zero.
    mTimeInState = 0;
    shared.HandTouchedPlayer = false;
}

// With mTimeToPush at 2, the hands line up until 1 s, part until 2 s, the left one pushes from 2
// s, the right one from 3 s, and idle is requested after 4 s. Without both transforms the update
// does nothing, including that request.
void Phase3Attack::OnUpdate() {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (!pALeft || !pARight) return;
    const float t = mTimeInState;
    const float push = mTimeToPush;
    if (t < push / 2.0f) {
        pALeft->mPosition.x = pALeft->mPosition.x * 0.7f + startingXPos * 0.3f;
        pARight->mPosition.x = pARight->mPosition.x * 0.7f - startingXPos * 0.3f;
        if (shared.pPlayerTransform && pController) {
            const float height = shared.pPlayerTransform->mPosition.y - pController->mPosition.y;
            pALeft->mPosition.y = pALeft->mPosition.y * 0.7f + height * 0.3f;
            pARight->mPosition.y = pARight->mPosition.y * 0.7f + height * 0.3f;
        }
        // Rewritten on each frame of the line-up, so the last values stand when it ends and the
        // parting no longer follows the player. Hands at y 1 with a separation of 2 head for 3
        // (left) and -1 (right).
        mLeftTarget = pALeft->mPosition + Vec2{0, mSeparation};
        mRightTarget = pARight->mPosition - Vec2{0, mSeparation};
    } else if (t < push) {
        pALeft->mPosition = pALeft->mPosition * 0.9f + mLeftTarget * 0.1f;
        pARight->mPosition = pARight->mPosition * 0.9f + mRightTarget * 0.1f;
    } else {
        if (Boss* boss = TheBoss()) boss->mHandsAttacking = true;
        RequestOn(shared.pALeftAnim, "HandPushing");
        // Only x changes during the pushes, so each hand crosses at the height it reached while
        // parting.
        pALeft->mPosition.x = pALeft->mPosition.x * 0.9f + endingXPos * 0.1f;
        if (t > push + 1.0f) {
            RequestOn(shared.pALeftAnim, "HandIdle");
            RequestOn(shared.pARightAnim, "HandPushing");
            pARight->mPosition.x = pARight->mPosition.x * 0.9f - endingXPos * 0.1f;
        }
        if (t > push + 2.0f) Request(*this, "Phase3Idle");
    }
}

// The right hand is still in "HandPushing" when the last window ends; sending it to idle also lets
// that state's exit restore the sprite's mirroring.
void Phase3Attack::OnExit() {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (Boss* boss = TheBoss()) boss->mHandsAttacking = false;
    RequestOn(shared.pALeftAnim, "HandIdle");
    RequestOn(shared.pARightAnim, "HandIdle");
}

// ---- Phase3RemoveHazard ----

void Phase3RemoveHazard::OnEnter() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    RequestOn(shared.pELeftAnim, "HandIdle");
    RequestOn(shared.pERightAnim, "HandIdle");
    // The signs are the reverse of those in Phase3CreateHazard. HowMuch has to match kSpikesIn for
    // the rows to return to about where they began: with 2 instead of 2.5, each cycle would leave
    // them 0.5 further in.
    mDownTarget = PositionOf(shared.pDownSpikes) - Vec2{0, HowMuch};
    mRightTarget = PositionOf(shared.pRightSpikes) + Vec2{HowMuch, 0};
    mLeftTarget = PositionOf(shared.pLeftSpikes) - Vec2{HowMuch, 0};
    // The boss is opened as soon as the withdrawal starts, not when the spikes have finished
    // moving.
    if (Boss* boss = TheBoss()) boss->SMBossBehaviour.ChangeState("BossVulnerable");
    SetEmittersActive(shared.pTilemapEarth, 3, false, "\"TilemapEarth\"");
}

void Phase3RemoveHazard::OnUpdate() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    if (mTimeInState > mWaitingTime) Request(*this, "Phase3Idle");
    // Withdrawing is four times as quick as coming in: 2.5 away, the first step is 0.2 rather than
    // 0.05.
    EaseTo(shared.pRightSpikes, mRightTarget, kSpikeEaseOut);
    EaseTo(shared.pLeftSpikes, mLeftTarget, kSpikeEaseOut);
    EaseTo(shared.pDownSpikes, mDownTarget, kSpikeEaseOut);
}

void Phase3RemoveHazard::OnExit() {
    const BossFightShared& shared = BossFightShared::GetInstance();
    RequestOn(shared.pELeftAnim, "HandIdle");
    RequestOn(shared.pERightAnim, "HandIdle");
}
