// The animated-state base on a player made from JSON: sheets and frame times going into the Sprite and
// Animator with the shapes keeping their world size, the offset moving into the position on leaving,
// the enter and exit effects, the sprite turning with the walking and digging timers (never on an
// owner without a controller), the member list, and owners that lack a part a step needs.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerStatesFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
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

// Allows a small tolerance because the sizes have been multiplied and divided by cell sizes. The
// ASSERT on the count leaves only this helper, not the calling test, and protects the indexing
// below.
void ExpectSameSizes(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected,
                     const std::string& where) {
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << where << ", shape " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << where << ", shape " << i;
    }
}

// A state just entered must have handed over its whole animation: one column and one frame for
// each time, the frames numbered from 0, and the playback back at its start.
void ExpectFrames(const Animator& animator, const std::vector<float>& times, const std::string& where) {
    EXPECT_EQ(animator.mColumns, times.size()) << where;
    ASSERT_EQ(animator.mFrames.size(), times.size()) << where;
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(animator.mFrames[i].mTime, times[i]) << where << ", frame " << i;
        EXPECT_EQ(animator.mFrames[i].mFrame, i) << where << ", frame " << i;
    }
    EXPECT_EQ(animator.mCurrentFrame, 0u) << where;
    EXPECT_EQ(animator.mFrameTimer, 0.0f) << where;
}

using AnimatedStateTest = PlayerStatesTest;

TEST_F(AnimatedStateTest, SheetsChangeTheObjectSizeButNotTheShapesWorldSize) {
    MakePlayer(PlayerStatesJson(StateEntry("PlayerFall", "a_test_wide.png", 8) + ", " +
                                StateEntry("PlayerStop", "a_test_tall.png", 2, R"(, "mIsLooping": false)")));
    // Measured before the first forced state, so that every sheet is compared with the same
    // reference and small errors cannot build up unnoticed from one case to the next.
    const std::vector<Vec2> world = WorldSizes(*pCollider);
    struct Case {
        const char* mState;
        const char* mSheet;
        Vec2 mCell;        // world size of one cell
        float mBodyWidth;  // shape 0's own mSize.x
        bool mLooping;
    };
    // The cell's width times the body's own width stays the same: 1 * 0.5 and 0.5 * 1 both give
    // 0.5 in the world. The list is walked in order, so each row also tests the change from the
    // row before, and the last one returns to the first sheet to show that nothing has drifted.
    const Case cases[] = {
        {"PlayerIdle", "a_test_four.png", {1, 1}, 0.5f, true},
        // The same width in twice the cells: half as wide a cell, twice as wide shapes.
        {"PlayerRun", "a_test_eight.png", {0.5f, 1}, 1.0f, true},
        {"PlayerFall", "a_test_wide.png", {1, 1}, 0.5f, true},
        {"PlayerStop", "a_test_tall.png", {1, 2}, 0.5f, false},
        {"PlayerIdle", "a_test_four.png", {1, 1}, 0.5f, true},
    };
    for (const Case& c : cases) {
        Force(c.mState);
        const std::string where = std::string(c.mState) + " on " + c.mSheet;
        EXPECT_EQ(pSprite->pTexture, Find(c.mSheet)) << where;
        EXPECT_FLOAT_EQ(pTransform->mTextureSize.x, c.mCell.x) << where;
        EXPECT_FLOAT_EQ(pTransform->mTextureSize.y, c.mCell.y) << where;
        EXPECT_FLOAT_EQ(pCollider->mColliders[0]->mSize.x, c.mBodyWidth) << where;
        // StateOf returns a more general type, and the cast is not checked at run time: it relies
        // on the states listed here deriving from PlayerMovementAnimation. The expected times are
        // the state's own, as read from the JSON.
        const auto* state = static_cast<PlayerMovementAnimation*>(StateOf(c.mState));
        ExpectFrames(*pAnimator, state->mAnimationTimes, where);
        EXPECT_EQ(pAnimator->mIsLooping, c.mLooping) << where;
        ExpectSameSizes(WorldSizes(*pCollider), world, where);
    }
}

TEST_F(AnimatedStateTest, TheSheetAlreadyShownRestartsWithTheNewFrames) {
    // PlayerFall gets the sheet of PlayerIdle but only two frames of it, so changing between the
    // two never changes the texture.
    MakePlayer(PlayerStatesJson(StateEntry("PlayerFall", "a_test_four.png", 2)));
    Force("PlayerIdle");
    for (int i = 0; i < 15; ++i) pAnimator->Update();
    // If the animation were still on its first frame, the check for a restart below would prove
    // nothing.
    ASSERT_NE(pAnimator->mCurrentFrame, 0u);
    const Vec2 size = pTransform->mTextureSize;
    const std::vector<Vec2> shapes = {pCollider->mColliders[0]->mSize, pCollider->mColliders[1]->mSize};

    Force("PlayerFall");  // the same sheet, two frames of it
    EXPECT_EQ(pSprite->pTexture, Find("a_test_four.png"));
    // The sheet is 4 units wide: four cells of 1 for the idle state, two cells of 2 for this one.
    // The size must be worked out again even though the texture is the same.
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{2, 1}));
    ExpectFrames(*pAnimator, {0.1f, 0.1f}, "PlayerFall");

    // Going back must restore the sizes exactly, not just closely, which the powers of two in
    // these scales allow.
    Force("PlayerIdle");
    EXPECT_EQ(pTransform->mTextureSize, size);
    EXPECT_EQ(pCollider->mColliders[0]->mSize, shapes[0]);
    EXPECT_EQ(pCollider->mColliders[1]->mSize, shapes[1]);
    ExpectFrames(*pAnimator, {0.1f, 0.1f, 0.1f, 0.1f}, "PlayerIdle again");
}

TEST_F(AnimatedStateTest, TheOffsetShiftsTheShapesAndMovesIntoThePositionOnLeaving) {
    // Only x is given for the offset, so y keeps its default of 0.
    MakePlayer(PlayerStatesJson(StateEntry("PlayerDie", "a_test_four.png", 4, R"(, "mOffset": {"x": 0.5})")));
    Force("PlayerIdle");
    // Taken in a state without an offset, as the places the shapes have to return to.
    std::vector<Vec2> usual;
    for (const ColliderMesh* mesh : pCollider->mColliders) usual.push_back(mesh->mPosition);

    Force("PlayerDie");
    for (std::size_t i = 0; i < usual.size(); ++i)
        EXPECT_EQ(pCollider->mColliders[i]->mPosition, (usual[i] + Vec2{0.5f, 0}));
    // While the state lasts, only the shapes are shifted and the object stays at (2, 3).
    EXPECT_EQ(pTransform->mPosition, (Vec2{2, 3}));

    Force("PlayerIdle");
    for (std::size_t i = 0; i < usual.size(); ++i) EXPECT_EQ(pCollider->mColliders[i]->mPosition, usual[i]);
    // On leaving, the shapes go back by 0.5 and the object moves on by 0.5, so the shapes do not
    // jump in the world: 2 + (p + 0.5) equals 2.5 + p.
    EXPECT_EQ(pTransform->mPosition, (Vec2{2.5f, 3}));
}

TEST_F(AnimatedStateTest, EffectsAppearBesideTheOwnerMirroredWhenFlipped) {
    // Both effects share one offset of (1, 2), while the state's own offset of 0.5 moves the owner
    // between entering and leaving.
    const std::string effects = R"(, "mSpawnEffectOnEnter": true, "mSpawnEffectOnExit": true,
        "mEnterEffect": {"mPathName": "resources/archetypes/fx_enter.arc"},
        "mExitEffect": {"mPathName": "resources/archetypes/fx_exit.arc"},
        "mEffectOffset": {"x": 1, "y": 2}, "mOffset": {"x": 0.5, "y": 0})";
    MakePlayer(PlayerStatesJson(StateEntry("PlayerDie", "a_test_four.png", 4, effects)));
    ObjectManager* objects = ObjectManager::GetInstance();
    struct Case {
        bool mFlipped;
        Vec2 mEnter, mExit;  // the owner enters at (2, 3) and leaves from (2.5, 3)
    };
    // Flipping mirrors only the x of the effect's offset: 2 + 1 = 3 against 2 - 1 = 1, with y at 3
    // + 2 = 5 either way. The state's own offset is not mirrored, so both rows leave from x = 2.5.
    const Case cases[] = {{false, {3, 5}, {3.5f, 5}}, {true, {1, 5}, {1.5f, 5}}};
    for (const Case& c : cases) {
        // Leaving the state in the previous round moved the owner to 2.5, so it is put back first.
        pTransform->mPosition = {2, 3};
        // Set before the state is entered, because the enter effect is placed at that moment.
        pSprite->mFlipX = c.mFlipped;
        Force("PlayerDie");
        GameObject* enter = objects->FindObjectByName("EnterEffect");
        ASSERT_NE(enter, nullptr);
        EXPECT_EQ(enter->GetComponent<Transform>()->mPosition, c.mEnter) << "flipped " << c.mFlipped;
        Force("PlayerIdle");
        GameObject* exit = objects->FindObjectByName("ExitEffect");
        ASSERT_NE(exit, nullptr);
        // At 3.5 and not 3: the exit effect is placed from the position that already includes the
        // state's offset.
        EXPECT_EQ(exit->GetComponent<Transform>()->mPosition, c.mExit) << "flipped " << c.mFlipped;
        // The effects stay in the scene, so they are renamed; otherwise the lookups of the next
        // round could find these old ones.
        enter->mName = exit->mName = "used";
    }
}

TEST_F(AnimatedStateTest, ThePlayerTurnsWithTheWalkingAndDiggingTimers) {
    MakePlayer();
    struct Case {
        bool mCanWalk, mInEarth;
        float mWalkTimer, mEarthTimer;
        bool mFlippedBefore, mFlippedAfter;
    };
    // A flipped sprite faces left, which goes with a negative timer. Walking at 0.02 either way
    // turns nothing, while 0.1 does. Most rows start facing the wrong way to show a turn, and the
    // rest start in the direction that must be kept.
    const Case cases[] = {
        {true, false, 0.1f, 0, true, false},
        {true, false, -0.1f, 0, false, true},
        {true, false, 0.02f, 0, true, true},  // within the dead zone
        {true, false, -0.02f, 0, false, false},
        {true, false, 0.01f, 0, false, false},
        {false, false, -0.1f, 0, false, false},  // neither walking nor digging: no turn
        {false, true, 0, 0.02f, true, false},    // digging: its dead zone is reached at 0.02
        {false, true, 0, -0.02f, false, false},
        {false, true, 0, -0.03f, false, true},
        {false, true, -0.1f, 0, false, true},  // the walking timer counts while digging too
        // Both ways at once: turning right ends the update; already facing right it turns left.
        {true, false, 0.1f, -0.1f, true, false},
        {true, false, 0.1f, -0.1f, false, true},
    };
    // The state is entered once for the whole table. The rows then only rewrite the movement's
    // fields, so the turning is the work of the update and not of entering.
    Force("PlayerDie");
    for (const Case& c : cases) {
        pMovement->mMovement.mCanWalk = c.mCanWalk;
        pMovement->mEarth.mInEarth = c.mInEarth;
        pMovement->mMovement.mTimer = c.mWalkTimer;
        // The digging timer has two parts, and only its x decides the direction the player faces.
        pMovement->mEarth.mTimer = {c.mEarthTimer, 0};
        pSprite->mFlipX = c.mFlippedBefore;
        Step();
        EXPECT_EQ(pSprite->mFlipX, c.mFlippedAfter)
            << "walk " << c.mCanWalk << " earth " << c.mInEarth << " timers " << c.mWalkTimer << ", "
            << c.mEarthTimer << " flipped before " << c.mFlippedBefore;
    }
}

TEST_F(AnimatedStateTest, AnOwnerWithoutControllerNeverTurns) {
    Parts parts;
    // Without a controller there are no timers to turn by, and the update has to cope with that.
    parts.mController = false;
    MakeObject("Spider", PlayerStatesJson(), parts);
    Force("PlayerDie");
    // Both directions are tried, because a sprite that starts unflipped could not reveal an update
    // that always clears the flip.
    for (bool flipped : {false, true}) {
        pSprite->mFlipX = flipped;
        Step(3);
        EXPECT_EQ(pSprite->mFlipX, flipped);
    }
    // Shows that the steps above really ran in this state.
    EXPECT_EQ(Current(), "PlayerDie");
}

TEST_F(AnimatedStateTest, EveryEnterStopsTheFirstThreeEmitters) {
    Parts parts;
    // One more than the states stop, so that the fourth emitter, still at its starting rate of 5,
    // shows that the others were stopped on purpose and not as a whole.
    parts.mEmitters = 4;
    MakePlayer(PlayerStatesJson(), parts);
    Force("PlayerIdle");
    EXPECT_EQ(pParticles->mParticleEmit[0].mEmitRate, 0u);
    EXPECT_EQ(pParticles->mParticleEmit[1].mEmitRate, 0u);
    EXPECT_EQ(pParticles->mParticleEmit[2].mEmitRate, 0u);
    EXPECT_EQ(pParticles->mParticleEmit[3].mEmitRate, 5u);
}

TEST_F(AnimatedStateTest, MembersReadAndWriteInListOrder) {
    // The two entries cover opposite cases: one with most members given and part of a vector left
    // out, and one with an empty value.
    MakePlayer(PlayerStatesJson(StateEntry("PlayerStop", "a_test_tall.png", 2, R"(, "mAnimDuration": 0.25,
        "mOffset": {"y": 1}, "mIsTransitory": true)") +
                                R"(, {"name": "PlayerIdle", "value": {}})"));
    auto* stop = static_cast<PlayerStop*>(StateOf("PlayerStop"));
    EXPECT_EQ(stop->mAnimation, Find("a_test_tall.png"));
    EXPECT_EQ(stop->mAnimationTimes, (std::vector<float>{0.1f, 0.1f}));
    EXPECT_EQ(stop->mOffset, (Vec2{0, 1}));
    EXPECT_TRUE(stop->mIsTransitory);
    EXPECT_FLOAT_EQ(stop->mAnimDuration, 0.25f);
    // No enter effect was given, so the member holds the default archetype and not null.
    EXPECT_EQ(stop->mEnterEffect, Find("Default.arc"));

    Json::Value written;
    stop->ToJson(written);
    const std::vector<std::string> keys = {"mAnimation",         "mAnimationTimes", "mIsLooping",
                                           "mIsTransitory",      "mOffset",         "mSpawnEffectOnEnter",
                                           "mSpawnEffectOnExit", "mEnterEffect",    "mExitEffect",
                                           "mEffectOffset",      "mAnimDuration"};
    // The equal count together with the check of each name proves that exactly these eleven keys
    // are written, with none missing and none extra.
    EXPECT_EQ(written.getMemberNames().size(), keys.size());
    for (const std::string& key : keys) EXPECT_TRUE(written.isMember(key)) << key;
    EXPECT_TRUE(written["mAnimDuration"].isDouble());
    // Null keeps the duration.
    Json::Value again = written;
    // The key is present but holds null, which differs from an absent key. Reading it must leave
    // the 0.25 from before and not set 0.
    again["mAnimDuration"] = Json::Value();
    stop->FromJson(again);
    EXPECT_FLOAT_EQ(stop->mAnimDuration, 0.25f);

    // An absent key: the default sheet, no frame times, the idle variant's sheet reported as used.
    auto* idle = static_cast<PlayerIdle*>(StateOf("PlayerIdle"));
    EXPECT_EQ(idle->mAnimation, Find("e_default.png"));
    EXPECT_TRUE(idle->mAnimationTimes.empty());
    // This sheet is named nowhere in the JSON above: the idle state brings it in itself, so it has
    // to report it, and the machine passes the question on to its states. Otherwise a sheet still
    // needed would look unused.
    EXPECT_TRUE(idle->UsesResource(Find("a_tovi_idle2.png")));
    EXPECT_TRUE(Machine().UsesResource(Find("a_tovi_idle2.png")));
    EXPECT_FALSE(stop->UsesResource(Find("a_tovi_idle2.png")));
}

// Guards: each step that needs a missing part is left out and the problem said once, naming the state.
TEST_F(AnimatedStateTest, NoFrameTimesShowTheSheetAsOneStillFrame) {
    MakePlayer(PlayerStatesJson(
        R"({"name": "PlayerIdle", "value": {"mAnimation": {"mPathName": "a_test_four.png"}}})"));
    const std::vector<Vec2> world = WorldSizes(*pCollider);
    testing::internal::CaptureStderr();
    // Idle is entered twice with another state in between, so a message given at each entry would
    // show up twice.
    Force("PlayerIdle");
    Force("PlayerRun");
    Force("PlayerIdle");
    const std::string said = testing::internal::GetCapturedStderr();
    // An empty list is treated as a single frame with a time of 0.
    ExpectFrames(*pAnimator, {0.0f}, "PlayerIdle");
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{4, 1}));  // the whole sheet as one cell
    ExpectSameSizes(WorldSizes(*pCollider), world, "after the still frame");
    const std::string line = "state \"PlayerIdle\" of object \"Player\": \"mAnimationTimes\" is empty";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    // The first and the last place of the line are the same, so it was said exactly once.
    EXPECT_EQ(said.find(line), said.rfind(line)) << said;

    Force("PlayerRun");
    // The next sheet starts from the still frame's single column: 4 / 8 = 0.5. The shapes have to
    // be rescaled from a cell of 4 to one of 0.5 and keep their size in the world.
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{0.5f, 1}));
    ExpectSameSizes(WorldSizes(*pCollider), world, "the next sheet");
}

// An animator read without columns would scale the first sheet's cell width by 0 / n.
TEST_F(AnimatedStateTest, AnAnimatorWithoutColumnsTakesTheSheetsOwnCells) {
    Parts parts;
    parts.mColumns = 0;
    // Captured before the player is made and thrown away afterwards: what is said here is not part
    // of this test, only the sizes are.
    testing::internal::CaptureStderr();
    MakePlayer(PlayerStatesJson(), parts);
    const std::vector<Vec2> world = WorldSizes(*pCollider);
    Force("PlayerIdle");
    testing::internal::GetCapturedStderr();
    // The width comes from the sheet itself, 4 units over four frames, since the animator has no
    // earlier column count to scale from.
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{1, 1}));
    ExpectSameSizes(WorldSizes(*pCollider), world, "the first sheet");
    Force("PlayerRun");
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{0.5f, 1}));
    ExpectSameSizes(WorldSizes(*pCollider), world, "the second sheet");
}

TEST_F(AnimatedStateTest, MissingPartsLeaveTheirStepsOut) {
    // Two emitters: the dust steps are left out, the rest of the state runs.
    Parts twoEmitters;
    // One fewer than the three emitters the dust steps need.
    twoEmitters.mEmitters = 2;
    MakePlayer(PlayerStatesJson(StateEntry("PlayerJump", "a_test_four.png", 2)), twoEmitters);
    testing::internal::CaptureStderr();
    Force("PlayerIdle");
    Force("PlayerEarth");
    // A running jump timer and an upward speed keep the player in the jump during the step below,
    // which the assertion on the current state confirms before the frames are checked.
    pMovement->mJump.mTimer = 0.25f;
    pBody->mVelocity = {0, 5};
    Force("PlayerJump");
    Step();
    ASSERT_EQ(Current(), "PlayerJump");
    ExpectFrames(*pAnimator, {0.1f, 0.1f}, "a jump of two frames");
    Force("PlayerFall");
    std::string said = testing::internal::GetCapturedStderr();
    // Still at the starting rate: with too few emitters the step is skipped as a whole, and not
    // carried out on the two that exist.
    EXPECT_EQ(pParticles->mParticleEmit[0].mEmitRate, 5u);
    EXPECT_NE(said.find("state \"PlayerIdle\" of object \"Player\": its ParticleSystem has fewer than three"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("state \"PlayerEarth\" of object \"Player\": its ParticleSystem"), std::string::npos)
        << said;
    // A jump of two frames: nothing stretched, reported once.
    auto* jump = static_cast<PlayerJump*>(StateOf("PlayerJump"));
    const std::string jumpLine = "state \"PlayerJump\" of object \"Player\": the jump needs an Animator";
    ASSERT_NE(said.find(jumpLine), std::string::npos) << said;
    EXPECT_EQ(said.find(jumpLine), said.rfind(jumpLine));
    // Still 0, because the times were never stretched; the frames above kept their 0.1 as well.
    EXPECT_EQ(jump->mFrame2Time, 0.0f);

    // No Sprite, Animator, Collider, emitters or sound: every state enters, runs and leaves.
    Parts bare;
    // From here on the helpers work on the new object, which the messages name as "Bare".
    bare.mSprite = false;
    bare.mCollider = false;
    bare.mEmitters = 0;
    bare.mAudio = false;
    MakeObject("Bare", PlayerStatesJson(), bare);
    testing::internal::CaptureStderr();
    const char* const all[] = {"PlayerIdle",  "PlayerRun",        "PlayerJump",    "PlayerFall",
                               "PlayerStop",  "PlayerChargeFire", "PlayerFire",    "PlayerWater",
                               "PlayerEarth", "PlayerDie",        "PlayerPowerUp", "PlayerParalize"};
    // Each Force leaves the state before and enters the next, so this one loop runs the entering,
    // the update and the leaving of the states in the list.
    for (const char* name : all) {
        Force(name);
        StateOf(name)->mTimeInState = 6.0f;  // past the idle variant's delay
        // Called on the state directly, with its time set by hand, so the idle variant is due at
        // once and no seconds of frames have to pass.
        Machine().pCurrentState->Update();
    }
    // Leaves the last state of the list too, which the loop only entered and updated.
    Force("PlayerIdle");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("state \"PlayerIdle\" of object \"Bare\": the object has no Sprite"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("state \"PlayerIdle\" of object \"Bare\": the idle variant needs"), std::string::npos)
        << said;
    EXPECT_NE(said.find("state \"PlayerRun\" of object \"Bare\": the object has no AudioEmitter"),
              std::string::npos)
        << said;
    // With no Sprite there is no sheet to measure, so the object's size is left alone.
    EXPECT_EQ(pTransform->mTextureSize, (Vec2{1, 1}));
}

}  // namespace
