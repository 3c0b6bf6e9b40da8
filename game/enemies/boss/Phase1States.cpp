/*
 * Cycles the boss's hands through hovering, an earth-hand slam and clap attacks. Phase1Idle is the
 * hub: it picks the next state from its own counter and flag, and the slam and the attack both ask
 * to return to it when done. The states reach the hands' animators, the boss and the player
 * through BossFightShared, and raise flags there or on the boss. The attack has no time limit once
 * launched: it goes on until HandsClapped is seen.
 */
#include "game/enemies/boss/Phase1States.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"

TOVI_REGISTER_STATE(Phase1Idle);
TOVI_REGISTER_STATE(Phase1CreatePlatforms);
TOVI_REGISTER_STATE(Phase1FireAttack);
TOVI_MEMBERS_IO(Phase1Idle)
TOVI_MEMBERS_IO(Phase1CreatePlatforms)
TOVI_MEMBERS_IO(Phase1FireAttack)

namespace {
constexpr float kChooseAfter = 3.0f;  // seconds of hovering before the next attack
constexpr int kAttacksPerSlam = 3;
constexpr float kLaunchJump = 4.5f;  // the attack hands jump apart this far at the launch
constexpr float kCloseIn = 0.3f;     // and close in this far each frame

// A missing boss counts as not ready, so the hands then hover without choosing an attack.
bool BossReady() {
    const Boss* boss = BossFightShared::GetInstance().pBoss;
    return boss && boss->mReady;
}

void Request(State& state, const char* name) {
    if (state.pMachine) state.pMachine->ChangeState(name);
}
}  // namespace

// ---- Phase1Idle ----

void Phase1Idle::OnEnter() { mHands.Take(); }

void Phase1Idle::OnUpdate() {
    HoverHands(mHands, LeftPos, RightPos);
    if (!BossReady() || mTimeInState < kChooseAfter) return;
    // With the counter at 3, the first visit slams, the next three attack (3 to 2, 1, 0), and the
    // fifth refills the counter and clears the flag, so the slam follows later in that same visit.
    if (!mPlatformsDone) {
        mPlatformsDone = true;
        Request(*this, "Phase1CreatePlatforms");
    } else if (mAttackCounter > 0) {
        --mAttackCounter;
        Request(*this, "Phase1FireAttack");
    } else {
        // A rest as long again, then the next slam.
        mAttackCounter = kAttacksPerSlam;
        mPlatformsDone = false;
        // No state change happens here, so the clock is restarted by hand; otherwise the slam
        // would be requested on the very next frame.
        mTimeInState = 0;
    }
}

// ---- Phase1CreatePlatforms ----

void Phase1CreatePlatforms::OnUpdate() {
    float newY = 0;
    // While the left hand is still closing nothing has moved and newY is not meaningful, so the
    // rest of the step waits.
    if (!SlamStep(mTimeToThrowPlatforms, newY)) return;
    if (HandsDown(newY)) ShakeBossCamera(0.3f, 1.0f);
    if (mTimer > mTimeToThrowPlatforms) {
        BossFightShared& shared = BossFightShared::GetInstance();
        PlayPunchOnce();
        if (shared.pBoss) shared.pBoss->mPlatformsActive = true;
        RequestOn(shared.pELeftAnim, "HandIdle");
        RequestOn(shared.pERightAnim, "HandIdle");
        mTimer = 0;
        Request(*this, "Phase1Idle");
    }
}

// ---- Phase1FireAttack ----

void Phase1FireAttack::OnEnter() {
    mHands.Take();
    pController = TransformOf(pOwner, "\"HandController\"");
    BossFightShared::GetInstance().HandTouchedPlayer = false;
}

void Phase1FireAttack::OnUpdate() {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (mHands.pELeft) mHands.pELeft->mPosition = mHands.pELeft->mPosition * 0.9f + SeparationLeft * 0.1f;
    if (mHands.pERight) mHands.pERight->mPosition = mHands.pERight->mPosition * 0.9f + SeparationRight * 0.1f;
    Transform* left = mHands.pALeft;
    Transform* right = mHands.pARight;

    if (mTimeInState > mWaitingTimeBA) {
        if (!mClosingStarted) {
            RequestOn(shared.pALeftAnim, "HandClosing");
            RequestOn(shared.pARightAnim, "HandClosing");
            mClosingStarted = true;
        }
        // mPunching latches the launch: the switch to "HandFirePunch" clears that state's
        // mFinished, so HandFinished alone would stop the hands moving until the punch sheet
        // ended.
        if (HandFinished(shared.pALeftAnim) || mPunching) {
            if (shared.HandsClapped) {
                RequestOn(shared.pALeftAnim, "HandIdle");
                RequestOn(shared.pARightAnim, "HandIdle");
                Request(*this, "Phase1Idle");
            }
            if (!mLaunched) {
                RequestOn(shared.pALeftAnim, "HandFirePunch");
                RequestOn(shared.pARightAnim, "HandFirePunch");
                // The closing step below runs in the launch frame too, so each hand ends it 4.2
                // out, and at 0.3 a frame is back at its starting x after 15 frames.
                if (left) left->mPosition.x -= kLaunchJump;
                if (right) right->mPosition.x += kLaunchJump;
                mLaunched = true;
                if (shared.pBoss) shared.pBoss->mHandsAttacking = true;
            }
            mPunching = true;
            if (left) left->mPosition.x += kCloseIn;
            if (right) right->mPosition.x -= kCloseIn;
        }
        return;
    }

    // Waiting: the attack hands follow the player's height (in the controller's frame).
    if (!shared.pPlayerTransform || !pController) return;
    // With the player at y 1 and the controller at y -2 the height is 3, and a hand at 0 moves to
    // 0.9, then 1.53.
    const float height = shared.pPlayerTransform->mPosition.y - pController->mPosition.y;
    for (Transform* hand : {left, right}) {
        if (!hand) continue;
        hand->mPosition.y = hand->mPosition.y * 0.7f + height * 0.3f;
        hand->mPosition.x = hand->mPosition.x * 0.7f + hand->mPosition.x * 0.3f;
    }
}

void Phase1FireAttack::OnExit() {
    BossFightShared& shared = BossFightShared::GetInstance();
    // Left set, the clap flag would end the next attack as soon as its hands had closed.
    shared.HandsClapped = false;
    if (shared.pBoss) shared.pBoss->mHandsAttacking = false;
    mClosingStarted = mPunching = mLaunched = false;
}
