#pragma once
// A small world for physics tests: objects made through the object manager, a component that
// records the collision events its object receives, and clean-up that unloads everything.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

// One received collision event, seen from the receiver.
struct CollisionRecord {
    std::string mType;  // "Started", "Persisted", "Ended"
    std::string mReceiver;
    std::string mOther;
    int mOwnShapeIndex = 0;
    int mOtherShapeIndex = 0;
    const ColliderMesh* pOtherShape = nullptr;
    Vec2 mContactPoint{};
    bool mIsGhost = false;
};
std::ostream& operator<<(std::ostream& out, const CollisionRecord& r);

// Subscribes its object to the three collision events and appends each to Log(); an optional hook
// runs inside the handler (to remove shapes, destroy objects, ...).
class CollisionRecorder : public Component {
public:
    static RTTI sRTTI;
    using Component::Component;
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void Initialize() override;

    static std::vector<CollisionRecord>& Log();

    std::function<void(const std::string& type, CollisionEvent* event)> mHook;

private:
    void Record(const char* type, CollisionEvent* event);
    void OnStarted(CollisionStarted* e) { Record("Started", e); }
    void OnPersisted(CollisionPersisted* e) { Record("Persisted", e); }
    void OnEnded(CollisionEnded* e) { Record("Ended", e); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object at the position with the given Transform size, recording its collision events.
    GameObject* Object(const std::string& name, Vec2 position, Vec2 size = {1, 1});
    // The same with a RigidBody (dynamic collider) and no gravity.
    GameObject* Body(const std::string& name, Vec2 position, Vec2 size = {1, 1});
    // Adds one mesh to the object's collider.
    ColliderMesh* Mesh(GameObject* object, int shape = 0, int group = 4, Vec2 size = {1, 1},
                       Vec2 offset = {0, 0});

    static RigidBody* BodyOf(GameObject* object) { return object->GetComponent<RigidBody>(); }
    static Transform* TransformOf(GameObject* object) { return object->GetComponent<Transform>(); }
    static std::vector<CollisionRecord>& Log() { return CollisionRecorder::Log(); }
    PhysicsManager* Physics() { return PhysicsManager::GetInstance(); }
};
