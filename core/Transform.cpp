/*
 * Turns an object's local position, size and rotation into world values by folding in one ancestor
 * after another, from the nearest outward. The matrix and position queries copy the local values,
 * let ComposeWithAncestors change the copies and build the result from them, so no query alters a
 * Transform. World scale and rotation have walks of their own, and the inverse matrix uses the
 * object's own values alone.
 */
#include "core/Transform.h"

#include <cmath>

#include "core/GameObject.h"

TOVI_REGISTER_COMPONENT(Transform);

namespace {
const Transform* ParentTransform(const GameObject* object) {
    return object && object->pParent ? GameObject::GetComponent<Transform>(object->pParent) : nullptr;
}
}  // namespace

void Transform::Initialize() {
    mPosition = {0, 0};
    mSize = {1, 1};
    mRotation = 0;
    mTextureSize = {1, 1};
}

void Transform::ComposeWithAncestors(Vec2& p, Vec2& s, float& r) const {
    for (const Transform* a = ParentTransform(pOwner); a; a = ParentTransform(a->pOwner)) {
        const float c = std::cos(a->mRotation * kDegToRad);
        const float n = std::sin(a->mRotation * kDegToRad);
        s = {s.x * a->mSize.x, s.y * a->mSize.y};
        // Turned first, then scaled, so a's mSize stretches along the axes of a's parent, not
        // along its own turned ones. With a at (10, 0), size (2, 1) and 90 degrees, (1, 0) turns
        // to (0, 1), keeps that when scaled and lands on (10, 1).
        p = {(c * p.x - n * p.y) * a->mSize.x + a->mPosition.x,
             (n * p.x + c * p.y) * a->mSize.y + a->mPosition.y};
        r += a->mRotation;
    }
}

Mat4 Transform::ComposeMatrix(Vec2 position, Vec2 scale, float rotationDegrees) {
    Mat4 m = Math::Translate(Mat4(), {position.x, position.y, 0});
    m = Math::Rotate(m, rotationDegrees * kDegToRad, {0, 0, 1});
    return Math::Scale(m, {scale.x, scale.y, 1});
}

Mat4 Transform::GetWorldMatrix() const {
    Vec2 p = mPosition;
    // Ancestors contribute only mSize, so a parent's texture size never stretches its children.
    Vec2 s = {mSize.x * mTextureSize.x, mSize.y * mTextureSize.y};
    float r = mRotation;
    ComposeWithAncestors(p, s, r);
    return ComposeMatrix(p, s, r);
}

Mat4 Transform::GetWorldMatrixWith(Vec2 offset, Vec2 scale, float extraRotation) const {
    const float c = std::cos(mRotation * kDegToRad);
    const float n = std::sin(mRotation * kDegToRad);
    // The same step an ancestor applies, with this object as the innermost one.
    Vec2 p = {(c * offset.x - n * offset.y) * mSize.x + mPosition.x,
              (n * offset.x + c * offset.y) * mSize.y + mPosition.y};
    Vec2 s = {scale.x * mTextureSize.x * mSize.x, scale.y * mTextureSize.y * mSize.y};
    float r = mRotation + extraRotation;
    ComposeWithAncestors(p, s, r);
    return ComposeMatrix(p, s, r);
}

Mat4 Transform::GetInverseMatrix() const {
    // The inverse factors in reverse order; mSize and mTextureSize must have no zero component,
    // since both are divisors.
    Mat4 m = Math::Scale(Mat4(), {1.0f / (mSize.x * mTextureSize.x), 1.0f / (mSize.y * mTextureSize.y), 1});
    m = Math::Rotate(m, -mRotation * kDegToRad, {0, 0, 1});
    return Math::Translate(m, {-mPosition.x, -mPosition.y, 0});
}

Vec2 Transform::GetWorldPosition(const Transform* transform) {
    if (!transform) return {0, 0};
    Vec2 p = transform->mPosition;
    Vec2 s = transform->mSize;
    float r = transform->mRotation;
    transform->ComposeWithAncestors(p, s, r);
    return p;
}

Vec2 Transform::GetWorldScale() const {
    Vec2 s = {std::fabs(mSize.x) * mTextureSize.x, std::fabs(mSize.y) * mTextureSize.y};
    // Ancestors without a Transform are passed over; the walk goes on to their parents.
    for (const GameObject* a = pOwner ? pOwner->pParent : nullptr; a; a = a->pParent)
        if (const Transform* t = GameObject::GetComponent<Transform>(a))
            s = {s.x * std::fabs(t->mSize.x), s.y * std::fabs(t->mSize.y)};
    return s;
}

float Transform::GetWorldRotation() const {
    float r = mRotation;
    for (const Transform* a = ParentTransform(pOwner); a; a = ParentTransform(a->pOwner)) r += a->mRotation;
    return r;
}
