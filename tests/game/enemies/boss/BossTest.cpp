// The boss: the three checks of its contacts, its update (platforms, bubbles, the earth, the deadly
// touch), the scream order and the bubble cycle of its states, and what it makes of a level that
// lacks parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/BossStates.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

using namespace bossfight;

namespace {

// Opens a level through the fixture, puts the boss's flags into a chosen state, runs a number of
// frames and compares what follows: pending state requests, spawned objects, positions, sounds and
// colours. The contact table holds one combination of flags per row, and its test plays each row
// in a level of its own. The later tests switch on one part of the boss's update at a time or
// force states by name. A requested state is entered during the next frame, so the tests run a
// frame between a request and the checks on that state.
struct ContactCase {
    const char* what;
    const char* other;  // the touching object
    int shape;          // its shape index
    // Set before the contact: dashing goes into the player's movement, the others into the boss.
    bool ready, vulnerable, dashing, phase2, phase3;
    // Expected: the boss's and the hand machine's pending requests, the flags after, the ghost.
    const char* bossRequest;
    const char* handRequest;
    // Compared right after the contact, with no frame in between, so they show what the contact
    // itself changed and not what a newly entered state did.
    bool phase2After, phase3After, vulnerableAfter, ghost, musicRestarted;
};

// Read a row as before and after. Ready, vulnerable, dashing and in phase 2, the body contact must
// swap phase 2 for phase 3, request "Phase3Hand" and make the first shape a ghost, while the boss
// stays vulnerable. The rows that differ from it in one value show which conditions count: without
// the dash, with a sensor shape or with a closed boss, the flags stay as they were.
const ContactCase kContacts[] = {
    {"the player's body starts the fight", "Player", 0, false, false, false, false, false, "BossAppearing",
     "HandsAppearing", false, false, false, false, true},
    {"a sensor of the player starts nothing", "Player", 1, false, false, false, false, false, "", "", false,
     false, false, false, false},
    {"once ready the body starts nothing", "Player", 0, true, false, false, false, false, "", "", false,
     false, false, false, false},
    {"a dash on the open boss before phase 2 only screams", "Player", 0, true, true, true, false, false,
     "BossScreaming", "", false, false, true, true, false},
    {"a dash in phase 2 starts phase 3", "Player", 0, true, true, true, true, false, "BossScreaming",
     "Phase3Hand", false, true, false, true, false},
    {"a dash in phase 3 ends the fight", "Player", 0, true, true, true, false, true, "BossScreaming", "Dying",
     false, true, false, true, false},
    {"walking into the open boss does nothing", "Player", 0, true, true, false, true, false, "", "", true,
     false, true, false, false},
    {"a dashing sensor does nothing", "Player", 2, true, true, true, true, false, "", "", true, false, true,
     false, false},
    {"a dash on the closed boss does nothing", "Player", 0, true, false, true, true, false, "", "", true,
     false, false, false, false},
    {"an attack hand's clap starts phase 2", "ARightHand", 0, true, false, false, false, false,
     "BossScreaming", "Phase2Hand", true, false, false, false, false},
    {"the left one as well", "ALeftHand", 0, true, false, false, false, false, "BossScreaming", "Phase2Hand",
     true, false, false, false, false},
    {"in phase 2 a clap does nothing", "ALeftHand", 0, true, false, false, true, false, "", "", true, false,
     false, false, false},
    {"in phase 3 neither", "ARightHand", 0, true, false, false, false, true, "", "", false, true, false,
     false, false},
    {"an earth hand does nothing", "ERightHand", 0, true, false, false, false, false, "", "", false, false,
     false, false, false},
    {"another shape of an attack hand does nothing", "ARightHand", 1, true, false, false, false, false, "",
     "", false, false, false, false, false},
    {"a dash before the intro: both checks, the later requests win", "Player", 0, false, true, true, true,
     false, "BossScreaming", "Phase3Hand", false, true, false, true, true},
};

}  // namespace

TEST_F(BossFightTest, TheBossContactsRequestStatesOnBothMachinesAndSetTheFlags) {
    for (const ContactCase& c : kContacts) {
        SCOPED_TRACE(c.what);
        Open();
        Frames(1);
        // Both machines must have settled in their first states, so that a request read below can
        // only come from the contact.
        ASSERT_EQ(Current(BossMachine()), "BossIdle");
        ASSERT_EQ(Current(HandMachine()), "Phase1Hand");
        Boss& boss = TheBoss();
        boss.mReady = c.ready;
        boss.mVulnerable = c.vulnerable;
        boss.mPhase2 = c.phase2;
        boss.mPhase3 = c.phase3;
        Find("Player")->GetComponent<PlayerMovement>()->mFire.mIsDashing = c.dashing;
        // A marker value: a restart of the music puts the volume at 1, while a contact that does
        // not restart it must leave 0.25 in place.
        AudioManager::GetInstance()->mVolume = 0.25f;

        Touch(Find("Boss"), Find(c.other), c.shape);

        EXPECT_EQ(Requested(BossMachine()), c.bossRequest);
        EXPECT_EQ(Requested(HandMachine()), c.handRequest);
        EXPECT_EQ(boss.mPhase2, c.phase2After);
        EXPECT_EQ(boss.mPhase3, c.phase3After);
        EXPECT_EQ(boss.mVulnerable, c.vulnerableAfter);
        EXPECT_EQ(boss.mReady, c.ready) << "no contact makes the boss ready";
        EXPECT_EQ(boss.pFirstShape->mGhost, c.ghost);
        EXPECT_EQ(AudioManager::GetInstance()->mVolume, c.musicRestarted ? 1.0f : 0.25f);
        // The next row opens its own level, so no flag, ghost shape or pending request carries
        // over from this one.
        SessionManager::GetInstance()->UnloadLevel();
    }
}

TEST_F(BossFightTest, PlatformsFallEvery46FramesFromTheRightSpawnerFirstThenAlternating) {
    Open();
    Frames(1);
    Boss& boss = TheBoss();
    boss.mDirectionPlatforms = {0, -3};
    boss.mPlatformsActive = true;
    // The timer has to exceed 0.75 s. At about 1/60 s a frame, 45 frames come to 0.75 and are not
    // yet above it, so the 46th spawns.
    const int cadence = FramesUntil([](float t) { return t > 0.75f; });
    EXPECT_EQ(cadence, 46);

    std::vector<Vec2> spawned;
    // Four periods are 184 frames, with platforms due on 46, 92, 138 and 184. The even spacing
    // also shows that the timer restarts from zero: carrying the excess over would shorten the
    // later gaps.
    for (int frame = 1; frame <= 4 * cadence; ++frame) {
        Frames(1);
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
            if (object->mName != "BossPlatform") continue;
            EXPECT_EQ(frame % cadence, 0) << "a platform on frame " << frame;
            // Read in the frame the platform appears, before its velocity has moved it away from
            // the spawner.
            spawned.push_back(object->GetComponent<Transform>()->mPosition);
            EXPECT_EQ(object->GetComponent<RigidBody>()->mVelocity, (Vec2{0, -3}));
            object->mName = "PlatformSeen";  // so the next one is told apart
        }
    }
    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_EQ(spawned[0], (Vec2{6, 10}));
    EXPECT_EQ(spawned[1], (Vec2{-6, 10}));
    EXPECT_EQ(spawned[2], (Vec2{6, 10}));
    EXPECT_EQ(spawned[3], (Vec2{-6, 10}));
}

TEST_F(BossFightTest, BubblesLeaveDownwardAtTheirSpeedAndKeepTheBossFromGoingHome) {
    Open();
    Frames(1);
    // A fixed seed makes the random bubble directions the same on each run.
    std::srand(7);
    Boss& boss = TheBoss();
    boss.mInBubble = true;
    boss.mBubbleStrength = 3.0f;
    const int cadence = FramesUntil([](float t) { return t > 0.25f; });
    int bubbles = 0;
    for (int frame = 1; frame <= 40 * cadence; ++frame) {
        // Set again before each frame, so the check after it proves that the boss clears the flag
        // on every frame in the bubble, not just on those that spawn one.
        boss.mReturnHome = true;
        Frames(1);
        EXPECT_FALSE(boss.mReturnHome);
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
            if (object->mName != "BossBubble") continue;
            ++bubbles;
            EXPECT_EQ(frame % cadence, 0);
            EXPECT_EQ(object->GetComponent<Transform>()->mPosition, TransformOf("Boss").mPosition);
            const Vec2 v = object->GetComponent<RigidBody>()->mVelocity;
            EXPECT_NEAR(std::hypot(v.x, v.y), 3.0, 1e-5);
            // Straight down is -90 degrees, so the bounds allow a cone of 45 degrees to either
            // side. The extra 0.0001 absorbs rounding at the edges.
            const double degrees = std::atan2(v.y, v.x) * 180.0 / 3.14159265358979;
            EXPECT_GE(degrees, -135.0001);
            EXPECT_LE(degrees, -44.9999);
            // Without the new name the same bubble would be found and counted again on the next
            // frame.
            object->mName = "BubbleSeen";
        }
    }
    // One bubble per period over 40 periods. Together with the check on the frame number, this
    // rules out both skipped and doubled spawns.
    EXPECT_EQ(bubbles, 40);
}

TEST_F(BossFightTest, TheEarthRisesByItsShareUntilHalfAUnitBelowTheTargetAndKeepsEasing) {
    Open();
    Frames(1);
    Boss& boss = TheBoss();
    boss.mEarthRising = true;
    Vec2 expected = TransformOf("TilemapEarth").mPosition;
    int frames = 0;
    // The cap ends the loop if the flag never comes; the check after it then fails.
    while (!boss.mEarthRisen && frames < 5000) {
        Frames(1);
        ++frames;
        // Each frame closes 0.98% of the remaining gap, whatever its size. A gap of 20 units, for
        // example, would shrink below 0.5 after 375 frames, as 0.9902 to the power 375 is about
        // 0.025.
        expected += (Vec2{0, 11} - expected) * 0.0098f;
        ASSERT_EQ(TransformOf("TilemapEarth").mPosition, expected) << frames;
        // The flag has to flip on the very frame that reaches 10.5, neither earlier nor later.
        EXPECT_EQ(boss.mEarthRisen, expected.y >= 10.5f);
    }
    EXPECT_TRUE(boss.mEarthRisen);
    Frames(10);
    EXPECT_GT(TransformOf("TilemapEarth").mPosition.y, expected.y);
}

TEST_F(BossFightTest, AttackingHandsTouchingThePlayerKillOnceAFrameWhileBothHold) {
    Open();
    Frames(1);
    Boss& boss = TheBoss();
    struct Row {
        bool attacking, touched;
        int deaths;  // over 5 frames
    };
    for (const Row& row : {Row{true, false, 0}, Row{false, true, 0}, Row{true, true, 5}}) {
        // Deaths add up over the rows, so each row is judged by its difference.
        const int before = Deaths();
        boss.mHandsAttacking = row.attacking;
        Shared().HandTouchedPlayer = row.touched;
        // Keep the phase machine from changing the flags.
        HandMachine().pCurrentState = HandMachine().pNextState = nullptr;
        // The initial state must go too: a machine without a current state would enter it at its
        // next update.
        HandMachine().pInitialState = nullptr;
        Frames(5);
        EXPECT_EQ(Deaths() - before, row.deaths) << row.attacking << row.touched;
    }
}

TEST_F(BossFightTest, ScreamsCycleOneTwoThreeOverTheLevelAndTheAppearanceAlwaysPlaysTheThird) {
    Open();
    Frames(1);
    std::vector<std::string> heard;
    // One more scream than there are sounds, so the wrap back to the first is heard as well.
    for (int i = 0; i < 4; ++i) {
        Force(BossMachine(), "BossScreaming");
        heard.push_back(BossSound());
        Force(BossMachine(), "BossIdle");
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"boss_scream_1.wav", "boss_scream_2.wav", "boss_scream_3.wav",
                                               "boss_scream_1.wav"}));
    // After 1, 2, 3, 1 the cycle would give the second scream next, so hearing the third shows
    // that the appearance does not follow the cycle.
    Force(BossMachine(), "BossAppearing");
    EXPECT_EQ(BossSound(), "boss_scream_3.wav");

    // The scream lasts its animation, then idles.
    Force(BossMachine(), "BossScreaming");
    int frames = 0;
    // If the scream never ended, the loop would stop at 100 frames and the check for "BossIdle"
    // would fail.
    while (Current(BossMachine()) == "BossScreaming" && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Current(BossMachine()), "BossIdle");
    // Three frames of 0.1 s shown, then the last one is reached (give or take the animator's turn).
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
}

TEST_F(BossFightTest, TheBubbleCycleHidesTheBossAndLeavesItOpenAndHome) {
    Open();
    Frames(1);
    Boss& boss = TheBoss();
    auto& enter = *static_cast<BossEnterBubble*>(BossMachine().GetState("BossEnterBubble"));
    enter.mEndPos = {0, 8};
    // A short stay in the bubble lets the whole cycle fit into the 400 frames of the loop below.
    static_cast<BossUpdateBubble*>(BossMachine().GetState("BossUpdateBubble"))->mTimeToBubble = 1.0f;
    Sprite* sprite = Find("Boss")->GetComponent<Sprite>();
    sprite->mColor.a = 1.0f;
    // Opened first, so that the closed boss found after the entry is the work of the state.
    boss.mVulnerable = true;
    BossMachine().ChangeState("BossEnterBubble");
    Frames(1);
    ASSERT_EQ(Current(BossMachine()), "BossEnterBubble");
    EXPECT_FALSE(boss.mVulnerable);
    EXPECT_TRUE(boss.pFirstShape->mGhost);

    std::vector<std::string> seen{"BossEnterBubble"};
    float lowest = 1.0f;
    for (int frame = 0; frame < 400 && Current(BossMachine()) != "BossIdle"; ++frame) {
        Frames(1);
        // Records changes only, so the list shows the order of the states and not how long each
        // lasts.
        if (Current(BossMachine()) != seen.back()) seen.push_back(Current(BossMachine()));
        lowest = std::min(lowest, sprite->mColor.a);
        // Set from its first update on (its entry comes at the end of the frame before).
        if (Current(BossMachine()) == "BossUpdateBubble" && BossMachine().pCurrentState->mTimeInState > 0) {
            EXPECT_TRUE(boss.mInBubble);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BossEnterBubble", "BossUpdateBubble", "BossExitBubble",
                                              "BossIdle"}));
    // The fade stops at the first step that is no longer 0.07 above the floor (compared in double).
    float alpha = 1.0f;
    while (alpha - 0.07 > 0.5f) alpha -= 0.05f;
    // In steps of 0.05 the model ends at 0.55: 0.60 - 0.07 is still above 0.5, while 0.55 - 0.07
    // is 0.48. The boss must never get fainter than that.
    EXPECT_GE(lowest, alpha - 1e-6f);
    EXPECT_FALSE(boss.mInBubble);
    EXPECT_TRUE(boss.mVulnerable);
    EXPECT_TRUE(boss.mReturnHome);
    EXPECT_FALSE(boss.pFirstShape->mGhost);
    // "BossIdle" brings it the rest of the way home and fully back.
    Frames(200);
    // Home is at a height of 2, while the bubble was entered towards 8, so the boss has to travel
    // back down.
    EXPECT_NEAR(TransformOf("Boss").mPosition.y, 2.0f, 1e-3);
    EXPECT_EQ(sprite->mColor.a, 1.0f);
}
