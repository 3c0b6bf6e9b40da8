// The three flying enemies through the session: the spirit's routines and its ball, the moth's path
// and drops, the wasp's hover and chase.
#include <cmath>

#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Moth.h"
#include "game/enemies/Spirit.h"
#include "game/enemies/Wasp.h"
#include "graphics/Animator.h"
#include "graphics/Light.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"

using namespace enemytest;

namespace {

// Plays the spirit, its ball, the moth and the wasp in tiny levels built from JSON, where Flyer
// supplies the common gravity-free body, ghost box, sprite and one-frame animation. Tests move the
// player or an obstacle with Put, run frames, and then read the behaviour, position or animation
// speed that results. Where an event falls on an exact update, the expected count is found by
// repeating the same float additions, since a division could be one frame off.
std::string Flyer(const std::string& name, float x, float y, const std::string& component) {
    return Object(
        name, 1,
        At(x, y) + "," + Body(false) + "," + Shapes(Box(1, 0, 0, 0.5f, 0.5f, true)) + "," +
            Comp("Sprite", R"({"mIsVisible": true})") + "," +
            Comp("Animator", R"({"mColumns": 1, "mVelocity": 1, "mFrames": [{"mTime": 0.1, "mFrame": 0}]})") +
            "," + component);
}

class FlyersTest : public EnemyTest {
protected:
    // The archetypes have to exist before Open, so they are written here for all the tests. The
    // ball starts with Velocity 0 and stays put until a test sets a speed; its two emitters live
    // up to 0.5 s and 0.3 s, which gives the fade a longest life to pick. The spore has only a
    // Transform, so it stays where it was dropped.
    void SetUp() override {
        EnemyTest::SetUp();
        WriteResource(
            "archetypes/TestBall.arc",
            Object(
                "Ball", 4,
                At(0, 0) + "," + Body(false) + "," + Shapes(Box(8, 0, 0, 0.3f, 0.3f)) + "," +
                    Comp("Light", R"({"mIntensity": 2})") + "," +
                    Comp(
                        "ParticleSystem",
                        R"({"mParticleEmit": [{"mEmitRate": 4, "mLifeTimeRange": [0.2, 0.5]}, {"mEmitRate": 2, "mLifeTimeRange": [0.1, 0.3]}]})") +
                    "," + Comp("SpiritBall", R"({"mDir": {"x": 1, "y": 0}, "Velocity": 0})")));
        WriteResource("archetypes/TestSpore.arc", Object("Spore", 4, At(0, 0)));
    }
    // Only the position is written, and the name must exist in the open level, because the result
    // of Find is not checked.
    void Put(const std::string& name, float x, float y) {
        Find(name)->GetComponent<Transform>()->mPosition = {x, y};
    }
    static int Count(const std::string& name) {
        int n = 0;
        // Objects marked dead can still be listed, so the count asks for mIsAlive as well.
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && object->mName == name) ++n;
        return n;
    }
};

// Speed 0 holds the spirit at x 0, which makes the distances in the attack table exact; speed 1
// lets it patrol to the right.
std::string SpiritData(float moveSpeed) {
    return Comp("Spirit",
                R"({"MoveSpeed": )" + std::to_string(moveSpeed) +
                    R"(, "MoveTime": 1, "Frequency": 1, "Amplitude": 0, "DetectRange": 4, "CooldownTime": 0.5,
        "ShotSpeed": 5, "Projectile": )" +
                    Res("archetypes", "TestBall.arc") + "}");
}

TEST_F(FlyersTest, TheSpiritAttacksWhatIsAheadInRangeAndReachedByARay) {
    Open(Flyer("Spirit", 0, 3, SpiritData(0)) + "," + Player(20, 3) + "," + Wall("Wall", 100, 3, 0.2f, 2));
    Spirit* spirit = Find("Spirit")->GetComponent<Spirit>();
    struct Row {
        const char* what;
        float playerX, wallX;
        bool attacks;
    };
    // The positions are absolute, with the spirit at 0 and a wall at 100 out of the way. A player
    // at 4 equals DetectRange and must not trigger, so the range test is strict. The wall at 1.5
    // stands between the spirit and a player at 3, yet the attack still starts.
    const Row rows[] = {{"out of range", 6, 100, false},
                        {"exactly at the range", 4, 100, false},
                        {"on the spirit (no direction, no ray)", 0, 100, false},
                        {"behind a wall (any hit counts)", 3, 1.5f, true},
                        {"in range", 3, 100, true}};
    for (const Row& row : rows) {
        Put("Player", row.playerX, 3);
        Put("Wall", row.wallX, 3);
        Frame(3);
        EXPECT_EQ(spirit->mBehaviour == &Spirit::Charge, row.attacks) << row.what;
        if (!row.attacks) continue;
        // Entering the charge shifts the spirit 0.35 toward the player; the end of the row checks
        // that the same amount is taken back.
        EXPECT_NEAR(spirit->pTransform->mPosition.x, 0.35f, 1e-5f) << row.what;
        // The charge animation runs out, the ball leaves toward the player, the rest follows.
        ASSERT_TRUE(RunUntil([&] { return spirit->mBehaviour == &Spirit::Attack; }, 120)) << row.what;
        EXPECT_EQ(Count("Ball"), 1) << row.what;
        // With the player left in range, the spirit could start another charge as soon as it
        // patrols again.
        Put("Player", 40, 3);  // out of the way
        ASSERT_TRUE(RunUntil([&] { return spirit->mBehaviour == &Spirit::Patrol; }, 200)) << row.what;
        EXPECT_NEAR(spirit->pTransform->mPosition.x, 0.0f, 1e-5f) << "the charge step is undone";
        // Left-over balls would add to the count of one that the next attacking row expects.
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mName == "Ball") GameObject::Destroy(object);
    }
}

TEST_F(FlyersTest, TheSpiritNeverSeesAPlayerBehindIt) {
    Open(Flyer("Spirit", 0, 3, SpiritData(1)) + "," + Player(-2, 3));
    Spirit* spirit = Find("Spirit")->GetComponent<Spirit>();
    // Half a second is within the MoveTime of 1, so the spirit is still on its first leg to the
    // right, near x 0.5. The player at -2 is well inside the range of 4, so only its side can be
    // what keeps the spirit patrolling.
    Frame(30);
    EXPECT_EQ(spirit->mBehaviour == &Spirit::Patrol, true);
    EXPECT_GT(spirit->pTransform->mPosition.x, 0.4f);
    Put("Player", 2, 3);
    Frame(2);
    EXPECT_TRUE(spirit->mBehaviour == &Spirit::Charge);
}

TEST_F(FlyersTest, TheBallFliesUntilASolidImpactThenDimsOverItsLongestParticleLife) {
    Open(Player(40, 0) + "," + Wall("Wall", 10, 0, 1, 1));
    GameObject* ball = ObjectManager::GetInstance()->Instantiate(
        ResourceManager::GetInstance()->GetResource("TestBall.arc"));
    SpiritBall* flight = ball->GetComponent<SpiritBall>();
    flight->Velocity = 6;
    Frame(10);
    // Velocity 6 over 10 frames of 1/60 s gives 6 * 10 / 60 = 1. The wall at 10 is still far off,
    // so the contacts below are sent by hand.
    EXPECT_NEAR(ball->GetComponent<Transform>()->mPosition.x, 1.0f, 1e-4f);
    CollisionStarted event;
    event.pOther = Find("Wall");
    event.mIsGhost = true;
    EventManager::GetInstance()->SendTo(ball, &event);
    EXPECT_FALSE(flight->mHit) << "a trigger is passed";
    event.mIsGhost = false;
    EventManager::GetInstance()->SendTo(ball, &event);
    EXPECT_TRUE(flight->mHit);
    // The impact empties the collider, so the fading ball has no shapes left to hit anything with.
    EXPECT_TRUE(ball->GetComponent<Collider>()->mColliders.empty());
    EXPECT_FLOAT_EQ(flight->mFadeTime, 0.5f);
    Frame(15);
    float elapsed = 0;
    for (int i = 0; i < 15; ++i) elapsed += kFrame;
    // After 15 frames about 0.25 s of the 0.5 s have passed, so the light is near (1 - 0.5) * 2 =
    // 1, half its starting intensity.
    EXPECT_FLOAT_EQ(ball->GetComponent<Light>()->mIntensity, (1 - elapsed / 0.5f) * 2);
    const int fade = FramesUntil([](float t) { return t >= 0.5f; });
    // Together with the 15 frames already run this stops one update short of the end, so the next
    // single frame must remove the ball.
    Frame(fade - 15 - 1);
    EXPECT_TRUE(ObjectManager::GetInstance()->IsAlive(ball));
    Frame();
    EXPECT_FALSE(ObjectManager::GetInstance()->IsAlive(ball));
}

TEST_F(FlyersTest, TheMothWalksItsPathTurnsAndDropsEvery61stUpdate) {
    // StillMoth has an attack time of 100 s, so any spore counted below comes from the first moth.
    Open(
        Flyer("Moth", 2, 5,
              Comp("Moth", R"({"mEndOffset": {"x": 1, "y": 0}, "mHeightVariation": 0, "mVariationVelocity": 1,
                   "mVelocity": 1, "mAttackTime": 1, "mParticle": )" +
                               Res("archetypes", "TestSpore.arc") + "}")) +
        "," +
        Flyer("StillMoth", -5, 5,
              Comp("Moth", R"({"mEndOffset": {"x": 0, "y": 0}, "mHeightVariation": 1, "mVariationVelocity": 1,
                   "mVelocity": 1, "mAttackTime": 100, "mParticle": )" +
                               Res("archetypes", "TestSpore.arc") + "}")) +
        "," + Player(40, 0));
    Moth* moth = Find("Moth")->GetComponent<Moth>();
    // The first turn: the first step whose sum of 1/20 passes the path's length 1.
    int turn = 0;
    // The sum of rounded steps may pass 1 on step 20 or 21, so the loop adds as the moth does
    // instead of assuming a number.
    for (float progress = 0; progress <= 1.0f; ++turn) progress += 1.0f / 20;
    Frame(turn - 1);
    EXPECT_GT(moth->pTransform->mSize.x, 0.0f);
    Frame();
    EXPECT_LT(moth->pTransform->mSize.x, 0.0f) << "mirrored at the turn";
    const int drop = FramesUntil([](float t) { return t > 1.0f; });
    EXPECT_EQ(drop, 61);
    // The turn frames are already spent, so this brings the total to 60 updates, one before the
    // drop.
    Frame(drop - turn - 1);
    EXPECT_EQ(Count("Spore"), 0);
    Frame();
    ASSERT_EQ(Count("Spore"), 1);
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mName == "Spore") {
            EXPECT_FLOAT_EQ(object->GetComponent<Transform>()->mPosition.x, moth->pTransform->mPosition.x);
            EXPECT_FLOAT_EQ(object->GetComponent<Transform>()->mPosition.y,
                            moth->pTransform->mPosition.y - 2);
        }
    // A zero offset would make a division by the path's length produce a value that is not finite,
    // hence the check on y too.
    const Transform* still = Find("StillMoth")->GetComponent<Transform>();
    EXPECT_FLOAT_EQ(still->mPosition.x, -5.0f) << "a path of no length keeps the moth at its start";
    EXPECT_TRUE(std::isfinite(still->mPosition.y));
}

TEST_F(FlyersTest, TheWaspChasesOnlyAPlayerInRangeThatItsRayMeetsFirst) {
    Open(Flyer("Wasp", 0, 3,
               Comp("Wasp",
                    R"({"mVariation": {"x": 1, "y": 0}, "mVelocity": {"x": 2, "y": 0}, "mAttackRange": 3,
                   "mAttackVelocity": 0.01})")) +
         "," + Player(20, 3) + "," +
         Object("Curtain", 4, At(100, 3) + "," + Shapes(Box(4, 0, 0, 0.2f, 3, true))));
    Wasp* wasp = Find("Wasp")->GetComponent<Wasp>();
    Animator* animator = wasp->pAnimator;
    struct Row {
        const char* what;
        float dx, curtainDx;
        bool chases;
    };
    // Both offsets are measured from where the wasp is at that moment, since it hovers on between
    // rows. The last row follows a chase and checks that the animation speed falls back from 1.3
    // to 1.
    const Row rows[] = {
        {"out of range", 4, 100, false},         {"exactly at the range", 3, 100, false},
        {"behind a trigger", 2, 1, false},       {"on the wasp (no direction, no ray)", 0, 100, false},
        {"in range and in sight", 2, 100, true}, {"again out of range", 5, 100, false}};
    for (const Row& row : rows) {
        const Vec2 at = wasp->pTransform->mPosition;
        Put("Player", at.x + row.dx, at.y);
        Put("Curtain", at.x + row.curtainDx, at.y);
        Frame();
        const Vec2 moved = wasp->pTransform->mPosition - at;
        EXPECT_EQ(animator->mVelocity, row.chases ? 1.3f : 1.0f) << row.what;
        if (row.chases) {
            // The attack velocity is a distance per update: 0.01 in one frame, not scaled by the
            // frame time.
            EXPECT_NEAR(moved.x, 0.01f, 1e-5f) << row.what;
            EXPECT_FALSE(wasp->pSprite->mFlipX) << row.what;
        }
        // In the row with the player on the wasp the direction has length zero, and normalising it
        // would spoil the position for good.
        EXPECT_TRUE(std::isfinite(wasp->pTransform->mPosition.x)) << row.what;
    }
}

}  // namespace
