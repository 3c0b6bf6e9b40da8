#pragma once
// A "Player" object read from JSON with the real components the controller drives (Transform,
// Sprite, RigidBody, OverrideStats, AudioEmitter, a five-shape Collider) under a real session, no
// animation states. Frames run as the session runs them: input events, the update list (the
// controller first), then the input roll-over; collision events are sent to the player directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Math.h"
#include "game/player/PlayerMovement.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "support/TestSupport.h"

class RigidBody;
class Transform;

namespace playertest {

// One frame time, as the session adds it.
constexpr float kDt = 1.0f / 60.0f;

// What a test can say about the player it wants: a JSON text per record ("{}" keeps the defaults), the
// number of collider shapes and whether to leave a component out.
struct PlayerSpec {
    std::string mMovement = "{}";
    std::string mJump = "{}";
    std::string mFire =
        R"({"chargeTime": 0.5, "maxTime": 0.3, "vel": 30, "coolDown": 0.2, "bounceForce": 10})";
    std::string mEarth = "{}";
    std::string mWater = R"({"fallVel": 0.05, "minWaterTime": 0})";
    std::string mParalize = R"({"paralizeTime": 0.5})";
    std::string mOther = R"({"MaxVelRB": 100, "deathTime": 0.25, "powerTime": 0.1})";
    int mShapes = 5;
    std::string mLeaveOut;  // a component type name not to give the player
    Vec2 mSize{1, 1};
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and (unless told not to) starts the player, after a camera on its layer when wanted.
    PlayerMovement* MakePlayer(const PlayerSpec& spec = {}, bool withCamera = true, bool start = true);
    // A static object at the position whose collider has one box of the group.
    GameObject* MakeSurface(const std::string& name, int group, Vec2 position = {0, 0});

    // One session frame: input events, the update list, the input roll-over.
    void Frame(int count = 1);
    static void Key(int key, bool down);
    static void MouseButton(int button, bool down);
    // The controller's six axes (stick x, stick y, right stick x, y, left and right trigger) and no
    // buttons pressed except those given; the controller counts as present.
    static void Pad(float stickX, float stickY, float leftTrigger = -1, float rightTrigger = -1,
                    int heldButton = -1);

    // A collision event from the other object's shape to the player's shape ownIndex.
    template <class E>
    void Contact(GameObject* other, int ownIndex, Vec2 point = {0, 0}, int otherIndex = 0);

    Transform* PlayerTransform() const;
    RigidBody* Body() const;
    Collider* Shapes() const;
    ColliderMesh* Shape(int index) const;
    // The file name of the emitter's current sound ("" when none).
    std::string EmitterSound() const;
    // The relation of group 0 to group 3 and 7 and back; -1 when the four differ.
    static int EarthRelation();

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    GameObject* pPlayer = nullptr;
    PlayerMovement* pm = nullptr;
};

// Collider shapes by value, for round trips.
struct ShapeCopy {
    int mShape;
    Vec2 mPosition, mSize;
    bool mGhost;
};
std::vector<ShapeCopy> CopyShapes(const Collider* collider);
// Each shape's form, ghost flag and position and size within a float's rounding of a few operations.
::testing::AssertionResult SameShapes(const std::vector<ShapeCopy>& expected,
                                      const std::vector<ShapeCopy>& actual);
bool Finite(Vec2 v);

template <class E>
void PlayerTest::Contact(GameObject* other, int ownIndex, Vec2 point, int otherIndex) {
    E event;
    event.pOther = other;
    event.mOwnShapeIndex = ownIndex;
    event.mOtherShapeIndex = otherIndex;
    const Collider* collider = GameObject::GetComponent<Collider>(other);
    event.pOtherShape = collider && otherIndex < static_cast<int>(collider->mColliders.size())
                            ? collider->mColliders[otherIndex]
                            : nullptr;
    event.mContactPoint = point;
    EventManager::GetInstance()->SendTo(pPlayer, &event);
}

}  // namespace playertest
