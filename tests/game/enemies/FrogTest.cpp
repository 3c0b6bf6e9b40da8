// The frog through the session: when it attacks, the update of its wind-up and of its shot, how it
// throws, and when it goes back to idle.
#include "EnemyFixture.h"
#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Frog.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

using namespace enemytest;

namespace {

class FrogTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The test's shot (group 2) touches nothing physically, so it never pushes the player away.
        WriteResource(
            "archetypes/TestFrogShot.arc",
            Object("TestShot", 4, At(0, 0) + "," + Body(true) + "," + Shapes(Box(2, 0, 0, 0.2f, 0.2f))));
        // The frog floats (no gravity) at (0, 1), so distances to a player at its height are exact.
        Open(Object("Frog", 1,
                    At(0, 1) + "," + Body(false) + "," + Shapes(Box(1, 0, 0, 0.8f, 0.6f)) + "," +
                        Comp("Animator", R"({"mColumns": 1})") + "," +
                        Comp("Sprite", R"({"mIsVisible": true})") + "," +
                        Comp("Frog", R"({"mRange": 5, "mFireRate": 2, "mBullet": )" +
                                         Res("archetypes", "TestFrogShot.arc") + "}")) +
             "," + Player(20, 1) + "," + Wall("Wall", 100, 1, 0.5f, 3) + "," + Wall("Ground", 0, -1, 60, 1));
        pFrog = Find("Frog")->GetComponent<Frog>();
    }
    void Put(const std::string& name, float x, float y) {
        Find(name)->GetComponent<Transform>()->mPosition = {x, y};
    }
    std::string State() { return Current(pFrog->mMachine); }
    static int Shots() {
        int n = 0;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && object->mName == "TestShot") ++n;
        return n;
    }
    Frog* pFrog = nullptr;
};

TEST_F(FrogTest, SightAndRangeDecideTheAttack) {
    struct Row {
        const char* what;
        float playerX, playerY, wallX;
        const char* expected;
    };
    const Row rows[] = {
        {"out of range", 6, 1, 100, "FrogIddle"},
        {"exactly at the range", 5, 1, 100, "FrogIddle"},
        {"behind a wall", 4, 1, 2, "FrogIddle"},
        {"in range and in sight", 4, 1, 100, "FrogAttack"},
        {"at the range once attacking", 5, 1, 100, "FrogAttack"},
        {"beyond the range", 5.5f, 1, 100, "FrogIddle"},
        {"on the frog (no ray)", 0, 1, 100, "FrogAttack"},
    };
    Frame(2);
    for (const Row& row : rows) {
        Put("Player", row.playerX, row.playerY);
        Put("Wall", row.wallX, 1);
        Frame(3);
        EXPECT_EQ(State(), row.expected) << row.what;
    }
}

TEST_F(FrogTest, TheWindUpStartsOnUpdate97AndTheShotLeavesOnUpdate121) {
    Frame(2);
    ASSERT_EQ(State(), "FrogIddle");
    Put("Player", -4, 1);
    ASSERT_TRUE(RunUntil([&] { return State() == "FrogAttack"; }, 5));
    Animator* animator = pFrog->pOwner->GetComponent<Animator>();
    Resource* attack = ResourceManager::GetInstance()->Find("frog_attack.anim");
    const int windUp = FramesUntil([](float t) { return t > 2.0f - 0.4f; });
    const int shot = FramesUntil([](float t) { return t > 2.0f; });
    EXPECT_EQ(windUp, 97);
    EXPECT_EQ(shot, 121);
    Frame(windUp - 1);
    EXPECT_NE(animator->mAnimationData, attack);
    Frame();
    EXPECT_EQ(animator->mAnimationData, attack);
    EXPECT_FALSE(animator->mIsLooping);
    Frame(shot - windUp - 1);
    EXPECT_EQ(Shots(), 0);
    Frame();
    ASSERT_EQ(Shots(), 1);
    GameObject* ball = nullptr;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mName == "TestShot") ball = object;
    RigidBody* body = ball->GetComponent<RigidBody>();
    EXPECT_TRUE(body->gravity);
    EXPECT_NEAR(body->mVelocity.x, -4 * 2.3f, 1e-3f);
    EXPECT_GT(body->mVelocity.y, 25.0f);  // 30 less one physics frame of gravity
    AudioEmitter* emitter = pFrog->pOwner->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->pSound, ResourceManager::GetInstance()->Find("sfx_frog_spit.wav"));
    EXPECT_FALSE(emitter->mLoop);
    // The player is to the left: the sprite is not flipped.
    EXPECT_FALSE(pFrog->pOwner->GetComponent<Sprite>()->mFlipX);
    // The next shot comes after the same count again.
    Frame(shot - 1);
    EXPECT_EQ(Shots(), 1);
    Frame();
    EXPECT_EQ(Shots(), 2);
}

}  // namespace
