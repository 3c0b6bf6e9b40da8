// The spider through the session: the sequence of its states on a small level, what detects and what
// does not, and the contacts of its body and sensor.
#include <algorithm>

#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/enemies/Spider.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

using namespace enemytest;

namespace {

// The nest: a trigger of group 8 (it ignores the spider's group 1, so the hanging spider touches
// nothing) from x -4 to 4 and y 2 to 10, the spider hanging at (0, 6), ground from y -0.5 to 0.5.
std::string Nest(const std::string& spiderStates) {
    // The spider is written as a child of the nest, so its own position (0, 0) hangs it at the
    // nest's (0, 6).
    const std::string spider =
        Object("Spider", 1,
               At(0, 0) + "," + Body(false) + "," + Shapes(Box(1, 0, 0, 0.5f, 0.5f)) + "," +
                   Comp("Sprite", R"({"mIsVisible": true})") + "," + Comp("Animator", R"({"mColumns": 1})") +
                   "," + Comp("Spider", R"({"SMSpiderBehaviour": )" + spiderStates + "}"));
    return Object("Nest", 4,
                  At(0, 6) + "," + Shapes(Box(8, 0, 0, 8, 8, true)) + "," +
                      Comp("SpiderSensor", R"({"Dummy": false})"),
                  spider) +
           "," + Wall("Ground", 0, 0, 40, 1);
}

// The four timers (0.2, 0.3, 0.2 and 0.2) add up to 0.9 s, about 54 frames at 60 a second, so a
// whole round of states fits well inside the 600 frames the first test watches.
std::string SpiderStates() {
    return Machine({AnimState("SpiderIdle"), AnimState("SpiderStartFall", R"(, "mTime": 0.2)"),
                    AnimState("SpiderFall"), AnimState("SpiderStun", R"(, "mStunTimer": 0.3)"),
                    AnimState("SpiderRun", R"(, "mSpeed": 0.05, "mJumpDistance": 1)"),
                    AnimState("SpiderPreJump", R"(, "mCastTime": 0.2)"),
                    AnimState("SpiderJump", R"(, "mJumpForce": {"x": 4, "y": 8})"),
                    AnimState("SpiderBite", R"(, "mBiteTime": 0.2)")},
                   "SpiderIdle");
}

class SpiderTest : public EnemyTest {
protected:
    // Returns null when the level came up without the spider, which is why the callers assert the
    // pointer before using it.
    Spider* OpenNest(float playerX, float playerY) {
        Open(Nest(SpiderStates()) + "," + Player(playerX, playerY));
        GameObject* spider = Find("Spider");
        return spider ? spider->GetComponent<Spider>() : nullptr;
    }
    // Call it after OpenNest: the player is looked up in the open level and used without a check.
    // The position is overwritten, so the player jumps there and touches nothing on the way.
    void MovePlayer(float x, float y) { Find("Player")->GetComponent<Transform>()->mPosition = {x, y}; }
};

TEST_F(SpiderTest, TheBodyEnteringTheSensorDropsItThenItRunsJumpsAndBites) {
    Spider* spider = OpenNest(20, 1);
    ASSERT_NE(spider, nullptr);
    Frame(30);
    EXPECT_EQ(Current(spider->SMSpiderBehaviour), "SpiderIdle");
    EXPECT_FALSE(spider->mHit) << "the hanging spider touches nothing";
    EXPECT_FALSE(spider->pOwner->GetComponent<RigidBody>()->gravity);

    MovePlayer(2, 2.5f);
    // The recorded list begins with the state the machine is already in, so its first entry is the
    // spider still idling.
    std::vector<std::string> seen = Sequence(spider->SMSpiderBehaviour, 600);
    const std::vector<std::string> expected{"SpiderIdle", "SpiderStartFall", "SpiderFall",    "SpiderStun",
                                            "SpiderIdle", "SpiderRun",       "SpiderPreJump", "SpiderJump",
                                            "SpiderBite", "SpiderIdle"};
    // The length is asserted first because resize would pad a short list with empty strings. A
    // longer list is cut to ten entries, so what the spider does after returning to idle is not
    // judged here.
    ASSERT_GE(seen.size(), expected.size());
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(spider->pOwner->GetComponent<Sprite>() != nullptr);
}

TEST_F(SpiderTest, OnlyTheBodyInsideTheSensorCounts) {
    struct Row {
        const char* what;
        float x, y;
        bool detected;
    };
    // The sensor's bottom edge is y = 2: a player 0.5 below it reaches it with the head sensor only.
    const Row rows[] = {
        {"outside", 20, 2.5f, false}, {"head sensor only", 2, 1.5f, false}, {"body inside", 2, 2.5f, true}};
    Spider* spider = OpenNest(20, 2.5f);
    ASSERT_NE(spider, nullptr);
    // The rows share one level and run in order. The detected one stands last, so a flag it leaves
    // set cannot colour the two that expect false.
    for (const Row& row : rows) {
        MovePlayer(row.x, row.y);
        Frame(3);
        EXPECT_EQ(spider->mPlayerDetected, row.detected) << row.what;
    }
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(SpiderTest, ContactsOfTheBodyAndTheSensor) {
    Spider* spider = OpenNest(20, 2.5f);
    ASSERT_NE(spider, nullptr);
    GameObject* player = Find("Player");
    GameObject* ground = Find("Ground");
    GameObject* nest = Find("Nest");
    // The target receives the event and other is the object named in it. For the player, shape 0
    // is the body, 1 the feet and 2 the right sensor.
    struct Row {
        const char* what;
        GameObject* target;
        GameObject* other;
        int otherShape;
        bool ended;
        int deaths;
        bool hit;
        bool detected;
    };
    const Row rows[] = {
        {"ground on the spider", spider->pOwner, ground, 0, false, 0, true, false},
        {"player's feet on the spider", spider->pOwner, player, 1, false, 0, true, false},
        {"player's body on the spider", spider->pOwner, player, 0, false, 1, true, false},
        {"player's right sensor in the nest", nest, player, 2, false, 0, false, false},
        {"player's body in the nest", nest, player, 0, false, 0, false, true},
        {"player's feet leave the nest", nest, player, 1, true, 0, false, true},
        {"player's body leaves the nest", nest, player, 0, true, 0, false, false},
    };
    for (const Row& row : rows) {
        // The hit flag and the death count are reset for each row, but mPlayerDetected carries
        // over, so the order of the nest rows matters: the body sets it, the feet leaving must not
        // clear it, and the body leaving does.
        spider->mHit = false;
        ClearDeaths();
        if (row.ended) {
            CollisionEnded event;
            event.pOther = row.other;
            event.mOtherShapeIndex = row.otherShape;
            EventManager::GetInstance()->SendTo(row.target, &event);
        } else {
            CollisionStarted event;
            event.pOther = row.other;
            event.mOtherShapeIndex = row.otherShape;
            EventManager::GetInstance()->SendTo(row.target, &event);
        }
        EXPECT_EQ(Deaths(), row.deaths) << row.what;
        EXPECT_EQ(spider->mHit, row.hit) << row.what;
        EXPECT_EQ(spider->mPlayerDetected, row.detected) << row.what;
    }
}

TEST_F(SpiderTest, ASpiderTouchedBeforeItsDropIsStunnedAtOnceAndDropsOnlyOnce) {
    Spider* spider = OpenNest(20, 2.5f);
    ASSERT_NE(spider, nullptr);
    Frame(2);
    // With the flag already set, the fall has no landing to wait for and must pass straight on to
    // the stun.
    spider->mHit = true;  // touched by anything since the level load
    MovePlayer(2, 2.5f);
    std::vector<std::string> seen = Sequence(spider->SMSpiderBehaviour, 40);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[1], "SpiderStartFall");
    EXPECT_EQ(seen[2], "SpiderFall");
    EXPECT_EQ(seen[3], "SpiderStun");
    // Leaving and coming back makes it run, never drop again.
    MovePlayer(20, 2.5f);
    // A second's worth of frames at 60 a second outlasts the 0.3 s stun, so the spider is free to
    // react when the player returns.
    Frame(60);
    MovePlayer(2, 2.5f);
    seen = Sequence(spider->SMSpiderBehaviour, 5);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "SpiderStartFall"), 0);
    EXPECT_EQ(seen.back(), "SpiderRun");
}

}  // namespace
