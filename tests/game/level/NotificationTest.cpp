// Tutorial triggers and sliding notifications: which archetype is shown and where, once; broken
// archetypes; the slide, hold and return frame by frame by the float sum.
#include <json/json.h>

#include "LevelFlowFixture.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "game/level/Notification.h"
#include "graphics/Camera.h"

using namespace flowtest;

namespace {

// Checks TriggerNotification by sending it contact events and Notification by stepping frames,
// then reading the objects left in the ObjectManager. SetUp registers the archetypes, Members
// writes the JSON that names them, MakeTrigger starts a trigger from it, and Live finds by name
// what a contact has spawned. The slide test skips the trigger and starts a Notification directly,
// predicting its path with the same float additions.
class NotificationTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        AddArchetype("HintKey.arc", Obj("KeyHint", {{"Transform", At(0, 0)}}, "0", "0", R"("mLayer": 9, )"));
        AddArchetype("HintPad.arc", Obj("PadHint", {{"Transform", At(0, 0)}}, "0", "0", R"("mLayer": 9, )"));
        // Loose has no Transform, so it cannot be placed at mPosOut; the broken archetype test
        // relies on that.
        AddArchetype("NoPlace.arc", Obj("Loose", {}, "0", "0", R"("mLayer": 9, )"));
    }
    static GameObject* MakeTrigger(const std::string& members) {
        return ReadStarted(Obj("Hint", {{"Transform", At(0, 0)},
                                        {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"},
                                        {"TriggerNotification", members}}));
    }
    // mArchCon names the pad archetype whatever tuto is, so mTuto alone decides whether a pad
    // variant may be used.
    static std::string Members(bool tuto, const std::string& key = "HintKey.arc") {
        return std::string(R"({"mTuto": )") + (tuto ? "true" : "false") + R"(, "mArchKey": {"mPathName": ")" +
               key + R"("}, "mArchCon": {"mPathName": "HintPad.arc"}, "mPosOut": {"x": -3, "y": 2.5}})";
    }
    static GameObject* Live(const std::string& name) {
        return ObjectManager::GetInstance()->FindObjectByName(name);
    }
};

TEST_F(NotificationTest, TheTriggerShowsTheRightArchetypeOnceUnderAnOverlayCamera) {
    struct Case {
        const char* what;
        bool controller;
        bool tuto;
        const char* shown;
    };
    // A pad alone is not enough: the third case has a controller but mTuto false, and still
    // expects KeyHint.
    const Case cases[] = {{"keyboard, with pad variant", false, true, "KeyHint"},
                          {"pad, with pad variant", true, true, "PadHint"},
                          {"pad, no pad variant", true, false, "KeyHint"}};
    for (const Case& c : cases) {
        Input::mControllerPresent = c.controller;
        GameObject* trigger = MakeTrigger(Members(c.tuto));
        GameObject* player = MakePlayer();
        GameObject* crate = Read(Obj("Crate", {{"Transform", At(0, 0)}}));
        // The crate goes first because a contact from anything but the player must not use up the
        // single showing.
        Touch<CollisionStarted>(trigger, crate, 0, 0);
        EXPECT_TRUE(trigger->GetComponent<TriggerNotification>()->mArmed) << c.what << ": not the player";
        EXPECT_EQ(CountOverlayCameras(), 0);

        Touch<CollisionStarted>(trigger, player, 0, 3);
        GameObject* shown = Live(c.shown);
        ASSERT_NE(shown, nullptr) << c.what;
        ASSERT_NE(shown->pParent, nullptr);
        EXPECT_EQ(shown->pParent->mLayer, 9);
        EXPECT_NE(shown->pParent->GetComponent<Camera>(), nullptr);
        EXPECT_EQ(shown->pParent->GetComponent<Transform>()->mPosition.x, 100.0f);
        EXPECT_EQ(shown->pParent->GetComponent<Transform>()->mPosition.y, -100.0f);
        // The hint hangs from the overlay camera, so mPosOut is an offset from it: 100 - 3 = 97
        // and -100 + 2.5 = -97.5.
        const Vec2 world = shown->GetComponent<Transform>()->GetWorldPosition();
        EXPECT_FLOAT_EQ(world.x, 97.0f);
        EXPECT_FLOAT_EQ(world.y, -97.5f);

        Touch<CollisionStarted>(trigger, player, 0, 0);
        EXPECT_EQ(CountOverlayCameras(), 1) << c.what << ": shown once";
        // Clears the hint and its camera, otherwise the next case would count two overlay cameras
        // and could find an old KeyHint by name.
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(NotificationTest, ABrokenArchetypeShowsNothingAndLeavesNoCamera) {
    // One key loads an object without a Transform, the other names an image instead of an
    // archetype. Neither may leave a camera or a half-made object behind.
    for (const char* key : {"NoPlace.arc", "e_default.png"}) {
        GameObject* trigger = MakeTrigger(Members(false, key));
        Touch<CollisionStarted>(trigger, MakePlayer(), 0, 0);
        EXPECT_EQ(CountOverlayCameras(), 0) << key;
        EXPECT_EQ(Live("Loose"), nullptr) << key;
    }
}

TEST_F(NotificationTest, ANotificationSlidesHoldsSlidesBackAndGoes) {
    struct Case {
        float velocity, time, idle;
    };
    for (const Case c : {Case{0.1f, 1.0f, 1.0f}, Case{-0.2f, 1.0f, 1.0f}, Case{-0.1f, 0.5f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.velocity) + " " + std::to_string(c.time) + " " +
                     std::to_string(c.idle));
        GameObject* note = ReadStarted(
            Obj("Note", {{"Transform", At(12.1f, 3.3f)},
                         {"Notification", R"({"mVelocity": )" + std::to_string(c.velocity) +
                                              R"(, "mTime": )" + std::to_string(c.time) +
                                              R"(, "mIdleTime": )" + std::to_string(c.idle) + "}"}}));
        Transform* place = note->GetComponent<Transform>();
        // Frame counts come from summing frame times as floats, so a time of 1 second takes 61
        // frames, not 60.
        const int slide = FramesToReach(c.time);
        const int hold = FramesToReach(c.idle);
        // Adding step by step repeats the rounding of the real movement. With velocity 0.1 and
        // time 1, x goes from 12.1 to about 18.2.
        float x = 12.1f;
        for (int i = 0; i < slide; ++i) x += c.velocity;
        Frame(slide);
        EXPECT_FLOAT_EQ(place->mPosition.x, x) << "the first slide";
        // An idle time of zero still costs one motionless frame between the two slides.
        Frame(hold == 0 ? 1 : hold);
        EXPECT_FLOAT_EQ(place->mPosition.x, x) << "held still";
        // Stops one frame short of the full return, to show that the note lives until the last
        // step and dies on it.
        for (int i = 0; i < slide - 1; ++i) x -= c.velocity;
        Frame(slide - 1);
        EXPECT_TRUE(note->mIsAlive);
        EXPECT_FLOAT_EQ(place->mPosition.x, x);
        Frame();
        EXPECT_FALSE(note->mIsAlive);
        // The tolerance is wider here because subtracting the steps does not exactly undo the
        // rounding of adding them.
        EXPECT_NEAR(place->mPosition.x, 12.1f, 1e-4f) << "back where it started";
    }
    EXPECT_EQ(FramesToReach(1.0f), 61) << "a default slide covers 61 steps of 0.1: 6.1 units";
}

}  // namespace
