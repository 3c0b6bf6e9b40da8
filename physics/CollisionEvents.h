#pragma once
// The three collision events, sent with EventManager::SendTo to each object of a touching shape pair
// during the physics step (so they arrive while the game is paused too). They are built on the
// sender's stack: a receiver must not keep pOther or pOtherShape after its handler returns.
#include <cstdint>

#include "core/Event.h"
#include "core/Math.h"

class GameObject;
class ColliderMesh;

struct CollisionEvent : Event {
    // The other object of the pair.
    GameObject* pOther = nullptr;
    // mIndex of the receiver's own mesh in its collider.
    int32_t mOwnShapeIndex = 0;
    // mIndex of the other object's mesh.
    int32_t mOtherShapeIndex = 0;
    ColliderMesh* pOtherShape = nullptr;
    // The contact's first point; (0, 0) in CollisionEnded.
    Vec2 mContactPoint{};
    // Either mesh of the pair is a ghost; the same for both receivers.
    bool mIsGhost = false;
};

// The first step in which the two shapes touch.
struct CollisionStarted : CollisionEvent {};
// Every later step while they touch.
struct CollisionPersisted : CollisionEvent {};
// The step in which they are found apart, or a partner was destroyed.
struct CollisionEnded : CollisionEvent {};
