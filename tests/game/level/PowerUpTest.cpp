// Power-ups with collision events delivered by hand: the delay before one can be taken, which shapes
// take it, and the earth power opening "NoExit".
#include <json/json.h>

#include "LevelFlowFixture.h"
#include "audio/AudioManager.h"
#include "game/level/PowerUp.h"
#include "physics/ColliderMesh.h"

using namespace flowtest;

namespace {

class PowerUpTest : public LevelFlowTest {
protected:
    // Reads a shrine at the origin with one ghost shape in group 4 and starts it, so the power and
    // the delay come from `members` alone.
    static PowerUp* MakePowerUp(const std::string& members) {
        return ReadStarted(Obj("Shrine", {{"Transform", At(0, 0)},
                                          {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"},
                                          {"PowerUp", members}}))
            ->GetComponent<PowerUp>();
    }
};

TEST_F(PowerUpTest, ItIgnoresThePlayerUntilItsDelayHasPassed) {
    PowerUp* power = MakePowerUp(R"({"mPower": 1, "mTimeToTake": 2})");
    GameObject* player = MakePlayer();
    const int armed = FramesToPass(2.0f);
    EXPECT_EQ(armed, 121) << "2 s are passed in the 121st update by the float sum";
    // Touches after updates 1 to 120 must all be ignored. Each touch follows its update, so it is
    // judged by the time summed so far, and 120 float sixtieths still fall short of 2 s.
    for (int frame = 1; frame < armed; ++frame) {
        Frame();
        Touch<CollisionStarted>(power->pOwner, player, 0, 0);
        ASSERT_TRUE(power->pOwner->mIsAlive) << "frame " << frame;
    }
    Frame();
    EXPECT_TRUE(power->mArmed);
    // Noted before the touch, because taking the power-up must leave a different channel in
    // pSoundChannel.
    const snd::Channel before = AudioManager::GetInstance()->pSoundChannel;
    Touch<CollisionStarted>(power->pOwner, player, 0, 0);
    EXPECT_FALSE(power->pOwner->mIsAlive);
    EXPECT_NE(AudioManager::GetInstance()->pSoundChannel, before);
}

TEST_F(PowerUpTest, OnlyTheBodyInThePlayersGroupTakesItAndOnlyEarthOpensNoExit) {
    struct Case {
        const char* what;
        int power;
        int otherShape;
        int otherGroup;
        bool taken;
        bool opensNoExit;
    };
    // The two rejected rows each break one condition: the sensor is shape 1 but in group 0, the
    // last is shape 0 but in group 4. Both carry power 0, so a touch accepted by mistake would
    // show on the blocker as well.
    const Case cases[] = {
        {"earth by the body", 0, 0, 0, true, true},         {"fire dash by the body", 1, 0, 0, true, false},
        {"bubble by the body", 2, 0, 0, true, false},       {"a sensor", 0, 1, 0, false, false},
        {"another group's shape 0", 0, 0, 4, false, false},
    };
    for (const Case& c : cases) {
        GameObject* blocker = Read(Obj("NoExit", {{"Transform", At(9, 0)}}));
        PowerUp* power = MakePowerUp(R"({"mPower": )" + std::to_string(c.power) + "}");
        GameObject* player = MakePlayer();
        Shape(player, c.otherShape)->mGroup = c.otherGroup;
        // mTimeToTake is left out of the JSON here, and one update is then enough to arm the
        // power-up before the touch.
        Frame();
        Touch<CollisionStarted>(power->pOwner, player, 0, c.otherShape);
        EXPECT_EQ(!power->pOwner->mIsAlive, c.taken) << c.what;
        EXPECT_EQ(!blocker->mIsAlive, c.opensNoExit) << c.what;
        // In the first row the blocker and the shrine are already dead, so Destroy reaches them a
        // second time.
        GameObject::Destroy(blocker);
        GameObject::Destroy(power->pOwner);
        GameObject::Destroy(player);
        Frame();
    }
}

TEST_F(PowerUpTest, AMissingPowerIsTheEarth) {
    PowerUp* power = MakePowerUp(R"({"mTimeToTake": 0.5})");
    EXPECT_EQ(power->mPower, 0);
    EXPECT_EQ(power->mTimeToTake, 0.5f);
    // A null keeps the value read earlier, 0.5, and a missing mPower likewise leaves the 0 in
    // place.
    power->FromJson(Parse(R"({"mTimeToTake": null})"));
    EXPECT_EQ(power->mPower, 0);
    EXPECT_EQ(power->mTimeToTake, 0.5f);
}

}  // namespace
