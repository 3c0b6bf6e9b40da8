// The wild boar and the bear through the session: the boar's zone, squeak and cycle, the bear's
// watch, charge and stun with a sound for each state.
#include <cmath>
#include <iterator>

#include "EnemyFixture.h"
#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Bear.h"
#include "game/enemies/WildBoar.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"

using namespace enemytest;

namespace {

std::string BoarStates(float timeToWait) {
    return Machine({AnimState("WildBoarPatrolling", R"(, "mBoarSpeed": 0.02, "mOffSet": 1)"),
                    AnimState("WildBoarAttacking", R"(, "mBoarAttSpeed": 0.05)"),
                    AnimState("WildBoarLost", R"(, "mTimeToWait": )" + std::to_string(timeToWait)),
                    AnimState("WildBoarComingBack", R"(, "mBoarSpeed": 0.02)")},
                   "WildBoarPatrolling");
}

// A boar of size 0.7 at (0, 1) with its zone (a group-8 trigger, 4.2 x 1.4 in the world).
std::string Boar(bool withZone) {
    // The zone is written as the boar's child and takes the boar's scale: 6 x 0.7 = 4.2 wide and 2
    // x 0.7 = 1.4 high. It stands at the parent's origin, so in the world it covers x -2.1 to 2.1
    // and y 0.3 to 1.7.
    const std::string zone = Object("RangeOfAttack", 4,
                                    At(0, 0) + "," + Shapes(Box(8, 0, 0, 6, 2, true)) + "," +
                                        Comp("WildBoarEmitSound", R"({"Dummy": false})"));
    // The last argument is the first child: either the whole zone object or a plain 0, which
    // leaves the boar without children.
    return Object("Boar", 1,
                  At(0, 1, 0.7f, 0.7f) + "," + Shapes(Box(1, 0, 0, 1, 1)) + "," +
                      Comp("Sprite", R"({"mIsVisible": true})") + "," +
                      Comp("Animator", R"({"mColumns": 1})") + "," +
                      Comp("WildBoar", R"({"SMBoarBehavior": )" + BoarStates(0.5f) + "}"),
                  withZone ? zone : "0");
}

class BoarBearTest : public EnemyTest {
protected:
    // Writes the position directly, so the object jumps without passing through what lies between.
    // The name must exist in the open level, as the result of Find is used unchecked.
    void Put(const std::string& name, float x, float y) {
        Find(name)->GetComponent<Transform>()->mPosition = {x, y};
    }
    // Returns the manager's own pointer, so comparing it with an emitter's pSound checks for the
    // same resource object and not for an equal name.
    static Resource* Sound(const char* name) { return ResourceManager::GetInstance()->Find(name); }
};

// The touch is sent by hand while the player stands far off at x 20, so start and end both arrive
// with no frame between them. That makes the boar go to WildBoarLost without passing through
// WildBoarAttacking.
TEST_F(BoarBearTest, ATouchOfOneStepSqueaksAndTheBoarLooksAroundAndComesBack) {
    Open(Boar(true) + "," + Player(20, 1));
    WildBoar* boar = Find("Boar")->GetComponent<WildBoar>();
    GameObject* zone = boar->pRangeOfAttack;
    ASSERT_NE(zone, nullptr);
    Frame(5);
    CollisionStarted enter;
    enter.pOther = Find("Player");
    EventManager::GetInstance()->SendTo(zone, &enter);
    // Read straight after SendTo, with no frame run: the zone's handler has to set the sound
    // during the send itself.
    AudioEmitter* squeak = zone->GetComponent<AudioEmitter>();
    ASSERT_NE(squeak, nullptr);
    EXPECT_EQ(squeak->pSound, Sound("sfx_boar_squeak.wav"));
    CollisionEnded leave;
    leave.pOther = Find("Player");
    EventManager::GetInstance()->SendTo(zone, &leave);
    // Starts with the state before any frame has run. The loop then needs a second entry before it
    // accepts WildBoarPatrolling as the end, or it would stop at once on the starting state.
    std::vector<std::string> seen{Current(boar->SMBoarBehavior)};
    for (int i = 0; i < 120 && !(seen.size() > 1 && seen.back() == "WildBoarPatrolling"); ++i) {
        Frame();
        if (Current(boar->SMBoarBehavior) != seen.back()) seen.push_back(Current(boar->SMBoarBehavior));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"WildBoarPatrolling", "WildBoarLost", "WildBoarComingBack",
                                              "WildBoarPatrolling"}));
    // The boar walks back in steps of 0.02, so it can stop up to one step beside its start but not
    // further.
    EXPECT_LT(std::fabs(boar->pOwner->GetComponent<Transform>()->mPosition.x - boar->mStartPosition.x), 0.02f)
        << "back within one step of its start";
}

TEST_F(BoarBearTest, StayingInTheZoneAttacksOnceAndTheZoneKeepsItsPlace) {
    Open(Boar(true) + "," + Player(20, 1));
    WildBoar* boar = Find("Boar")->GetComponent<WildBoar>();
    // Taken before the patrol begins. The zone is a child of the walking boar, so its world
    // position holds still only if the boar's own movement is taken back out of it, with the 0.7
    // scale counted.
    const Vec2 zoneAt = boar->pRangeOfAttack->GetComponent<Transform>()->GetWorldPosition();
    Frame(30);
    EXPECT_NEAR(boar->pRangeOfAttack->GetComponent<Transform>()->GetWorldPosition().x, zoneAt.x, 1e-4f)
        << "a boar of size 0.7 walks without moving its zone";
    // Above the boar's body, its body reaching into the top of the zone: nothing pushes it out.
    Put("Player", 1.5f, 2.1f);
    // The player's body is 0.9 high, so at y 2.1 its lower edge is at 1.65: under the zone's top
    // at 1.7, yet over the boar's top at 1.35. x 1.5 lies inside the zone's 2.1 half width. A
    // single WildBoarAttacking entry shows that the attack isn't left and entered again during the
    // 40 frames.
    EXPECT_EQ(Sequence(boar->SMBoarBehavior, 40),
              (std::vector<std::string>{"WildBoarPatrolling", "WildBoarAttacking"}));
    EXPECT_LE(std::fabs(boar->pOwner->GetComponent<Transform>()->mPosition.x - 1.5f), 0.05f + 1e-5f)
        << "it ran to the player and swings about its x by one step";
    Put("Player", 30, 1.2f);
    // Sequence puts the current state first, so the list begins with WildBoarAttacking although
    // that state was entered earlier.
    const std::vector<std::string> after = Sequence(boar->SMBoarBehavior, 200);
    EXPECT_EQ(after, (std::vector<std::string>{"WildBoarAttacking", "WildBoarLost", "WildBoarComingBack",
                                               "WildBoarPatrolling"}));
}

TEST_F(BoarBearTest, TheLostBoarFacesRightLeftRightThenComesBack) {
    Open(Boar(true) + "," + Player(20, 1));
    WildBoar* boar = Find("Boar")->GetComponent<WildBoar>();
    Frame(2);
    // Enters the state directly, without a touch, so the zone has no part in this test. A frame
    // runs before the state is checked.
    boar->SMBoarBehavior.ChangeState("WildBoarLost");
    Frame();
    ASSERT_EQ(Current(boar->SMBoarBehavior), "WildBoarLost");
    const Sprite* sprite = boar->pOwner->GetComponent<Sprite>();
    // mTimeToWait 0.5: right below 0.125 s, left below 0.25 s, right below 0.5 s.
    std::vector<std::string> facing;
    float timer = 0;
    // The wait of 0.5 s is about 30 frames at 60 per second; 40 leaves room for the change to
    // WildBoarComingBack without letting a stuck state loop for ever.
    for (int i = 0; i < 40 && Current(boar->SMBoarBehavior) == "WildBoarLost"; ++i) {
        Frame();
        timer += 0.016666668f;
        const std::string side = sprite->mFlipX ? "right" : "left";
        // The frame that leaves the state is dropped before its side is recorded, because the walk
        // back may already have turned the sprite.
        if (Current(boar->SMBoarBehavior) != "WildBoarLost") break;
        // Only changes of side are kept, so the many frames spent facing one way make a single
        // entry.
        if (facing.empty() || facing.back() != side) facing.push_back(side);
    }
    EXPECT_EQ(facing, (std::vector<std::string>{"right", "left", "right"}));
    EXPECT_EQ(Current(boar->SMBoarBehavior), "WildBoarComingBack");
}

// With 0 as its first child the boar has to build the zone itself: a child with one ghost shape
// and the sound component. The closing frames have no expectation of their own; they run the boar
// with the zone it made.
TEST_F(BoarBearTest, ABoarWithoutAZoneMakesATrigger) {
    Open(Boar(false) + "," + Player(20, 1));
    WildBoar* boar = Find("Boar")->GetComponent<WildBoar>();
    ASSERT_NE(boar->pRangeOfAttack, nullptr);
    EXPECT_EQ(boar->pRangeOfAttack->mName, "RangeOfAttack");
    EXPECT_EQ(boar->pRangeOfAttack->pParent, boar->pOwner);
    const Collider* collider = boar->pRangeOfAttack->GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_EQ(collider->mColliders.size(), 1u);
    EXPECT_TRUE(collider->mColliders[0]->mGhost);
    EXPECT_NE(boar->pRangeOfAttack->GetComponent<WildBoarEmitSound>(), nullptr);
    Frame(10);
}

// ---- The bear ---------------------------------------------------------------------------------------

std::string BearLevel(float playerX, float playerY, float wallBetween) {
    // The first direction is +x and the detection range 10, so a player at x 4 is within reach and
    // one at x -4 is near enough but on the wrong side. The wallBetween argument is the x of a
    // third wall, 2 high around y 1; a value of 100 puts it outside the arena.
    const std::string machine =
        Machine({AnimState("BearDummyState", R"(, "mFirstDir": {"x": 1, "y": 0}, "mRangeOfDetection": 10)"),
                 AnimState("BearRoaring"), AnimState("BearAttacking", R"(, "mBearAtkSpeed": 0.2)"),
                 AnimState("BearStuned", R"(, "mTimeStuned": 0.5)")},
                "BearDummyState");
    // The bear's centre 1 above the player's, its ground ending in walls at x -8 and 8.
    return Object("Bear", 1,
                  At(0, 2) + "," + Shapes(Box(1, 0, 0, 1.4f, 1.4f)) + "," +
                      Comp("Sprite", R"({"mIsVisible": true})") + "," +
                      Comp("Animator", R"({"mColumns": 1})") + "," +
                      Comp("Bear", R"({"SMBearBehavior": )" + machine + "}")) +
           "," + Player(playerX, playerY) + "," + Wall("WallLeft", -8, 2, 1, 6) + "," +
           Wall("WallRight", 8, 2, 1, 6) + "," + Wall("Between", wallBetween, 1, 0.3f, 2);
}

TEST_F(BoarBearTest, TheBearSeesOnlyTheNearestPlayerAheadOnItsLine) {
    struct Row {
        const char* what;
        float x, y, wall;
        bool seen;
    };
    // Each later row changes one thing from the first: the side, the wall or the height. The wall
    // at x 2 stands halfway between the bear at 0 and the player at 4.
    const Row rows[] = {{"ahead on the line", 4, 1, 100, true},
                        {"behind the bear", -4, 1, 100, false},
                        {"behind a wall", 4, 1, 2, false},
                        {"above the watch line", 4, 3, 100, false}};
    for (std::size_t i = 0; i < std::size(rows); ++i)
        WriteLevel("bear" + std::to_string(i), BearLevel(rows[i].x, rows[i].y, rows[i].wall));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        OpenLevel("bear" + std::to_string(i));
        Frame(3);
        EXPECT_EQ(Current(Find("Bear")->GetComponent<Bear>()->SMBearBehavior) == "BearRoaring", rows[i].seen)
            << rows[i].what;
    }
}

// One pass through the bear's whole cycle. The order of the steps matters, since each state is
// reached from the one before and the last checks rely on the turn made after the stun.
TEST_F(BoarBearTest, TheBearRoarsChargesIsStunnedAtTheWallAndThenWatchesTheOtherWay) {
    Open(BearLevel(4, 1, 100));
    Bear* bear = Find("Bear")->GetComponent<Bear>();
    Transform* transform = bear->pOwner->GetComponent<Transform>();
    Frame(2);
    ASSERT_EQ(Current(bear->SMBearBehavior), "BearRoaring");
    EXPECT_EQ(bear->pEmitter->pSound, Sound("BearRoar.wav"));
    EXPECT_FALSE(bear->pEmitter->mLoop);
    Put("Player", 4, 20);  // out of the charge's way
    // Finds how many frames it takes for the time to pass 1.5 s. Running one fewer must still show
    // the roar and the next frame the charge, which fixes the length of the roar to the frame.
    const int roar = FramesUntil([](float t) { return t > 1.5f; });
    Frame(roar - 1);
    EXPECT_EQ(Current(bear->SMBearBehavior), "BearRoaring");
    Frame();
    ASSERT_EQ(Current(bear->SMBearBehavior), "BearAttacking");
    EXPECT_EQ(bear->pEmitter->pSound, Sound("BearRun.wav"));
    EXPECT_TRUE(bear->pEmitter->mLoop);
    ASSERT_TRUE(RunUntil([&] { return Current(bear->SMBearBehavior) == "BearStuned"; }, 100));
    EXPECT_EQ(bear->pEmitter->pSound, Sound("BearImpact.wav"));
    // The ray ahead met the wall's face (7.5) nearer than 1.8, and the bear took one last step.
    EXPECT_GT(transform->mPosition.x, 7.5f - 1.8f);
    // Wall centre 8 less half its width gives the face at 7.5, so the bear must stop between 5.7
    // and 6.15.
    EXPECT_LT(transform->mPosition.x, 7.5f - 1.8f + 0.45f);
    // The stun lasts 0.5 s, about 30 frames, so 60 is a generous limit.
    ASSERT_TRUE(RunUntil([&] { return Current(bear->SMBearBehavior) == "BearDummyState"; }, 60));
    // The facing is kept in the sign of the width: a negative x size mirrors the bear toward -x.
    EXPECT_LT(transform->mSize.x, 0.0f) << "turned round";
    // Now it watches toward -x: a player on the right is not seen, one on the left is.
    Put("Player", 7, 1);
    Frame(3);
    EXPECT_EQ(Current(bear->SMBearBehavior), "BearDummyState");
    Put("Player", 0, 1);
    Frame(3);
    EXPECT_EQ(Current(bear->SMBearBehavior), "BearRoaring");
}

}  // namespace
