// Moving platforms and patrols, read from level JSON and moved by the real physics step: travel and
// reversal, sinking and rising (the sink part of the velocity always pairs up), who makes a platform
// sink, carrying the player, and the patrol's turns.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "game/level/Platform.h"
#include "game/level/SimplePatrol.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The physics step moves a body by velocity x this per frame.
constexpr float kStep = 1.0f / 120.0f;

Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

// An object in level form: name, the "mComponents" entries as "Type": value pairs, and an optional
// first child (itself in this form, possibly with siblings).
std::string Obj(const std::string& name, const std::vector<std::pair<std::string, std::string>>& components,
                const std::string& firstChild = "0", const std::string& sibling = "0") {
    std::string text = R"({"mName": ")" + name +
                       R"(", "mIsAlive": true, "mIsActive": true, "pFirstChild": )" + firstChild +
                       R"(, "pSibling": )" + sibling + R"(, "mComponents": {)";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i) text += ", ";
        text += "\"" + components[i].first + R"(": {"name": ")" + components[i].first + R"(", "value": )" +
                components[i].second + "}";
    }
    return text + "}}";
}

std::string At(float x, float y) {
    return R"({"mPosition": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}}";
}

class LevelMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
        PhysicsManager::GetInstance();
    }
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        PhysicsManager::GetInstance()->Clear();
        mWorkspace.reset();
    }

    static GameObject* Read(const std::string& text) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        object->FromJson(Parse(text));
        return object;
    }

    // A platform at (x, y) whose markers sit at the given offsets; a box of 3 x 0.5.
    static Platform* MakePlatform(Vec2 at, Vec2 point1, Vec2 point2, const std::string& values) {
        const std::string points = Obj("ControlPoint 1", {{"Transform", At(point1.x, point1.y)}}, "0",
                                       Obj("ControlPoint 2", {{"Transform", At(point2.x, point2.y)}}));
        GameObject* object = Read(Obj("Lift",
                                      {{"Transform", At(at.x, at.y)},
                                       {"Collider", R"({"mColliders": [{"mShape": 0, "mGroup": 4,
                                                       "mSize": {"x": 3, "y": 0.5}}]})"},
                                       {"RigidBody", "{}"},
                                       {"Platform", values}},
                                      points));
        return object->GetComponent<Platform>();
    }

    // A "Player" with a body and the five sensor shapes, all ghosts so nothing is pushed: shape i sits
    // at offsets[i] from the player, each 0.5 x 0.5. Without gravity unless asked.
    static GameObject* MakePlayer(Vec2 at, const std::vector<Vec2>& offsets, bool controller = true,
                                  const std::string& name = "Player") {
        std::string shapes;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (i) shapes += ", ";
            shapes +=
                R"({"mShape": 0, "mGroup": 0, "mGhost": true, "mSize": {"x": 0.5, "y": 0.5}, "mPosition": {"x": )" +
                std::to_string(offsets[i].x) + R"(, "y": )" + std::to_string(offsets[i].y) + "}}";
        }
        std::vector<std::pair<std::string, std::string>> components{
            {"Transform", At(at.x, at.y)},
            {"Collider", R"({"mColliders": [)" + shapes + "]}"},
            {"RigidBody", "{}"}};
        if (controller) components.push_back({"PlayerMovement", "{}"});
        return Read(Obj(name, components));
    }

    // The level's start: Start for every listed component, in list order, except the player's
    // controller, whose own behaviour is not under test here.
    static void StartAll() {
        std::vector<Component*> entries = UpdateList::GetInstance()->mEntries;
        for (Component* component : entries)
            if (!dynamic_cast<PlayerMovement*>(component)) component->Start();
    }
    // One frame as the session runs it, the controller left out: the update list, the physics step
    // (with its collision events), the clean-up.
    static void Frame() {
        std::vector<Component*> entries = UpdateList::GetInstance()->mEntries;
        for (Component* component : entries)
            if (!dynamic_cast<PlayerMovement*>(component) && component->pOwner->mIsAlive) component->Update();
        PhysicsManager::GetInstance()->Update();
        ObjectManager::GetInstance()->Cleanup();
    }
    static Transform* TransformOf(GameObject* object) { return object->GetComponent<Transform>(); }
    static RigidBody* BodyOf(GameObject* object) { return object->GetComponent<RigidBody>(); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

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

// ---- SimplePatrol --------------------------------------------------------------------------------

TEST_F(LevelMotionTest, PatrolTurnsAtEachEndByItsOutwardTestsAndMirrorsOnTheWayBack) {
    struct Case {
        const char* what;
        Vec2 move;
        float speed;
    };
    const Case cases[] = {
        {"right", {3, 0}, 6},
        {"left", {-2, 0}, 3},
        {"down only: the x test always holds", {0, -1.5f}, 4},
        {"slanted", {2, 1}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* hedgehog =
            Read(Obj("Hedgehog", {{"Transform", At(1, 2)},
                                  {"Sprite", "{}"},
                                  {"Collider", R"({"mColliders": [{"mGhost": true}]})"},
                                  {"RigidBody", "{}"},
                                  {"SimplePatrol", R"({"Move": {"x": )" + std::to_string(c.move.x) +
                                                       R"(, "y": )" + std::to_string(c.move.y) +
                                                       R"(}, "Speed": )" + std::to_string(c.speed) + "}"}}));
        SimplePatrol* patrol = hedgehog->GetComponent<SimplePatrol>();
        Sprite* sprite = hedgehog->GetComponent<Sprite>();
        StartAll();
        const Vec2 start{1, 2};
        const Vec2 end = start + c.move;
        EXPECT_EQ(patrol->mStartPoint, start);
        EXPECT_EQ(patrol->mEndPoint, end);
        // Reached when every axis that moves has got to (or past) the end, judged from the outside.
        auto reached = [](float position, float goal, float outward) {
            return outward == 0 || (outward > 0 ? position >= goal : position <= goal);
        };
        const Transform* transform = TransformOf(hedgehog);
        const float length = std::sqrt(c.move.x * c.move.x + c.move.y * c.move.y);
        const int leg = static_cast<int>(std::ceil(length / (c.speed * kStep)));
        for (int turn = 0; turn < 4; ++turn) {
            const bool outward = turn % 2 == 0;
            int frames = 0;
            while (patrol->mReturning != outward && frames < leg + 3) {
                const Vec2 seen = transform->mPosition;
                Frame();
                ++frames;
                const Vec2 goal = outward ? end : start;
                const Vec2 away = outward ? c.move : -c.move;
                const bool there = reached(seen.x, goal.x, away.x) && reached(seen.y, goal.y, away.y);
                ASSERT_EQ(patrol->mReturning == outward, there) << "turn " << turn << " frame " << frames;
            }
            EXPECT_GE(frames, leg - 1) << "turn " << turn;
            EXPECT_LE(frames, leg + 2) << "turn " << turn;
            EXPECT_EQ(sprite->mFlipX, outward);
            EXPECT_EQ(patrol->mTarget, outward ? start : end);
            // Still at the speed, or standing for the one frame it stood exactly on the end.
            const Vec2 v = BodyOf(hedgehog)->mVelocity;
            const float speed = std::sqrt(v.x * v.x + v.y * v.y);
            EXPECT_TRUE(speed == 0 || std::fabs(speed - c.speed) < 1e-4f) << speed;
        }
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(LevelMotionTest, PatrolWithoutAMoveTurnsEveryFrameAndAPausedOneKeepsItsVelocity) {
    GameObject* still = Read(Obj("Still", {{"Transform", At(0, 0)},
                                           {"Sprite", "{}"},
                                           {"Collider", "{}"},
                                           {"RigidBody", "{}"},
                                           {"SimplePatrol", R"({"Speed": 5})"}}));
    GameObject* paused = Read(Obj("Paused", {{"Transform", At(10, 0)},
                                             {"Collider", "{}"},
                                             {"RigidBody", "{}"},
                                             {"SimplePatrol", R"({"Move": {"x": 4}, "Speed": 2})"}}));
    StartAll();
    SimplePatrol* stillPatrol = still->GetComponent<SimplePatrol>();
    SimplePatrol* pausedPatrol = paused->GetComponent<SimplePatrol>();
    Frame();
    EXPECT_EQ(BodyOf(paused)->mVelocity, (Vec2{2, 0}));
    pausedPatrol->mPaused = true;
    BodyOf(paused)->mVelocity = {0, 7};
    for (int frame = 1; frame <= 6; ++frame) {
        Frame();
        // The frame before the loop turned it out once already.
        EXPECT_EQ(stillPatrol->mReturning, frame % 2 == 0) << frame;
        EXPECT_EQ(still->GetComponent<Sprite>()->mFlipX, frame % 2 == 0) << frame;
        EXPECT_EQ(BodyOf(still)->mVelocity, (Vec2{0, 0}));
        EXPECT_EQ(BodyOf(paused)->mVelocity, (Vec2{0, 7}));
    }
    EXPECT_FALSE(pausedPatrol->mReturning);
}

TEST_F(LevelMotionTest, PatrolMissingItsTransformOrBodyDoesNothingAndSaysSoOnce) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> components;
        const char* missing;
    };
    const Case cases[] = {
        {"no body",
         {{"Transform", At(3, 3)}, {"SimplePatrol", R"({"Move": {"x": 1}, "Speed": 1})"}},
         "RigidBody"},
        {"nothing else", {{"SimplePatrol", R"({"Move": {"x": 1}, "Speed": 1})"}}, "Transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = Read(Obj("Broken", c.components));
        testing::internal::CaptureStderr();
        StartAll();
        for (int frame = 0; frame < 5; ++frame) Frame();
        const std::string errors = testing::internal::GetCapturedStderr();
        const std::string line = std::string("patrol \"Broken\": the object has no ") + c.missing;
        EXPECT_NE(errors.find(line), std::string::npos) << errors;
        EXPECT_EQ(errors.find(line), errors.rfind(line)) << errors;
        if (Transform* transform = TransformOf(object)) {
            EXPECT_EQ(transform->mPosition, (Vec2{3, 3}));
        }
        ObjectManager::GetInstance()->DestroyAll();
    }
}

}  // namespace
