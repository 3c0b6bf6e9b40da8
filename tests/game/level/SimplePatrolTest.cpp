// Patrols, read from level JSON and moved by the real physics step: turns at both ends by the outward
// tests, the sprite's mirroring, a patrol without a move, pausing, and missing parts.
#include <cmath>
#include <string>
#include <vector>

#include "PlatformFixture.h"

namespace {

using namespace leveltest;

TEST_F(LevelMotionTest, PatrolTurnsAtEachEndByItsOutwardTestsAndMirrorsOnTheWayBack) {
    struct Case {
        const char* what;
        Vec2 move;
        float speed;
    };
    // Between them the rows cover a positive, a negative and a zero move on an axis, and both axes
    // at once, because the end test picks its comparison by the sign of each component.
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
        // Move is an offset from where the object stands at Start, not a position in the level:
        // "left" goes from (1, 2) to (-1, 2).
        const Vec2 end = start + c.move;
        EXPECT_EQ(patrol->mStartPoint, start);
        EXPECT_EQ(patrol->mEndPoint, end);
        // Reached when every axis that moves has got to (or past) the end, judged from the outside.
        auto reached = [](float position, float goal, float outward) {
            // For "left" the outward x is -2, so x = -1.05 counts as past the goal of -1. On the
            // way back the sign is turned round and x must be at least 1. An axis that does not
            // move is always satisfied.
            return outward == 0 || (outward > 0 ? position >= goal : position <= goal);
        };
        const Transform* transform = TransformOf(hedgehog);
        const float length = std::sqrt(c.move.x * c.move.x + c.move.y * c.move.y);
        // Frames for one leg, rounded up. With a step of a sixtieth, "right" covers 3 units at 0.1
        // a frame in 30, and "slanted" covers about 2.236 at 0.0833 in 27.
        const int leg = static_cast<int>(std::ceil(length / (c.speed * kStep)));
        for (int turn = 0; turn < 4; ++turn) {
            const bool outward = turn % 2 == 0;
            int frames = 0;
            // The loop ends when the patrol turns. One that never turns leaves it after leg + 3
            // frames and then fails the upper bound below, so the test cannot hang.
            while (patrol->mReturning != outward && frames < leg + 3) {
                // Taken before the frame, because the patrol judges the position it finds, not the
                // one that this frame's physics step produces.
                const Vec2 seen = transform->mPosition;
                Frame();
                ++frames;
                const Vec2 goal = outward ? end : start;
                const Vec2 away = outward ? c.move : -c.move;
                const bool there = reached(seen.x, goal.x, away.x) && reached(seen.y, goal.y, away.y);
                // Checked on every frame and in both directions: the patrol may turn neither
                // before the position it saw was at the goal nor a frame after.
                ASSERT_EQ(patrol->mReturning == outward, there) << "turn " << turn << " frame " << frames;
            }
            // The margin allows for float drift in the position and for an arrival being noticed
            // only in the following frame.
            EXPECT_GE(frames, leg - 1) << "turn " << turn;
            EXPECT_LE(frames, leg + 2) << "turn " << turn;
            // Having finished the way out, the patrol is mirrored and heads for the start; having
            // finished the way back, it is unmirrored and heads for the end.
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
    // Without a Move the start and the end are the same point, so both axis tests hold at once and
    // every frame is a turn.
    GameObject* still = Read(Obj("Still", {{"Transform", At(0, 0)},
                                           {"Sprite", "{}"},
                                           {"Collider", "{}"},
                                           {"RigidBody", "{}"},
                                           {"SimplePatrol", R"({"Speed": 5})"}}));
    // This one has no Sprite, and it still has to move: mirroring is optional, unlike the
    // Transform and the body.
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
    // A velocity the patrol would never choose for a move along x. If it still ran while paused,
    // it would put (2, 0) back.
    BodyOf(paused)->mVelocity = {0, 7};
    for (int frame = 1; frame <= 6; ++frame) {
        Frame();
        // The frame before the loop turned it out once already.
        EXPECT_EQ(stillPatrol->mReturning, frame % 2 == 0) << frame;
        EXPECT_EQ(still->GetComponent<Sprite>()->mFlipX, frame % 2 == 0) << frame;
        // A move of zero length has no direction, so the velocity must come out as exactly zero in
        // spite of the speed of 5, and not as NaN.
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
    // The second object lacks the body as well, but only the Transform is expected in the message.
    const Case cases[] = {
        {"no body",
         {{"Transform", At(3, 3)}, {"SimplePatrol", R"({"Move": {"x": 1}, "Speed": 1})"}},
         "RigidBody"},
        {"nothing else", {{"SimplePatrol", R"({"Move": {"x": 1}, "Speed": 1})"}}, "Transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = Read(Obj("Broken", c.components));
        // The capture spans the start and five frames, so a message repeated in each update would
        // be caught.
        testing::internal::CaptureStderr();
        StartAll();
        for (int frame = 0; frame < 5; ++frame) Frame();
        const std::string errors = testing::internal::GetCapturedStderr();
        const std::string line = std::string("patrol \"Broken\": the object has no ") + c.missing;
        EXPECT_NE(errors.find(line), std::string::npos) << errors;
        // The first and the last match are the same one, so the line occurs once. Both searches
        // would also agree if it were absent, which the check before this rules out.
        EXPECT_EQ(errors.find(line), errors.rfind(line)) << errors;
        // The second case has no Transform to look at. In the first, the object must still be
        // where it was placed.
        if (Transform* transform = TransformOf(object)) {
            EXPECT_EQ(transform->mPosition, (Vec2{3, 3}));
        }
        ObjectManager::GetInstance()->DestroyAll();
    }
}

}  // namespace
