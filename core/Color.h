#pragma once
// An RGBA colour of four floats, JSON {"r", "g", "b", "a"}; an absent channel keeps its value.
#include "core/Serializable.h"

struct Color : public Serializable {
    Color() = default;
    Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    TOVI_SERIALIZE(Color, r, g, b, a)

    // All four channels, alpha included.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    float r = 0, g = 0, b = 0, a = 1;
};
