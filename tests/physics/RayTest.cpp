// Ray tests against plain geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/RayCast.h"

namespace {

// Shape 0 is the box; its rotation is in degrees.
ShapeGeometry Box(float x, float y, float w, float h, float rotation = 0) {
    return {0, {x, y}, {w, h}, rotation};
}
// Shape 1 is the circle. For rays a 1 x 1 circle has radius 1, so one centred at x = 5 is first
// hit at x = 4.
ShapeGeometry Circle(float x, float y, float w, float h) { return {1, {x, y}, {w, h}, 0}; }

TEST(Ray, BoxAndCircleHits) {
    // mT counts lengths of mDirection, not world units: the face at x = 4 is reached at t = 4 with
    // direction {1, 0}, but at t = 2 with {2, 0}.
    struct Case {
        const char* mName;
        Vec2 mOrigin, mDirection;
        ShapeGeometry mShape;
        float mT;  // -1: no hit
    } cases[] = {
        {"box ahead", {0, 0}, {1, 0}, Box(5, 0, 2, 2), 4},
        {"box ahead, long direction", {0, 0}, {2, 0}, Box(5, 0, 2, 2), 2},
        {"box behind", {0, 0}, {-1, 0}, Box(5, 0, 2, 2), -1},
        {"box passed above", {0, 1.5f}, {1, 0}, Box(5, 0, 2, 2), -1},
        {"start inside a box: exit point", {5, 0}, {1, 0}, Box(5, 0, 2, 2), 1},
        {"rotated 90 degrees: as width and height exchanged", {0, 0.5f}, {1, 0}, Box(5, 0, 2, 4, 90), 3},
        {"unrotated equivalent", {0, 0.5f}, {1, 0}, Box(5, 0, 4, 2), 3},
        {"circle: full width is the radius", {0, 0}, {1, 0}, Circle(5, 0, 1, 1), 4},
        {"circle: start inside", {5, 0}, {1, 0}, Circle(5, 0, 1, 1), 1},
        {"circle behind", {0, 0}, {-1, 0}, Circle(5, 0, 1, 1), -1},
        {"circle grazed", {0, 0}, {1, 0}, Circle(5, 1, 1, 1), 5},
        {"circle missed", {0, 0}, {1, 0}, Circle(5, 1.5f, 1, 1), -1},
        {"zero direction at a box", {0, 0}, {0, 0}, Box(0, 0, 2, 2), -1},
        {"zero direction at a circle", {0, 0}, {0, 0}, Circle(0, 0, 1, 1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const float t = c.mShape.mShape == 0 ? RayVsBox(c.mOrigin, c.mDirection, c.mShape)
                                             : RayVsCircle(c.mOrigin, c.mDirection, c.mShape);
        // A miss is the exact marker -1, while a hit may carry rounding error.
        if (c.mT < 0)
            EXPECT_EQ(t, -1.0f);
        else
            EXPECT_NEAR(t, c.mT, 1e-5f);
    }
}

TEST(Ray, SegmentRules) {
    EXPECT_NEAR(RayVsSegment({0, 0}, {1, 0}, {2, -1}, {2, 1}), 2, 1e-6f);
    // Parallel to the segment, on its line or beside it.
    EXPECT_EQ(RayVsSegment({0, 0}, {1, 0}, {1, 0}, {3, 0}), -1.0f);
    // A parallel ray has a zero dot product with the segment's normal, so there is no t to divide
    // out, even when both lie on one line.
    EXPECT_EQ(RayVsSegment({0, 0}, {1, 0}, {1, 1}, {3, 1}), -1.0f);
    // Past the segment's ends, and behind the origin.
    EXPECT_EQ(RayVsSegment({0, 0}, {1, 0}, {2, 1}, {2, 3}), -1.0f);
    EXPECT_EQ(RayVsSegment({0, 0}, {1, 0}, {-2, -1}, {-2, 1}), -1.0f);
    // A slanted segment: its normal is (e.y, -e.x) divided by |e|.
    {
        // A slanted segment with inexact coordinates makes the order of the float operations
        // visible in the result.
        const Vec2 p1{2, -1}, p2{2.0f + 0.2f, 1.3f};
        const Vec2 e{p2.x - p1.x, p2.y - p1.y};
        const float len = std::sqrt(e.x * e.x + e.y * e.y);
        // The length of the normal cancels out of t on paper, but dividing by it first changes the
        // rounding, and the comparison below is exact.
        const Vec2 n{e.y / len, -e.x / len};
        const Vec2 o{0.1f, 0.2f}, d{1, 0.3f};
        // Distance to the segment's line along the normal, over the ray's progress along it: about
        // 1.9968 / 0.9703, so t is about 2.058.
        const float t = ((n.x * p1.x + n.y * p1.y) - (n.x * o.x + n.y * o.y)) / (n.x * d.x + n.y * d.y);
        EXPECT_EQ(RayVsSegment(o, d, p1, p2), t);
    }
    // A segment of no length.
    EXPECT_EQ(RayVsSegment({0, 0}, {1, 0}, {2, 0}, {2, 0}), -1.0f);
}

}  // namespace
