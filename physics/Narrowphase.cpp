/*
 * Decides whether two shapes touch and, if so, how deep, in which direction and where. The
 * functions hold no state and see only the geometry passed in. Each pair test first sets the point
 * count to 0 and leaves early when the shapes are apart, so the other manifold fields mean
 * something only when the count is 1. The manager calls the circle pair test directly and puts the
 * bounding circle check in front of the two tests that involve a box.
 */
#include "physics/Narrowphase.h"

#include <cmath>

#include "physics/PhysicsMath.h"

using namespace phys;

namespace Narrowphase {

bool BoundingCirclesOverlap(const ShapeGeometry& a, const ShapeGeometry& b) {
    // Squaring drops the sign of mirrored sizes. Sizes (3, 4) and (6, 8) have diagonals 5 and 10,
    // so the centres must be closer than 7.5.
    const float diagA = std::sqrt(a.mSize.x * a.mSize.x + a.mSize.y * a.mSize.y);
    const float diagB = std::sqrt(b.mSize.x * b.mSize.x + b.mSize.y * b.mSize.y);
    return Length(Sub(a.mCenter, b.mCenter)) < (diagA + diagB) * 0.5f;
}

float BoundingRadius(const ShapeGeometry& g) {
    return std::sqrt(g.mSize.x * g.mSize.x + g.mSize.y * g.mSize.y) * 0.5f;
}

void CircleVsCircle(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out) {
    out.mPointCount = 0;
    const float dA = (a.mSize.x + a.mSize.y) / 2.0f;
    const float dB = (b.mSize.x + b.mSize.y) / 2.0f;
    const float radii = (dA + dB) / 2.0f;
    const Vec2 d = Sub(b.mCenter, a.mCenter);
    // Comparing squares saves a root for circles that are apart; circles that just meet do not
    // touch.
    if (LengthSq(d) >= radii * radii) return;
    out.mPointCount = 1;
    const float dist = Length(d);
    // Coincident centres give no direction, and dividing by the distance would yield NaN, so a
    // fixed axis is used.
    if (dist == 0.0f) {
        out.mNormal = V(1, 0);
        out.mPenetration = dA;
        out.mPoint = a.mCenter;
        return;
    }
    out.mNormal = Div(d, dist);
    out.mPenetration = radii - dist;
    // The point lies at A's full mean size along the normal, not at its radius.
    out.mPoint = Add(a.mCenter, Mul(out.mNormal, dA));
}

void CircleVsBox(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out) {
    out.mPointCount = 0;
    const float r = (a.mSize.x + a.mSize.y) * 0.25f;
    const float hx = b.mSize.x / 2.0f;
    const float hy = b.mSize.y / 2.0f;
    const Vec2 d = Sub(a.mCenter, b.mCenter);
    const float theta = b.mRotation * kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // Turning the offset back by the box's rotation makes the box axis-aligned, so clamping each
    // coordinate finds its nearest point.
    const float lx = c * d.x + s * d.y;
    const float ly = -s * d.x + c * d.y;
    const float qx = Limit(lx, -hx, hx);
    const float qy = Limit(ly, -hy, hy);
    // Written as a negated "<" so that a NaN distance also counts as apart.
    if (!(Length(V(lx - qx, ly - qy)) < r)) return;
    out.mPointCount = 1;
    // Point and normal in world axes: the box's rotation only decides whether they touch.
    const float px = Limit(d.x, -hx, hx);
    const float py = Limit(d.y, -hy, hy);
    out.mPoint = Add(b.mCenter, V(px, py));
    const float penX = std::fabs(r) - std::fabs(px - d.x);
    const float penY = std::fabs(r) - std::fabs(py - d.y);
    // The axis with the smaller penetration wins, and a tie goes to y. With r = 1, half sizes 2
    // and d = (2.5, 0), penX is 0.5 and penY is 1: the normal is (-1, 0), from the circle towards
    // the box.
    if (penX > 0 && penX < penY) {
        out.mPenetration = penX;
        out.mNormal = d.x > 0 ? V(-1, 0) : V(1, 0);
    } else {
        out.mPenetration = penY;
        out.mNormal = d.y > 0 ? V(0, -1) : V(0, 1);
    }
}

bool PointInBox(Vec2 p, Vec2 c, Vec2 size, float rotationDegrees) {
    const float theta = rotationDegrees * kDegToRad;
    const float co = std::cos(theta);
    const float si = std::sin(theta);
    const float lpx = co * p.x + si * p.y;
    const float lpy = -si * p.x + co * p.y;
    const float lcx = co * c.x + si * c.y;
    const float lcy = -si * c.x + co * c.y;
    return std::fabs(lpx - lcx) <= size.x && std::fabs(lpy - lcy) <= size.y;
}

namespace {
// The vectors from the centre to the middle of two adjacent sides. A negative size only flips one,
// which leaves the set of corners unchanged.
void HalfVectors(const ShapeGeometry& g, Vec2& f, Vec2& h) {
    const float theta = g.mRotation * kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    f = Mul(V(c, s), g.mSize.x / 2.0f);
    h = Mul(V(-s, c), g.mSize.y / 2.0f);
}

float Overlap(Vec2 u, Vec2 p1, Vec2 p2, Vec2 d) {
    const float len = Length(u);
    const Vec2 e = Div(u, len);
    return len + std::fabs(Dot(p1, e)) + std::fabs(Dot(p2, e)) - std::fabs(Dot(d, e));
}

bool SameVector(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void BoxVsBox(const ShapeGeometry& a, const ShapeGeometry& b, Manifold& out) {
    out.mPointCount = 0;
    Vec2 a1, a2, b1, b2;
    HalfVectors(a, a1, a2);
    HalfVectors(b, b1, b2);
    // A box with a zero half size has an axis without a direction: its unit vector would be 0/0 and
    // the NaN overlap would pass as a touch and carry NaN into the velocities. Such a box has no
    // area and touches nothing.
    if (LengthSq(a1) == 0 || LengthSq(a2) == 0 || LengthSq(b1) == 0 || LengthSq(b2) == 0) return;
    const Vec2 d = Sub(b.mCenter, a.mCenter);
    const Vec2 axes[4] = {a1, a2, b1, b2};
    const float overlaps[4] = {Overlap(a1, b1, b2, d), Overlap(a2, b1, b2, d), Overlap(b1, a1, a2, d),
                               Overlap(b2, a1, a2, d)};
    float m = overlaps[0];
    Vec2 axis = axes[0];
    for (int k = 1; k < 4; ++k) {
        // "<=": on a tie the later axis wins.
        if (overlaps[k] <= m) {
            m = overlaps[k];
            axis = axes[k];
        }
    }
    // An overlap of exactly 0 still counts as touching.
    if (m < 0) return;
    out.mPenetration = m;
    Vec2 normal = Div(axis, Length(axis));
    // An axis has no preferred sign, so it is turned to point from a towards b.
    if (Dot(d, normal) < 0) normal = Neg(normal);
    out.mNormal = normal;
    out.mPoint = V(0, 0);
    // Exact comparison works because axis is a copy of one of the four. When both boxes share a
    // half vector, it counts as a's and the corners come from b.
    const bool axisOfA = SameVector(axis, a1) || SameVector(axis, a2);
    const ShapeGeometry& cornersOf = axisOfA ? b : a;
    const ShapeGeometry& inside = axisOfA ? a : b;
    Vec2 f, g;
    HalfVectors(cornersOf, f, g);
    const Vec2 c = cornersOf.mCenter;
    const Vec2 corners[4] = {Add(Add(c, f), g), Sub(Add(c, f), g), Add(Sub(c, f), g), Sub(Sub(c, f), g)};
    for (const Vec2& corner : corners) {
        if (PointInBox(corner, inside.mCenter, inside.mSize, inside.mRotation)) {
            out.mPoint = corner;
            break;
        }
    }
    out.mPointCount = 1;
}

}  // namespace Narrowphase
