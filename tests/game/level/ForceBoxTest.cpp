// Force boxes: the steady wind, the alternating schedule with its geyser sound, and who is pushed.
#include <GLFW/glfw3.h>

#include <vector>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "audio/AudioEmitter.h"
#include "core/Input.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/level/ForceBox.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "physics/RigidBody.h"

using namespace gadgettest;

namespace {

// Drives force boxes with hand-made contacts and single frames, then checks mBlowing, the
// emitter's channel and the force left on the player's body. MakeBox loads the settings and starts
// the box, after which a test either steps it through its schedule or sets mBlowing itself and
// sends contacts. A steady box pushes with mBlowing false, while an alternating one pushes only
// when it is true. The last test plays a real level and measures how far a bubbled player rises.
class ForceBoxTest : public GadgetTest {
protected:
    // The settings go in before Start, which derives the timer and the sound from them. `pause`
    // becomes mAltHowMuch, the calm time before each eruption. The force is fixed at 30 upwards,
    // so a measured push divided by 30 gives the number of contacts that counted.
    ForceBox* MakeBox(bool alternating, bool sound, float delay = 0, float pause = 5, float duration = 1) {
        GameObject* object = MakeObject("Wind");
        ForceBox* box = GameObject::AddComponent<ForceBox>(object);
        Json::Value in;
        in["mAlternating"] = alternating;
        in["mSound"] = sound;
        in["mForce"]["x"] = 0;
        in["mForce"]["y"] = 30;
        in["mDelay"] = delay;
        in["mAltHowMuch"] = pause;
        in["mDuration"] = duration;
        box->FromJson(in);
        box->Start();
        return box;
    }
    // The local starts false, so the answer is false unless the channel reports otherwise.
    static bool Paused(const snd::Channel& channel) {
        bool paused = false;
        channel.getPaused(&paused);
        return paused;
    }
    static bool Playing(const snd::Channel& channel) {
        bool playing = false;
        channel.isPlaying(&playing);
        return playing;
    }
};

// The looping wind must already be playing when Start returns, as no frame is stepped before these
// checks.
TEST_F(ForceBoxTest, ASteadyBoxLoopsTheWindOnItsOwnEmitter) {
    ForceBox* box = MakeBox(false, true);
    AudioEmitter* emitter = box->pOwner->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(box->pEmitter, emitter);
    EXPECT_EQ(emitter->pSound, ResourceManager::GetInstance()->Find("Wind.mp3"));
    EXPECT_TRUE(emitter->mLoop);
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    EXPECT_TRUE(Playing(emitter->pChannel));
    EXPECT_FALSE(Paused(emitter->pChannel));
    // A steady box has no phases.
    Frames(400, {box});
    EXPECT_FALSE(box->mBlowing);
}

// The first eruption comes after delay plus pause, later ones a pause after the previous end, so
// the delay counts once. With delay 2, pause 5 and duration 1 it blows from frame 420 (7 s) to
// 480, then again from 780. With 0.5, 1 and 0.5 the float sum falls short at 90, so it starts at
// 91.
TEST_F(ForceBoxTest, AnAlternatingBoxPausesThenBlowsOnSchedule) {
    struct Case {
        float delay, pause, duration;
        std::vector<std::pair<int, int>> eruptions;  // [first frame blowing, first frame calm)
    };
    // Frames by the float sum of sixtieths: 300 of them already reach 5 s.
    const Case cases[] = {
        {0, 5, 1, {{300, 360}, {660, 720}}},
        {2, 5, 1, {{420, 480}, {780, 840}}},
        {0.5f, 1, 0.5f, {{91, 120}, {181, 211}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        ForceBox* box = MakeBox(true, true, c.delay, c.pause, c.duration);
        AudioEmitter* emitter = box->pEmitter;
        EXPECT_FALSE(Playing(emitter->pChannel));  // no wind for an alternating box
        // Five frames past the last eruption check that the box stays calm once it has ended.
        const int last = c.eruptions.back().second + 5;
        for (int frame = 1; frame <= last; ++frame) {
            Frame({box});
            bool expected = false;
            // The end frame is exclusive: in the first case frame 359 still blows and frame 360 is
            // calm.
            for (const auto& [on, off] : c.eruptions) expected = expected || (frame >= on && frame < off);
            ASSERT_EQ(box->mBlowing, expected) << "frame " << frame;
            if (expected) {
                // Checked on every blowing frame, so the geyser sound has to start in the same
                // update that sets mBlowing.
                EXPECT_EQ(emitter->pSound, ResourceManager::GetInstance()->Find("Geyser.wav"));
                EXPECT_FALSE(emitter->mLoop);
                EXPECT_TRUE(Playing(emitter->pChannel) && !Paused(emitter->pChannel)) << "frame " << frame;
            }
            for (const auto& [on, off] : c.eruptions)
                if (frame == off) {
                    // The sound is cut by pausing its channel on the first calm frame, not left to
                    // run out.
                    EXPECT_TRUE(Paused(emitter->pChannel)) << "frame " << frame;
                }
        }
        // Clears the finished box and its emitter so that the next case starts from an empty
        // scene.
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(ForceBoxTest, BothEdgesInOneFrameStartAndCutTheGeyserAtOnce) {
    ForceBox* box = MakeBox(true, true, 0, 1, 0);
    Frames(60, {box});
    // The channel stays empty through the whole pause; it is first filled when an eruption starts
    // the sound.
    EXPECT_FALSE(box->pEmitter->pChannel);
    Frame({box});  // frame 61: the pause ends and the zero-length eruption with it
    EXPECT_FALSE(box->mBlowing);
    EXPECT_TRUE(box->pEmitter->pChannel);
    // A channel that exists and is paused shows the order inside that one update: start first,
    // then cut. The other way round the geyser would be left playing after the eruption.
    EXPECT_TRUE(Paused(box->pEmitter->pChannel));

    // Without mSound the emitter stays silent.
    ForceBox* quiet = MakeBox(true, false, 0, 1, 0.5f);
    // Frame 70 lies inside the eruption, which starts near frame 61 and lasts about 30 frames, so
    // the empty channel is due to mSound and not to a calm phase.
    Frames(70, {quiet});
    EXPECT_TRUE(quiet->mBlowing);
    EXPECT_FALSE(quiet->pEmitter->pChannel);
}

// Each contact adds the full force, so two touching shapes give 60. The bubble is required in both
// modes, but death stops the push only for a steady box; an alternating one that is blowing still
// pushes a dead player with 30.
TEST_F(ForceBoxTest, PushesABubbledPlayerOncePerTouchingShapePair) {
    struct Case {
        const char* what;
        bool alternating, blowing, inWater, dead;
        int pairs;
        float pushed;  // vertical force after the contacts
    };
    const Case cases[] = {
        {"steady, in the bubble", false, false, true, false, 1, 30},
        {"steady, two shapes inside", false, false, true, false, 2, 60},
        {"steady, no bubble", false, false, false, false, 1, 0},
        {"steady, dead", false, false, true, true, 1, 0},
        {"alternating, calm", true, false, true, false, 1, 0},
        {"alternating, blowing", true, true, true, false, 1, 30},
        {"alternating, blowing, dead", true, true, true, true, 1, 30},
        {"alternating, blowing, no bubble", true, true, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForceBox* box = MakeBox(c.alternating, false);
        // Set by hand in place of stepping the schedule, so each row tests the contact rule alone.
        box->mBlowing = c.blowing;
        GameObject* player = MakePlayer();
        PlayerMovement* movement = player->GetComponent<PlayerMovement>();
        movement->mWater.mInWater = c.inWater;
        movement->mOther.mIsDead = c.dead;
        // One persisted contact per shape pair, with no step in between, so the forces add up in
        // mForce.
        for (int i = 0; i < c.pairs; ++i) Touch<CollisionPersisted>(box->pOwner, player, i);
        EXPECT_EQ(player->GetComponent<RigidBody>()->mForce, (Vec2{0, c.pushed}));
        ObjectManager::GetInstance()->DestroyAll();
    }
    // Only tag 0 counts.
    ForceBox* box = MakeBox(false, false);
    // The box is steady, and the first row shows such a box pushing without blowing, so a zero
    // force here comes from who is touched and not from the phase.
    GameObject* crate = MakeBody("Crate", 0);
    Touch<CollisionPersisted>(box->pOwner, crate, 0);
    EXPECT_EQ(crate->GetComponent<RigidBody>()->mForce, (Vec2{0, 0}));
}

// The box's timer and the animation's frame timer both start at minus the delay, and the first
// frame lasts one pause. With delay 1.5 and pause 4, both need 5.5 s to pass that point, which
// keeps the picture in step with the eruption.
TEST_F(ForceBoxTest, TheAnimationsFirstFrameLastsAPauseHeldBackByTheDelay) {
    GameObject* object = MakeObject("Geyser");
    Animator* animator = GameObject::AddComponent<Animator>(object);
    // Gives the animator frames, so that there is a first one for Start to stretch.
    animator->SetColumns(3);
    ForceBox* box = GameObject::AddComponent<ForceBox>(object);
    // These fields are written directly, without FromJson, and must be set before Start reads
    // them.
    box->mAlternating = true;
    box->mAltHowMuch = 4;
    box->mDelay = 1.5f;
    box->Start();
    EXPECT_FLOAT_EQ(animator->mFrames[0].mTime, 4.0f);
    EXPECT_FLOAT_EQ(animator->mFrameTimer, -1.5f);
    EXPECT_FLOAT_EQ(box->mTimer, -1.5f);

    // An Animator without frames is left alone (and said once); the box still works.
    GameObject* bare = MakeObject("BareGeyser");
    // With the list empty there is no first frame to stretch, so Start must check for that before
    // it indexes.
    GameObject::AddComponent<Animator>(bare)->mFrames.clear();
    ForceBox* second = GameObject::AddComponent<ForceBox>(bare);
    second->mAlternating = true;
    second->mDelay = 1;
    second->Start();
    EXPECT_FLOAT_EQ(second->mTimer, -1.0f);
    EXPECT_NE(second->pEmitter, nullptr);
}

}  // namespace

namespace {

// The meadow through the session: a bubbled player inside the steady updraft over the chasm is pushed
// up, the same float beside it, over the spawn meadow, is not. The bubble is granted first, as its orb
// would.
TEST(ForceBoxInMeadow, ABubbledPlayerInsideTheUpdraftRisesAndOutsideItDoesNot) {
    gadgettest::SessionRun run;
    run.Open("meadow");
    run.Steps(90);  // the walk-in
    GameObject* box = run.Find("Updraft");
    ASSERT_NE(box, nullptr);
    ForceBox* updraft = box->GetComponent<ForceBox>();
    ASSERT_NE(updraft, nullptr);
    EXPECT_EQ(updraft->pEmitter, box->GetComponent<AudioEmitter>());
    EXPECT_TRUE(updraft->pEmitter->mPositional);
    run.Find("Player")->GetComponent<PlayerMovement>()->pLevelProperties->Bubble = true;

    struct Case {
        const char* where;
        Vec2 at;
        bool pushed;
    };
    // Copied once before the loop, so the inside case puts the player at the box's own position.
    const Vec2 boxAt = box->GetComponent<Transform>()->mPosition;
    for (const Case& c : {Case{"inside", boxAt, true}, Case{"outside", {-76.0f, -11.0f}, false}}) {
        SCOPED_TRACE(c.where);
        GameObject* player = run.Find("Player");
        PlayerMovement* movement = player->GetComponent<PlayerMovement>();
        // Take the bubble in the air at the spot, still.
        player->GetComponent<Transform>()->mPosition = c.at;
        // Speed left over from the walk-in or from the previous case would otherwise count as rise
        // or fall.
        player->GetComponent<RigidBody>()->mVelocity = {0, 0};
        run.Steps(2);
        Input::OnKey(nullptr, GLFW_KEY_LEFT_SHIFT, 0, GLFW_PRESS, 0);
        // The bubble may take a few steps to form after the key press; ten is the limit, and the
        // height is measured only from then on.
        ASSERT_TRUE(run.StepUntil([&] { return movement->mWater.mInWater; }, 10));
        const float start = player->GetComponent<Transform>()->mPosition.y;
        run.Steps(30);
        // If the bubble had burst during the 30 steps, the rise would describe a fall without it,
        // so the case stops here.
        ASSERT_TRUE(movement->mWater.mInWater);
        const float rise = player->GetComponent<Transform>()->mPosition.y - start;
        if (c.pushed) {
            EXPECT_GT(rise, 0.5f);
        } else {
            // Only the upper side is bounded: outside the updraft the bubble may sink, but it may
            // not climb.
            EXPECT_LT(rise, 0.05f);
        }
        // Releasing the key lets the next case begin with a fresh press instead of a key that is
        // still held.
        Input::OnKey(nullptr, GLFW_KEY_LEFT_SHIFT, 0, GLFW_RELEASE, 0);
        run.Steps(2);
    }
}

}  // namespace
