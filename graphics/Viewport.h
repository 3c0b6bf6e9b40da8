#pragma once
// An origin, a size and a rotation (radians). In a camera it is the projection box in virtual-screen
// pixels; in a sprite it transforms the texture coordinates (uploaded as "coordTrans").
#include "core/Math.h"
#include "core/Serializable.h"

struct Viewport : public Serializable {
    // JSON {"mOrigin": {"x", "y"}, "mSize": {"x", "y"}, "mRotation": number}; absent parts keep their
    // values.
    TOVI_SERIALIZE(Viewport, mOrigin, mSize, mRotation)

    // scale(mSize) x rotate(mRotation) x translate(mOrigin): (u, v) maps to mSize x R (u, v) + mOrigin
    // rotated and scaled, so the default viewport is the identity.
    Mat3 GetMatrix() const;

    Vec2 mOrigin{0.0f, 0.0f};
    Vec2 mSize{1.0f, 1.0f};
    float mRotation = 0.0f;
};
