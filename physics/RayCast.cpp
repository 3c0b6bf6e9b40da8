/*
 * Finds where a ray o + t * d meets a segment, a rotated box or a circle and returns t, with a
 * negative value for a miss. t counts lengths of d, so it is a distance only for a unit direction.
 * A box hit is the nearest of its four edge hits.
 */
#include "physics/RayCast.h"

#include <cmath>

#include "physics/ColliderMesh.h"
#include "physics/PhysicsMath.h"

using namespace phys;

float RayVsSegment(Vec2 o, Vec2 d, Vec2 p1, Vec2 p2) {
    const Vec2 e = Sub(p2, p1);
    const float len = Length(e);
    if (len == 0.0f) return -1.0f;
    const Vec2 n = Div(V(e.y, -e.x), len);
    const float nd = Dot(n, d);
    // Parallel: no crossing. (Stated outright instead of relying on the infinities of the division.)
    if (nd == 0.0f) return -1.0f;
    // Solves n . (o + t * d) = n . p1; flipping n changes nothing, so the ends may come in either
    // order.
    const float t = (Dot(n, p1) - Dot(n, o)) / nd;
    const Vec2 q = Add(o, Mul(d, t));
    // Both end points count as hits, but an origin lying on the segment (t = 0) does not.
    if (Dot(e, Sub(q, p1)) >= 0 && Dot(Sub(p1, p2), Sub(q, p2)) >= 0 && t > 0) return t;
    return -1.0f;
}

float RayVsBox(Vec2 o, Vec2 d, const ShapeGeometry& box) {
    const float w = box.mSize.x;
    const float h = box.mSize.y;
    const float theta = box.mRotation * kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    auto corner = [&](float x, float y) { return Add(box.mCenter, V(c * x - s * y, s * x + c * y)); };
    const Vec2 p0 = corner(w / 2, h / 2);
    const Vec2 p1 = corner(w / 2, -h / 2);
    const Vec2 p2 = corner(-w / 2, h / 2);
    const Vec2 p3 = corner(-w / 2, -h / 2);
    const float ts[4] = {RayVsSegment(o, d, p0, p2), RayVsSegment(o, d, p2, p3), RayVsSegment(o, d, p3, p1),
                         RayVsSegment(o, d, p1, p0)};
    float best = -1.0f;
    for (float t : ts) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    }
    return best;
}

float RayVsCircle(Vec2 o, Vec2 d, const ShapeGeometry& circle) {
    const float radius = circle.mSize.x;
    const Vec2 oc = Sub(o, circle.mCenter);
    const float a = Dot(d, d);
    // A zero direction would divide by zero below and report a NaN point as a hit.
    if (a == 0.0f) return -1.0f;
    const float b = 2.0f * Dot(oc, d);
    const float k = Dot(oc, oc) - radius * radius;
    const float disc = b * b - 4.0f * a * k;
    if (disc < 0) return -1.0f;
    if (disc == 0) return -b / (2.0f * a);
    const float root = std::sqrt(disc);
    const float t1 = (root - b) / (2.0f * a);
    const float t2 = (-b - root) / (2.0f * a);
    // As a > 0, t2 is the entry and t1 the exit. With radius 2 around (0, 0) and d = (1, 0), o =
    // (-5, 0) gives 7 and 3, so 3; starting at the centre gives 2 and -2, so the exit at 2.
    if (t1 >= 0) return t2 >= 0 ? t2 : t1;
    return t2 >= 0 ? t2 : -1.0f;
}

float RayVsBox(Vec2 o, Vec2 d, const ColliderMesh* mesh) { return RayVsBox(o, d, mesh->GetWorldGeometry()); }
float RayVsCircle(Vec2 o, Vec2 d, const ColliderMesh* mesh) {
    return RayVsCircle(o, d, mesh->GetWorldGeometry());
}
