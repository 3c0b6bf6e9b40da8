// The enemies that harm through their data's DeathZone, with the shipped player: the dash bounces off
// a bounceable zone and dies on any other, the laser beam kills a player who steps into it.
#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/enemies/Beam.h"
#include "game/enemies/LaserW.h"
#include "game/player/PlayerMovement.h"
#include "physics/CollisionEvents.h"

using namespace enemytest;

namespace {

// The box is a ghost, so it reports touches without blocking. The first literal is wrapped in
// std::string because two character pointers can't be joined with +.
std::string Zoned(const std::string& name, float x, bool bounceable) {
    return Object(
        name, 1,
        At(x, 1) + "," + Shapes(Box(1, 0, 0, 1, 1, true)) + "," +
            Comp("DeathZone", std::string(R"({"mIsBounceable": )") + (bounceable ? "true" : "false") + "}"));
}

class DeathZoneRowsTest : public EnemyTest {
protected:
    // Looks the component up at each call, so it follows whichever level is open; that level must
    // hold an object named Player.
    PlayerMovement* Hero() { return Find("Player")->GetComponent<PlayerMovement>(); }
};

// The zone names are labels here: the four objects are built alike and differ only in place and in
// mIsBounceable. What is tested is the rule that a dash survives a bounceable zone and nothing
// else does.
TEST_F(DeathZoneRowsTest, TheDashBouncesOffTheBoarAndTheBearAndDiesOnTheRest) {
    Open(RealPlayer(0, 1) + "," + Wall("Ground", 0, 0, 60, 1) + "," + Zoned("Bear", 10, true) + "," +
         Zoned("WildBoar", 14, true) + "," + Zoned("Wasp", 18, false) + "," + Zoned("EarthWorm", 22, false));
    Frame(10);
    struct Row {
        const char* zone;
        bool dashing;
        bool dies;
    };
    // The last row repeats the bounceable Bear without a dash and expects death, so the flag alone
    // does not spare the player.
    const Row rows[] = {{"Bear", true, false},
                        {"WildBoar", true, false},
                        {"Wasp", true, true},
                        {"EarthWorm", true, true},
                        {"Bear", false, true}};
    for (const Row& row : rows) {
        PlayerMovement* hero = Hero();
        ASSERT_NE(hero, nullptr);
        hero->mOther.mIsDead = false;
        hero->mFire.mIsDashing = row.dashing;
        // The player stays near x 0 and the zones stand at 10 to 22, so no real contact takes
        // place. The event carries what a contact would: the player, shape 0 on both sides and the
        // zone's centre as the point.
        CollisionStarted touch;
        touch.pOther = hero->pOwner;
        touch.mOtherShapeIndex = 0;
        touch.mOwnShapeIndex = 0;
        touch.mContactPoint = Find(row.zone)->GetComponent<Transform>()->mPosition;
        EventManager::GetInstance()->SendTo(Find(row.zone), &touch);
        EXPECT_EQ(hero->mOther.mIsDead, row.dies) << row.zone << (row.dashing ? " dashing" : "");
        // Both flags are cleared so that one row's dash or death can't decide the next.
        hero->mFire.mIsDashing = false;
        hero->mOther.mIsDead = false;
    }
}

// This spider has no DeathZone component, so the kill has to come from its own handling of the
// touch, which ignores the dash. It hangs in the nest as a child, without gravity, and gets the
// event by hand.
TEST_F(DeathZoneRowsTest, TheSpiderKillsADashingPlayer) {
    const std::string spider =
        Object("Spider", 1,
               At(0, 0) + "," + Body(false) + "," + Shapes(Box(1, 0, 0, 0.5f, 0.5f)) + "," +
                   Comp("Spider", R"({"SMSpiderBehaviour": )" +
                                      Machine({AnimState("SpiderIdle")}, "SpiderIdle") + "}"));
    Open(RealPlayer(0, 1) + "," + Wall("Ground", 0, 0, 60, 1) + "," +
         Object("Nest", 4,
                At(20, 5) + "," + Shapes(Box(8, 0, 0, 2, 2, true)) + "," + Comp("SpiderSensor", "{}"),
                spider));
    Frame(10);
    Hero()->mFire.mIsDashing = true;
    CollisionStarted touch;
    touch.pOther = Hero()->pOwner;
    touch.mOtherShapeIndex = 0;
    EventManager::GetInstance()->SendTo(Find("Spider"), &touch);
    EXPECT_TRUE(Hero()->mOther.mIsDead);
    // The flag alone would not show a repeated broadcast; the count proves that PlayerDeath went
    // out exactly once.
    EXPECT_EQ(Deaths(), 1);
}

// Here nothing is sent by hand: the worm attacks by itself and the death has to come out of normal
// frames. The player at x 4 is inside the patrol's Range of 5.
TEST_F(DeathZoneRowsTest, APlayerSteppingIntoTheBeamDies) {
    const std::string machine = Machine(
        {PlainState("LaserPatrol", R"({"Range": 5})"), PlainState("LaserPreAttack", R"({"dummy": 0})"),
         PlainState("LaserAttack", R"({"mTimer": 1, "mOffset": 1})"),
         PlainState("LaserCooldown", R"({"mTimer": 0.5})")},
        "LaserPatrol");
    Open(Object("LaserWorm", 1,
                At(0, 1) + "," + Shapes(Box(1, 0, 0, 0.8f, 0.5f)) + "," +
                    Comp("Animator", R"({"mColumns": 1})") + "," +
                    Comp("Sprite", R"({"mIsVisible": true, "mFlipX": true})") + "," +
                    Comp("LaserW", R"({"LaserBehavior": )" + machine + R"(, "LaserSpeed": 10})")) +
         "," + RealPlayer(4, 1.2f) + "," + Wall("Ground", 0, 0, 60, 1));
    LaserW* worm = Find("LaserWorm")->GetComponent<LaserW>();
    ASSERT_TRUE(RunUntil([&] { return Current(worm->LaserBehavior) == "LaserAttack"; }, 120));
    // The beam stops short of the player (85 % of the way); the player steps into it.
    GameObject* beam = Find("LaserBeam");
    // The beam is not part of the level text, so it can be looked up only once the attack has
    // begun.
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(RunUntil([&] { return beam->GetComponent<Beam>()->mStopped; }, 60));
    // The player must still be alive when the beam has stopped; otherwise the death checked below
    // could have come from the beam's flight.
    EXPECT_FALSE(Hero()->mOther.mIsDead);
    Find("Player")->GetComponent<Transform>()->mPosition = beam->GetComponent<Transform>()->mPosition;
    EXPECT_TRUE(RunUntil([&] { return Hero()->mOther.mIsDead; }, 10))
        << "the beam killed the player stepping in";
}

}  // namespace
