// The player's twelve animation states: the transitions they request from the controller's flags,
// time in state and the body's velocity; the idle variant; the step and digging loops on the shared
// emitter; the jump's stretched frame; and the pose details (power-up rise, rotation, colour).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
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

// Lists every name that PlayerStatesJson registers. A state added there must be added here too, or
// the loops over this array will pass it by.
const char* const kStates[] = {"PlayerIdle",  "PlayerRun",        "PlayerJump",    "PlayerFall",
                               "PlayerStop",  "PlayerChargeFire", "PlayerFire",    "PlayerWater",
                               "PlayerEarth", "PlayerDie",        "PlayerPowerUp", "PlayerParalize"};

// A row's controller flags, as words: "air" (not grounded), "walking", "jumping", "charging",
// "dashing", "water", "earth", "powering" (up), "dead", "paralyzed". Everything else is off; the player
// stands on the ground unless the row says "air".
void ApplyFlags(const std::string& words, float vy, PlayerMovement& pm, RigidBody& body) {
    // All ten flags are rewritten before the words are read, so nothing carries over from the row
    // before. An empty string therefore means a grounded player with everything else off.
    pm.mJump.mIsGrounded = true;
    pm.mMovement.mIsWalking = pm.mJump.mIsJumping = pm.mFire.mIsCharging = pm.mFire.mIsDashing = false;
    pm.mWater.mInWater = pm.mEarth.mInEarth = pm.mOther.mPoweringUp = pm.mOther.mIsDead = false;
    pm.mParalize.mIsParalyzed = false;
    std::istringstream list(words);
    // Words are split at white space and their order has no effect, because each one sets its own
    // flag. A misspelt word fails the test and does not pass as "flag off".
    for (std::string word; list >> word;) {
        if (word == "air")
            pm.mJump.mIsGrounded = false;
        else if (word == "walking")
            pm.mMovement.mIsWalking = true;
        else if (word == "jumping")
            pm.mJump.mIsJumping = true;
        else if (word == "charging")
            pm.mFire.mIsCharging = true;
        else if (word == "dashing")
            pm.mFire.mIsDashing = true;
        else if (word == "water")
            pm.mWater.mInWater = true;
        else if (word == "earth")
            pm.mEarth.mInEarth = true;
        else if (word == "powering")
            pm.mOther.mPoweringUp = true;
        else if (word == "dead")
            pm.mOther.mIsDead = true;
        else if (word == "paralyzed")
            pm.mParalize.mIsParalyzed = true;
        else
            ADD_FAILURE() << "unknown flag " << word;
    }
    // The horizontal speed is cleared as well, so the vertical speed is the only motion a row
    // hands to the states.
    body.mVelocity = {0, vy};
}

bool IsPaused(const snd::Channel& channel) {
    // The out parameter starts as false, so the answer is true only if the call writes true.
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
        // The null check has to be an ASSERT, because the builder is dereferenced on the next
        // line.
        StateBuilder* builder = GetStateBuilder(name);
        ASSERT_NE(builder, nullptr) << name;
        State* state = builder->Create();
        EXPECT_STREQ(state->GetName(), name);
        EXPECT_NE(dynamic_cast<PlayerMovementAnimation*>(state), nullptr) << name;
        // Create hands over a state that no machine owns, so the test deletes it. The checks above
        // are EXPECTs, which do not return, so a failed one still reaches this line.
        delete state;
    }
}

TEST_F(PlayerStatesTest, EachStateRequestsTheNextFromTheFlags) {
    MakePlayer();
    // Both limits are set once and hold for all rows, as ApplyFlags does not touch them.
    pMovement->mFire.chargeTime = 0.5f;
    pMovement->mFire.maxTime = 0.3f;  // "PlayerStop" has "mAnimDuration" 0.5
    struct Case {
        const char* mFrom;
        const char* mFlags;
        float mVy;    // the body's vertical velocity
        float mTime;  // time in state before the update (which adds a frame)
        const char* mTo;
    };
    // Where several flags are on, a row shows which request is made last: from PlayerIdle,
    // "powering dead" gives PlayerDie but "dead paralyzed" gives PlayerParalize. The order differs
    // by state, so "earth water" from PlayerStop gives PlayerEarth while "water earth" from
    // PlayerIdle gives PlayerWater. Timed rows come in pairs around a limit: PlayerStop at 0.48
    // reaches about 0.497 after one frame and stays, while at 0.49 it reaches about 0.507, passes
    // 0.5 and leaves.
    const Case cases[] = {
        {"PlayerIdle", "", 0, 0, "PlayerIdle"},
        {"PlayerIdle", "walking", 0, 0, "PlayerRun"},
        {"PlayerIdle", "jumping walking", 0, 0, "PlayerJump"},
        {"PlayerIdle", "air", 0, 0, "PlayerFall"},
        {"PlayerIdle", "air charging", 0, 0, "PlayerChargeFire"},  // a later request wins
        {"PlayerIdle", "charging water", 0, 0, "PlayerChargeFire"},
        {"PlayerIdle", "water earth", 0, 0, "PlayerWater"},
        {"PlayerIdle", "earth jumping", 0, 0, "PlayerEarth"},
        {"PlayerIdle", "powering", 0, 0, "PlayerPowerUp"},
        {"PlayerIdle", "powering dead", 0, 0, "PlayerDie"},
        {"PlayerIdle", "dead paralyzed", 0, 0, "PlayerParalize"},
        {"PlayerIdle", "dead walking", 0, 0, "PlayerRun"},
        {"PlayerIdle", "dead air", 0, 0, "PlayerFall"},  // the dead player in the air falls first ...
        {"PlayerFall", "dead air", 0, 0, "PlayerDie"},   // ... and dies once falling
        {"PlayerRun", "walking", 0, 0, "PlayerRun"},
        {"PlayerRun", "", 0, 0, "PlayerStop"},
        {"PlayerRun", "walking", -3, 0, "PlayerRun"},  // grounded: never falls
        {"PlayerRun", "air walking", -2, 0, "PlayerRun"},
        {"PlayerRun", "air walking", -2.5f, 0, "PlayerFall"},
        {"PlayerRun", "air walking jumping", -3, 0, "PlayerJump"},
        {"PlayerRun", "walking water charging", 0, 0, "PlayerWater"},
        {"PlayerRun", "walking charging earth", 0, 0, "PlayerChargeFire"},
        {"PlayerRun", "walking earth", 0, 0, "PlayerEarth"},
        {"PlayerRun", "walking paralyzed", 0, 0, "PlayerParalize"},
        {"PlayerJump", "air", 5, 0, "PlayerJump"},
        {"PlayerJump", "air", 0, 0, "PlayerFall"},
        {"PlayerJump", "air charging", -1, 0, "PlayerChargeFire"},
        {"PlayerJump", "air earth water", 5, 0, "PlayerEarth"},
        {"PlayerJump", "air water", 5, 0, "PlayerWater"},
        {"PlayerJump", "air powering", 5, 0, "PlayerJump"},  // no power-up guard here
        {"PlayerJump", "air dead", 5, 0, "PlayerDie"},
        {"PlayerFall", "air", -5, 0, "PlayerFall"},
        {"PlayerFall", "", 0, 0, "PlayerStop"},
        {"PlayerFall", "air", 3, 0, "PlayerJump"},
        {"PlayerFall", "", 3, 0, "PlayerJump"},
        {"PlayerFall", "air charging", 3, 0, "PlayerChargeFire"},
        {"PlayerFall", "air earth water", 0, 0, "PlayerEarth"},
        {"PlayerFall", "air water", 0, 0, "PlayerWater"},
        {"PlayerFall", "air powering", 0, 0, "PlayerPowerUp"},
        {"PlayerStop", "", 0, 0, "PlayerStop"},
        {"PlayerStop", "", 0, 0.49f, "PlayerIdle"},
        {"PlayerStop", "", 0, 0.48f, "PlayerStop"},
        {"PlayerStop", "walking", 0, 0, "PlayerRun"},
        {"PlayerStop", "walking jumping", 0, 0, "PlayerJump"},
        {"PlayerStop", "walking", 0, 0.49f, "PlayerIdle"},  // the idle request stands last
        {"PlayerStop", "walking charging", 0, 0, "PlayerChargeFire"},
        {"PlayerStop", "earth water", 0, 0, "PlayerEarth"},
        {"PlayerStop", "water", 0, 0, "PlayerWater"},
        {"PlayerStop", "paralyzed", 0, 0, "PlayerParalize"},
        {"PlayerChargeFire", "", 0, 0, "PlayerChargeFire"},
        {"PlayerChargeFire", "dashing", 0, 0, "PlayerFire"},
        {"PlayerChargeFire", "", 0, 0.49f, "PlayerFire"},
        {"PlayerChargeFire", "", 0, 0.48f, "PlayerChargeFire"},
        {"PlayerChargeFire", "powering", 0, 0, "PlayerChargeFire"},
        {"PlayerChargeFire", "dead paralyzed", 0, 0, "PlayerParalize"},
        {"PlayerChargeFire", "dead dashing", 0, 0, "PlayerFire"},
        {"PlayerFire", "dashing", 0, 0, "PlayerFire"},
        {"PlayerFire", "dashing", 0, 0.38f, "PlayerFire"},
        {"PlayerFire", "dashing", 0, 0.39f, "PlayerStop"},
        {"PlayerFire", "dashing paralyzed", 0, 0, "PlayerFire"},
        {"PlayerFire", "dashing dead", 0, 0, "PlayerDie"},
        {"PlayerFire", "", 0, 0, "PlayerStop"},
        {"PlayerFire", "air", 0, 0, "PlayerFall"},
        {"PlayerFire", "air water", 0, 0, "PlayerWater"},
        {"PlayerFire", "earth water", 0, 0, "PlayerEarth"},
        {"PlayerFire", "powering dashing", 0, 0, "PlayerPowerUp"},
        {"PlayerWater", "air water", 0, 0, "PlayerWater"},
        {"PlayerWater", "", 0, 0, "PlayerIdle"},
        {"PlayerWater", "air", 0, 0, "PlayerFall"},
        {"PlayerWater", "air water dead", 0, 0, "PlayerDie"},
        {"PlayerEarth", "earth", 0, 0, "PlayerEarth"},
        {"PlayerEarth", "", 0, 0, "PlayerStop"},
        {"PlayerEarth", "air", 0, 0, "PlayerFall"},
        {"PlayerEarth", "earth paralyzed", 0, 0, "PlayerEarth"},
        {"PlayerEarth", "earth dead", 0, 0, "PlayerDie"},
        {"PlayerPowerUp", "powering", 0, 0, "PlayerPowerUp"},
        {"PlayerPowerUp", "air dead", 0, 0, "PlayerFall"},
        {"PlayerParalize", "paralyzed", 0, 0, "PlayerParalize"},
        {"PlayerParalize", "", 0, 0, "PlayerFall"},
        {"PlayerParalize", "dead", 0, 0, "PlayerDie"},
        {"PlayerDie", "walking jumping air", 3, 0, "PlayerDie"},
    };
    for (const Case& c : cases) {
        // Every row starts with a forced entry, so it does not depend on where the previous row
        // ended.
        Force(c.mFrom);
        ApplyFlags(c.mFlags, c.mVy, *pMovement, *pBody);
        // The time is written after Force so that nothing done on entry can overwrite it, and
        // before Step, which adds one more frame to it.
        Machine().pCurrentState->mTimeInState = c.mTime;
        // A single update has to both make the request and complete the switch, or Current would
        // still name the old state.
        Step();
        // The difference of the two addresses is the row's index, counted from 0, which tells
        // apart rows that share a starting state.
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
        const char* mFlags;
        int mFrames;
        const char* mTo;
    };
    // The frame counts are found by adding the same float step as the state does, with the
    // comparison in the same form. Half a second is nominally 30 frames, but rounding in the sum
    // can move the crossing by one, so a fixed count would be fragile. The 0.1 is subtracted from
    // the timer, not added to the limit, for the same reason.
    const Case cases[] = {
        {"PlayerStop", "", FramesUntil([](float t) { return t >= 0.5f; }), "PlayerIdle"},
        {"PlayerChargeFire", "", FramesUntil([](float t) { return t > 0.5f; }), "PlayerFire"},
        {"PlayerFire", "dashing", FramesUntil([](float t) { return t - 0.1f > 0.3f; }), "PlayerStop"},
    };
    for (const Case& c : cases) {
        Force(c.mFrom);
        ApplyFlags(c.mFlags, 0, *pMovement, *pBody);
        // Stops one frame short of the limit, so the two checks pin the exact frame: still in the
        // state here, gone after the next step.
        Step(c.mFrames - 1);
        EXPECT_EQ(Current(), c.mFrom) << c.mFrom;
        Step();
        EXPECT_EQ(Current(), c.mTo) << c.mFrom;
    }

    // "mAnimDuration" 0 idles at the first update.
    MakePlayer(PlayerStatesJson(StateEntry("PlayerStop", "a_test_four.png", 4, R"(, "mAnimDuration": 0)")));
    // This is a new object with a new controller, so the flags applied in the loop do not reach
    // it. It must be on the ground, or a fall would be requested.
    pMovement->mJump.mIsGrounded = true;
    Force("PlayerStop");
    Step();
    EXPECT_EQ(Current(), "PlayerIdle");
}

TEST_F(PlayerStatesTest, TheIdleVariantShowsOncePerStay) {
    MakePlayer();
    // An idle player in the air moves to PlayerFall, which would end the stay long before the five
    // seconds are up.
    pMovement->mJump.mIsGrounded = true;
    // Five seconds are nominally 300 frames; the exact number comes from the same float sum the
    // state's timer makes.
    const int delay = FramesUntil([](float t) { return t >= 5.0f; });
    // The second pass checks that a new stay shows the variant again and that leaving the first
    // one put the sizes back.
    for (int stay = 0; stay < 2; ++stay) {
        Force("PlayerIdle");
        // Sizes are taken after entering PlayerIdle, because entering a state may already have
        // fitted the shapes to its sheet.
        const std::vector<Vec2> world = WorldSizes(*pCollider);
        const std::vector<Vec2> own = {pCollider->mColliders[0]->mSize, pCollider->mColliders[4]->mSize};
        Step(delay - 1);
        EXPECT_EQ(pSprite->pTexture, Find("a_test_four.png")) << "stay " << stay;
        Step();
        ASSERT_EQ(Current(), "PlayerIdle");
        EXPECT_EQ(pSprite->pTexture, Find("a_tovi_idle2.png")) << "stay " << stay;
        // The 1440 pixel sheet has nine cells of 160 pixels, and 160 / 128 gives the width of 1.25
        // checked below.
        EXPECT_EQ(pAnimator->mColumns, 9u);
        ASSERT_EQ(pAnimator->mFrames.size(), 9u);
        for (unsigned i = 0; i < 9; ++i) {
            EXPECT_EQ(pAnimator->mFrames[i].mTime, 0.1f);
            EXPECT_EQ(pAnimator->mFrames[i].mFrame, i);
        }
        // The variant has to start at its first cell, not at the index the ordinary idle animation
        // had reached.
        EXPECT_EQ(pAnimator->mCurrentFrame, 0u);
        EXPECT_FLOAT_EQ(pTransform->mTextureSize.x, 1.25f);
        // The factor is 1 / 1.25 = 0.8. A shape 0.5 wide becomes 0.4, and 0.4 x 1.25 is 0.5 again,
        // so the player's reach does not change with the picture.
        EXPECT_FLOAT_EQ(pCollider->mColliders[0]->mSize.x, own[0].x * 0.8f);
        EXPECT_FLOAT_EQ(pCollider->mColliders[4]->mSize.x, own[1].x * 0.8f);
        // The variant's wider cells and the narrower shapes keep the shapes' world size.
        const std::vector<Vec2> now = WorldSizes(*pCollider);
        for (std::size_t i = 0; i < world.size(); ++i)
            EXPECT_NEAR(now[i].x, world[i].x, 1e-5f) << "shape " << i;

        // Not again in the same stay.
        Step(2 * delay);
        // Had the variant been applied a second time, the width would now be 0.8 x 0.8 = 0.64 of
        // the original.
        EXPECT_FLOAT_EQ(pCollider->mColliders[0]->mSize.x, own[0].x * 0.8f);
        EXPECT_EQ(pAnimator->mColumns, 9u);

        Force("PlayerRun");  // a new stay follows
        // The run sheet's cells are only 0.5 wide, so equal world sizes here mean the shapes were
        // fitted again and the 0.8 did not linger.
        const std::vector<Vec2> afterwards = WorldSizes(*pCollider);
        for (std::size_t i = 0; i < world.size(); ++i) EXPECT_NEAR(afterwards[i].x, world[i].x, 1e-5f);
    }
}

TEST_F(PlayerStatesTest, TheIdleVariantNeverShowsInTheCutsceneOrTheBossFight) {
    MakePlayer();
    pMovement->mJump.mIsGrounded = true;
    // The static_cast is unchecked and relies on the name being registered for this very class;
    // the cast gives access to the armed flag.
    auto* idle = static_cast<PlayerIdle*>(StateOf("PlayerIdle"));
    const int delay = FramesUntil([](float t) { return t >= 5.0f; });
    struct Case {
        const char* mLevel;
        bool mShows;
    };
    const Case cases[] = {{"ardo_cutscene", false}, {"BossFight", false}, {"v_1", true}, {"cave", true}};
    for (const Case& c : cases) {
        // The level is set before the stay begins, so it is in place both on entry and when the
        // delay runs out.
        SessionManager::GetInstance()->mLevelName = c.mLevel;
        // Passing through PlayerRun ends the previous row's stay, so a variant shown there is
        // undone before the body is measured.
        Force("PlayerRun");
        Force("PlayerIdle");
        const Vec2 body = pCollider->mColliders[0]->mSize;
        Step(delay);
        // The flag is cleared when the delay is reached even if the level suppresses the variant,
        // so a later change of level within the same stay would not bring it up.
        EXPECT_FALSE(idle->mIdle2Armed) << c.mLevel;  // the stay is used either way
        EXPECT_EQ(pSprite->pTexture == Find("a_tovi_idle2.png"), c.mShows) << c.mLevel;
        // The comparison is exact on purpose: a suppressed variant must not touch the width at
        // all, while a shown one must change it.
        EXPECT_EQ(pCollider->mColliders[0]->mSize.x == body.x, !c.mShows) << c.mLevel;
    }
}

TEST_F(PlayerStatesTest, RunAndEarthPlayTheirLoopsAndPauseThemOnLeaving) {
    MakePlayer();
    struct Case {
        const char* mState;
        const char* mSound;
        const char* mStay;
        const char* mLeave;
        const char* mNext;
    };
    const Case cases[] = {
        {"PlayerRun", "StepOnConcrete.wav", "walking", "", "PlayerStop"},
        {"PlayerEarth", "InEarth.wav", "earth", "air", "PlayerFall"},
    };
    for (const Case& c : cases) {
        // Leaving a loop state sets the rates to 0, so they are raised again for each row;
        // otherwise the zeros expected below could be left over from the row before.
        for (ParticleEmitter& emitter : pParticles->mParticleEmit) emitter.mEmitRate = 5;
        Force(c.mState);
        EXPECT_EQ(pEmitter->pSound, Find(c.mSound)) << c.mState;
        EXPECT_TRUE(pEmitter->mLoop);
        EXPECT_FALSE(pEmitter->mPause);
        EXPECT_EQ(pEmitter->mType, EmitterGroup::SFX);
        // The channel is copied so that later checks follow this very loop, even if the emitter is
        // given another channel.
        const snd::Channel loop = pEmitter->pChannel;
        EXPECT_TRUE(IsPlaying(loop)) << c.mState;
        EXPECT_FALSE(IsPaused(loop)) << c.mState;
        const bool digging = std::string(c.mState) == "PlayerEarth";
        // The first emitter tells the two states apart: digging lowers its rate from 5 to 1, while
        // running turns it off.
        EXPECT_EQ(pParticles->mParticleEmit[0].mEmitRate, digging ? 1u : 0u) << c.mState;

        ApplyFlags(c.mStay, 0, *pMovement, *pBody);
        // Ten updates with the staying flag on check that the loop is neither paused nor dropped
        // while the state lasts.
        Step(10);
        EXPECT_EQ(Current(), c.mState);
        EXPECT_FALSE(IsPaused(loop)) << c.mState;

        ApplyFlags(c.mLeave, 0, *pMovement, *pBody);
        Step();
        EXPECT_EQ(Current(), c.mNext);
        // The channel must still be the same one: the loop is paused in place, not replaced by
        // another sound.
        EXPECT_TRUE(pEmitter->pChannel == loop);
        EXPECT_TRUE(IsPaused(loop)) << c.mState;
        // All three emitters were at 5 before entry, so zeros in the whole list show that leaving
        // also silences the ones not checked on entry.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pParticles->mParticleEmit[i].mEmitRate, 0u) << c.mState;
    }
}

// The emitter is shared with the power sounds: a sound started on it since the loop keeps playing.
TEST_F(PlayerStatesTest, LeavingALoopLeavesALaterSoundPlaying) {
    MakePlayer();
    for (const char* state : {"PlayerRun", "PlayerEarth"}) {
        Force(state);
        const snd::Channel loop = pEmitter->pChannel;
        // Stands in for a power sound that begins during the loop. Playing it moves the emitter to
        // another channel, so the state being left can tell that the current sound is not its own.
        pEmitter->pSound = ResourceManager::GetInstance()->GetResource("FireCharge.wav");
        pEmitter->mLoop = false;
        pEmitter->Play();
        // PlayerChargeFire is a fair destination because it does not touch the emitter, as the
        // next test checks; a pause seen here could come only from leaving the loop.
        Force("PlayerChargeFire");
        // Checks the premise first: if the new sound shared the loop's channel, the two checks
        // below would prove nothing.
        EXPECT_TRUE(pEmitter->pChannel != loop) << state;
        EXPECT_TRUE(IsPlaying(pEmitter->pChannel)) << state;
        EXPECT_FALSE(IsPaused(pEmitter->pChannel)) << state;
    }
}

TEST_F(PlayerStatesTest, OtherStatesLeaveTheEmitterAlone) {
    MakePlayer();
    pEmitter->pSound = ResourceManager::GetInstance()->GetResource("FireCharge.wav");
    // The object's data sets the emitter to paused, so the flag is cleared before the sound is
    // started.
    pEmitter->mPause = false;
    pEmitter->Play();
    const snd::Channel playing = pEmitter->pChannel;
    for (const char* name : kStates) {
        const std::string state = name;
        // These two replace the emitter's sound on entry by design and have their own tests above.
        if (state == "PlayerRun" || state == "PlayerEarth") continue;
        // Entering, one update and leaving cover the three places where a state could reach the
        // emitter. For PlayerDie itself the second Force exits and enters it again.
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
    // The entry replaces the default jump. Its four frame times all differ, so a stretch applied
    // to the wrong frame, or a restore from the wrong one, would show.
    MakePlayer(
        PlayerStatesJson(R"({"name": "PlayerJump", "value": {"mAnimation": {"mPathName": "a_test_four.png"},
        "mAnimationTimes": [0.1, 0.15, 0.2, 0.25]}})"));
    // An upward speed keeps the machine in PlayerJump, which at 0 would turn into a fall. Nothing
    // here steps the physics, so the speed stays at 5.
    pBody->mVelocity = {0, 5};
    Force("PlayerJump");
    // The longer time is built from the frame's own 0.2 on each update, not from the last result:
    // the three timers give 0.2, about 0.478 and about 0.593.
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
    // Exit is called directly, without entering another state, because a new state would load its
    // own frame times and hide whether this one was restored.
    EXPECT_EQ(pAnimator->mFrames[2].mTime, 0.2f);
}

TEST_F(PlayerStatesTest, ThePowerUpPoseFloatsWithoutGravity) {
    MakePlayer();
    // Gravity must be on beforehand, or finding it off in the pose and on again afterwards would
    // say nothing about the state.
    ASSERT_TRUE(pBody->gravity);
    pMovement->mOther.mPoweringUp = true;
    Force("PlayerPowerUp");
    EXPECT_FALSE(pBody->gravity);
    // The object is created at height 3, and only the machine is updated, so any change in height
    // comes from the state.
    float y = 3;
    for (int i = 0; i < 30; ++i) {
        Step();
        // The expected height is summed step by step like the state's own. Computing 3 + i x 0.01
        // could round differently and break the exact comparison.
        y += 0.01f;
        EXPECT_EQ(pTransform->mPosition.y, y) << "frame " << i;
    }
    pMovement->mOther.mPoweringUp = false;
    Step();
    y += 0.01f;  // the last frame of the pose still rises
    EXPECT_EQ(Current(), "PlayerFall");
    EXPECT_EQ(pTransform->mPosition.y, y);
    // The pose ended through an ordinary transition, not through Force, so this also checks that
    // the machine's own switch runs the state's exit.
    EXPECT_TRUE(pBody->gravity);
}

TEST_F(PlayerStatesTest, PosesAreSetUprightAndTheParalysisTintGoes) {
    MakePlayer();
    struct Case {
        const char* mFrom;
        const char* mTo;
        float mRotation;  // after the switch, from 30
    };
    // The rows with 30 are the controls. PlayerDie to PlayerEarth keeps the angle, so neither
    // leaving the first nor entering the second sets it, and the 0 in the PlayerFire row must come
    // from leaving PlayerFire. In the same way, the first two zeros must come from entering
    // PlayerFall and PlayerStop.
    const Case cases[] = {
        {"PlayerDie", "PlayerFall", 0},    // entering a fall
        {"PlayerDie", "PlayerStop", 0},    // entering a stop
        {"PlayerFire", "PlayerEarth", 0},  // leaving the dash
        {"PlayerDie", "PlayerEarth", 30}, {"PlayerEarth", "PlayerJump", 30},
    };
    for (const Case& c : cases) {
        Force(c.mFrom);
        // The angle is set between the two calls, so the starting state's entry cannot clear it,
        // while its exit and the next state's entry both see it.
        pTransform->mRotation = 30;
        Force(c.mTo);
        EXPECT_EQ(pTransform->mRotation, c.mRotation) << c.mFrom << " -> " << c.mTo;
    }

    Force("PlayerParalize");
    // The tint is set by hand after entry, with all four channels different from 1 except blue, so
    // the reset has to cover the alpha as well as the colour.
    pSprite->mColor = Color(0.3f, 0.3f, 1.0f, 0.5f);
    Force("PlayerFall");
    EXPECT_EQ(pSprite->mColor.r, 1.0f);
    EXPECT_EQ(pSprite->mColor.g, 1.0f);
    EXPECT_EQ(pSprite->mColor.b, 1.0f);
    EXPECT_EQ(pSprite->mColor.a, 1.0f);
}

}  // namespace
