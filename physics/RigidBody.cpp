/*
 * Reads and writes a body's material values as JSON, ties the body to the physics manager's list
 * and derives its mass. Initialize overwrites those values with defaults, so values read by
 * FromJson last only when it runs afterwards; it does not recompute the mass, so a density it
 * reads reaches mMass at the next ComputeMass.
 */
#include "physics/RigidBody.h"

#include <json/value.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"

TOVI_REGISTER_COMPONENT(RigidBody);
TOVI_REQUIRE_COMPONENTS(RigidBody, "Collider");

RigidBody::RigidBody(GameObject* owner) : Component(owner) {}

void RigidBody::ToJson(Json::Value& out) {
    out["gravity"] = Json::Value(gravity);
    out["drag"] = Json::Value(drag);
    out["static_friction"] = Json::Value(static_cast<double>(static_friction));
    out["dynamic_friction"] = Json::Value(static_cast<double>(dynamic_friction));
    out["restitution"] = Json::Value(static_cast<double>(restitution));
    out["density"] = Json::Value(static_cast<double>(density));
    out["kinematic"] = Json::Value(kinematic);
}

void RigidBody::FromJson(const Json::Value& in) {
    ReadMember(in, "gravity", gravity);
    ReadMember(in, "drag", drag);
    ReadMember(in, "static_friction", static_friction);
    ReadMember(in, "dynamic_friction", dynamic_friction);
    ReadMember(in, "restitution", restitution);
    ReadMember(in, "density", density);
    ReadMember(in, "kinematic", kinematic);
}

void RigidBody::Initialize() {
    density = 1.0f;
    mVelocity = Vec2{};
    mAngularVelocity = 0;
    mTorque = 0;
    mForce = Vec2{};
    mInertia = 0;
    mInverseInertia = 0;
    static_friction = 0.5f;
    dynamic_friction = 0.3f;
    restitution = 0.2f;
    pCollider = pOwner->GetComponent<Collider>();
    pOverrideStats = pOwner->GetComponent<OverrideStats>();
    PhysicsManager::GetInstance()->AddBody(this);
    const bool tileMap = pOwner->GetComponentByName("TileMap") != nullptr;
    // Must come before the SetDynamic test below, or a tile map's collider would be made dynamic.
    if (tileMap) kinematic = true;
    if (pCollider && !kinematic) pCollider->SetDynamic();
    // A tile map's builder adds the Collider before the tile map itself is part of the object; next
    // to a body listed earlier that Collider was initialised dynamic. A tile map's meshes are static.
    else if (pCollider && tileMap) pCollider->SetStatic();
    ComputeMass();
}

void RigidBody::Shutdown() {
    // With the manager gone there is no list to leave, and the collider is left as it is.
    if (!PhysicsManager::Exists()) return;
    PhysicsManager::GetInstance()->RemoveBody(this);
    if (pCollider && kinematic) pCollider->SetStatic();
}

void RigidBody::ComputeMass() {
    if (pCollider && !pCollider->mColliders.empty()) {
        mMass = pCollider->ComputeMass(density);
    } else {
        const Vec2 scale = pOwner->AddComponent<Transform>()->GetWorldScale();
        mMass = scale.x * scale.y * density;
    }
    // One mirrored axis makes the product negative: scale -2 by 3 at density 1 gives -6, kept as
    // mass 6 with inverse 1/6. The sign goes before the inverse is taken, so both are positive.
    mMass = std::fabs(mMass);
    mInverseMass = mMass == 0 ? 0 : 1.0f / mMass;
}
