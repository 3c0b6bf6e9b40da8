// The hands: their contacts, Hand::Start with and without the hand children, the hands' fade-in and
// its hand-over, the hand animation states; and the boss camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BossFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossCamMovement.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Hand.h"
#include "game/enemies/boss/HandPhases.h"
#include "game/enemies/boss/HandStates.h"
#include "graphics/Sprite.h"

using namespace bossfight;

// Checks the hands from their first contact to the end of their animations, and then the camera
// that watches the fight. Contacts and the start-up of the hands write into one shared record,
// which outlives the level and is read here directly. The fade-in, the animation states and the
// camera are stepped frame by frame, partly against a model of their easing. State changes are
// requested first and take effect in the next frame, and a nested machine needs one frame more.
TEST_F(BossFightTest, HandContactsSetTheClapAndWhetherTheLatestContactIsThePlayer) {
    Open();
    Frames(1);
    struct Row {
        const char* hand;
        const char* other;
        bool clappedBefore, touchedBefore;
        bool clapped, touched;
    };
    // A clap is set by the two attack hands meeting and is not cleared by a later contact, while
    // the touch is overwritten each time. In the first row the clap turns true and the earlier
    // touch is lost.
    const Row rows[] = {
        {"ALeftHand", "ARightHand", false, true, true, false},
        {"ARightHand", "ALeftHand", false, false, true, false},
        {"ALeftHand", "Player", false, false, false, true},
        {"ARightHand", "Player", true, false, true, true},
        {"ELeftHand", "Player", false, false, false, true},
        {"ERightHand", "Player", false, false, false, true},
        {"ERightHand", "ALeftHand", false, true, false, false},  // earth hands never clap
        {"ALeftHand", "ELeftHand", false, true, false, false},
        {"ALeftHand", "BlackMass", true, true, true, false},  // a platform or bubble clears the touch
        {"ERightHand", "BlackMass", false, true, false, false},
    };
    for (const Row& row : rows) {
        Shared().HandsClapped = row.clappedBefore;
        Shared().HandTouchedPlayer = row.touchedBefore;
        // Contacts with shape 3 of the other object count here, whereas the boss reacts to the
        // body shape of the player.
        Touch(Find(row.hand), Find(row.other), 3, 0);
        EXPECT_EQ(Shared().HandsClapped, row.clapped) << row.hand << " touches " << row.other;
        EXPECT_EQ(Shared().HandTouchedPlayer, row.touched) << row.hand << " touches " << row.other;
    }
}

TEST_F(BossFightTest, HandStartFillsTheRecordAndClearsWhatAnEarlierFightLeft) {
    // Left dirty on purpose, as an earlier fight could have left them, so that the false values
    // below prove the reset.
    Shared().HandsClapped = true;
    Shared().HandTouchedPlayer = true;
    Open();
    // The reference stays usable across the unload and the second level, because the record does
    // not belong to either.
    BossFightShared& shared = Shared();
    EXPECT_FALSE(shared.HandsClapped);
    EXPECT_FALSE(shared.HandTouchedPlayer);
    EXPECT_EQ(shared.pBossObject, Find("Boss"));
    EXPECT_EQ(shared.pBoss, &TheBoss());
    EXPECT_EQ(shared.pHandMachine, &HandMachine());
    EXPECT_EQ(shared.pPlayer, Find("Player"));
    EXPECT_EQ(shared.pCamera, Find("CameraPlayer"));
    EXPECT_EQ(shared.pText, Find("Text"));
    for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"})
        EXPECT_EQ(Find(hand)->pParent, Find("HandController")) << hand;
    EXPECT_EQ(shared.pALeftAnim, &HandAnim("ALeftHand"));
    EXPECT_EQ(shared.pERightAnim, &HandAnim("ERightHand"));
    // The level's own placement stays.
    EXPECT_EQ(TransformOf("ALeftHand").mPosition, (Vec2{-5, 0}));

    // A level without a "Boss" leaves no boss from before in the record.
    SessionManager::GetInstance()->UnloadLevel();
    // Null as soon as the level is gone, so nothing can reach the destroyed boss before the next
    // start.
    EXPECT_EQ(shared.pBoss, nullptr);
    Arena noBoss;
    noBoss.mLeaveOut = {"Boss"};
    Open(noBoss);
    EXPECT_EQ(shared.pBoss, nullptr);
    EXPECT_EQ(shared.pBossObject, nullptr);
    // A few frames with no boss in the record, to show that the updates cope with the null
    // pointers.
    Frames(5);
}

TEST_F(BossFightTest, MissingHandsAreMadeFromTheArchetypeAtTheirDefaultPlacement) {
    Arena arena;
    arena.mHands = false;
    Open(arena);
    struct Row {
        const char* name;
        Vec2 position;
        float rotation;
        bool flip;
    };
    // The left hands mirror the right ones: negated x, negated rotation and a flipped sprite.
    const Row rows[] = {{"ARightHand", {5, 0}, -20, false},
                        {"ALeftHand", {-5, 0}, 20, true},
                        {"ERightHand", {8, -6}, -20, false},
                        {"ELeftHand", {-8, -6}, 20, true}};
    GameObject* controller = Find("HandController");
    GameObject* child = controller->pFirstChild;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stops the test before the pointer is used if fewer than four children were made.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->mName, row.name);  // appended in this order
        EXPECT_EQ(child->pParent, controller);
        EXPECT_EQ(child->GetComponent<Transform>()->mPosition, row.position);
        EXPECT_EQ(child->GetComponent<Transform>()->mRotation, row.rotation);
        EXPECT_EQ(child->GetComponent<Sprite>()->mFlipX, row.flip);
        EXPECT_NE(child->GetComponent<HandAnimator>(), nullptr);
        child = child->pSibling;
    }
    // The record has to point at the newly made hands, not just at ones placed by the level.
    EXPECT_EQ(Shared().pELeftHand, Find("ELeftHand"));
    // Their contacts count like those of the level's own hands.
    Touch(Find("ALeftHand"), Find("ARightHand"));
    EXPECT_TRUE(Shared().HandsClapped);
}

TEST_F(BossFightTest, TheHandsFadeInAndHandOverOnlyOnceTheEarthHasRisen) {
    Open();
    Frames(1);
    HandMachine().ChangeState("HandsAppearing");
    Frames(1);
    ASSERT_EQ(Current(HandMachine()), "HandsAppearing");
    float alpha = 0.0f;
    // The factors cancel to one frame time, so full opacity takes about 60 frames. They are
    // written out so that the sum rounds as the real one does.
    const float step = (1.0f / 2.0f) * kFrame * 2.0f;
    for (int frame = 1; frame <= 300; ++frame) {
        Frames(1);
        alpha += step;
        for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"})
            ASSERT_EQ(Find(hand)->GetComponent<Sprite>()->mColor.a, alpha) << hand << " frame " << frame;
        // The hands are opaque long before frame 300, so a finished fade alone must not start the
        // first phase.
        ASSERT_EQ(Current(HandMachine()), "HandsAppearing") << "the earth is still down";
    }
    EXPECT_GT(alpha, 1.0f) << "not clamped";
    TheBoss().mEarthRisen = true;
    Frames(1);
    EXPECT_EQ(Current(HandMachine()), "Phase1Hand");
    EXPECT_EQ(Current(Nested(1)), "(none)") << "the nested machine restarts at its next update";
    Frames(1);
    EXPECT_EQ(Current(Nested(1)), "Phase1Idle");
}

TEST_F(BossFightTest, TheHandAnimationStatesFlagTheirLastFrameAndSetTheLook) {
    Open();
    Frames(1);
    StateMachine& left = HandAnim("ALeftHand");
    // The cast holds only while the machine is in one of the hand animation states, so it is
    // called after a state has been entered.
    auto finished = [](StateMachine& machine) {
        return static_cast<HandAnimationState*>(machine.pCurrentState)->mFinished;
    };
    for (const char* state : {"HandClosing", "HandFirePunch", "HandPushing"}) {
        SCOPED_TRACE(state);
        left.ChangeState(state);
        Frames(1);
        ASSERT_EQ(Current(left), state);
        // The state before may have ended with its flag set, so a new entry has to start with a
        // cleared one.
        EXPECT_FALSE(finished(left));
        int frames = 0;
        while (!finished(left) && frames < 60) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(finished(left));
        // Roughly 0.3 s at 60 frames a second, with a little room for the turn in which the
        // animator and the state update.
        EXPECT_GE(frames, 17);
        EXPECT_LE(frames, 20);
        Frames(5);
        EXPECT_TRUE(finished(left)) << "it stays on the last frame";
    }

    // The punch straightens the hand; idling turns it home by a tenth a frame.
    Transform& hand = TransformOf("ALeftHand");
    left.ChangeState("HandFirePunch");
    Frames(1);
    EXPECT_EQ(hand.mRotation, 0.0f);
    left.ChangeState("HandIdle");
    // The first frame enters the state, the second is its first update, so a single easing step
    // has been made.
    Frames(2);
    // One step from 0 towards the hand's home angle of 20 gives 2 degrees.
    EXPECT_FLOAT_EQ(hand.mRotation, 0.0f * 0.9f + 20.0f * 0.1f);

    // Pushing mirrors each attack hand from its usual look; leaving restores it. An earth hand is left
    // mirrored.
    struct Row {
        const char* hand;
        bool during, after;
    };
    for (const Row& row :
         {Row{"ALeftHand", false, true}, Row{"ARightHand", true, false}, Row{"ERightHand", false, true}}) {
        StateMachine& machine = HandAnim(row.hand);
        Sprite* sprite = Find(row.hand)->GetComponent<Sprite>();
        machine.ChangeState("HandPushing");
        Frames(1);
        EXPECT_EQ(sprite->mFlipX, row.during) << row.hand;
        machine.ChangeState("HandIdle");
        Frames(1);
        EXPECT_EQ(sprite->mFlipX, row.after) << row.hand;
    }
}

TEST_F(BossFightTest, TheCameraSettlesBelowTheMidpointShakesWithinItsBoundsAndGlidesToTheFade) {
    Open();
    Frames(1);
    BossCamMovement* camera = Find("CameraPlayer")->GetComponent<BossCamMovement>();
    Transform& position = TransformOf("CameraPlayer");
    // With the boss at (0, 2) the midpoint is (-3, 2); the camera aims one unit lower, at (-3, 1).
    TransformOf("Player").mPosition = {-6, 2};
    // Keep the fight's machines still.
    HandMachine().pInitialState = nullptr;
    HandMachine().pCurrentState = HandMachine().pNextState = nullptr;
    // The gap shrinks to nine tenths each frame, so after 300 frames practically nothing is left
    // of it.
    Frames(300);
    EXPECT_NEAR(position.mPosition.x, -3.0f, 1e-4);
    EXPECT_NEAR(position.mPosition.y, 1.0f, 1e-4);

    // A shake: each axis moves between -A/4 and +A/2 from where the easing puts it.
    std::srand(3);
    camera->StartShake(0.3f, 0.5f);
    // Start values outside the possible range, so the first offset replaces both.
    float minOffset = 1, maxOffset = -1;
    const int shakeFrames = FramesUntil([](float t) { return t > 0.5f; });
    for (int frame = 1; frame <= shakeFrames; ++frame) {
        // Eased from where the last frame left the camera, shake included, so the difference is
        // the offset of this frame alone.
        const Vec2 eased = position.mPosition * 0.9f + Vec2{-3, 1} * 0.1f;
        Frames(1);
        for (float offset : {position.mPosition.x - eased.x, position.mPosition.y - eased.y}) {
            EXPECT_GE(offset, -0.075f - 1e-5f);
            EXPECT_LE(offset, 0.15f + 1e-5f);
            minOffset = std::min(minOffset, offset);
            maxOffset = std::max(maxOffset, offset);
        }
        // The shake is over on the frame that exceeds its duration, not the one after.
        EXPECT_EQ(camera->mShaking, frame < shakeFrames) << frame;
    }
    // The bounds alone would also accept a camera that hardly moves; these two ask for a good part
    // of the range on either side.
    EXPECT_LT(minOffset, -0.03f);
    EXPECT_GT(maxOffset, 0.09f);

    // Renewed every frame it never ends, and ends its duration after the last request.
    for (int frame = 0; frame < 100; ++frame) {
        // A new request has to restart the timer; otherwise the shake would end after about 60 of
        // these 100 frames.
        camera->StartShake(0.3f, 1.0f);
        Frames(1);
        EXPECT_TRUE(camera->mShaking);
    }
    // The last request's frame counted already.
    const int tail = FramesUntil([](float t) { return t > 1.0f; });
    // If the duration takes 61 frames, one has passed with the last request and 59 more make 60,
    // still shaking. The next frame ends it.
    Frames(tail - 2);
    EXPECT_TRUE(camera->mShaking);
    Frames(1);
    EXPECT_FALSE(camera->mShaking);

    // Following the fade: it converges on "ToFade" and shakes no more.
    camera->StartShake(0.3f, 100.0f);
    camera->mFollowFade = true;
    Frames(400);
    EXPECT_NEAR(position.mPosition.x, 0.0f, 1e-4);
    // The remaining distance shrinks with each frame, so the camera comes to rest at the height of
    // "ToFade".
    EXPECT_NEAR(position.mPosition.y, 30.0f, 1e-3);
    EXPECT_EQ(camera->mShakeTimer, 0.0f);
}
