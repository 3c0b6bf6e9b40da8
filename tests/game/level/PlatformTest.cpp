// Moving platforms, read from level JSON and moved by the real physics step: travel and reversal,
// sinking and rising (the sink part of the velocity always pairs up), who makes a platform sink,
// carrying the player, and the guards around a player who is missing parts or dies.
#include <cmath>
#include <string>
#include <vector>

#include "PlatformFixture.h"

namespace {

using namespace leveltest;

// ---- Platform: markers and travel ----------------------------------------------------------------

TEST_F(LevelMotionTest, MissingControlPointsAreMadeTenUnitsEachSideShownGreenUntilStart) {
    GameObject* lift = Read(Obj("Lift", {{"Transform", At(5, 1)}, {"Platform", R"({"mSpeed": 4})"}}));
    Platform* platform = lift->GetComponent<Platform>();
    ASSERT_NE(platform, nullptr);
    // Made while the level is read, before the platform's own position is: in its frame at (-10, 0)
    // and (10, 0).
    GameObject* points[] = {platform->pControlPoint1, platform->pControlPoint2};
    const char* names[] = {"ControlPoint 1", "ControlPoint 2"};
    const float xs[] = {-10, 10};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(points[i], nullptr);
        EXPECT_EQ(points[i]->mName, names[i]);
        EXPECT_EQ(points[i]->pParent, lift);
        EXPECT_EQ(TransformOf(points[i])->mPosition, (Vec2{xs[i], 0}));
        Sprite* marker = points[i]->GetComponent<Sprite>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->mColor, (Color{0.11f, 1.0f, 0.5f, 1.0f}));
    }
    EXPECT_EQ(lift->pFirstChild, points[0]);
    EXPECT_EQ(points[0]->pSibling, points[1]);
    // Immovable by contacts, with the components it needs.
    OverrideStats* stats = lift->GetComponent<OverrideStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->mOverrideMass);
    EXPECT_EQ(stats->mInvMass, 0);
    EXPECT_NE(lift->GetComponent<RigidBody>(), nullptr);
    EXPECT_NE(lift->GetComponent<Collider>(), nullptr);

    StartAll();
    EXPECT_EQ(points[0]->GetComponent<Sprite>(), nullptr);
    EXPECT_EQ(points[1]->GetComponent<Sprite>(), nullptr);
    EXPECT_EQ(TransformOf(lift)->mPosition, (Vec2{-5, 1}));
    EXPECT_EQ(platform->mDirection, (Vec2{1, 0}));
    EXPECT_FLOAT_EQ(platform->mTravelTime, 2.0f * 20.0f / 4.0f);
    EXPECT_FALSE(BodyOf(lift)->gravity);
    EXPECT_EQ(BodyOf(lift)->mVelocity, (Vec2{4, 0}));
}

TEST_F(LevelMotionTest, TravelReversesAfterTwiceThePathOverTheSpeedAndComesBack) {
    struct Case {
        const char* what;
        Vec2 point1, point2;
        float speed;
        Vec2 direction;
    };
    const Case cases[] = {
        {"across", {-1, 0}, {1, 0}, 4, {1, 0}},
        {"slanted", {0, 0}, {3, 4}, 5, {0.6f, 0.8f}},
        {"downwards", {0, 1}, {0, -1}, 2, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform* platform =
            MakePlatform({10, 2}, c.point1, c.point2, R"({"mSpeed": )" + std::to_string(c.speed) + "}");
        StartAll();
        Transform* transform = TransformOf(platform->pOwner);
        const Vec2 start = transform->mPosition;
        EXPECT_EQ(start, (Vec2{10 + c.point1.x, 2 + c.point1.y}));
        EXPECT_NEAR(platform->mDirection.x, c.direction.x, 1e-6);
        EXPECT_NEAR(platform->mDirection.y, c.direction.y, 1e-6);

        const Vec2 path = c.point2 - c.point1;
        const float travelTime = 2.0f * std::sqrt(path.x * path.x + path.y * path.y) / c.speed;
        int reversal = 0;
        for (float timer = 0; !(timer > travelTime); timer += kFrame) ++reversal;

        const RigidBody* body = BodyOf(platform->pOwner);
        for (int frame = 1; frame < reversal; ++frame) Frame();
        EXPECT_NEAR(body->mVelocity.x, c.speed * c.direction.x, 1e-5);
        EXPECT_NEAR(body->mVelocity.y, c.speed * c.direction.y, 1e-5);
        // The far point is reached (within one frame's travel) just before the reversal.
        const float reach = c.speed * kStep;
        EXPECT_NEAR(transform->mPosition.x, 10 + c.point2.x, reach);
        EXPECT_NEAR(transform->mPosition.y, 2 + c.point2.y, reach);
        Frame();
        EXPECT_EQ(platform->mTravelTimer, 0);
        EXPECT_NEAR(body->mVelocity.x, -c.speed * c.direction.x, 1e-5);
        EXPECT_NEAR(body->mVelocity.y, -c.speed * c.direction.y, 1e-5);
        for (int frame = 1; frame < reversal; ++frame) Frame();
        EXPECT_NEAR(transform->mPosition.x, start.x, 2 * reach);
        EXPECT_NEAR(transform->mPosition.y, start.y, 2 * reach);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(LevelMotionTest, ControlPointsAtOnePlaceLeaveThePlatformStillAndFinite) {
    Platform* platform = MakePlatform({0, 0}, {2, 1}, {2, 1}, R"({"mSpeed": 3})");
    testing::internal::CaptureStderr();
    StartAll();
    for (int frame = 0; frame < 10; ++frame) Frame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("platform \"Lift\""), std::string::npos) << errors;
    EXPECT_EQ(errors.find("platform \"Lift\""), errors.rfind("platform \"Lift\"")) << "reported once";
    EXPECT_EQ(platform->mDirection, (Vec2{0, 0}));
    EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity, (Vec2{0, 0}));
    EXPECT_EQ(TransformOf(platform->pOwner)->mPosition, (Vec2{2, 1}));
}

// ---- Platform: sinking and rising ----------------------------------------------------------------

// Scripts of landings ('L'), leavings ('X') and updates ('u' one, 'U' sixty, a digit that many tens) on a
// platform that does not travel within the script, checked after each step against the sink part the velocity
// must hold: the depth timer and the part follow the float sum of 1/60 steps.
TEST_F(LevelMotionTest, SinkAndRiseKeepTheSinkPartPairedAndTheDepthByTheFrameSum) {
    constexpr float kSinkSpeed = 2;
    constexpr float kSinkTime = 0.5f;  // mSinkDistance 1 / mSinkSpeed 2
    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"stays on to the bottom, then leaves and rises back", "L9XuU"},
        {"leaves while still sinking", "L1Xu9"},
        {"lands again while rising", "L9Xu1uuuuuL9XU"},
        {"lands and leaves with no update between", "LXu9"},
        {"leaves and lands again at the bottom with no update between", "L9XLu9XU"},
        {"leaves and lands again while sinking with no update between", "L1uXLu9XU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform* platform = MakePlatform({0, 0}, {-100, 0}, {100, 0},
                                          R"({"mSinkDistance": 1, "mSinkSpeed": 2, "mSpeed": 1})");
        GameObject* player = MakePlayer({50, 50}, {{0, 0}, {0, 0}});
        StartAll();
        const RigidBody* body = BodyOf(platform->pOwner);
        // The vertical state the platform must be in, and its depth.
        bool on = false;
        bool sunk = false;
        bool rest = true;
        float depth = 0;
        auto update = [&] {
            platform->Update();
            if (on && !sunk) {
                depth += kFrame;
                rest = false;
                if (depth >= kSinkTime) depth = kSinkTime, sunk = true;
            } else if (!on && !rest) {
                depth -= kFrame;
                sunk = false;
                if (depth <= 0) depth = 0, rest = true;
            }
        };
        for (const char* step = c.script; *step; ++step) {
            if (*step == 'L') {
                platform->PlayerLands(player);
                on = true;
            } else if (*step == 'X') {
                platform->PlayerLeaves();
                on = false;
            } else if (*step == 'u') {
                update();
            } else if (*step == 'U') {
                for (int i = 0; i < 60; ++i) update();
            } else {
                for (int i = 0; i < 10 * (*step - '0'); ++i) update();
            }
            // A landing or a leaving ends whatever sinking or rising was under way; an update sets the
            // part of the state it leaves.
            float part = 0;
            if (*step != 'L' && *step != 'X') {
                if (on && !sunk && !rest) part = -kSinkSpeed;
                if (!on && !rest) part = kSinkSpeed;
            }
            EXPECT_EQ(body->mVelocity.y, part) << "after step " << (step - c.script) << " '" << *step << "'";
            EXPECT_EQ(platform->mSinkTimer, depth) << "after step " << (step - c.script);
            EXPECT_EQ(platform->mFullySunk, sunk);
            EXPECT_EQ(platform->mAtRest, rest);
            EXPECT_EQ(platform->mPlayerOn, on);
        }
        // Every script ends back at rest, with no sink part left over.
        EXPECT_TRUE(platform->mAtRest);
        EXPECT_EQ(body->mVelocity.y, 0);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(LevelMotionTest, UnderTheRealStepThePlatformSinksHalfItsDistanceAndRisesBack) {
    struct Case {
        const char* what;
        float distance, speed;
    };
    const Case cases[] = {{"deep and slow", 2, 1}, {"shallow and fast", 0.5f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform* platform =
            MakePlatform({0, 4}, {0, 0}, {200, 0},
                         R"({"mSpeed": 0.001, "mSinkDistance": )" + std::to_string(c.distance) +
                             R"(, "mSinkSpeed": )" + std::to_string(c.speed) + "}");
        GameObject* player = MakePlayer({0, 100}, {{0, 0}, {0, 0}});
        StartAll();
        Transform* transform = TransformOf(platform->pOwner);
        platform->PlayerLands(player);
        float lowest = transform->mPosition.y;
        for (int frame = 0; frame < 60 * 3 && !platform->mFullySunk; ++frame) {
            Frame();
            lowest = std::min(lowest, transform->mPosition.y);
        }
        ASSERT_TRUE(platform->mFullySunk);
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_NEAR(transform->mPosition.y, 4 - c.distance / 2, 1.5f * c.speed * kStep);
        platform->PlayerLeaves();
        for (int frame = 0; frame < 60 * 3 && !platform->mAtRest; ++frame) Frame();
        ASSERT_TRUE(platform->mAtRest);
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_NEAR(transform->mPosition.y, 4, 2 * c.speed * kStep);
        EXPECT_NEAR(lowest, 4 - c.distance / 2, 1.5f * c.speed * kStep);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

// Whoever stands on it rests on it through the real contacts: the platform is not pushed, and the
// rider goes down and along with it.
TEST_F(LevelMotionTest, ARiderRestsOnTheSinkingTravellingPlatformWithoutPushingIt) {
    Platform* platform =
        MakePlatform({0, 0}, {-3, 0}, {3, 0}, R"({"mSinkDistance": 1, "mSinkSpeed": 1, "mSpeed": 2})");
    GameObject* crate = Read(Obj("Crate", {{"Transform", At(-3, 0.5f)},
                                           {"Collider", R"({"mColliders": [{"mShape": 0, "mGroup": 0,
                                               "mSize": {"x": 0.5, "y": 0.5}}]})"},
                                           {"RigidBody", R"({"gravity": true})"}}));
    StartAll();
    for (int frame = 0; frame < 30; ++frame) Frame();  // settles
    platform->PlayerLands(crate);
    Transform* lift = TransformOf(platform->pOwner);
    Transform* rider = TransformOf(crate);
    const float offset = rider->mPosition.x - lift->mPosition.x;
    float x = lift->mPosition.x;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        x += 2 * kStep;
        ASSERT_NEAR(lift->mPosition.x, x, 1e-3) << frame;
        ASSERT_NEAR(rider->mPosition.x - lift->mPosition.x, offset, 1e-3) << frame;
        ASSERT_NEAR(rider->mPosition.y - lift->mPosition.y, 0.5f, 0.1f) << frame;
    }
    EXPECT_TRUE(platform->mFullySunk);
    EXPECT_NEAR(lift->mPosition.y, -0.5f, 1.5f * kStep);
}

TEST_F(LevelMotionTest, NoSinkSpeedNeverSinksAndStaysFinite) {
    Platform* platform = MakePlatform({0, 0}, {-5, 0}, {5, 0}, R"({"mSinkSpeed": 0})");
    GameObject* player = MakePlayer({50, 50}, {{0, 0}, {0, 0}});
    StartAll();
    EXPECT_TRUE(std::isinf(platform->mSinkTime));
    platform->PlayerLands(player);
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity.y, 0);
    EXPECT_EQ(TransformOf(platform->pOwner)->mPosition.y, 0);
    EXPECT_FALSE(platform->mFullySunk);
}

// ---- Platform: who makes it sink -----------------------------------------------------------------

// The contact events reach the platform as the physics step sends them (to it alone: the player's
// controller is not under test).
TEST_F(LevelMotionTest, OnlyThePlayersFeetSensorOutOfEarthMakesItSinkAndCarriesHim) {
    struct Case {
        const char* what;
        const char* name;
        int shape;  // the player's shape index in the contact
        bool controller;
        bool inEarth;
        bool sinks;
    };
    const Case cases[] = {
        {"feet", "Player", 1, true, false, true},
        {"body", "Player", 0, true, false, false},
        {"head", "Player", 4, true, false, false},
        {"right side", "Player", 2, true, false, false},
        {"another object's index 1", "Spider", 1, true, false, false},
        {"feet while in earth", "Player", 1, true, true, false},
        {"feet of a player without a controller", "Player", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform* platform = MakePlatform({0, 0}, {-20, 0}, {20, 0}, R"({"mSpeed": 3})");
        GameObject* player = MakePlayer({0, 5}, std::vector<Vec2>(5, Vec2{0, 0}), c.controller, c.name);
        PlayerMovement* controller = player->GetComponent<PlayerMovement>();
        if (controller) controller->mEarth.mInEarth = c.inEarth;
        StartAll();
        testing::internal::CaptureStderr();
        CollisionStarted started;
        started.pOther = player;
        started.mOtherShapeIndex = c.shape;
        started.pOtherShape = player->GetComponent<Collider>()->mColliders[static_cast<std::size_t>(c.shape)];
        EventManager::GetInstance()->SendTo(platform->pOwner, &started);
        for (int frame = 0; frame < 3; ++frame) Frame();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(platform->mPlayerOn, c.sinks);
        EXPECT_EQ(platform->mAtRest, !c.sinks);
        if (c.sinks) {
            EXPECT_EQ(platform->pPlayer, player);
            EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity.y, -1.0f);
            EXPECT_EQ(BodyOf(player)->mVelocity.x, 3.0f);
        } else {
            EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity.y, 0);
            EXPECT_EQ(BodyOf(player)->mVelocity.x, 0);
        }
        if (!c.controller) {
            EXPECT_NE(errors.find("platform \"Lift\""), std::string::npos) << errors;
            EXPECT_NE(errors.find("PlayerMovement"), std::string::npos) << errors;
        }
        // The same shape's contact ending: the feet leave, and a player who went into earth meanwhile
        // is left to the controller.
        if (controller) controller->mEarth.mInEarth = false;
        CollisionEnded ended;
        ended.pOther = player;
        ended.mOtherShapeIndex = c.shape;
        EventManager::GetInstance()->SendTo(platform->pOwner, &ended);
        EXPECT_FALSE(platform->mPlayerOn);
        if (c.sinks) {
            EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity.y, 0);
        }
        ObjectManager::GetInstance()->DestroyAll();
        PhysicsManager::GetInstance()->Clear();
    }
}

TEST_F(LevelMotionTest, APlayerWhoDiesOnThePlatformIsNeverReadAgain) {
    Platform* platform = MakePlatform({0, 0}, {-20, 0}, {20, 0}, R"({"mSpeed": 3})");
    StartAll();
    GameObject* player = MakePlayer(TransformOf(platform->pOwner)->mPosition, {{40, 40}, {0, 0}});
    // In earth, so the contact's end when he dies is ignored and the platform still counts him on.
    player->GetComponent<PlayerMovement>()->mEarth.mInEarth = true;
    platform->PlayerLands(player);
    Frame();
    GameObject::Destroy(player);
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_TRUE(platform->mPlayerOn);
    EXPECT_TRUE(std::isfinite(BodyOf(platform->pOwner)->mVelocity.y));
    EXPECT_TRUE(std::isfinite(TransformOf(platform->pOwner)->mPosition.y));
}

TEST_F(LevelMotionTest, APlayerWithoutABodyIsNotCarriedAndSaidOnce) {
    Platform* platform = MakePlatform({0, 0}, {-20, 0}, {20, 0}, R"({"mSpeed": 3})");
    StartAll();
    GameObject* player = Read(Obj("Player", {{"Transform", At(0, 0)}}));
    platform->PlayerLands(player);
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) Frame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("has no RigidBody"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("has no RigidBody"), errors.rfind("has no RigidBody"));
    EXPECT_EQ(BodyOf(platform->pOwner)->mVelocity.y, -1.0f);
}

}  // namespace

// The controller knows platforms only as carriers: digging in and out must reach the same bookkeeping.
TEST_F(LevelMotionTest, PlatformIsThePlayersCarrier) {
    Platform* platform = MakePlatform({0, 4}, {0, 0}, {200, 0}, R"({"mSpeed": 0.001})");
    GameObject* player = MakePlayer({0, 100}, {{0, 0}, {0, 0}});
    StartAll();
    PlayerCarrier* carrier = dynamic_cast<PlayerCarrier*>(static_cast<Component*>(platform));
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->IsPlayerOn());
    carrier->PlayerLands(player);
    EXPECT_TRUE(carrier->IsPlayerOn());
    carrier->PlayerLeaves(player);
    EXPECT_FALSE(carrier->IsPlayerOn());
}
