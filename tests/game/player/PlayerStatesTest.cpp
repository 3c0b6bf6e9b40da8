// The player's twelve animation states: the transitions they request from the controller's flags,
// time in state and the body's velocity; the idle variant; the step and digging loops on the shared
// emitter; the jump's stretched frame; and the pose details (power-up rise, rotation, colour).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerStatesFixture.h"
#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerStates.h"
#include "graphics/Animator.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

using namespace playerstates;

namespace {

const char* const kStates[] = {"PlayerIdle",       "PlayerRun",  "PlayerJump",  "PlayerFall",
                               "PlayerStop",       "PlayerChargeFire", "PlayerFire", "PlayerWater",
                               "PlayerEarth",      "PlayerDie",  "PlayerPowerUp", "PlayerParalize"};

// The controller's flags for one row; a player standing on the ground unless a row says otherwise.
struct Flags {
    Flags& Air() { mGrounded = false; return *this; }
    Flags& Walking() { mWalking = true; return *this; }
    Flags& Jumping() { mJumping = true; return *this; }
    Flags& Charging() { mCharging = true; return *this; }
    Flags& Dashing() { mDashing = true; return *this; }
    Flags& InWater() { mInWater = true; return *this; }
    Flags& InEarth() { mInEarth = true; return *this; }
    Flags& PoweringUp() { mPoweringUp = true; return *this; }
    Flags& Dead() { mDead = true; return *this; }
    Flags& Paralyzed() { mParalyzed = true; return *this; }
    Flags& Vy(float vy) { mVy = vy; return *this; }
    Flags& Time(float t) { mTime = t; return *this; }

    void Apply(PlayerMovement& pm, RigidBody& body) const {
        pm.mJump.mIsGrounded = mGrounded;
        pm.mMovement.mIsWalking = mWalking;
        pm.mJump.mIsJumping = mJumping;
        pm.mFire.mIsCharging = mCharging;
        pm.mFire.mIsDashing = mDashing;
        pm.mWater.mInWater = mInWater;
        pm.mEarth.mInEarth = mInEarth;
        pm.mOther.mPoweringUp = mPoweringUp;
        pm.mOther.mIsDead = mDead;
        pm.mParalize.mIsParalyzed = mParalyzed;
        body.mVelocity = {0, mVy};
    }

    bool mGrounded = true, mWalking = false, mJumping = false, mCharging = false, mDashing = false;
    bool mInWater = false, mInEarth = false, mPoweringUp = false, mDead = false, mParalyzed = false;
    float mVy = 0;
    float mTime = 0;  // time in state before the update (which adds one frame)
};
Flags F() { return Flags(); }

bool IsPaused(const snd::Channel& channel) {
    bool paused = false;
    channel.getPaused(&paused);
    return paused;
}
bool IsPlaying(const snd::Channel& channel) {
    bool playing = false;
    channel.isPlaying(&playing);
    return playing;
}

TEST_F(PlayerStatesTest, TheTwelveStatesAreRegisteredUnderTheirClassNames) {
    for (const char* name : kStates) {
        StateBuilder* builder = GetStateBuilder(name);
        ASSERT_NE(builder, nullptr) << name;
        State* state = builder->Create();
        EXPECT_STREQ(state->GetName(), name);
        EXPECT_NE(dynamic_cast<PlayerMovementAnimation*>(state), nullptr) << name;
        delete state;
    }
}

TEST_F(PlayerStatesTest, EachStateRequestsTheNextFromTheFlags) {
    MakePlayer();
    pMovement->mFire.chargeTime = 0.5f;
    pMovement->mFire.maxTime = 0.3f;  // "PlayerStop" has "mAnimDuration" 0.5
    struct Case {
        const char* mFrom;
        Flags mFlags;
        const char* mTo;
    };
    const Case cases[] = {
        {"PlayerIdle", F(), "PlayerIdle"},
        {"PlayerIdle", F().Walking(), "PlayerRun"},
        {"PlayerIdle", F().Jumping().Walking(), "PlayerJump"},
        {"PlayerIdle", F().Air(), "PlayerFall"},
        {"PlayerIdle", F().Air().Charging(), "PlayerChargeFire"},  // a later request wins
        {"PlayerIdle", F().Charging().InWater(), "PlayerChargeFire"},
        {"PlayerIdle", F().InWater().InEarth(), "PlayerWater"},
        {"PlayerIdle", F().InEarth().Jumping(), "PlayerEarth"},
        {"PlayerIdle", F().PoweringUp(), "PlayerPowerUp"},
        {"PlayerIdle", F().PoweringUp().Dead(), "PlayerDie"},
        {"PlayerIdle", F().Dead().Paralyzed(), "PlayerParalize"},
        {"PlayerIdle", F().Dead().Walking(), "PlayerRun"},
        {"PlayerIdle", F().Dead().Air(), "PlayerFall"},  // the dead player in the air falls first ...
        {"PlayerFall", F().Dead().Air(), "PlayerDie"},   // ... and dies once falling
        {"PlayerRun", F().Walking(), "PlayerRun"},
        {"PlayerRun", F(), "PlayerStop"},
        {"PlayerRun", F().Walking().Vy(-3), "PlayerRun"},  // grounded: never falls
        {"PlayerRun", F().Air().Walking().Vy(-2), "PlayerRun"},
        {"PlayerRun", F().Air().Walking().Vy(-2.5f), "PlayerFall"},
        {"PlayerRun", F().Air().Walking().Vy(-3).Jumping(), "PlayerJump"},
        {"PlayerRun", F().Walking().InWater().Charging(), "PlayerWater"},
        {"PlayerRun", F().Walking().Charging().InEarth(), "PlayerChargeFire"},
        {"PlayerRun", F().Walking().InEarth(), "PlayerEarth"},
        {"PlayerRun", F().Walking().Paralyzed(), "PlayerParalize"},
        {"PlayerJump", F().Air().Vy(5), "PlayerJump"},
        {"PlayerJump", F().Air().Vy(0), "PlayerFall"},
        {"PlayerJump", F().Air().Vy(-1).Charging(), "PlayerChargeFire"},
        {"PlayerJump", F().Air().Vy(5).InEarth().InWater(), "PlayerEarth"},
        {"PlayerJump", F().Air().Vy(5).InWater(), "PlayerWater"},
        {"PlayerJump", F().Air().Vy(5).PoweringUp(), "PlayerJump"},  // no power-up guard here
        {"PlayerJump", F().Air().Vy(5).Dead(), "PlayerDie"},
        {"PlayerFall", F().Air().Vy(-5), "PlayerFall"},
        {"PlayerFall", F(), "PlayerStop"},
        {"PlayerFall", F().Air().Vy(3), "PlayerJump"},
        {"PlayerFall", F().Vy(3), "PlayerJump"},
        {"PlayerFall", F().Air().Charging().Vy(3), "PlayerChargeFire"},
        {"PlayerFall", F().Air().InEarth().InWater(), "PlayerEarth"},
        {"PlayerFall", F().Air().InWater(), "PlayerWater"},
        {"PlayerFall", F().Air().PoweringUp(), "PlayerPowerUp"},
        {"PlayerStop", F(), "PlayerStop"},
        {"PlayerStop", F().Time(0.49f), "PlayerIdle"},
        {"PlayerStop", F().Time(0.48f), "PlayerStop"},
        {"PlayerStop", F().Walking(), "PlayerRun"},
        {"PlayerStop", F().Walking().Jumping(), "PlayerJump"},
        {"PlayerStop", F().Walking().Time(0.49f), "PlayerIdle"},  // the idle request stands last
        {"PlayerStop", F().Walking().Charging(), "PlayerChargeFire"},
        {"PlayerStop", F().InEarth().InWater(), "PlayerEarth"},
        {"PlayerStop", F().InWater(), "PlayerWater"},
        {"PlayerStop", F().Paralyzed(), "PlayerParalize"},
        {"PlayerChargeFire", F(), "PlayerChargeFire"},
        {"PlayerChargeFire", F().Dashing(), "PlayerFire"},
        {"PlayerChargeFire", F().Time(0.49f), "PlayerFire"},
        {"PlayerChargeFire", F().Time(0.48f), "PlayerChargeFire"},
        {"PlayerChargeFire", F().PoweringUp(), "PlayerChargeFire"},
        {"PlayerChargeFire", F().Dead().Paralyzed(), "PlayerParalize"},
        {"PlayerChargeFire", F().Dead().Dashing(), "PlayerFire"},
        {"PlayerFire", F().Dashing(), "PlayerFire"},
        {"PlayerFire", F().Dashing().Time(0.38f), "PlayerFire"},
        {"PlayerFire", F().Dashing().Time(0.39f), "PlayerStop"},
        {"PlayerFire", F().Dashing().Paralyzed(), "PlayerFire"},
        {"PlayerFire", F().Dashing().Dead(), "PlayerDie"},
        {"PlayerFire", F(), "PlayerStop"},
        {"PlayerFire", F().Air(), "PlayerFall"},
        {"PlayerFire", F().Air().InWater(), "PlayerWater"},
        {"PlayerFire", F().InEarth().InWater(), "PlayerEarth"},
        {"PlayerFire", F().PoweringUp().Dashing(), "PlayerPowerUp"},
        {"PlayerWater", F().Air().InWater(), "PlayerWater"},
        {"PlayerWater", F(), "PlayerIdle"},
        {"PlayerWater", F().Air(), "PlayerFall"},
        {"PlayerWater", F().Air().InWater().Dead(), "PlayerDie"},
        {"PlayerEarth", F().InEarth(), "PlayerEarth"},
        {"PlayerEarth", F(), "PlayerStop"},
        {"PlayerEarth", F().Air(), "PlayerFall"},
        {"PlayerEarth", F().InEarth().Paralyzed(), "PlayerEarth"},
        {"PlayerEarth", F().InEarth().Dead(), "PlayerDie"},
        {"PlayerPowerUp", F().PoweringUp(), "PlayerPowerUp"},
        {"PlayerPowerUp", F().Air().Dead(), "PlayerFall"},
        {"PlayerParalize", F().Paralyzed(), "PlayerParalize"},
        {"PlayerParalize", F(), "PlayerFall"},
        {"PlayerParalize", F().Dead(), "PlayerDie"},
        {"PlayerDie", F().Walking().Jumping().Air().Vy(3), "PlayerDie"},
    };
    for (const Case& c : cases) {
        Force(c.mFrom);
        c.mFlags.Apply(*pMovement, *pBody);
        Machine().pCurrentState->mTimeInState = c.mFlags.mTime;
        Step();
        EXPECT_EQ(Current(), c.mTo) << "from " << c.mFrom << " (row " << (&c - cases) << ")";
    }
}

// The same thresholds walked frame by frame: the state's timer sums 1/60 per frame.
TEST_F(PlayerStatesTest, TimedStatesLeaveOnTheFrameTheirTimerSays) {
    MakePlayer();
    pMovement->mFire.chargeTime = 0.5f;
    pMovement->mFire.maxTime = 0.3f;
    struct Case {
        const char* mFrom;
        Flags mFlags;
        int mFrames;
        const char* mTo;
    };
    const Case cases[] = {
        {"PlayerStop", F(), FramesUntil([](float t) { return t >= 0.5f; }), "PlayerIdle"},
        {"PlayerChargeFire", F(), FramesUntil([](float t) { return t > 0.5f; }), "PlayerFire"},
        {"PlayerFire", F().Dashing(), FramesUntil([](float t) { return t - 0.1f > 0.3f; }), "PlayerStop"},
    };
    for (const Case& c : cases) {
        Force(c.mFrom);
        c.mFlags.Apply(*pMovement, *pBody);
        Step(c.mFrames - 1);
        EXPECT_EQ(Current(), c.mFrom) << c.mFrom;
        Step();
        EXPECT_EQ(Current(), c.mTo) << c.mFrom;
    }

    // "mAnimDuration" 0 idles at the first update.
    MakePlayer(PlayerStatesJson(StateEntry("PlayerStop", "a_test_four.png", 4, R"(, "mAnimDuration": 0)")));
    pMovement->mJump.mIsGrounded = true;
    Force("PlayerStop");
    Step();
    EXPECT_EQ(Current(), "PlayerIdle");
}

TEST_F(PlayerStatesTest, TheIdleVariantShowsOncePerStay) {
    MakePlayer();
    pMovement->mJump.mIsGrounded = true;
    const int delay = FramesUntil([](float t) { return t >= 5.0f; });
    for (int stay = 0; stay < 2; ++stay) {
        Force("PlayerIdle");
        const std::vector<Vec2> world = WorldSizes(*pCollider);
        const std::vector<Vec2> own = {pCollider->mColliders[0]->mSize, pCollider->mColliders[4]->mSize};
        Step(delay - 1);
        EXPECT_EQ(pSprite->pTexture, Find("a_test_four.png")) << "stay " << stay;
        Step();
        ASSERT_EQ(Current(), "PlayerIdle");
        EXPECT_EQ(pSprite->pTexture, Find("a_tovi_idle2.png")) << "stay " << stay;
        EXPECT_EQ(pAnimator->mColumns, 9u);
        ASSERT_EQ(pAnimator->mFrames.size(), 9u);
        for (unsigned i = 0; i < 9; ++i) {
            EXPECT_EQ(pAnimator->mFrames[i].mTime, 0.1f);
            EXPECT_EQ(pAnimator->mFrames[i].mFrame, i);
        }
        EXPECT_EQ(pAnimator->mCurrentFrame, 0u);
        EXPECT_FLOAT_EQ(pTransform->mTextureSize.x, 1.25f);
        EXPECT_FLOAT_EQ(pCollider->mColliders[0]->mSize.x, own[0].x * 0.8f);
        EXPECT_FLOAT_EQ(pCollider->mColliders[4]->mSize.x, own[1].x * 0.8f);
        // The variant's wider cells and the narrower shapes keep the shapes' world size.
        const std::vector<Vec2> now = WorldSizes(*pCollider);
        for (std::size_t i = 0; i < world.size(); ++i) EXPECT_NEAR(now[i].x, world[i].x, 1e-5f) << "shape " << i;

        // Not again in the same stay.
        Step(2 * delay);
        EXPECT_FLOAT_EQ(pCollider->mColliders[0]->mSize.x, own[0].x * 0.8f);
        EXPECT_EQ(pAnimator->mColumns, 9u);

        Force("PlayerRun");  // a new stay follows
        const std::vector<Vec2> afterwards = WorldSizes(*pCollider);
        for (std::size_t i = 0; i < world.size(); ++i) EXPECT_NEAR(afterwards[i].x, world[i].x, 1e-5f);
    }
}

TEST_F(PlayerStatesTest, TheIdleVariantNeverShowsInTheCutsceneOrTheBossFight) {
    MakePlayer();
    pMovement->mJump.mIsGrounded = true;
    auto* idle = static_cast<PlayerIdle*>(StateOf("PlayerIdle"));
    const int delay = FramesUntil([](float t) { return t >= 5.0f; });
    struct Case {
        const char* mLevel;
        bool mShows;
    };
    const Case cases[] = {{"ardo_cutscene", false}, {"BossFight", false}, {"v_1", true}, {"cave", true}};
    for (const Case& c : cases) {
        SessionManager::GetInstance()->mLevelName = c.mLevel;
        Force("PlayerRun");
        Force("PlayerIdle");
        const Vec2 body = pCollider->mColliders[0]->mSize;
        Step(delay);
        EXPECT_FALSE(idle->mIdle2Armed) << c.mLevel;  // the stay is used either way
        EXPECT_EQ(pSprite->pTexture == Find("a_tovi_idle2.png"), c.mShows) << c.mLevel;
        EXPECT_EQ(pCollider->mColliders[0]->mSize.x == body.x, !c.mShows) << c.mLevel;
    }
}

TEST_F(PlayerStatesTest, RunAndEarthPlayTheirLoopsAndPauseThemOnLeaving) {
    MakePlayer();
    struct Case {
        const char* mState;
        const char* mSound;
        Flags mStay, mLeave;
        const char* mNext;
    };
    const Case cases[] = {
        {"PlayerRun", "StepOnConcrete.wav", F().Walking(), F(), "PlayerStop"},
        {"PlayerEarth", "InEarth.wav", F().InEarth(), F().Air(), "PlayerFall"},
    };
    for (const Case& c : cases) {
        for (ParticleEmitter& emitter : pParticles->mParticleEmit) emitter.mEmitRate = 5;
        Force(c.mState);
        EXPECT_EQ(pEmitter->pSound, Find(c.mSound)) << c.mState;
        EXPECT_TRUE(pEmitter->mLoop);
        EXPECT_FALSE(pEmitter->mPause);
        EXPECT_EQ(pEmitter->mType, EmitterGroup::SFX);
        const snd::Channel loop = pEmitter->pChannel;
        EXPECT_TRUE(IsPlaying(loop)) << c.mState;
        EXPECT_FALSE(IsPaused(loop)) << c.mState;
        const bool digging = std::string(c.mState) == "PlayerEarth";
        EXPECT_EQ(pParticles->mParticleEmit[0].mEmitRate, digging ? 1u : 0u) << c.mState;

        c.mStay.Apply(*pMovement, *pBody);
        Step(10);
        EXPECT_EQ(Current(), c.mState);
        EXPECT_FALSE(IsPaused(loop)) << c.mState;

        c.mLeave.Apply(*pMovement, *pBody);
        Step();
        EXPECT_EQ(Current(), c.mNext);
        EXPECT_TRUE(pEmitter->pChannel == loop);
        EXPECT_TRUE(IsPaused(loop)) << c.mState;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pParticles->mParticleEmit[i].mEmitRate, 0u) << c.mState;
    }
}

// The emitter is shared with the power sounds: a sound started on it since the loop keeps playing.
TEST_F(PlayerStatesTest, LeavingALoopLeavesALaterSoundPlaying) {
    MakePlayer();
    for (const char* state : {"PlayerRun", "PlayerEarth"}) {
        Force(state);
        const snd::Channel loop = pEmitter->pChannel;
        pEmitter->pSound = ResourceManager::GetInstance()->GetResource("FireCharge.wav");
        pEmitter->mLoop = false;
        pEmitter->Play();
        Force("PlayerChargeFire");
        EXPECT_TRUE(pEmitter->pChannel != loop) << state;
        EXPECT_TRUE(IsPlaying(pEmitter->pChannel)) << state;
        EXPECT_FALSE(IsPaused(pEmitter->pChannel)) << state;
    }
}

TEST_F(PlayerStatesTest, OtherStatesLeaveTheEmitterAlone) {
    MakePlayer();
    pEmitter->pSound = ResourceManager::GetInstance()->GetResource("FireCharge.wav");
    pEmitter->mPause = false;
    pEmitter->Play();
    const snd::Channel playing = pEmitter->pChannel;
    for (const char* name : kStates) {
        const std::string state = name;
        if (state == "PlayerRun" || state == "PlayerEarth") continue;
        Force(name);
        Step();
        Force("PlayerDie");
        EXPECT_TRUE(pEmitter->pChannel == playing) << name;
        EXPECT_TRUE(IsPlaying(playing)) << name;
        EXPECT_EQ(pEmitter->pSound, Find("FireCharge.wav")) << name;
        EXPECT_FALSE(IsPaused(playing)) << name;
    }
}

TEST_F(PlayerStatesTest, TheJumpStretchesItsThirdFrameWhileRising) {
    MakePlayer(PlayerStatesJson(R"({"name": "PlayerJump", "value": {"mAnimation": {"mPathName": "a_test_four.png"},
        "mAnimationTimes": [0.1, 0.15, 0.2, 0.25]}})"));
    pBody->mVelocity = {0, 5};
    Force("PlayerJump");
    for (float timer : {0.0f, 0.25f, 0.5f}) {
        pMovement->mJump.mTimer = timer;
        Step();
        ASSERT_EQ(Current(), "PlayerJump");
        EXPECT_EQ(pAnimator->mFrames[2].mTime, std::sqrt(timer) / 1.8f + 0.2f) << timer;
        EXPECT_EQ(pAnimator->mFrames[1].mTime, 0.15f);
        EXPECT_EQ(pAnimator->mFrames[3].mTime, 0.25f);
    }
    EXPECT_NEAR(pAnimator->mFrames[2].mTime - 0.2f, 0.3928f, 1e-4f);  // a 0.5 s rise: about 0.39 s longer
    // Leaving gives the frame its own time back.
    Machine().pCurrentState->Exit();
    EXPECT_EQ(pAnimator->mFrames[2].mTime, 0.2f);
}

TEST_F(PlayerStatesTest, ThePowerUpPoseFloatsWithoutGravity) {
    MakePlayer();
    ASSERT_TRUE(pBody->gravity);
    pMovement->mOther.mPoweringUp = true;
    Force("PlayerPowerUp");
    EXPECT_FALSE(pBody->gravity);
    float y = 3;
    for (int i = 0; i < 30; ++i) {
        Step();
        y += 0.01f;
        EXPECT_EQ(pTransform->mPosition.y, y) << "frame " << i;
    }
    pMovement->mOther.mPoweringUp = false;
    Step();
    y += 0.01f;  // the last frame of the pose still rises
    EXPECT_EQ(Current(), "PlayerFall");
    EXPECT_EQ(pTransform->mPosition.y, y);
    EXPECT_TRUE(pBody->gravity);
}

TEST_F(PlayerStatesTest, PosesAreSetUprightAndTheParalysisTintGoes) {
    MakePlayer();
    struct Case {
        const char* mFrom;
        const char* mTo;
        float mRotation;  // after the switch, from 30
    };
    const Case cases[] = {
        {"PlayerDie", "PlayerFall", 0},   // entering a fall
        {"PlayerDie", "PlayerStop", 0},   // entering a stop
        {"PlayerFire", "PlayerEarth", 0},  // leaving the dash
        {"PlayerDie", "PlayerEarth", 30},
        {"PlayerEarth", "PlayerJump", 30},
    };
    for (const Case& c : cases) {
        Force(c.mFrom);
        pTransform->mRotation = 30;
        Force(c.mTo);
        EXPECT_EQ(pTransform->mRotation, c.mRotation) << c.mFrom << " -> " << c.mTo;
    }

    Force("PlayerParalize");
    pSprite->mColor = Color(0.3f, 0.3f, 1.0f, 0.5f);
    Force("PlayerFall");
    EXPECT_EQ(pSprite->mColor.r, 1.0f);
    EXPECT_EQ(pSprite->mColor.g, 1.0f);
    EXPECT_EQ(pSprite->mColor.b, 1.0f);
    EXPECT_EQ(pSprite->mColor.a, 1.0f);
}

}  // namespace
