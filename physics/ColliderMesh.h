#pragma once
// One collision shape of a Collider: a box or a circle placed relative to its object's Transform,
// with a collision group and a ghost flag. World geometry is recomputed from the Transform chain at
// every use, so game code may write any member at any time.
#include <cstdint>

#include "core/Math.h"
#include "core/Serializable.h"
#include "physics/Narrowphase.h"

class Collider;
class Transform;
class GameObject;

// Stored as a plain integer in ColliderMesh::mShape.
enum class ColliderShape : int32_t { Box = 0, Circle = 1 };

class ColliderMesh : public Serializable {
public:
    // A default mesh (box, group 4, size (1, 1)) of the collider at the given list position; takes
    // the owner's Transform, adding one when the object has none.
    ColliderMesh(Collider* collider, int32_t index);
    ~ColliderMesh() override = default;

    // {"mShape", "mGroup", "mPosition", "mSize", "mRotation", "mGhost"} in that order. Read by
    // hand: shape, group and rotation only when present and not empty, each vector coordinate only
    // when present, the ghost flag always.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;

    // 0 for a ghost; box w x h, circle ((w + h) / 2)^2 x pi, times the density.
    float ComputeMass(float density) const;
    // The object's world scale times mSize per axis (mSize is not made absolute).
    Vec2 GetWorldSize() const;
    // The object's world position plus mPosition (neither rotated nor scaled).
    Vec2 GetWorldCenter() const;
    // The object's world rotation plus mRotation, degrees.
    float GetWorldRotation() const;
    ShapeGeometry GetWorldGeometry() const;
    // The object owning the collider.
    GameObject* GetOwner() const;
    bool IsBox() const { return mShape == static_cast<int32_t>(ColliderShape::Box); }
    bool IsCircle() const { return mShape == static_cast<int32_t>(ColliderShape::Circle); }

    int32_t mShape = static_cast<int32_t>(ColliderShape::Box);
    // Collision group, a row or column of the relation table (0 to 8).
    int32_t mGroup = 4;
    Vec2 mPosition{};
    Vec2 mSize{1.0f, 1.0f};
    float mRotation = 0;  // degrees
    // Reports contacts but never gets a physical response.
    bool mGhost = false;
    // Position in the collider's list, kept equal to it.
    int32_t mIndex = 0;
    Collider* pCollider = nullptr;
    Transform* pTransform = nullptr;

    // Bookkeeping of the physics step's broad phase (which list slot the mesh had when the step's
    // candidate pairs were last gathered); meaningless outside the step.
    uint32_t mBroadStamp = 0;
    uint32_t mBroadSlot = 0;
    bool mBroadStatic = false;
};
