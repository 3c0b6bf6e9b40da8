#pragma once
// A small boss arena opened through the session from a private resources tree written here: the
// fight's named objects with only what the fight reads, one four-cell sheet (0.1 s frames, no loop)
// for every animated state, sine sounds under the fight's sound names and the archetypes it spawns.
// Frames run the update list alone (no physics, no drawing) and roll the input over: contacts are
// delivered by hand.
//
// Layout (world units): player at (-6, -5), boss at (0, 2), "HandController" at (0, 0) with the hands
// at (-5, 0), (5, 0), (-8, -6), (8, -6); "TilemapEarth" at (0, -20) with spikes at (9, 0), (0, -3),
// (-9, 0); spawners at (-6, 10) and (6, 10); "ToFade" at (0, 30); the exit "NextLevel" leads to
// "credits".
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/Component.h"
#include "core/Math.h"
#include "support/TestSupport.h"

class GameObject;
class Boss;
class StateMachine;
class State;
class Transform;
struct BossFightShared;
struct PlayerDeath;

namespace bossfight {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the PlayerDeath events its object receives.
class DeathProbe : public Component {
public:
    static RTTI sRTTI;
    using Component::Component;
    TOVI_SERIALIZE(DeathProbe, mDeaths)
    // Listed only so that the level's start pass reaches Start.
    void Initialize() override { JoinUpdateList(); }
    void Shutdown() override { LeaveUpdateList(); }
    void Start() override;
    void OnPlayerDeath(PlayerDeath* event);
    int mDeaths = 0;
};

struct Arena {
    std::set<std::string> mLeaveOut;  // named objects not written
    bool mHands = true;               // the four hand children of "HandController"
    bool mBossShapes = true;          // the boss's one shape
    int mWindEmitters = 2;
    int mEarthEmitters = 3;
    std::string mHandInitial = "Phase1Hand";
    // Changes the level document before it is written (members of states, positions).
    std::function<void(Json::Value& level)> mEdit;
};

class BossFightTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the arena as the level "BossTest" and opens it (every component started).
    void Open(const Arena& arena = Arena());
    // Frames of the update list, each followed by the object manager's clean-up and the input's roll.
    void Frames(int count = 1);
    // A CollisionStarted to the receiver from the other object's shape.
    void Touch(GameObject* receiver, GameObject* other, int otherShape = 0, int ownShape = 0);

    static GameObject* Find(const std::string& name);
    BossFightShared& Shared();
    Boss& TheBoss();
    StateMachine& BossMachine();
    StateMachine& HandMachine();
    // The nested machine of "Phase1Hand", "Phase2Hand" or "Phase3Hand".
    StateMachine& Nested(int phase);
    // The animation machine of a hand ("ALeftHand", ...).
    StateMachine& HandAnim(const std::string& hand);
    Transform& TransformOf(const std::string& name);

public:
    // Puts the machine into the state at once: the current one exits, that one enters.
    static void Force(StateMachine& machine, const char* state);
    static std::string Current(const StateMachine& machine);
    // The state requested and not yet applied; "" when none.
    static std::string Requested(const StateMachine& machine);
    // The file name of the sound the boss's emitter was last given.
    std::string BossSound();
    int Deaths();
    // Objects alive under that name.
    static int Count(const std::string& name);

protected:
    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

// Frames after which a timer adding kFrame per frame first satisfies reached(timer).
template <class Predicate>
int FramesUntil(Predicate reached) {
    float timer = 0.0f;
    int frames = 0;
    do {
        timer += kFrame;
        ++frames;
    } while (!reached(timer) && frames < 100000);
    return frames;
}

// The arena's level document, for tests that edit it further.
Json::Value ArenaLevel(const Arena& arena);
// The first object of that name in the document (depth first), or null.
Json::Value* FindInLevel(Json::Value& level, const std::string& name);
// The value of a component of an object in the document.
Json::Value& ComponentValue(Json::Value& object, const std::string& component);
// The value of a state in a machine value ({"mRegisteredStates": [...]}).
Json::Value& StateValue(Json::Value& machine, const std::string& state);

}  // namespace bossfight
