#pragma once
// Small value types of the engine and the column-major matrices the renderer and the transforms share.
//
// Matrices are stored as columns and applied to column vectors on the right (M * v), the layout that
// glUniformMatrix*fv takes untransposed (Data()). Angles passed to the matrix helpers are radians;
// stored angles elsewhere are degrees and enter through kDegToRad.
#include <cmath>

// pi / 180 in single precision, the one factor that turns stored degrees into radians.
constexpr float kDegToRad = 0.017453292f;

struct Vec2 {
    float x = 0, y = 0;
};
struct Vec3 {
    float x = 0, y = 0, z = 0;
};
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};
struct IVec2 {
    int x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}
inline Vec2& operator-=(Vec2& a, Vec2 b) {
    a.x -= b.x;
    a.y -= b.y;
    return a;
}
inline Vec2& operator*=(Vec2& a, float s) {
    a.x *= s;
    a.y *= s;
    return a;
}
inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }

inline Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline bool operator==(Vec4 a, Vec4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

inline bool operator==(IVec2 a, IVec2 b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(IVec2 a, IVec2 b) { return !(a == b); }

// 3x3 column-major matrix: texture-coordinate transforms applied to (u, v, 1), and 2D rotations.
// Default-constructed as the identity.
struct Mat3 {
    Vec3 mColumns[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static Mat3 Identity() { return Mat3(); }
    Vec3& operator[](int column) { return mColumns[column]; }
    const Vec3& operator[](int column) const { return mColumns[column]; }
    // Nine floats, column after column.
    const float* Data() const { return &mColumns[0].x; }
};
Mat3 operator*(const Mat3& a, const Mat3& b);
Vec3 operator*(const Mat3& m, Vec3 v);
bool operator==(const Mat3& a, const Mat3& b);

// M x R(angle): R has the columns (c, s, 0), (-s, c, 0), (0, 0, 1), a counter-clockwise rotation.
Mat3 RotateMatrix3(const Mat3& m, float radians);

// 4x4 column-major matrix. Default-constructed as the identity.
struct Mat4 {
    Vec4 mColumns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return Mat4(); }
    Vec4& operator[](int column) { return mColumns[column]; }
    const Vec4& operator[](int column) const { return mColumns[column]; }
    // Sixteen floats, column after column.
    const float* Data() const { return &mColumns[0].x; }
};
Mat4 operator*(const Mat4& a, const Mat4& b);
Vec4 operator*(const Mat4& m, Vec4 v);
bool operator==(const Mat4& a, const Mat4& b);

namespace Math {
// m * T(v): column 3 becomes m0 v.x + m1 v.y + m2 v.z + m3.
Mat4 Translate(const Mat4& m, Vec3 v);
// m * R(angle, axis); the axis is normalised first.
Mat4 Rotate(const Mat4& m, float radians, Vec3 axis);
// m * S(v): columns 0 to 2 scaled by v.x, v.y, v.z.
Mat4 Scale(const Mat4& m, Vec3 v);
// m * v.
Vec4 Multiply(const Mat4& m, Vec4 v);
}  // namespace Math
