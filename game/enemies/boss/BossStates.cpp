/*
 * Takes the boss through its entrance, idling, screams and bubble, one state at a time. One-off
 * work such as sounds, flags and pointer lookups sits in OnEnter; gradual moves and fades sit in
 * OnUpdate, which also names the next state once an animation, a timer or the rising earth allows
 * it. States pass information on through flags in Boss and reach the hands and the player through
 * BossFightShared. Many of those flags are set by one state and undone by another, so they have to
 * be changed in pairs.
 */
#include "game/enemies/boss/BossStates.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

// These class names return as strings in the RequestState calls below, so a rename has to cover
// both.
TOVI_REGISTER_STATE(BossAppearing);
TOVI_REGISTER_STATE(BossAnimation);
TOVI_REGISTER_STATE(BossIdle);
TOVI_REGISTER_STATE(BossScreaming);
TOVI_REGISTER_STATE(BossEnterBubble);
TOVI_REGISTER_STATE(BossUpdateBubble);
TOVI_REGISTER_STATE(BossExitBubble);
TOVI_REGISTER_STATE(BossVulnerable);

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBossEase = 0.08f;   // share of the distance the boss moves each frame
constexpr float kAlphaStep = 0.05f;  // fade per frame in and out of the bubble
constexpr float kScreamVolume = 1.0f;
constexpr float kPunchVolume = 0.7f;

// Built once, on first use. The names stand in the same order as the members that ReadWithSheet
// and WriteWithSheet pass on.
const MemberNames& SheetNames() {
    static const MemberNames sNames("mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    return sNames;
}

void Unlock(GameObject* player) {
    if (PlayerMovement* movement = GameObject::GetComponent<PlayerMovement>(player))
        movement->Unlock();
    else
        ReportBossProblem("\"Player\" is missing or has no PlayerMovement; it is not unlocked");
}

// May return null after the report; ActivateFirstFour accepts that and does nothing.
ParticleSystem* ParticlesOf(const char* name) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName(name);
    ParticleSystem* particles = GameObject::GetComponent<ParticleSystem>(object);
    if (!particles)
        ReportBossProblem(std::string("\"") + name +
                          "\" is missing or has no ParticleSystem; its dust stays off");
    return particles;
}

// Runs on every frame in which BossAnimation waits for the earth, so it only sets flags that may
// already be set. With two emitters present, indexes 0 and 1 start and the loop ends there.
void ActivateFirstFour(ParticleSystem* particles, const char* name) {
    if (!particles) return;
    if (particles->mParticleEmit.size() < 4)
        ReportBossProblem(std::string("\"") + name +
                          "\" has fewer than 4 particle emitters; only those present start");
    for (std::size_t i = 0; i < 4 && i < particles->mParticleEmit.size(); ++i)
        particles->mParticleEmit[i].mActive = true;
}

}  // namespace

// ---- Shared ----

void BossAnimationState::ToJson(Json::Value& out) { WriteWithSheet(out, SheetNames()); }
void BossAnimationState::FromJson(const Json::Value& in) { ReadWithSheet(in, SheetNames()); }

Boss* BossAnimationState::OwnBoss() {
    Boss* boss = GameObject::GetComponent<Boss>(pOwner);
    if (!boss) Report("the object has no Boss; the state changes no flag");
    return boss;
}

// The step shrinks with the distance: with a share of 0.08 and 10 units to go, the boss moves 0.8,
// then 0.736. The share counts per call, so calling this twice in one frame would speed the boss
// up.
void BossAnimationState::MoveToward(Vec2 target, float share) {
    if (!pTransform) return;
    pTransform->mPosition += (target - pTransform->mPosition) * share;
}

// The limit is applied one call late: an alpha of 0.98 first becomes 1.03 and is set to 1 by the
// next call.
void BossAnimationState::FadeIn() {
    if (!pSprite) return;
    if (pSprite->mColor.a < 1.0f)
        pSprite->mColor.a += kAlphaStep;
    else
        pSprite->mColor.a = 1.0f;
}

void BossAnimationState::SetGhost(bool ghost) {
    Boss* boss = OwnBoss();
    if (boss && boss->pFirstShape) boss->pFirstShape->mGhost = ghost;
}

bool BossAnimationState::AnimationDone() {
    if (!pAnimator) Report("the object has no Animator; the state never ends by itself");
    return IsOnLastFrame(pAnimator);
}

// ---- BossAppearing ----

void BossAppearing::ToJson(Json::Value& out) {
    // A state's own member comes first here because WriteWithSheet passes it ahead of the sheet
    // members; a new member needs the same place in both lists.
    static const MemberNames sNames("mTimeToStart, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    WriteWithSheet(out, sNames, mTimeToStart);
}
void BossAppearing::FromJson(const Json::Value& in) {
    static const MemberNames sNames("mTimeToStart, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    ReadWithSheet(in, sNames, mTimeToStart);
}

void BossAppearing::OnEnter() {
    PlayBossSound(BossFightShared::GetInstance().mScreamSounds[2], kScreamVolume);
}

// The fade and the end of the state are independent: mTimeToStart sets only the speed of the fade,
// while the animation decides when to leave. With 0.75 the alpha gains about 0.044 a frame. The
// value must not be zero, since the step divides by it.
void BossAppearing::OnUpdate() {
    // Not clamped: the boss is opaque after half of mTimeToStart and the alpha keeps rising.
    if (pSprite) pSprite->mColor.a += (1.0f / mTimeToStart) * kFrame * 2.0f;
    if (AnimationDone()) {
        PlayBossSound(BossFightShared::GetInstance().mScreamSounds[2], kScreamVolume);
        RequestState("BossAnimation");
    }
}

// ---- BossAnimation ----

void BossAnimation::ToJson(Json::Value& out) {
    static const MemberNames sNames("mTimeAnim, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    WriteWithSheet(out, sNames, mTimeAnim);
}
void BossAnimation::FromJson(const Json::Value& in) {
    static const MemberNames sNames("mTimeAnim, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    ReadWithSheet(in, sNames, mTimeAnim);
}

// Both earth hands are told to close before the slam. Their Transforms are looked up once here and
// reused by each update until the state is entered again.
void BossAnimation::OnEnter() {
    BossFightShared& shared = BossFightShared::GetInstance();
    pLeftHand = TransformOf(shared.pELeftHand, "the hand \"ELeftHand\"");
    pRightHand = TransformOf(shared.pERightHand, "the hand \"ERightHand\"");
    RequestOn(shared.pELeftAnim, "HandClosing");
    RequestOn(shared.pERightAnim, "HandClosing");
    pEarthParticles1 = ParticlesOf("EarthParticle1");
    pEarthParticles2 = ParticlesOf("EarthParticle2");
}

void BossAnimation::OnUpdate() {
    BossFightShared& shared = BossFightShared::GetInstance();
    // The left hand's flag speaks for both, as both were told to close together. Nothing below
    // runs until it is set.
    if (!HandFinished(shared.pELeftAnim)) return;
    if (pLeftHand && pRightHand) {
        const float y = pLeftHand->mPosition.y;
        float newY;
        // The first third lifts and turns the hands, the rest slams them down. With mTimeAnim at
        // 0.75 the lift ends at 0.25 seconds, counted by mTimeInState and not from the moment the
        // hands have closed.
        if (mTimeInState < mTimeAnim / 3.0f) {
            pLeftHand->mRotation = mLeftRotation * 0.1f + pLeftHand->mRotation * 0.9f;
            pRightHand->mRotation = mRightRotation * 0.1f + pRightHand->mRotation * 0.9f;
            newY = mUpPos.y * 0.1f + y * 0.9f;
        } else {
            // Each frame covers 40 percent of the remaining height, against 10 percent in the
            // lift. From -3 toward -8 the hands go to -5, then -6.2.
            newY = mEndPos.y * 0.4f + y * 0.6f;
        }
        // Both hands take the height worked out from the left one, so they land together even if
        // they started apart.
        pLeftHand->mPosition.y = newY;
        pRightHand->mPosition.y = newY;
        // Easing only creeps up on the low point, so landing counts from 0.1 above it, at -7.9 for
        // an end of -8. The shake is requested again on each frame spent down there, the sound
        // only once.
        if (newY - 0.1f <= mEndPos.y) {
            if (!mSoundPlayed) {
                PlayBossSound("sfx_boss_ground_punch.wav", kPunchVolume);
                mSoundPlayed = true;
            }
            ShakeBossCamera(0.3f, 0.5f);
        }
    }
    if (mTimeInState > mTimeAnim) {
        Boss* boss = OwnBoss();
        if (!boss) return;
        // Raised again on each frame until mEarthRisen answers. Only then are the hands and the
        // boss sent to idle, the player unlocked and the boss marked ready, so the player cannot
        // move while the ground is still changing.
        boss->mEarthRising = true;
        ActivateFirstFour(pEarthParticles1, "EarthParticle1");
        ActivateFirstFour(pEarthParticles2, "EarthParticle2");
        if (boss->mEarthRisen) {
            RequestOn(shared.pELeftAnim, "HandIdle");
            RequestOn(shared.pERightAnim, "HandIdle");
            RequestState("BossIdle");
            Unlock(shared.pPlayer);
            boss->mReady = true;
        }
    }
}

void BossAnimation::OnExit() {
    // EarthSlam waits for the same flag on the same hand; left set, it would claim that a later
    // closing had already finished.
    ClearHandFinished(BossFightShared::GetInstance().pELeftAnim);
    mSoundPlayed = false;
}

// ---- BossIdle ----

void BossIdle::OnUpdate() {
    Boss* boss = OwnBoss();
    // BossExitBubble sets mReturnHome and Dying clears it; otherwise idling would pull the boss
    // home while the ending sinks it.
    if (!boss || !boss->mReturnHome) return;
    MoveToward(boss->mHome, kBossEase);
    FadeIn();
}

// ---- BossScreaming ----

void BossScreaming::OnEnter() {
    ShakeBossCamera(0.3f, 1.0f);
    // The wrap comes before the lookup because the counter stands at 3 after the third scream.
    // Successive entries therefore use indexes 0, 1, 2 and 0 again.
    if (mScreamCounter > 2) mScreamCounter = 0;
    PlayBossSound(BossFightShared::GetInstance().mScreamSounds[mScreamCounter], kScreamVolume);
    ++mScreamCounter;
}

void BossScreaming::OnUpdate() {
    if (AnimationDone()) RequestState("BossIdle");
}

// ---- BossEnterBubble ----

void BossEnterBubble::ToJson(Json::Value& out) {
    static const MemberNames sNames("mEndPos, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    WriteWithSheet(out, sNames, mEndPos);
}
void BossEnterBubble::FromJson(const Json::Value& in) {
    static const MemberNames sNames("mEndPos, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    ReadWithSheet(in, sNames, mEndPos);
}

// Closes the boss to damage and makes its first shape a ghost; BossExitBubble::OnEnter reverses
// both.
void BossEnterBubble::OnEnter() {
    if (Boss* boss = OwnBoss()) boss->mVulnerable = false;
    SetGhost(true);
}

void BossEnterBubble::OnUpdate() {
    MoveToward(mEndPos, kBossEase);
    // In double precision, as the change states compare: the float sum would stop one step apart.
    if (pSprite && pSprite->mColor.a - 0.07 > mAlphaFloor) pSprite->mColor.a -= kAlphaStep;
    if (AnimationDone()) RequestState("BossUpdateBubble");
}

// ---- BossUpdateBubble ----

void BossUpdateBubble::ToJson(Json::Value& out) {
    static const MemberNames sNames("mTimeToBubble, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    WriteWithSheet(out, sNames, mTimeToBubble);
}
void BossUpdateBubble::FromJson(const Json::Value& in) {
    static const MemberNames sNames("mTimeToBubble, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    ReadWithSheet(in, sNames, mTimeToBubble);
}

// The state can be entered again, so the time from the previous bubble has to go.
void BossUpdateBubble::OnEnter() { mTimer = 0; }

void BossUpdateBubble::OnUpdate() {
    Boss* boss = OwnBoss();
    if (!boss) return;
    mTimer += kFrame;
    // A mTimeToBubble of 0 leaves on the first update, before mInBubble is ever raised. Otherwise
    // the flag is lowered in the same update that requests the exit.
    if (mTimer > mTimeToBubble) {
        boss->mInBubble = false;
        RequestState("BossExitBubble");
    } else {
        boss->mInBubble = true;
    }
}

// ---- BossExitBubble, BossVulnerable ----

void BossExitBubble::OnEnter() {
    if (Boss* boss = OwnBoss()) {
        boss->mVulnerable = true;
        // Lets BossIdle carry on with the way home if the exit animation ends before the boss has
        // arrived.
        boss->mReturnHome = true;
    }
    SetGhost(false);
}

void BossExitBubble::OnUpdate() {
    if (Boss* boss = OwnBoss()) MoveToward(boss->mHome, kBossEase);
    FadeIn();
    if (AnimationDone()) RequestState("BossIdle");
}
