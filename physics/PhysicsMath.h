#pragma once
// Small vector helpers of the physics formulas. Kept as named functions rather than operators so
// the physics does not depend on which operators Vec2 itself offers. Everything is single precision:
// the step's numbers (1/60 as 0.016666668, degrees times kDegToRad) are float rules.
#include <cmath>

#include "core/Math.h"

namespace phys {

constexpr float kPi = 3.1415927f;

inline Vec2 V(float x, float y) {
    Vec2 v;
    v.x = x;
    v.y = y;
    return v;
}
inline Vec2 Add(Vec2 a, Vec2 b) { return V(a.x + b.x, a.y + b.y); }
inline Vec2 Sub(Vec2 a, Vec2 b) { return V(a.x - b.x, a.y - b.y); }
inline Vec2 Mul(Vec2 a, float s) { return V(a.x * s, a.y * s); }
// A true division per component: x * (1 / s) can differ from x / s in the last bit.
inline Vec2 Div(Vec2 a, float s) { return V(a.x / s, a.y / s); }
inline Vec2 Neg(Vec2 a) { return V(-a.x, -a.y); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float LengthSq(Vec2 a) { return Dot(a, a); }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
// Vector x vector: the z of the 3D cross product.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Scalar x vector: an angular velocity w turning the arm r gives the velocity (-w r.y, w r.x).
inline Vec2 Cross(float w, Vec2 r) { return V(-w * r.y, w * r.x); }
// Limits x to [lo, hi] by two comparisons, in that order, so a reversed range (negative sizes)
// behaves the same on every platform instead of being undefined as with std::clamp.
inline float Limit(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

}  // namespace phys
