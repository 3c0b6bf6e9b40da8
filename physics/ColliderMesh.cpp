/*
 * Turns a mesh's local offset, size and rotation into world values through the owner's Transform,
 * and saves and loads the local ones. The pair tests and ray casts read the result through
 * GetWorldGeometry, which combines the three world getters. No world value is cached, so a moved
 * or rescaled object is seen at the next call.
 */
#include "physics/ColliderMesh.h"

#include <json/value.h>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/PhysicsMath.h"

using namespace phys;

ColliderMesh::ColliderMesh(Collider* collider, int32_t index) : mIndex(index), pCollider(collider) {
    // A mesh built without a collider or owner keeps a null pTransform, which the world getters
    // below check for.
    if (collider && collider->pOwner) pTransform = collider->pOwner->AddComponent<Transform>();
}

void ColliderMesh::ToJson(Json::Value& out) {
    out["mShape"] = Json::Value(mShape);
    out["mGroup"] = Json::Value(mGroup);
    Json::Value position;
    ::ToJson(mPosition, position);
    out["mPosition"] = position;
    Json::Value size;
    ::ToJson(mSize, size);
    out["mSize"] = size;
    out["mRotation"] = Json::Value(static_cast<double>(mRotation));
    out["mGhost"] = Json::Value(mGhost);
}

void ColliderMesh::FromJson(const Json::Value& in) {
    if (!LookUpMember(in, "mShape").empty()) ReadMember(in, "mShape", mShape);
    if (!LookUpMember(in, "mGroup").empty()) ReadMember(in, "mGroup", mGroup);
    ReadMember(in, "mPosition", mPosition);
    ReadMember(in, "mSize", mSize);
    ReadMember(in, "mRotation", mRotation);
    ReadMember(in, "mGhost", mGhost);
}

float ColliderMesh::ComputeMass(float density) const {
    if (mGhost) return 0;
    const Vec2 size = GetWorldSize();
    if (IsBox()) return size.x * size.y * density;
    if (IsCircle()) {
        const float r = (size.x + size.y) * 0.5f;
        return r * r * kPi * density;
    }
    // mShape is a plain integer that data can set freely; a value other than box or circle weighs
    // nothing.
    return 0;
}

Vec2 ColliderMesh::GetWorldSize() const {
    // Without a Transform the scale is zero, so the world size, and with it the mass, is zero too.
    const Vec2 scale = pTransform ? pTransform->GetWorldScale() : V(0, 0);
    return V(scale.x * mSize.x, scale.y * mSize.y);
}

Vec2 ColliderMesh::GetWorldCenter() const {
    const Vec2 position = pTransform ? pTransform->GetWorldPosition() : V(0, 0);
    return Add(position, mPosition);
}

float ColliderMesh::GetWorldRotation() const {
    return (pTransform ? pTransform->GetWorldRotation() : 0.0f) + mRotation;
}

ShapeGeometry ColliderMesh::GetWorldGeometry() const {
    ShapeGeometry g;
    g.mShape = mShape;
    g.mCenter = GetWorldCenter();
    g.mSize = GetWorldSize();
    g.mRotation = GetWorldRotation();
    return g;
}

GameObject* ColliderMesh::GetOwner() const { return pCollider ? pCollider->pOwner : nullptr; }
