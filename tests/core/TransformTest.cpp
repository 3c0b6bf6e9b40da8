/*
 * Checks the matrix helpers and the way a Transform combines its position, size and rotation with
 * those of its ancestors. The fixture tests build objects through Make in the process-wide
 * ObjectManager, read world values or matrices back and compare them with results worked out by
 * hand. The final test covers the reset by Initialize and the reading and writing of JSON.
 * Transform rotations are in degrees, while Math::Rotate and RotateMatrix3 take radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"

namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(const Mat4& actual, const Mat4& expected) {
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(actual[c].x, expected[c].x, kTolerance) << "column " << c;
        EXPECT_NEAR(actual[c].y, expected[c].y, kTolerance) << "column " << c;
        EXPECT_NEAR(actual[c].z, expected[c].z, kTolerance) << "column " << c;
        EXPECT_NEAR(actual[c].w, expected[c].w, kTolerance) << "column " << c;
    }
}

class TransformTest : public ::testing::Test {
protected:
    // The manager is a singleton, so objects left here would still exist in the next test.
    // Pointers returned by Make must not be used after this.
    void TearDown() override { ObjectManager::GetInstance()->DestroyAll(); }

    Transform* Make(Vec2 position, Vec2 size = {1, 1}, float rotation = 0, GameObject* parent = nullptr) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        if (parent) GameObject::AddChild(parent, object);
        Transform* t = GameObject::AddComponent<Transform>(object);
        t->mPosition = position;
        t->mSize = size;
        t->mRotation = rotation;
        return t;
    }
};

}  // namespace

TEST(Math, RotateNormalisesItsAxisAndMatricesCompose) {
    // The axis has length 2 on purpose: unless Rotate normalises it, (1, 0, 0) does not land on
    // (0, 1, 0).
    const Vec4 turned = Math::Multiply(Math::Rotate(Mat4(), 3.14159265f / 2, {0, 0, 2}), {1, 0, 0, 1});
    EXPECT_NEAR(turned.x, 0, kTolerance);
    EXPECT_NEAR(turned.y, 1, kTolerance);
    EXPECT_NEAR(turned.z, 0, kTolerance);
    EXPECT_NEAR(turned.w, 1, kTolerance);

    const Mat4 t = Math::Translate(Mat4(), {1, 2, 3});
    const Mat4 s = Math::Scale(Mat4(), {2, 3, 4});
    const Vec4 moved = Math::Multiply(t * s, {1, 1, 1, 1});  // scale first, then translate
    EXPECT_EQ(moved, (Vec4{3, 5, 7, 1}));
    EXPECT_EQ(Math::Scale(t, {2, 3, 4}), t * s);

    // 2D texture rotation: M x R turns (1, 0) into (0, 1) for pi / 2.
    const Vec3 uv = RotateMatrix3(Mat3(), 3.14159265f / 2) * Vec3{1, 0, 1};
    EXPECT_NEAR(uv.x, 0, kTolerance);
    EXPECT_NEAR(uv.y, 1, kTolerance);
    EXPECT_EQ(uv.z, 1);
}

TEST_F(TransformTest, WorldPositionThroughRotatedAndScaledParents) {
    struct Case {
        Vec2 parentPosition, parentSize;
        float parentRotation;
        Vec2 childPosition, expected;
    };
    // The child's offset is turned first, then scaled, then moved. In the first case (1, 0) turns
    // into (0, 1), the size (2, 1) leaves that alone and (5, 5) makes it (5, 6); scaling before
    // turning would give (5, 7).
    const Case cases[] = {
        {{5, 5}, {2, 1}, 90, {1, 0}, {5, 6}},
        {{5, 5}, {2, 1}, 0, {1, 0}, {7, 5}},
        {{0, 0}, {1, 1}, 180, {1, 2}, {-1, -2}},
        {{-1, 3}, {-2, 2}, 0, {1, 1}, {-3, 5}},  // a mirrored parent mirrors the offset
        {{0, 0}, {3, 3}, 45, {1, 0}, {3 * std::sqrt(0.5f), 3 * std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        Transform* parent = Make(c.parentPosition, c.parentSize, c.parentRotation);
        Transform* child = Make(c.childPosition, {1, 1}, 0, parent->pOwner);
        SCOPED_TRACE(c.parentRotation);
        ExpectNear(child->GetWorldPosition(), c.expected);
        // The world matrix carries the same position in its last column.
        const Mat4 world = child->GetWorldMatrix();
        ExpectNear(Vec2{world[3].x, world[3].y}, c.expected);
    }
    ExpectNear(Transform::GetWorldPosition(nullptr), Vec2{0, 0});
}

TEST_F(TransformTest, WalkStopsAtAnAncestorWithoutTransformExceptForScale) {
    // The position and the 30 degrees of this object must not reach the leaf, but its size must:
    // the leaf's scale is 0.5 * 2 * 2 = 2 across and 4 * 2 * 3 = 24 up.
    Transform* top = Make({100, 100}, {-2, 3}, 30);
    GameObject* bare = ObjectManager::GetInstance()->CreateObject();  // no Transform
    GameObject::AddChild(top->pOwner, bare);
    Transform* middle = Make({1, 0}, {2, -2}, 20, bare);
    Transform* leaf = Make({1, 0}, {1, 1}, 350, middle->pOwner);
    leaf->mTextureSize = {0.5f, 4};

    // Only the middle transform applies: rotate by 20 degrees, scale by (2, -2), move by (1, 0).
    ExpectNear(leaf->GetWorldPosition(), {2 * std::cos(20 * kDegToRad) + 1, -2 * std::sin(20 * kDegToRad)});
    EXPECT_FLOAT_EQ(leaf->GetWorldRotation(), 370.0f);  // no wrapping, stops at the bare object
    const Vec2 scale = leaf->GetWorldScale();           // positive; passes over the bare object
    EXPECT_FLOAT_EQ(scale.x, 0.5f * 2 * 2);
    EXPECT_FLOAT_EQ(scale.y, 4.0f * 2 * 3);
}

TEST_F(TransformTest, InverseOfTheOwnPlacementUndoesTheWorldMatrix) {
    Transform* t = Make({3, -2}, {2, 0.5f}, 33);
    t->mTextureSize = {1.5f, 2};
    ExpectNear(t->GetInverseMatrix() * t->GetWorldMatrix(), Mat4());
}

TEST_F(TransformTest, SubPartMatrixPlacesTheOffsetInTheObjectsFrame) {
    Transform* t = Make({10, 0}, {2, 2}, 90);
    // The offset (1, 0) is doubled by the size, turned by 90 degrees into (0, 2) and added to (10,
    // 0). The part's size becomes 2 * 0.5 = 1 and its rotation 90 + 10 = 100.
    const Mat4 m = t->GetWorldMatrixWith({1, 0}, {0.5f, 0.5f}, 10);
    ExpectNear(Vec2{m[3].x, m[3].y}, Vec2{10, 2});
    ExpectNear(m, Transform::ComposeMatrix({10, 2}, {1, 1}, 100));
}

TEST_F(TransformTest, InitializeResetsAndJsonKeepsAbsentCoordinates) {
    Transform* t = Make({3, 4}, {5, 6}, 7);
    t->mTextureSize = {8, 9};
    t->Initialize();
    ExpectNear(t->mPosition, Vec2{0, 0});
    ExpectNear(t->mTextureSize, Vec2{1, 1});
    t->mPosition = {3, 4};
    Json::Value in;
    // Only y is given, so x has to stay 3. The null rotation counts as absent too and leaves the
    // 15 set below.
    in["mPosition"]["y"] = 10;
    in["mRotation"] = Json::Value();
    t->mRotation = 15;
    t->FromJson(in);
    ExpectNear(t->mPosition, Vec2{3, 10});
    EXPECT_EQ(t->mRotation, 15);
    Json::Value out;
    t->ToJson(out);
    EXPECT_FALSE(out.isMember("mTextureSize"));
    // The size was 5 before Initialize and the JSON did not mention it, so 1 shows both that the
    // reset covered it and that FromJson left it alone.
    EXPECT_EQ(out["mSize"]["x"].asFloat(), 1.0f);
}
