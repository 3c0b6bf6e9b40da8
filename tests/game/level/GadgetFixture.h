#pragma once
// The gadgets' unit tests: the whole session brought up over a private copy of the built resources
// (sound on the loopback output, so channels are real), objects made by hand, contacts delivered with
// EventManager::SendTo and frames stepped by hand: input events, the components under test, then the
// input roll-over, as a session frame orders them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "core/Math.h"
#include "support/TestSupport.h"

class Component;
class GameObject;
class ColliderMesh;

namespace gadgettest {

class GadgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A live object with a Transform at position.
    static GameObject* MakeObject(const std::string& name, Vec2 position = {0, 0}, int tag = 4);
    // "Player", tag 0: Transform, RigidBody, a PlayerMovement and a Collider of five group-0 shapes,
    // 0 the solid body and 1 to 4 the ghost sensors.
    static GameObject* MakePlayer(Vec2 position = {0, 0});
    // A solid shape of a body of its own in the group, for contacts with anything else.
    static GameObject* MakeBody(const std::string& name, int group, bool ghost = false, int tag = 4);
    static ColliderMesh* Shape(GameObject* object, int index);

    // Delivers E to the receiver as the physics step would: from other's shape otherIndex.
    template <class E>
    static void Touch(GameObject* receiver, GameObject* other, int otherIndex = 0);

    // One frame: the input events, each component's Update in order, the input roll-over.
    static void Frame(std::initializer_list<Component*> updated);
    static void Frames(int count, std::initializer_list<Component*> updated);
    // Presses (1) or releases (0) a key as the window's callback would.
    static void Key(int key, int action);

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

}  // namespace gadgettest

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "physics/Collider.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"

template <class E>
void gadgettest::GadgetTest::Touch(GameObject* receiver, GameObject* other, int otherIndex) {
    E event;
    event.pOther = other;
    event.mOtherShapeIndex = otherIndex;
    event.pOtherShape = Shape(other, otherIndex);
    event.mIsGhost = event.pOtherShape && event.pOtherShape->mGhost;
    EventManager::GetInstance()->SendTo(receiver, &event);
}
