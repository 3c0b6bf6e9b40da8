#pragma once
// The pair tests of the physics step, over plain geometry so they can be reasoned about (and tested)
// without objects. Every test fills a Manifold; the normal points from the first shape towards the
// second. Sizes are world sizes and may be negative per axis (mirrored meshes); rotations are degrees.
#include <cstdint>

#include "core/Math.h"

struct ShapeGeometry {
    int32_t mShape = 0;  // ColliderShape
    Vec2 mCenter{};
    Vec2 mSize{};
    float mRotation = 0;  // degrees
};

struct Manifold {
    uint32_t mPointCount = 0;  // 0: not touching, 1: touching
    float mPenetration = 0;
    Vec2 mNormal{};
    Vec2 mPoint{};
};

namespace Narrowphase {

// The cheap test in front of every pair that involves a box: the two half diagonals overlap (strictly).
bool BoundingCirclesOverlap(const ShapeGeometry& a, const ShapeGeometry& b);
// Both circles; each radius is a quarter of w + h.
void CircleVsCircle(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out);
// a the circle, b the box. The normal and contact point are taken in world axes.
void CircleVsBox(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out);
// Separating axes over the four half vectors, contact point from the corners.
void BoxVsBox(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out);
// A point inside the box of twice the given size around c (the corner test of BoxVsBox).
bool PointInBox(Vec2 p, Vec2 c, Vec2 size, float rotationDegrees);
// The radius of a circle around the shape's centre that no pair test reaches beyond: the half
// diagonal, which also bounds a circle's contact radius |w + h| / 4. Used by the broad phase.
float BoundingRadius(const ShapeGeometry& g);

}  // namespace Narrowphase
