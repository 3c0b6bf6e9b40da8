// The end of the fight and ForeverAlive; and the whole fight run over arenas that lack one of its
// parts, each said once and left out.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BossFixture.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossCamMovement.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Dying.h"
#include "game/enemies/boss/Phase23States.h"
#include "game/level/NextLevel.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

using namespace bossfight;

namespace {

// Runs the closing state of the hand machine and checks what it does to the sinking objects, the
// camera, the fade and the text, frame by frame against a model of the same arithmetic. Key
// presses and pad states are fed straight into the input class, and an accepted exit is recognised
// by the fade-out object it creates. The last tests open arenas with parts left out, push the
// fight through its states and search the captured error output for the missing part. Each input
// change needs at least one frame before its effect is checked.
void Press(int key, bool down) { Input::OnKey(nullptr, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0); }

}  // namespace

TEST_F(BossFightTest, TheEndingSinksAndTremblesThenFadesAndShowsTheText) {
    Open();
    Frames(2);
    std::srand(11);
    // A fade time the frame sum hits exactly, so one frame sits right on it.
    float exact = 0;
    // Summed the way the state's timer grows, since 60 * kFrame could round to a slightly
    // different float and miss the exact hit on frame 60.
    for (int i = 0; i < 60; ++i) exact += kFrame;
    auto* dying = static_cast<Dying*>(HandMachine().GetState("Dying"));
    dying->mTimeToFade = exact;
    // Set so that its being false after the entry shows that the state calls off the way home,
    // which would work against the sinking.
    TheBoss().mReturnHome = true;
    HandMachine().ChangeState("Dying");
    Frames(1);
    ASSERT_EQ(Current(HandMachine()), "Dying");
    EXPECT_FALSE(TheBoss().mReturnHome);

    const char* sinking[] = {"Boss", "HandController", "BlackMass"};
    const Vec2 starts[] = {{0, 2}, {0, 0}, {0, -12}};
    Sprite* fade = Find("ToFade")->GetComponent<Sprite>();
    TextBox* text = Find("Text")->GetComponent<TextBox>();
    float time = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Vec2 before[3];
        for (int i = 0; i < 3; ++i) before[i] = TransformOf(sinking[i]).mPosition;
        Frames(1);
        time += kFrame;
        EXPECT_TRUE(Find("CameraPlayer")->GetComponent<BossCamMovement>()->mFollowFade);
        for (int i = 0; i < 3; ++i) {
            const Vec2 at = TransformOf(sinking[i]).mPosition;
            if (frame == 60) {
                // Here the elapsed time equals the fade time. Sinking needs less and fading needs
                // more, so this one frame does neither.
                EXPECT_EQ(at, before[i]) << "at exactly the fade time nothing sinks";
                continue;
            }
            // The share of the way down: on frame 30 it is one half, so the boss is due at 2 - 10
            // = -8, within half a unit on each axis. The tremble is measured from this path and
            // must not build up.
            const float f = time / exact;
            EXPECT_NEAR(at.x, starts[i].x, 0.5f + 1e-5f) << sinking[i];
            EXPECT_NEAR(at.y, starts[i].y - 20 * f, 0.5f + 1e-5f) << sinking[i];
        }
        EXPECT_EQ(fade->mColor.a, 0.0f) << "no fade before or at the fade time";
    }
    // The objects stay 20 below, give or take the last tremble.
    Frames(1);
    // The last sinking frame was the 59th, hence one frame less than the time summed so far: -12 -
    // 20 * 59 / 60 is about -31.67.
    EXPECT_NEAR(TransformOf("BlackMass").mPosition.y, -12 - 20 * (time - kFrame) / exact, 0.5f + 1e-4f);

    float alpha = fade->mColor.a;  // one fading frame ran
    EXPECT_FLOAT_EQ(alpha, 0.01f);
    float textAlpha = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        // After n fading frames alpha is 1 - 0.99^n, which passes 0.95 at n = 299. That leaves the
        // text about a hundred frames of this loop to appear, enough to end above 0.99.
        alpha = alpha * 0.99f + 0.01f;
        EXPECT_EQ(fade->mColor.a, alpha);
        // Uses the alpha just computed, so the text starts in the same frame in which the fade
        // reaches the threshold.
        if (alpha >= 1.0f - 0.05f) textAlpha = textAlpha * 0.9f + 0.1f;
        EXPECT_EQ(text->mColor.a, textAlpha) << frame;
    }
    EXPECT_GT(textAlpha, 0.99f);
}

namespace {
// The fade-outs the level exit has made: one per accepted call.
int ExitCalls() {
    // Looks at living objects of the active list, so the result equals the number of accepted
    // calls as long as their fade-outs have not been destroyed.
    int count = 0;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->GetComponentByName("FadeOut")) ++count;
    return count;
}
}  // namespace

TEST_F(BossFightTest, SpaceOrButtonALeavesOnlyOnceTheFadeIsNearlyOpaqueAndOncePerPress) {
    Open();
    Frames(2);
    auto* dying = static_cast<Dying*>(HandMachine().GetState("Dying"));
    // About 30 of the next 60 frames go into the sinking. The rest bring the fade to roughly a
    // quarter, well between the two bounds asserted below.
    dying->mTimeToFade = 0.5f;
    HandMachine().ChangeState("Dying");
    Frames(60);
    Sprite* fade = Find("ToFade")->GetComponent<Sprite>();
    ASSERT_GT(fade->mColor.a, 0.0f);
    ASSERT_LT(fade->mColor.a, 0.95f);

    // Before the threshold a press does nothing.
    Press(GLFW_KEY_SPACE, true);
    Frames(3);
    Press(GLFW_KEY_SPACE, false);
    // A frame with the key up, so that the next press counts as a new one.
    Frames(1);
    EXPECT_EQ(ExitCalls(), 0);
    EXPECT_FALSE(Find("NextLevel")->GetComponent<NextLevel>()->mIsExiting);

    while (fade->mColor.a < 0.95f) Frames(1);
    // Held for several frames, a press counts once; the pad's A does the same.
    Press(GLFW_KEY_SPACE, true);
    Frames(3);
    Press(GLFW_KEY_SPACE, false);
    Frames(1);
    EXPECT_EQ(ExitCalls(), 1);
    EXPECT_TRUE(Find("NextLevel")->GetComponent<NextLevel>()->mIsExiting);
    // Set by hand, since the pad state below does not come from a real device.
    Input::mControllerPresent = true;
    unsigned char buttons[14] = {};
    // In GLFW's gamepad layout the last two axes are the triggers, which rest at -1, while the
    // sticks rest at 0.
    const float axes[6] = {0, 0, 0, 0, -1, -1};
    buttons[GLFW_GAMEPAD_BUTTON_A] = 1;
    Input::ApplyControllerState(axes, 6, buttons, 14);
    Frames(2);
    buttons[GLFW_GAMEPAD_BUTTON_A] = 0;
    Input::ApplyControllerState(axes, 6, buttons, 14);
    Frames(1);
    // The exit already under way does not swallow the new press: the count goes from 1 to 2.
    EXPECT_EQ(ExitCalls(), 2);
}

TEST_F(BossFightTest, ADecisiveHitDuringAPushLeavesTheSinkingHandsHarmless) {
    Open();
    Frames(2);
    Boss& boss = TheBoss();
    // The flags that, with a dash, make a contact decisive: it then requests "Dying" instead of
    // another phase.
    boss.mReady = boss.mPhase3 = boss.mVulnerable = true;
    HandMachine().ChangeState("Phase3Hand");
    // One frame enters the phase, the next starts its nested machine, which the forced state below
    // needs.
    Frames(2);
    auto* attack = static_cast<Phase3Attack*>(Nested(3).GetState("Phase3Attack"));
    // About 12 frames, so the push has begun well within the 20 that follow.
    attack->mTimeToPush = 0.2f;
    Force(Nested(3), "Phase3Attack");
    Frames(20);
    ASSERT_TRUE(boss.mHandsAttacking);
    Touch(Find("ALeftHand"), Find("Player"));
    Frames(1);
    // Taken after the push has killed the player, which proves the hands were deadly right up to
    // the hit.
    const int deaths = Deaths();
    EXPECT_GT(deaths, 0);

    Find("Player")->GetComponent<PlayerMovement>()->mFire.mIsDashing = true;
    Touch(Find("Boss"), Find("Player"));
    EXPECT_EQ(Requested(HandMachine()), "Dying");
    Frames(1);
    ASSERT_EQ(Current(HandMachine()), "Dying");
    EXPECT_FALSE(boss.mHandsAttacking);
    // The touch stays recorded, so the cleared attack flag alone is what keeps the hands from
    // killing.
    EXPECT_TRUE(Shared().HandTouchedPlayer) << "the hands still touch the player";
    Frames(120);
    EXPECT_EQ(Deaths(), deaths) << "the hands update before the boss: not even the frame of the hit";
}

TEST_F(BossFightTest, ForeverAliveSilencesAndRestartsTheMusicWheneverItShutsDown) {
    Open();
    Frames(1);
    AudioManager* audio = AudioManager::GetInstance();
    audio->mVolume = 1.0f;
    Find("MusicKeeper")->Destroy();
    Frames(1);
    EXPECT_EQ(audio->mVolume, 0.0f);
    // A value that neither silencing (0) nor a restart (1) would leave, so an untouched volume can
    // be told apart.
    audio->mVolume = 0.6f;
    SessionManager::GetInstance()->UnloadLevel();
    EXPECT_EQ(audio->mVolume, 0.6f) << "it went with its object";
    Open();
    // Set again after opening, so the zero found after the unload comes from the shutdown.
    audio->mVolume = 0.6f;
    SessionManager::GetInstance()->UnloadLevel();
    EXPECT_EQ(audio->mVolume, 0.0f);
}

namespace {

struct Gap {
    const char* what;
    Arena arena;
    const char* said;  // a part of the line reported
};

// Starts from the default arena and adds names to its set of omitted objects; the other settings
// keep their defaults.
Arena Without(std::initializer_list<const char*> names) {
    Arena arena;
    for (const char* name : names) arena.mLeaveOut.insert(name);
    return arena;
}

}  // namespace

// Every step that needs a missing part is left out; the rest of the fight runs on.
TEST_F(BossFightTest, AFightOverAnArenaMissingAPartRunsToItsEndSayingWhatIsMissing) {
    Arena noShapes;
    noShapes.mBossShapes = false;
    Arena fewEmitters;
    fewEmitters.mWindEmitters = 1;
    fewEmitters.mEarthEmitters = 1;
    Arena noHands;
    noHands.mHands = false;
    const Gap gaps[] = {
        {"no earth", Without({"TilemapEarth"}), "\"TilemapEarth\""},
        {"no player", Without({"Player"}), "\"Player\""},
        {"no camera: CamPath unresolved", Without({"CameraPlayer"}), "CamPath"},
        {"no wind", Without({"WindPhase3"}), "\"WindPhase3\""},
        {"no fade", Without({"ToFade"}), "\"ToFade\""},
        {"no hand controller", Without({"HandController"}), "\"HandController\""},
        {"no black mass", Without({"BlackMass"}), "\"BlackMass\""},
        {"no exit", Without({"NextLevel"}), "\"NextLevel\""},
        {"no spawners", Without({"SpawnerLeft", "SpawnerRight"}), "\"SpawnerLeft\""},
        {"no dust", Without({"EarthParticle1", "EarthParticle2"}), "\"EarthParticle1\""},
        {"a boss without shapes", noShapes, "no collider shape"},
        {"too few emitters", fewEmitters, "fewer than"},
        {"hands made from an archetype of one frame", noHands, ""},
    };
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.what);
        // Capturing starts before the level opens, since a missing part may already be reported
        // while the objects start.
        testing::internal::CaptureStderr();
        Open(gap.arena);
        Frames(2);
        GameObject* boss = Find("Boss");
        GameObject* player = Find("Player");
        Boss& theBoss = TheBoss();
        if (player) Touch(boss, player);
        Frames(60);
        // Through the phases by hand, each given a little time.
        theBoss.mReady = true;
        theBoss.mEarthRisen = true;
        // Without a hand controller there is no machine to drive, and the run goes straight on to
        // the boss's own update.
        if (StateMachine* hands = Shared().pHandMachine) {
            for (int phase = 1; phase <= 3; ++phase) {
                hands->ChangeState(("Phase" + std::to_string(phase) + "Hand").c_str());
                Frames(2);
                const char* const states[3][5] = {
                    {"Phase1Idle", "Phase1CreatePlatforms", "Phase1FireAttack", nullptr, nullptr},
                    {"Phase2Change", "Phase2Idle", "Phase2CreatePlatforms", "Phase2Bubbles", nullptr},
                    {"Phase3Change", "Phase3Idle", "Phase3CreateHazard", "Phase3Attack",
                     "Phase3RemoveHazard"}};
                for (const char* state : states[phase - 1]) {
                    // Shorter phases are padded with null pointers at the end, so the first one
                    // ends the row.
                    if (!state) break;
                    Force(Nested(phase), state);
                    Frames(90);
                }
            }
            hands->ChangeState("Dying");
            auto* dying = static_cast<Dying*>(hands->GetState("Dying"));
            dying->mTimeToFade = 0.5f;
            // About 30 frames of sinking leave some 370 for the fade, more than the 299 it needs
            // to reach 0.95, so the key press below is accepted and gets to the level exit.
            Frames(400);
            Press(GLFW_KEY_SPACE, true);
            Frames(1);
            Press(GLFW_KEY_SPACE, false);
        }
        // Turns on the boss's bubble, platform and earth updates together, so each meets the
        // missing part.
        theBoss.mInBubble = theBoss.mPlatformsActive = theBoss.mEarthRising = true;
        Frames(60);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(gap.said), std::string::npos) << said;
        SessionManager::GetInstance()->UnloadLevel();
    }
}

TEST_F(BossFightTest, WithoutAnEarthTheIntroEndsAsIfItHadRisen) {
    Arena arena;
    arena.mLeaveOut = {"TilemapEarth"};
    Open(arena);
    Frames(2);
    Touch(Find("Boss"), Find("Player"));
    // The intro may take up to 600 frames, about ten seconds; with no earth to wait for it must
    // still make the boss ready.
    for (int i = 0; i < 600 && !TheBoss().mReady; ++i) Frames(1);
    EXPECT_TRUE(TheBoss().mReady);
    EXPECT_TRUE(TheBoss().mEarthRisen);
    EXPECT_EQ(Current(BossMachine()), "BossIdle");
    // Time for the hands to fade in, after which they hand over because the earth counts as risen.
    Frames(200);
    EXPECT_EQ(Current(HandMachine()), "Phase1Hand");
}
