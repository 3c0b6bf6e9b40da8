// Timed destruction: its three triggers, the state switch the frame after, the destruction
// mAnimTime later, and the data's spellings.
#include <json/reader.h>

#include <sstream>
#include <string>
#include <vector>

#include "GadgetFixture.h"
#include "core/ObjectManager.h"
#include "core/State.h"
#include "game/level/TimedDestructor.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"

using namespace gadgettest;

namespace {

// The state machine as level data spells it; the state names must match the strings the tests
// compare. The second clip lasts 3 * 0.1 = 0.3 seconds, shorter than each mAnimTime used below, so
// the frame of destruction shows that mAnimTime decides it and not the clip's length.
const char* kMachine = R"({"mRegisteredStates": [
    {"name": "TimedDestructionIddle", "value": {"mAnimation": {"mPathName": "e_default.png"},
        "mAnimationTimes": [0.1, 0.1], "mIsLooping": true, "mIsTransitory": false}},
    {"name": "TimedDestructionAnim", "value": {"mAnimation": {"mPathName": "e_default.png"},
        "mAnimationTimes": [0.1, 0.1, 0.1], "mIsLooping": false, "mIsTransitory": false}}],
    "pInitialState": "TimedDestructionIddle"})";

class TimedDestructorTest : public GadgetTest {
protected:
    // Builds the object in the order a level would need: sprite and animator first, then the
    // destructor, its data, and Start last, when everything the states animate is in place.
    TimedDestructor* MakeDestructor(bool onTime, bool onCollision, float lifeTime = 1, float animTime = 1) {
        GameObject* object = MakeObject("Log");
        GameObject::AddComponent<Sprite>(object);
        GameObject::AddComponent<Animator>(object);
        TimedDestructor* destructor = GameObject::AddComponent<TimedDestructor>(object);
        Json::Value in;
        std::istringstream machine(kMachine);
        machine >> in["SMTimedDestructor"];
        // The key is spelled as the component reads it; a corrected spelling here would leave the
        // flag unread.
        in["mDestryOnTime"] = onTime;
        in["mDestroyOnCollision"] = onCollision;
        in["mLifeTime"] = lifeTime;
        in["mAnimTime"] = animTime;
        destructor->FromJson(in);
        destructor->Start();
        return destructor;
    }
    static std::string StateOf(TimedDestructor* destructor) {
        State* state = destructor->SMTimedDestructor.pCurrentState;
        // Without a current state this gives an empty name, so a comparison fails cleanly instead
        // of following a null pointer.
        return state ? state->GetName() : "";
    }
};

TEST_F(TimedDestructorTest, ReadsAndWritesTheDataSpellings) {
    TimedDestructor* destructor = MakeDestructor(true, false, 2.5f, 0.75f);
    EXPECT_TRUE(destructor->mDestryOnTime);
    EXPECT_FLOAT_EQ(destructor->mLifeTime, 2.5f);
    EXPECT_FLOAT_EQ(destructor->mAnimTime, 0.75f);
    EXPECT_EQ(destructor->SMTimedDestructor.mRegisteredStates.size(), 2u);
    // The cast shows that the registered name produced the matching state class and not just a
    // plain State.
    auto* idle =
        dynamic_cast<TimedDestructionIddle*>(destructor->SMTimedDestructor.GetState("TimedDestructionIddle"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->mAnimationTimes.size(), 2u);
    EXPECT_TRUE(idle->mIsLooping);
    Json::Value out;
    destructor->ToJson(out);
    EXPECT_TRUE(out["mDestryOnTime"].asBool());
    EXPECT_EQ(out["SMTimedDestructor"]["pInitialState"].asString(), "TimedDestructionIddle");
    const Json::Value& state = out["SMTimedDestructor"]["mRegisteredStates"][0]["value"];
    // JsonCpp returns member names sorted, hence the alphabetical list. Comparing the whole list
    // also catches a member written in excess.
    EXPECT_EQ(state.getMemberNames(),
              (std::vector<std::string>{"mAnimation", "mAnimationTimes", "mIsLooping", "mIsTransitory"}));
}

TEST_F(TimedDestructorTest, TriggersSwitchTheFrameAfterAndDestroyAnimTimeLater) {
    struct Case {
        const char* what;
        bool onTime, onCollision;
        float lifeTime, animTime;
        int touchAfter;                 // a persisting contact in the physics step of this frame; 0 none
        int setAfter;                   // mDestroying written by another component after this frame; 0 none
        int triggered, switched, gone;  // frames; 0 never (within 200)
    };
    // Sixtieths by the float sum: 30 reach 0.5, 60 stay below 1 and 61 reach it.
    const Case cases[] = {
        {"lifetime, defaults", true, false, 1, 1, 0, 0, 61, 62, 121},
        {"lifetime 0.5, anim 0.5", true, false, 0.5f, 0.5f, 0, 0, 30, 31, 59},
        {"any contact", false, true, 1, 1, 10, 0, 10, 11, 71},
        {"contact, not asked to", false, false, 1, 1, 10, 0, 0, 0, 0},
        {"set by another component", false, false, 1, 1, 0, 5, 5, 6, 66},
        {"no trigger", false, false, 1, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedDestructor* destructor = MakeDestructor(c.onTime, c.onCollision, c.lifeTime, c.animTime);
        GameObject* rock = MakeBody("Rock", 4);
        GameObject* object = destructor->pOwner;
        int triggered = 0, switched = 0, gone = 0;
        // The loop ends once the object has died, so the destructor is not updated after that. The
        // limit of 200 lies well past the latest expected end, 121.
        for (int frame = 1; frame <= 200 && !gone; ++frame) {
            Frame({destructor});
            if (frame == 1) {
                EXPECT_EQ(StateOf(destructor), "TimedDestructionIddle");
            }
            // Contact and outside write follow the update but precede the checks, so the trigger
            // is recorded in this frame and the state switch in the next.
            if (frame == c.touchAfter) Touch<CollisionPersisted>(object, rock, 0);
            if (frame == c.setAfter) destructor->mDestroying = true;
            if (!triggered && destructor->mDestroying) triggered = frame;
            if (!switched && StateOf(destructor) == "TimedDestructionAnim") switched = frame;
            if (!object->mIsAlive) gone = frame;
        }
        EXPECT_EQ(triggered, c.triggered);
        EXPECT_EQ(switched, c.switched);
        EXPECT_EQ(gone, c.gone);
        // Clears this case's "Log" and "Rock" before the next case makes its own under the same
        // names.
        ObjectManager::GetInstance()->DestroyAll();
    }
}

}  // namespace
