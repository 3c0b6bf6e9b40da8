#pragma once
// World placement of an object: position and size relative to the parent, rotation in degrees
// (counter-clockwise), and the texture size the sprite sets. Composed through the parent chain on
// every call; nothing is cached.
#include "core/Component.h"
#include "core/Math.h"

class Transform : public Component {
public:
    explicit Transform(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(Transform, mPosition, mSize, mRotation)
    // Resets the four fields to their defaults. Not on the update list.
    void Initialize() override;

    // Translate * Rotate * Scale of the world placement through the parent chain.
    Mat4 GetWorldMatrix() const;
    // A sub-part placed in the object's frame: offset rotated by mRotation, scaled by mSize and moved
    // by mPosition; scale = scale * mTextureSize * mSize; rotation = mRotation + extra (degrees).
    Mat4 GetWorldMatrixWith(Vec2 offset, Vec2 scale, float extraRotation) const;
    // Inverse of the object's own placement, parents ignored (the camera's view matrix).
    Mat4 GetInverseMatrix() const;
    // The world position through the parent chain; (0, 0) for a null transform.
    static Vec2 GetWorldPosition(const Transform* transform);
    Vec2 GetWorldPosition() const { return GetWorldPosition(this); }
    // |mSize| * mTextureSize, times |mSize| of every ancestor that has a Transform.
    Vec2 GetWorldScale() const;
    // mRotation plus that of each ancestor up to the first without a Transform; not wrapped.
    float GetWorldRotation() const;
    // Translate(p) * Rotate(rotation degrees about z) * Scale(s).
    static Mat4 ComposeMatrix(Vec2 position, Vec2 scale, float rotationDegrees);

    static RTTI sRTTI;

    Vec2 mPosition{0, 0};
    Vec2 mSize{1, 1};
    float mRotation = 0;
    Vec2 mTextureSize{1, 1};  // world size of the shown texture; not persisted

private:
    // Applies the ancestors (from the parent up, stopping at the first without a Transform).
    void ComposeWithAncestors(Vec2& position, Vec2& scale, float& rotation) const;
};
