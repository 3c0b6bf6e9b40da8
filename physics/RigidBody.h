#pragma once
// Makes an object move under the physics step: velocity, accumulated force, material values and the
// mass summed from its Collider's meshes. Game code drives a body by writing mVelocity and mForce.
#include "core/Component.h"
#include "core/Math.h"
#include "core/RTTI.h"

class Collider;
class OverrideStats;
class Transform;

class RigidBody : public Component {
public:
    static RTTI sRTTI;

    explicit RigidBody(GameObject* owner);

    // "gravity", "drag", "static_friction", "dynamic_friction", "restitution", "density",
    // "kinematic", one by one: the bools always (absent is false), the numbers only when present.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // Resets the material values, joins the physics manager's body list and makes the collider
    // dynamic unless the body is kinematic (only a TileMap makes it so at this point).
    void Initialize() override;
    // Leaves the body list; a kinematic body's collider becomes static.
    void Shutdown() override;

    // mMass from the collider's meshes (or from the object's world scale when it has none), made
    // positive; mInverseMass is 1 / mMass, or 0 for a zero mass.
    void ComputeMass();

    bool gravity = false;
    // Stored and written back; the step does not use it.
    bool drag = false;
    bool kinematic = false;
    // World units per second; each step moves the object by mVelocity / 120.
    Vec2 mVelocity{};
    // Accumulated during the frame, consumed and cleared by the next unpaused step.
    Vec2 mForce{};
    float mAngularVelocity = 0;  // radians per second
    float mTorque = 0;
    float static_friction = 0.5f;
    float dynamic_friction = 0.3f;
    float restitution = 0.2f;
    float density = 1.0f;
    float mMass = 0;
    float mInverseMass = 0;
    // Nothing in the engine computes the inertia; game code may set the inverse.
    float mInertia = 0;
    float mInverseInertia = 0;
    // Looked up in Initialize; the step looks OverrideStats up afresh at every use.
    OverrideStats* pOverrideStats = nullptr;
    // Looked up once in Initialize: a Collider added later is not used for the mass.
    Collider* pCollider = nullptr;

    // Bookkeeping of the physics step: the object's OverrideStats and Transform, looked up once when
    // the solver starts (no game code runs until it ends, so they cannot change meanwhile). Valid
    // only while mSolveStamp is the manager's current solver stamp.
    uint32_t mSolveStamp = 0;
    OverrideStats* pSolveOverride = nullptr;
    Transform* pSolveTransform = nullptr;
};
