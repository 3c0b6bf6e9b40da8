// The three phases: each idle state's sequence of attacks, the earth hands' slam and its wait for the
// closing hand, the fire attack's clap and its deadly launch, the phase changes, the bubble cycle of
// phase 2, the spikes of phase 3 and the order of its pushes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BossFixture.h"
#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossCamMovement.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Phase1States.h"
#include "game/enemies/boss/Phase23States.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

using namespace bossfight;

namespace {

// What an idle state chose, and after how many of its updates.
using Choices = std::vector<std::pair<std::string, int>>;

// Forces the machine into the idle state and updates it until another state is current, then
// records that state's name with the number of updates it took and forces idle again, so a chosen
// state gets no update of its own here. The limit holds for one choice, since frames restarts at
// zero after each; when it runs out, the list comes back shorter than asked, or empty.
Choices RunIdle(StateMachine& nested, const char* idle, int choices, int limit = 10000) {
    Choices made;
    BossFightTest::Force(nested, idle);
    int frames = 0;
    while (static_cast<int>(made.size()) < choices && frames < limit) {
        nested.Update();
        ++frames;
        if (BossFightTest::Current(nested) == idle) continue;
        made.emplace_back(BossFightTest::Current(nested), frames);
        frames = 0;
        BossFightTest::Force(nested, idle);
    }
    return made;
}

}  // namespace

TEST_F(BossFightTest, EachIdleStateChoosesItsAttacksInTurnEveryThreeSecondsOnceTheBossIsReady) {
    Open();
    Frames(2);
    // The frame count comes from the same comparison on accumulated time as the wait, not from a
    // literal, so rounding in the sum of frame times cannot shift the expected counts by one.
    const int n = FramesUntil([](float t) { return t >= 3.0f; });

    // Not ready: the hands only hover.
    EXPECT_TRUE(RunIdle(Nested(1), "Phase1Idle", 1, 20 * 60).empty());
    Transform& left = TransformOf("ALeftHand");
    auto* idle1 = static_cast<Phase1Idle*>(Nested(1).GetState("Phase1Idle"));
    // A target of the test's own shows that the hand goes to LeftPos and not to a fixed place. The
    // 600 updates leave it time to settle within a thousandth, while the earth hands hold their
    // places at 7.5 on either side.
    idle1->LeftPos = {-3, 4};
    Force(Nested(1), "Phase1Idle");
    for (int i = 0; i < 600; ++i) Nested(1).Update();
    EXPECT_NEAR(left.mPosition.x, -3.0f, 1e-3);
    EXPECT_NEAR(left.mPosition.y, 4.0f, 1e-3);
    EXPECT_NEAR(TransformOf("ELeftHand").mPosition.x, -7.5f, 1e-3);
    EXPECT_NEAR(TransformOf("ERightHand").mPosition.x, 7.5f, 1e-3);

    // Set only after the hover checks: 1200 updates without it gave no choice at all, while from
    // here on n updates are enough for one.
    TheBoss().mReady = true;
    struct Row {
        int phase;
        const char* idle;
        Choices expected;
    };
    // Each pair is the chosen state and the updates spent idle before it. In phase 1 the fifth
    // choice takes 2 * n, so the turn after three fire attacks waits twice as long. The last
    // entries of phases 1 and 3 run past one round and show the sequence starting over.
    const Row rows[] = {
        {1,
         "Phase1Idle",
         {{"Phase1CreatePlatforms", n},
          {"Phase1FireAttack", n},
          {"Phase1FireAttack", n},
          {"Phase1FireAttack", n},
          {"Phase1CreatePlatforms", 2 * n},
          {"Phase1FireAttack", n}}},
        {2, "Phase2Idle", {{"Phase2CreatePlatforms", n}, {"Phase2Bubbles", n}, {"Phase2Bubbles", n}}},
        {3,
         "Phase3Idle",
         {{"Phase3CreateHazard", n},
          {"Phase3Attack", n},
          {"Phase3Attack", n},
          {"Phase3Attack", n},
          {"Phase3RemoveHazard", n},
          {"Phase3CreateHazard", n},
          {"Phase3Attack", n}}},
    };
    for (const Row& row : rows) {
        StateMachine& nested = Nested(row.phase);
        // This test does not send the hand machine to phases 2 and 3, so each nested machine is
        // given its owner here, before Reset and before any of its states run.
        nested.pOwner = Find("HandController");
        nested.Reset();
        EXPECT_EQ(RunIdle(nested, row.idle, static_cast<int>(row.expected.size())), row.expected) << row.idle;
    }
}

TEST_F(BossFightTest, TheSlamWaitsForTheClosingHandThenLiftsFallsShakesAndStartsThePlatforms) {
    struct Row {
        const char* what;
        bool closes;
    };
    // The second row is the counterpart of the first: with a closing that does not finish, the
    // slam must hold still and leave the platforms off.
    for (const Row& row : {Row{"the hand closes", true}, Row{"a closing that never ends", false}}) {
        SCOPED_TRACE(row.what);
        Arena arena;
        if (!row.closes)
            arena.mEdit = [](Json::Value& level) {
                Json::Value& hand = *FindInLevel(level, "ELeftHand");
                Json::Value& closing =
                    StateValue(ComponentValue(hand, "HandAnimator")["SMHandAnimBehaviour"], "HandClosing");
                // The edit is made to the level's data before it is opened. A first animation time
                // of 1000 far outlasts the 120 frames waited below, so the hand is still closing
                // when that loop gives up.
                closing["mAnimationTimes"][0] = 1000.0;
            };
        Open(arena);
        Frames(2);
        ASSERT_EQ(Current(Nested(1)), "Phase1Idle");
        Force(Nested(1), "Phase1CreatePlatforms");
        // The cast relies on Force having made the slam the current state already, with no frame
        // in between.
        auto* slam = static_cast<Phase1CreatePlatforms*>(Nested(1).pCurrentState);
        BossCamMovement* camera = Find("CameraPlayer")->GetComponent<BossCamMovement>();
        Transform& hand = TransformOf("ELeftHand");

        int waited = 0;
        // A timer still at zero means the slam has not begun, and the hand must stay at its height
        // of -6 for that whole time. The bound of 120 frames ends the loop for the row whose
        // closing does not finish.
        while (slam->mTimer == 0.0f && waited < 120) {
            EXPECT_EQ(hand.mPosition.y, -6.0f);
            Frames(1);
            ++waited;
        }
        if (!row.closes) {
            EXPECT_EQ(slam->mTimer, 0.0f);
            EXPECT_EQ(Current(HandAnim("ELeftHand")), "HandClosing");
            EXPECT_FALSE(TheBoss().mPlatformsActive);
            // Each row opens its own arena, so the level is unloaded on this early way out as well
            // as at the end of the loop body.
            SessionManager::GetInstance()->UnloadLevel();
            continue;
        }
        EXPECT_GE(waited, 18);
        EXPECT_LE(waited, 21);
        // Lifting for the first third, then falling; the shake starts within 0.1 of the low point.
        float highest = hand.mPosition.y;
        bool shook = false;
        while (Current(Nested(1)) == "Phase1CreatePlatforms") {
            // 0.25 is the first third of a slam lasting 0.75; heights after that belong to the
            // fall and are left out of the maximum.
            if (slam->mTimer < 0.25f) highest = std::max(highest, hand.mPosition.y);
            const float y = hand.mPosition.y;
            // Cleared before each frame, so a true value afterwards can only come from that frame.
            // Otherwise one shake would make every later check read true.
            camera->mShaking = false;
            Frames(1);
            // The state may end inside the frame just run; the positions and the shake then no
            // longer belong to the slam and are not checked.
            if (Current(Nested(1)) != "Phase1CreatePlatforms") break;
            EXPECT_EQ(TransformOf("ERightHand").mPosition.y, hand.mPosition.y);
            // Both directions are checked. At a height of -7.95 the sum is -8.05 and the camera
            // must shake; at -7.8 it is -7.9 and it must not.
            EXPECT_EQ(camera->mShaking, hand.mPosition.y - 0.1f <= -8.0f) << y;
            shook = shook || camera->mShaking;
        }
        EXPECT_GT(highest, -6.0f);
        EXPECT_TRUE(shook);
        EXPECT_TRUE(TheBoss().mPlatformsActive);
        EXPECT_EQ(BossSound(), "sfx_boss_ground_punch.wav");
        // The two names are joined so one comparison covers both: idle has been requested, while
        // closing is still current because the animator takes the request at its own next update.
        EXPECT_EQ(Requested(HandAnim("ELeftHand")) + Current(HandAnim("ELeftHand")), "HandIdleHandClosing");

        // The punch sounds on the first slam of the level only.
        Find("Boss")->GetComponent<AudioEmitter>()->pSound = nullptr;
        Frames(2);
        Force(Nested(1), "Phase1CreatePlatforms");
        for (int i = 0; i < 200 && Current(Nested(1)) == "Phase1CreatePlatforms"; ++i) Frames(1);
        EXPECT_EQ(Current(Nested(1)), "Phase1Idle");
        // The emitter's sound was set to null before this second slam, so an empty name means that
        // nothing was played again.
        EXPECT_EQ(BossSound(), "");
        SessionManager::GetInstance()->UnloadLevel();
    }
}

TEST_F(BossFightTest, TheFireAttackFollowsThePlayerClapsAndKillsFromItsLaunchOnly) {
    Open();
    Frames(2);
    TransformOf("Player").mPosition.y = 3;
    Force(Nested(1), "Phase1FireAttack");
    auto* attack = static_cast<Phase1FireAttack*>(Nested(1).pCurrentState);
    attack->SeparationLeft = {-9, -7};
    // A touch of the player during the wait: still the latest hand contact at the launch.
    Touch(Find("ALeftHand"), Find("Player"));
    Transform& left = TransformOf("ALeftHand");
    Transform& right = TransformOf("ARightHand");

    const int wait = FramesUntil([](float t) { return t > 1.5f; });
    // Stops one frame short of the end of the wait. By then the hands have reached the player's
    // height of 3 and kept their x, and the contact made at the start has not killed.
    Frames(wait - 1);
    EXPECT_NEAR(left.mPosition.y, 3.0f, 1e-3);
    EXPECT_NEAR(right.mPosition.y, 3.0f, 1e-3);
    EXPECT_NEAR(left.mPosition.x, -5.0f, 1e-4) << "x is kept";
    EXPECT_EQ(Deaths(), 0);

    int frames = 0;
    // The hands draw back in these frames, after the wait and before the launch; the recorded
    // contact must still be harmless in each of them.
    while (!TheBoss().mHandsAttacking && frames < 60) {
        EXPECT_EQ(Deaths(), 0);
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(TheBoss().mHandsAttacking);
    EXPECT_EQ(Deaths(), 1) << "the launch frame kills";
    // The hand starts at -5, draws back 4.5 to -9.5 and already moves 0.3 in the launch frame,
    // which gives -9.2. The right hand mirrors it at 9.2.
    EXPECT_NEAR(left.mPosition.x, -5.0f - 4.5f + 0.3f, 1e-3);
    EXPECT_NEAR(right.mPosition.x, 5.0f + 4.5f - 0.3f, 1e-3);
    Frames(3);
    // One death at the launch and one in each of the three frames after it: the contact kills
    // again every frame while it stays the latest. The left hand has then moved four times 0.3,
    // from -9.5 to -8.3.
    EXPECT_EQ(Deaths(), 4);
    EXPECT_NEAR(left.mPosition.x, -5.0f - 4.5f + 4 * 0.3f, 1e-3);
    EXPECT_NEAR(TransformOf("ELeftHand").mPosition.x, -9.0f, 0.5f) << "the earth hands stepped aside";

    // The clap ends it; the exit clears the clap and the deadly touch.
    Touch(Find("ARightHand"), Find("ALeftHand"));
    // The contact sets the flag at once, but the attack reads it only at its next update, so one
    // more frame is run before the state is checked.
    EXPECT_TRUE(Shared().HandsClapped);
    Frames(1);
    EXPECT_EQ(Current(Nested(1)), "Phase1Idle");
    EXPECT_FALSE(Shared().HandsClapped);
    EXPECT_FALSE(TheBoss().mHandsAttacking);
    EXPECT_EQ(Requested(HandAnim("ALeftHand")), "HandIdle");

    // Without a clap the hands pass each other and the attack goes on.
    Force(Nested(1), "Phase1FireAttack");
    // Long enough for the wait, the drawing back and the crossing. This run also depends on the
    // exit having cleared the clap, since a flag left over would end the attack early.
    Frames(240);
    EXPECT_EQ(Current(Nested(1)), "Phase1FireAttack");
    EXPECT_GT(left.mPosition.x, right.mPosition.x);
}

TEST_F(BossFightTest, APhaseChangeThrowsItsOrbStopsThePlatformsAndDriftsTheBossForItsLength) {
    struct Row {
        int phase;
        const char* orb;
        const char* next;
    };
    for (const Row& row : {Row{2, "FirePower", "Phase2Idle"}, Row{3, "WaterPower", "Phase3Idle"}}) {
        SCOPED_TRACE(row.orb);
        Open();
        Frames(2);
        Boss& boss = TheBoss();
        // All four flags start true, so the checks below can tell those the change clears from
        // those it leaves standing.
        boss.mPlatformsActive = boss.mVulnerable = boss.mReturnHome = boss.mHandsAttacking = true;
        // The boss's own machine stays still, so only the change moves it.
        BossMachine().pInitialState = nullptr;
        BossMachine().pCurrentState = BossMachine().pNextState = nullptr;
        Find("Boss")->GetComponent<Sprite>()->mColor.a = 1.0f;
        auto* change = static_cast<PhaseChange*>(
            Nested(row.phase).GetState(row.phase == 2 ? "Phase2Change" : "Phase3Change"));
        // The change's fields are set before the hand machine enters it, so its first frame
        // already uses them. mWaiting is both the length of the change and the length of the
        // camera's shake checked below.
        change->mWaiting = 1.0f;
        change->mEndPos = {0, 10};
        HandMachine().ChangeState(row.phase == 2 ? "Phase2Hand" : "Phase3Hand");
        Frames(2);
        ASSERT_EQ(Current(Nested(row.phase)), row.phase == 2 ? "Phase2Change" : "Phase3Change");

        ASSERT_EQ(Count(row.orb), 1);
        GameObject* orb = Find(row.orb);
        EXPECT_EQ(orb->GetComponent<RigidBody>()->mVelocity, (Vec2{0, 15}));
        EXPECT_FALSE(boss.mPlatformsActive);
        EXPECT_FALSE(boss.mHandsAttacking);
        // The two changes differ here: the one into phase 2 clears mVulnerable and keeps
        // mReturnHome, the one into phase 3 does the reverse.
        EXPECT_EQ(boss.mVulnerable, row.phase == 3);
        EXPECT_EQ(boss.mReturnHome, row.phase == 2);
        ParticleSystem* wind = Find("WindPhase3")->GetComponent<ParticleSystem>();
        EXPECT_EQ(wind->mParticleEmit[0].mbUsePhysics, row.phase == 3);
        EXPECT_EQ(wind->mParticleEmit[1].mbUsePhysics, row.phase == 3);
        BossCamMovement* camera = Find("CameraPlayer")->GetComponent<BossCamMovement>();
        EXPECT_EQ(camera->mShakeDuration, 1.0f);

        int frames = 0;
        float y = TransformOf("Boss").mPosition.y;
        while (Current(Nested(row.phase)) != row.next && frames < 200) {
            Frames(1);
            ++frames;
            if (Current(Nested(row.phase)) == row.next) break;
            // Each frame covers 0.005 of the distance still left to 10, so the steps shrink. From
            // 0 the boss would go to 0.05 and then to 0.09975. The comparison therefore starts
            // from the height after the previous frame, not from the first one.
            EXPECT_NEAR(TransformOf("Boss").mPosition.y, y + (10 - y) * 0.005f, 1e-5);
            y = TransformOf("Boss").mPosition.y;
        }
        // The count began after the two frames that entered the change, so those do not use up any
        // of its time.
        EXPECT_EQ(frames, FramesUntil([](float t) { return t > 1.0f; }));
        float alpha = 1.0f;
        // Repeats the fade step by step, 0.01 a frame until alpha is about 0.57. The mix of float
        // and double is kept so that rounding stops it at the same step as the change's own fade.
        for (int i = 0; i < frames && alpha - 0.07 > 0.5f; ++i) alpha -= 0.01f;
        EXPECT_NEAR(Find("Boss")->GetComponent<Sprite>()->mColor.a, alpha, 1e-6);
        SessionManager::GetInstance()->UnloadLevel();
    }
}

TEST_F(BossFightTest, PhaseTwoBubblesHideTheBossUntilItsTimeIsUpThenHoverAgain) {
    Open();
    Frames(2);
    Boss& boss = TheBoss();
    HandMachine().ChangeState("Phase2Hand");
    Frames(2);
    Force(Nested(2), "Phase2Bubbles");
    EXPECT_TRUE(boss.mInBubble) << "the bubbles start at once";
    // Only requested so far: the boss's machine goes there at its own next update, whereas
    // mInBubble is set on entering the attack.
    EXPECT_EQ(Requested(BossMachine()), "BossEnterBubble");
    std::vector<std::string> boss_states;
    int bubbles = 0;
    for (int i = 0; i < 600 && Current(Nested(2)) == "Phase2Bubbles"; ++i) {
        Frames(1);
        // A state is added only when it differs from the last one, which turns one reading per
        // frame into the order of the states.
        if (boss_states.empty() || boss_states.back() != Current(BossMachine()))
            boss_states.push_back(Current(BossMachine()));
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mName == "BossBubble") {
                ++bubbles;
                // A bubble lives for more than one frame, so it is renamed once counted and the
                // following frames do not count it again.
                object->mName = "BubbleSeen";
            }
    }
    EXPECT_EQ(Current(Nested(2)), "Phase2Idle");
    EXPECT_EQ(boss_states,
              (std::vector<std::string>{"BossEnterBubble", "BossUpdateBubble", "BossExitBubble"}));
    EXPECT_GT(bubbles, 0);
    EXPECT_TRUE(boss.mVulnerable);
}

TEST_F(BossFightTest, TheHazardBringsTheSpikesInByTwoAndAHalfAndItsRemovalTakesThemBackByHowMuch) {
    Open();
    Frames(2);
    HandMachine().ChangeState("Phase3Hand");
    Frames(2);
    Force(Nested(3), "Phase3CreateHazard");
    Transform& right = TransformOf("RightSpikes");
    Transform& left = TransformOf("LeftSpikes");
    Transform& down = TransformOf("DownSpikes");
    auto* hazard = static_cast<Phase3CreateHazard*>(Nested(3).pCurrentState);
    bool downMovedEarly = false;
    for (int i = 0; i < 600 && Current(Nested(3)) == "Phase3CreateHazard"; ++i) {
        const float before = down.mPosition.y;
        const float timer = hazard->mTimer;
        Frames(1);
        // The timer is read before the frame, since the state may be gone after it. Adding one
        // frame gives the time that frame reaches; up to 0.75 the floor spikes must not have moved
        // at all.
        if (timer + kFrame <= 0.75f && down.mPosition.y != before) downMovedEarly = true;
    }
    EXPECT_FALSE(downMovedEarly) << "the floor spikes rise once the slam's time is over";
    EXPECT_EQ(Current(Nested(3)), "Phase3Idle");
    // Each set moves 2.5 inwards: the right from 9 to 6.5, the left from -9 to -6.5 and the floor
    // from -3 up to -0.5.
    EXPECT_NEAR(right.mPosition.x, 9 - 2.5f, 0.01f);
    EXPECT_NEAR(left.mPosition.x, -9 + 2.5f, 0.01f);
    EXPECT_NEAR(down.mPosition.y, -3 + 2.5f, 0.01f);
    ParticleSystem* earth = Find("TilemapEarth")->GetComponent<ParticleSystem>();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(earth->mParticleEmit[i].mActive) << i;

    struct Row {
        float howMuch;
    };
    // The second removal starts where the first one ended, so the start is read anew in each
    // round: the right spikes go from 6.5 to about 9, then to about 10.
    for (const Row& row : {Row{2.5f}, Row{1.0f}}) {
        SCOPED_TRACE(row.howMuch);
        const float startX = right.mPosition.x;
        auto* removal = static_cast<Phase3RemoveHazard*>(Nested(3).GetState("Phase3RemoveHazard"));
        removal->HowMuch = row.howMuch;
        Force(Nested(3), "Phase3RemoveHazard");
        EXPECT_EQ(Requested(BossMachine()), "BossVulnerable");
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(earth->mParticleEmit[i].mActive) << i;
        for (int i = 0; i < 400 && Current(Nested(3)) == "Phase3RemoveHazard"; ++i) Frames(1);
        EXPECT_EQ(Current(Nested(3)), "Phase3Idle");
        EXPECT_NEAR(right.mPosition.x, startX + row.howMuch, 1e-3);
    }
}

TEST_F(BossFightTest, ThePushesLineUpPartThenPushLeftHandFirstAndKillFromTheirStart) {
    Open();
    Frames(2);
    HandMachine().ChangeState("Phase3Hand");
    Frames(2);
    auto* attack = static_cast<Phase3Attack*>(Nested(3).GetState("Phase3Attack"));
    // Set before the attack is entered. The left hand lines up at the opposite value, 8.5, and the
    // right hand at -8.5, so each has the whole arena to cross.
    attack->endingXPos = -8.5f;
    TransformOf("Player").mPosition.y = 1;
    Force(Nested(3), "Phase3Attack");
    // The contact exists from the first frame on, so the moment of the first death depends only on
    // when the attack turns deadly.
    Touch(Find("ERightHand"), Find("Player"));

    Transform& left = TransformOf("ALeftHand");
    Transform& right = TransformOf("ARightHand");
    float t = 0;
    int firstDeathFrame = -1, frame = 0;
    while (Current(Nested(3)) == "Phase3Attack" && frame < 400) {
        Frames(1);
        ++frame;
        t += kFrame;
        if (Current(Nested(3)) != "Phase3Attack") break;
        if (firstDeathFrame < 0 && Deaths() > 0) firstDeathFrame = frame;
        if (t < 2.0f) {
            EXPECT_FALSE(TheBoss().mHandsAttacking) << t;
            EXPECT_EQ(Deaths(), 0);
        } else {
            EXPECT_TRUE(TheBoss().mHandsAttacking) << t;
        }
        // A hand's animator takes a request at its own next update: the frames at the turns are left out.
        if (t > 2.05f && t < 2.95f) {
            EXPECT_EQ(Current(HandAnim("ALeftHand")), "HandPushing") << t;
            EXPECT_EQ(Current(HandAnim("ARightHand")), "HandIdle") << t;
        }
        if (t > 3.05f) {
            EXPECT_EQ(Current(HandAnim("ALeftHand")), "HandIdle") << t;
            EXPECT_EQ(Current(HandAnim("ARightHand")), "HandPushing") << t;
        }
        if (t > 1.9f && t < 2.0f) {
            // Parted around the player's height.
            EXPECT_NEAR(left.mPosition.y - right.mPosition.y, 4.0f, 0.05f);
            EXPECT_NEAR((left.mPosition.y + right.mPosition.y) / 2, 1.0f, 0.05f);
            EXPECT_NEAR(left.mPosition.x, 8.5f, 0.01f);
            EXPECT_NEAR(right.mPosition.x, -8.5f, 0.01f);
        }
    }
    // The two ends use different comparisons: the hands kill on the frame that reaches 2, but the
    // attack ends only on the frame that goes past 4.
    EXPECT_EQ(firstDeathFrame, FramesUntil([](float x) { return x >= 2.0f; }));
    EXPECT_EQ(Current(Nested(3)), "Phase3Idle");
    EXPECT_EQ(frame, FramesUntil([](float x) { return x > 4.0f; }));
    EXPECT_FALSE(TheBoss().mHandsAttacking);
    // The hands started on opposite sides, at 8.5 and -8.5, so a changed sign means that each has
    // crossed the middle.
    EXPECT_LT(left.mPosition.x, 0.0f) << "the left hand pushed across";
    EXPECT_GT(right.mPosition.x, 0.0f) << "the right hand pushed across";
}
