#pragma once
// The level-flow tests' common ground: the engine's managers on a private copy of the built resources
// (sound on the loopback output, the save in the workspace's Documents), the progress records and
// the input state reset, objects read from level JSON, and collision events delivered by hand.
#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "physics/CollisionEvents.h"
#include "support/TestSupport.h"

class ColliderMesh;
struct Resource;

namespace flowtest {

constexpr float kFrame = 1.0f / 60.0f;

Json::Value Parse(const std::string& text);

// An object in level form: name, the "mComponents" entries as "Type": value pairs, its first child
// and next sibling (each an object in this form, or "0"), and extra top-level members such as
// R"("mTag": 0, )".
std::string Obj(const std::string& name, const std::vector<std::pair<std::string, std::string>>& components,
                const std::string& firstChild = "0", const std::string& sibling = "0",
                const std::string& extra = "");
// {"mPosition": {"x": x, "y": y}} plus any further Transform members.
std::string At(float x, float y, const std::string& more = "");

// The frame count after which a timer adding 1/60 per frame first reaches (>=) or passes (>) limit.
int FramesToReach(float limit);
int FramesToPass(float limit);

class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new root object read from level JSON (its components initialised, not started).
    static GameObject* Read(const std::string& text);
    // Read, then every component of the tree started, as a level open or an archetype would.
    static GameObject* ReadStarted(const std::string& text);
    // "Player": tag 0, a Transform at the position and a collider of the player's five shapes in
    // group 0 (1 to 4 ghosts), no body: collision events are delivered by hand.
    static GameObject* MakePlayer(Vec2 at = {0, 0}, bool withController = false);
    static ColliderMesh* Shape(GameObject* object, int index);
    // Writes an archetype (one object in level form) into the workspace and registers it.
    Resource* AddArchetype(const std::string& fileName, const std::string& object);

    // Delivers a collision event of type E to `to` with `from` as the other object.
    template <class E>
    static void Touch(GameObject* to, GameObject* from, int ownIndex, int otherIndex, Vec2 contact = {0, 0}) {
        E event;
        event.pOther = from;
        event.mOwnShapeIndex = ownIndex;
        event.mOtherShapeIndex = otherIndex;
        event.pOtherShape = Shape(from, otherIndex);
        event.mContactPoint = contact;
        event.mIsGhost = true;
        EventManager::GetInstance()->SendTo(to, &event);
    }
    // The clean-up, then the update list's pass (no physics, no drawing): an object destroyed in the
    // frame is still readable until the next one.
    static void Frame(int count = 1);
    static int CountNamed(const std::string& name);
    // Objects on layer 9 that carry a Camera.
    static int CountOverlayCameras();

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

}  // namespace flowtest
