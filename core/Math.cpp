/*
 * Implements matrix products and the translate, rotate and scale helpers as sums of weighted
 * columns. Each helper multiplies its transform on the right, so that transform acts on a vector
 * before m does.
 */
#include "core/Math.h"

namespace {
Vec3 Combine(const Mat3& m, Vec3 v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z; }
Vec4 Combine(const Mat4& m, Vec4 v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * v.w; }
}  // namespace

Mat3 operator*(const Mat3& a, const Mat3& b) {
    Mat3 r;
    // Column i of a * b is a applied to column i of b.
    for (int i = 0; i < 3; ++i) r[i] = Combine(a, b[i]);
    return r;
}
Vec3 operator*(const Mat3& m, Vec3 v) { return Combine(m, v); }
bool operator==(const Mat3& a, const Mat3& b) {
    // Components are compared exactly, with no tolerance.
    for (int i = 0; i < 3; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

Mat3 RotateMatrix3(const Mat3& m, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Mat3 r;
    // At 90 degrees c is 0 and s is 1, so column 0 becomes m[1] and column 1 becomes -m[0].
    r[0] = m[0] * c + m[1] * s;
    r[1] = m[0] * -s + m[1] * c;
    r[2] = m[2];
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i) r[i] = Combine(a, b[i]);
    return r;
}
Vec4 operator*(const Mat4& m, Vec4 v) { return Combine(m, v); }
bool operator==(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

namespace Math {
Mat4 Translate(const Mat4& m, Vec3 v) {
    Mat4 r = m;
    r[3] = m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3];
    return r;
}

Mat4 Rotate(const Mat4& m, float radians, Vec3 axis) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // The axis must not have zero length, because its length is the divisor.
    const Vec3 a = {axis.x / length, axis.y / length, axis.z / length};
    const float c = std::cos(radians), n = std::sin(radians), t = 1.0f - c;
    // For the axis (0, 0, 1) the columns reduce to (c, n, 0), (-n, c, 0) and (0, 0, 1), the same
    // rotation as RotateMatrix3.
    const Vec3 rotation[3] = {
        {c + t * a.x * a.x, t * a.x * a.y + n * a.z, t * a.x * a.z - n * a.y},
        {t * a.y * a.x - n * a.z, c + t * a.y * a.y, t * a.y * a.z + n * a.x},
        {t * a.z * a.x + n * a.y, t * a.z * a.y - n * a.x, c + t * a.z * a.z},
    };
    Mat4 r;
    for (int i = 0; i < 3; ++i) r[i] = m[0] * rotation[i].x + m[1] * rotation[i].y + m[2] * rotation[i].z;
    // Rotation leaves the translation column as it is.
    r[3] = m[3];
    return r;
}

Mat4 Scale(const Mat4& m, Vec3 v) {
    Mat4 r;
    r[0] = m[0] * v.x;
    r[1] = m[1] * v.y;
    r[2] = m[2] * v.z;
    r[3] = m[3];
    return r;
}

Vec4 Multiply(const Mat4& m, Vec4 v) { return Combine(m, v); }
}  // namespace Math
