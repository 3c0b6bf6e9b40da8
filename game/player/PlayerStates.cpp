/*
 * Turns the flags of PlayerMovement into animation state changes: an OnUpdate reads them through
 * pMovement and asks for the next state by name, and the StateMachine does the switching. Since
 * the last request of an update wins, separate tests stand in rising priority, while inside an
 * else-if chain the first match wins. Effects that would outlast a state, such as a sound loop, a
 * stretched frame or switched-off gravity, are undone in its OnExit. Moving a test or turning an
 * "if" into an "else if" therefore changes which animation shows.
 */
#include "game/player/PlayerStates.h"

#include <cmath>
#include <string>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

// The requests below name their target as a string, so the compiler does not catch a mismatch: a
// renamed class needs the same spelling in its registration and in the requests for it.
TOVI_REGISTER_STATE(PlayerIdle);
TOVI_REGISTER_STATE(PlayerRun);
TOVI_REGISTER_STATE(PlayerJump);
TOVI_REGISTER_STATE(PlayerFall);
TOVI_REGISTER_STATE(PlayerStop);
TOVI_REGISTER_STATE(PlayerChargeFire);
TOVI_REGISTER_STATE(PlayerFire);
TOVI_REGISTER_STATE(PlayerWater);
TOVI_REGISTER_STATE(PlayerEarth);
TOVI_REGISTER_STATE(PlayerDie);
TOVI_REGISTER_STATE(PlayerPowerUp);
TOVI_REGISTER_STATE(PlayerParalize);

namespace {

// Seconds of standing before the idle variant shows, and how much narrower the shapes get then: the
// variant's cells are 1.25 times as wide as the idle cells.
constexpr float kIdleVariantDelay = 5.0f;
constexpr float kIdleVariantShapeScale = 0.8f;
// The power-up pose lifts the character this far each frame (world units).
constexpr float kPowerUpRise = 0.01f;
// A run turns into a fall only once the body sinks faster than this (world units per second).
constexpr float kRunFallSpeed = -2.0f;

// Without a machine the request is dropped silently, so the guards can be called on a state that
// is not attached to one.
void Request(State& state, const char* name) {
    if (state.pMachine) state.pMachine->ChangeState(name);
}

// The three guards, always in this order.
void GuardPowerUp(State& state, const PlayerMovement& pm) {
    // A guard only places a request and does not end the caller's update. The tests after it still
    // run, and any of them that matches replaces the guard's request.
    if (pm.mOther.mPoweringUp) Request(state, "PlayerPowerUp");
}
void GuardDeath(State& state, const PlayerMovement& pm) {
    if (pm.mOther.mIsDead) Request(state, "PlayerDie");
}
void GuardParalysis(State& state, const PlayerMovement& pm) {
    if (pm.mParalize.mIsParalyzed) Request(state, "PlayerParalize");
}

// Starts the state's own loop on the player's emitter and remembers its channel.
void PlayLoop(AudioEmitter* emitter, const char* sound, snd::Channel& started) {
    emitter->pSound = ResourceManager::GetInstance()->GetResource(sound);
    emitter->mLoop = true;
    emitter->mPause = false;
    emitter->mType = EmitterGroup::SFX;
    emitter->Play();
    // Read only after Play, which gives the emitter a new channel. A copy taken earlier would
    // belong to the previous sound, and PauseLoop would never recognise the loop as its own.
    started = emitter->pChannel;
}

// The emitter is shared with the power sounds, and each new sound replaces the channel: pausing
// whatever plays now would cut off the dash charge started from a run.
void PauseLoop(AudioEmitter* emitter, const snd::Channel& started) {
    // A null emitter is normal here: the states that found no AudioEmitter on entering still call
    // this when they leave.
    if (!emitter || !emitter->pChannel) return;
    if (emitter->pChannel != started) return;
    emitter->pChannel.setPaused(true);
}

void ResetRotation(Transform* transform) {
    if (transform) transform->mRotation = 0.0f;
}

}  // namespace

// ---- PlayerIdle -------------------------------------------------------------------------------------

PlayerIdle::PlayerIdle() { pIdle2Texture = ResourceManager::GetInstance()->GetResource("a_tovi_idle2.png"); }

bool PlayerIdle::UsesResource(Resource* resource) {
    // The base class does not know the variant's texture, so without the second test a query for
    // it would be answered as not in use.
    return PlayerMovementAnimation::UsesResource(resource) || resource == pIdle2Texture;
}

void PlayerIdle::ShowIdleVariant() {
    Collider* collider = OwnerCollider();
    // Everything is checked before anything is changed, so the variant is never half applied. The
    // loop below indexes shapes 0 to 4, hence the minimum of five.
    if (!pAnimator || !pSprite || !collider || collider->mColliders.size() < 5) {
        Report("the idle variant needs an Animator, a Sprite and five collider shapes; it is not shown");
        return;
    }
    // By default these are nine times of 0.1 s, so one pass of the variant lasts 0.9 s at an
    // animator velocity of 1.
    SetFrames(pAnimator, mIdle2Times);
    const std::string name = FileNameOf(pIdle2Texture);
    if (!name.empty()) pSprite->SetTexture(name);
    // The factor cancels the wider cells: 1.25 * 0.8 = 1, so the shapes keep their real width. It
    // multiplies the current size in place, so a second call in the same stay would shrink them to
    // 0.64; mIdle2Armed prevents that.
    for (std::size_t i = 0; i < 5; ++i) collider->mColliders[i]->mSize.x *= kIdleVariantShapeScale;
}

void PlayerIdle::OnUpdate() {
    if (mIdle2Armed && mTimeInState >= kIdleVariantDelay && pIdle2Texture) {
        // The stay counts as used even where the variant never shows.
        mIdle2Armed = false;
        const std::string& level = SessionManager::GetInstance()->mLevelName;
        if (level != "ardo_cutscene" && level != "BossFight") ShowIdleVariant();
    }
    // The variant is handled above this check because it depends only on the time in the state,
    // not on the controller.
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Stands apart from the chain below so that a more specific reason can replace it. On take-off
    // the player is both off the ground and jumping: PlayerFall is requested first, then
    // PlayerJump, and the jump shows.
    if (!pm.mJump.mIsGrounded) RequestState("PlayerFall");
    if (pm.mFire.mIsCharging)
        RequestState("PlayerChargeFire");
    else if (pm.mWater.mInWater)
        RequestState("PlayerWater");
    else if (pm.mEarth.mInEarth)
        RequestState("PlayerEarth");
    else if (pm.mJump.mIsJumping)
        RequestState("PlayerJump");
    else if (pm.mMovement.mIsWalking)
        RequestState("PlayerRun");
}

// Arms the variant for the next stay; within one stay it can start only once.
void PlayerIdle::OnExit() { mIdle2Armed = true; }

// ---- PlayerRun --------------------------------------------------------------------------------------

void PlayerRun::OnEnter() {
    pStepEmitter = GameObject::GetComponent<AudioEmitter>(pOwner);
    if (!pStepEmitter) {
        Report("the object has no AudioEmitter; the steps are silent");
        return;
    }
    PlayLoop(pStepEmitter, "StepOnConcrete.wav", mLoopChannel);
}

void PlayerRun::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Being off the ground is not enough to end a run. At a vertical speed of -1.5 the run goes
    // on, which hides small bumps and steps; at -2.5 the fall is requested.
    if (!pm.mJump.mIsGrounded) {
        if (!pRigidBody)
            Report("the object has no RigidBody; a run never turns into a fall");
        else if (pRigidBody->mVelocity.y < kRunFallSpeed)
            RequestState("PlayerFall");
    }
    if (pm.mJump.mIsJumping) RequestState("PlayerJump");
    // Water is tested before charging here, the reverse of PlayerIdle, so a runner who charges in
    // water goes to PlayerWater.
    if (pm.mWater.mInWater)
        RequestState("PlayerWater");
    else if (pm.mFire.mIsCharging)
        RequestState("PlayerChargeFire");
    else if (pm.mEarth.mInEarth)
        RequestState("PlayerEarth");
    else if (!pm.mMovement.mIsWalking)
        RequestState("PlayerStop");
}

void PlayerRun::OnExit() { PauseLoop(pStepEmitter, mLoopChannel); }

// ---- PlayerJump -------------------------------------------------------------------------------------

Animator* PlayerJump::StretchAnimator() {
    if (pAnimator && pAnimator->mFrames.size() >= 3) return pAnimator;
    Report("the jump needs an Animator with at least three frames; its third frame is not stretched");
    return nullptr;
}

void PlayerJump::OnEnter() {
    pBody = GameObject::GetComponent<RigidBody>(pOwner);
    // Keeps the unstretched duration. OnUpdate adds to this saved value and not to the frame's
    // current one, so the stretch does not pile up from frame to frame. With a timer of 0.81 the
    // addition is 0.9 / 1.8 = 0.5, and a saved 0.1 becomes 0.6.
    if (Animator* animator = StretchAnimator()) mFrame2Time = animator->mFrames[2].mTime;
}

void PlayerJump::OnUpdate() {
    // The third frame (the rise) lasts longer the longer the jump has been held.
    if (pMovement)
        if (Animator* animator = StretchAnimator())
            animator->mFrames[2].mTime = std::sqrt(pMovement->mJump.mTimer) / 1.8f + mFrame2Time;
    // The stretch above works without a body; the transitions below need both the body and the
    // controller.
    if (!pBody || !pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Zero counts as falling, while PlayerFall returns to the jump only above zero. The two tests
    // never hold for the same speed, so the states do not flip back and forth at the top of the
    // arc.
    if (pBody->mVelocity.y <= 0.0f) RequestState("PlayerFall");
    if (pm.mFire.mIsCharging)
        RequestState("PlayerChargeFire");
    else if (pm.mEarth.mInEarth)
        RequestState("PlayerEarth");
    else if (pm.mWater.mInWater)
        RequestState("PlayerWater");
}

void PlayerJump::OnExit() {
    if (Animator* animator = StretchAnimator()) animator->mFrames[2].mTime = mFrame2Time;
}

// ---- PlayerFall -------------------------------------------------------------------------------------

// The dash and digging tilt the character; every landing or fall shows it upright.
void PlayerFall::OnEnter() { ResetRotation(pTransform); }

void PlayerFall::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Landing is the weakest outcome: charging, earth, water or a body moving upwards replaces it
    // in the chain below.
    if (pm.mJump.mIsGrounded) RequestState("PlayerStop");
    if (pm.mFire.mIsCharging)
        RequestState("PlayerChargeFire");
    else if (pm.mEarth.mInEarth)
        RequestState("PlayerEarth");
    else if (pm.mWater.mInWater)
        RequestState("PlayerWater");
    else if (pRigidBody && pRigidBody->mVelocity.y > 0.0f)
        RequestState("PlayerJump");
}

// ---- PlayerStop -------------------------------------------------------------------------------------

void PlayerStop::ToJson(Json::Value& out) {
    WriteBaseMembers(out);
    WriteMember(out, "mAnimDuration", mAnimDuration);
}

void PlayerStop::FromJson(const Json::Value& in) {
    ReadBaseMembers(in);
    ReadMember(in, "mAnimDuration", mAnimDuration);
}

void PlayerStop::OnEnter() { ResetRotation(pTransform); }

void PlayerStop::OnUpdate() {
    if (!pMovement) {
        Report("the object has no PlayerMovement; the state never changes");
        return;
    }
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    if (pm.mJump.mIsJumping)
        RequestState("PlayerJump");
    else if (pm.mMovement.mIsWalking)
        RequestState("PlayerRun");
    // A second chain, so its matches override the jump or run requested above. The timeout belongs
    // to it too: once mAnimDuration has passed, PlayerIdle replaces PlayerRun, and the idle state
    // then starts the run on its next update.
    if (pm.mFire.mIsCharging)
        RequestState("PlayerChargeFire");
    else if (pm.mEarth.mInEarth)
        RequestState("PlayerEarth");
    else if (pm.mWater.mInWater)
        RequestState("PlayerWater");
    else if (mTimeInState >= mAnimDuration)
        RequestState("PlayerIdle");
}

// ---- PlayerChargeFire -------------------------------------------------------------------------------

void PlayerChargeFire::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Two ways into PlayerFire: the controller has begun the dash, or this state has lasted longer
    // than chargeTime. In the second case PlayerFire moves on at its first update if no dash is
    // under way.
    if (pm.mFire.mIsDashing) RequestState("PlayerFire");
    if (mTimeInState > pm.mFire.chargeTime) RequestState("PlayerFire");
}

// ---- PlayerFire -------------------------------------------------------------------------------------

void PlayerFire::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    // The dash pose is held a tenth of a second past the longest dash.
    if (mTimeInState - 0.1f > pm.mFire.maxTime || !pm.mFire.mIsDashing) {
        // With a maxTime of 0.5 this is reached after 0.6 s even if the dash flag is still set,
        // and at once when the flag clears. Ground is tested before water, so a dash that ends on
        // the ground in water passes through PlayerStop, which then requests PlayerWater.
        if (pm.mEarth.mInEarth)
            RequestState("PlayerEarth");
        else if (pm.mJump.mIsGrounded)
            RequestState("PlayerStop");
        else if (pm.mWater.mInWater)
            RequestState("PlayerWater");
        else
            RequestState("PlayerFall");
    }
}

// PlayerFall and PlayerStop straighten the character on entering, but PlayerEarth does not, so the
// dash removes its own tilt whatever follows.
void PlayerFire::OnExit() { ResetRotation(pTransform); }

// ---- PlayerWater ------------------------------------------------------------------------------------

void PlayerWater::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    GuardParalysis(*this, pm);
    // Coming out of water onto ground goes straight to PlayerIdle, without the PlayerStop pose
    // used after a fall or a dig.
    if (!pm.mWater.mInWater) RequestState(pm.mJump.mIsGrounded ? "PlayerIdle" : "PlayerFall");
}

// ---- PlayerEarth ------------------------------------------------------------------------------------

void PlayerEarth::OnEnter() {
    // Set before the emitter is looked up, because the early return below would otherwise leave a
    // silent dig without dust as well.
    SetDustRate(1);
    pStepEmitter = GameObject::GetComponent<AudioEmitter>(pOwner);
    if (!pStepEmitter) {
        Report("the object has no AudioEmitter; digging is silent");
        return;
    }
    PlayLoop(pStepEmitter, "InEarth.wav", mLoopChannel);
}

void PlayerEarth::OnUpdate() {
    if (!pMovement) return;
    const PlayerMovement& pm = *pMovement;
    GuardPowerUp(*this, pm);
    GuardDeath(*this, pm);
    if (!pm.mEarth.mInEarth) {
        RequestState(pm.mJump.mIsGrounded ? "PlayerStop" : "PlayerFall");
        SetDustRate(0);
    }
}

void PlayerEarth::OnExit() { PauseLoop(pStepEmitter, mLoopChannel); }

// ---- PlayerPowerUp ----------------------------------------------------------------------------------

void PlayerPowerUp::OnEnter() {
    // With gravity on, the body would pull against the small lift that OnUpdate applies. OnExit
    // has to switch it on again, or the character would float in the state that follows.
    if (pRigidBody)
        pRigidBody->gravity = false;
    else
        Report("the object has no RigidBody; gravity is left as it is");
}

void PlayerPowerUp::OnUpdate() {
    if (!pMovement)
        Report("the object has no PlayerMovement; the pose never ends");
    else if (!pMovement->mOther.mPoweringUp)
        RequestState("PlayerFall");
    // A fixed step per update, not scaled by frame time: at 60 updates a second the character
    // rises 0.6 units a second. It is also applied in the update that requests PlayerFall.
    if (pTransform) pTransform->mPosition.y += kPowerUpRise;
}

void PlayerPowerUp::OnExit() {
    if (pRigidBody) pRigidBody->gravity = true;
}

// ---- PlayerParalize ---------------------------------------------------------------------------------

void PlayerParalize::OnUpdate() {
    if (!pMovement) {
        Report("the object has no PlayerMovement; the state never changes");
        return;
    }
    const PlayerMovement& pm = *pMovement;
    // The death guard comes after this request on purpose of order: a character that dies in the
    // update its paralysis ends goes to PlayerDie, not to PlayerFall.
    if (!pm.mParalize.mIsParalyzed) RequestState("PlayerFall");
    GuardDeath(*this, pm);
}

// Whatever tinted the paralysed character, it leaves the state in its own colours.
void PlayerParalize::OnExit() {
    // Opaque white is written as a fixed value, not a remembered one, so a tint set before the
    // paralysis is cleared too.
    if (pSprite) pSprite->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
}
