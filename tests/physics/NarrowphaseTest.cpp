// The pair tests over plain geometry: touching, penetration, normal and contact point per case.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/Narrowphase.h"

namespace {

// Sizes are full widths and heights about the centre, so Box(0, 0, 1, 1) spans -0.5 to 0.5. The
// rotation is in degrees.
ShapeGeometry Box(float x, float y, float w, float h, float rotation = 0) {
    return {0, {x, y}, {w, h}, rotation};
}
// The collision radius comes from both sides as |w + h| / 4: a 1 x 1 circle has radius 0.5, which
// is why centres 0.9 apart overlap by 0.1.
ShapeGeometry Circle(float x, float y, float w, float h) { return {1, {x, y}, {w, h}, 0}; }

// One row of the table. The normal points from mA towards mB, so swapping the sides flips its
// sign. Penetration, normal and point are read only when mTouch is true.
struct PairCase {
    const char* mName;
    ShapeGeometry mA, mB;
    bool mTouch;
    float mPenetration;
    Vec2 mNormal;
    Vec2 mPoint;
};

// Picks the pair test by shape. A mixed pair must have the circle as mA, because CircleVsBox takes
// the circle first and a box in mA goes on to BoxVsBox. Two circles skip the bounding test, since
// their own test is already a distance check.
void RunPair(const PairCase& c, Manifold& m) {
    if (c.mA.mShape == 1 && c.mB.mShape == 1) {
        Narrowphase::CircleVsCircle(c.mA, c.mB, m);
    } else if (!Narrowphase::BoundingCirclesOverlap(c.mA, c.mB)) {
        // The bounding test only returns a bool, so the count has to be cleared here or the
        // manifold would keep its earlier value.
        m.mPointCount = 0;
    } else if (c.mA.mShape == 1) {
        Narrowphase::CircleVsBox(c.mA, c.mB, m);
    } else {
        Narrowphase::BoxVsBox(c.mA, c.mB, m);
    }
}

TEST(Narrowphase, PairTable) {
    // Half the diagonal of a unit box, about 0.7071. Turned by 45 degrees the box reaches that far
    // along x, while its neighbour begins at 1.2 - 0.5 = 0.7, which leaves an overlap of about
    // 0.0071.
    const float s = std::sqrt(0.5f);
    // Exact contact differs by shape: box edges that meet count as touching with penetration 0,
    // but circles exactly one radius sum apart do not touch.
    const PairCase cases[] = {
        {"boxes overlapping by 0.1", Box(0, 0, 1, 1), Box(0.9f, 0, 1, 1), true, 0.1f, {1, 0}, {0.4f, 0.5f}},
        {"boxes, B on the left", Box(0, 0, 1, 1), Box(-0.9f, 0, 1, 1), true, 0.1f, {-1, 0}, {-0.4f, 0.5f}},
        {"boxes stacked", Box(0, 0, 2, 1), Box(0, 0.95f, 2, 1), true, 0.05f, {0, 1}, {1, 0.45f}},
        {"box edges just touching", Box(0, 0, 1, 1), Box(1, 0, 1, 1), true, 0.0f, {1, 0}, {0.5f, 0.5f}},
        {"boxes apart", Box(0, 0, 1, 1), Box(1.01f, 0, 1, 1), false, 0, {}, {}},
        {"boxes apart on a diagonal", Box(0, 0, 1, 1), Box(1.05f, 1.05f, 1, 1), false, 0, {}, {}},
        {"rotated box against a box",
         Box(0, 0, 1, 1, 45),
         Box(1.2f, 0, 1, 1),
         true,
         0.5f + s - 1.2f,
         {1, 0},
         {s, 0}},
        {"circles 0.9 apart", Circle(0, 0, 1, 1), Circle(0.9f, 0, 1, 1), true, 0.1f, {1, 0}, {1, 0}},
        {"circles 1.0 apart", Circle(0, 0, 1, 1), Circle(1, 0, 1, 1), false, 0, {}, {}},
        {"circles on one centre", Circle(2, 3, 1, 3), Circle(2, 3, 1, 1), true, 2, {1, 0}, {2, 3}},
        {"circle above a box", Circle(0, 1.4f, 1, 1), Box(0, 0, 4, 2), true, 0.1f, {0, -1}, {0, 1}},
        {"circle beside a box", Circle(2.4f, 0, 1, 1), Box(0, 0, 4, 2), true, 0.1f, {-1, 0}, {2, 0}},
        {"circle below a box", Circle(0, -1.45f, 1, 1), Box(0, 0, 4, 2), true, 0.05f, {0, 1}, {0, -1}},
        {"circle off a box corner", Circle(2.4f, 1.4f, 1, 1), Box(0, 0, 4, 2), false, 0, {}, {}},
        {"box without width", Box(0, 0, 0, 1), Box(0, 0, 1, 1), false, 0, {}, {}},
        {"box against one without height", Box(0, 0, 1, 1), Box(0.2f, 0, 1, 0), false, 0, {}, {}},
        // A circle of no size on the centre of another still touches it: the radii add up.
        {"circle of no size", Circle(0, 0, 0, 0), Circle(0, 0, 1, 1), true, 0, {1, 0}, {0, 0}},
        {"circle of no size beside one", Circle(0.6f, 0, 0, 0), Circle(0, 0, 1, 1), false, 0, {}, {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.mName);
        Manifold m;
        // A value no test produces, so a path that forgets to write the count fails instead of
        // passing on a leftover 0.
        m.mPointCount = 7;
        RunPair(c, m);
        ASSERT_EQ(m.mPointCount, c.mTouch ? 1u : 0u);
        // Without contact only the count has a meaning; the other manifold fields may hold
        // anything.
        if (!c.mTouch) continue;
        EXPECT_NEAR(m.mPenetration, c.mPenetration, 1e-5f);
        EXPECT_NEAR(m.mNormal.x, c.mNormal.x, 1e-5f);
        EXPECT_NEAR(m.mNormal.y, c.mNormal.y, 1e-5f);
        EXPECT_NEAR(m.mPoint.x, c.mPoint.x, 1e-5f);
        EXPECT_NEAR(m.mPoint.y, c.mPoint.y, 1e-5f);
        EXPECT_FALSE(std::isnan(m.mNormal.x) || std::isnan(m.mNormal.y) || std::isnan(m.mPenetration));
    }
}

// A unit normal is the vector divided by its length; multiplying by the reciprocal can differ in the
// last bit, which then carries into every impulse and correction.
TEST(Narrowphase, NormalsAreDividedByTheirLength) {
    Manifold m;
    Narrowphase::CircleVsCircle(Circle(0, 0, 1, 1), Circle(0.1f, 0.2f, 1, 1), m);
    ASSERT_EQ(m.mPointCount, 1u);
    const float len = std::sqrt(0.1f * 0.1f + 0.2f * 0.2f);
    // Compared with EXPECT_EQ because a tolerance would hide the last-bit difference this test is
    // about.
    EXPECT_EQ(m.mNormal.x, 0.1f / len);
    EXPECT_EQ(m.mNormal.y, 0.2f / len);

    // Both boxes get the same rotation, so whichever box supplies the separating face, its normal
    // lies on one of just two axes.
    for (float rotation : {30.0f, 40.0f, 75.0f}) {
        SCOPED_TRACE(rotation);
        Narrowphase::BoxVsBox(Box(0, 0, 1, 1, rotation), Box(0.6f, 0.5f, 1, 1, rotation), m);
        ASSERT_EQ(m.mPointCount, 1u);
        const float theta = rotation * kDegToRad;
        // The axes start at half the box size and are then divided by their length. Starting from
        // the plain cosine and sine could round differently and break the exact comparison.
        const Vec2 u1{std::cos(theta) * 0.5f, std::sin(theta) * 0.5f};
        const Vec2 u2{-std::sin(theta) * 0.5f, std::cos(theta) * 0.5f};
        bool found = false;
        for (Vec2 u : {u1, u2}) {
            const float l = std::sqrt(u.x * u.x + u.y * u.y);
            const Vec2 e{u.x / l, u.y / l};
            // Opposite faces share an axis, so either sign is accepted.
            found = found || (m.mNormal.x == e.x && m.mNormal.y == e.y) ||
                    (m.mNormal.x == -e.x && m.mNormal.y == -e.y);
        }
        EXPECT_TRUE(found) << m.mNormal.x << ", " << m.mNormal.y;
    }
}

TEST(Narrowphase, BoundingCirclesAreStrict) {
    // Half diagonals of two unit boxes: sqrt(2) / 2 each.
    const float reach = std::sqrt(2.0f);
    // The distances lie 0.1 percent inside and outside the reach of about 1.4142, so rounding at
    // the exact limit cannot decide the result.
    EXPECT_TRUE(Narrowphase::BoundingCirclesOverlap(Box(0, 0, 1, 1), Box(reach * 0.999f, 0, 1, 1)));
    EXPECT_FALSE(Narrowphase::BoundingCirclesOverlap(Box(0, 0, 1, 1), Box(reach * 1.001f, 0, 1, 1)));
}

TEST(Narrowphase, PointInBoxUsesTwiceTheSize) {
    // The given width is the reach to each side of the centre: with width 2, x = 1.9 is inside and
    // x = 2.1 is outside.
    EXPECT_TRUE(Narrowphase::PointInBox({1.9f, 0}, {0, 0}, {2, 1}, 0));
    EXPECT_FALSE(Narrowphase::PointInBox({2.1f, 0}, {0, 0}, {2, 1}, 0));
    // Turned by 90 degrees the width runs along y.
    EXPECT_TRUE(Narrowphase::PointInBox({0, 1.9f}, {0, 0}, {2, 1}, 90));
    // Unturned, only the height of 1 counts along y, so the same point is outside.
    EXPECT_FALSE(Narrowphase::PointInBox({0, 1.9f}, {0, 0}, {2, 1}, 0));
}

TEST(Narrowphase, BoundingRadiusCoversEveryTest) {
    // Mirrored sizes: the circle radius |w + h| / 4 never exceeds the half diagonal.
    for (Vec2 size : {Vec2{1, 1}, Vec2{-3, 1}, Vec2{-2, -2}, Vec2{0.1f, 9}}) {
        const ShapeGeometry g = Circle(0, 0, size.x, size.y);
        // Size {-3, 1} has a circle radius of 0.5. A bounding circle smaller than that would let
        // the early test drop a circle and a box that really touch.
        EXPECT_GE(Narrowphase::BoundingRadius(g), std::fabs(size.x + size.y) / 4);
    }
}

}  // namespace
