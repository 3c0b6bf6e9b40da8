// The three shots, contact by contact: who dies, who is paralysed, when the shot ends; delivered as
// the physics step delivers them, one event at a time.
#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "game/enemies/Projectile.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Light.h"
#include "graphics/ParticleSystem.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

using namespace enemytest;

namespace {

// Spawn and the table compare these by address, not by text, so a row has to use the constants
// themselves. Their text only serves messages.
const char* kShot = "shot";
const char* kStunShot = "stun shot";
const char* kDust = "dust";
const char* kFrogShot = "frog shot";

// Spawns a shot from a test archetype, hands it hand-made contact events and reads the outcome at
// once. No physics step has to bring the objects together, so each contact can be tested alone.
class ProjectileTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Two overlapping shapes, so that one object can report two contacts in the same step, as
        // the dust test needs.
        const std::string solid = Shapes(Box(8, 0, 0, 0.3f, 0.3f) + "," + Box(8, 0.2f, 0, 0.1f, 0.1f));
        // Shots appear at y 50, far above the level's objects around y 0, so no real contact mixes
        // with the events that Touch sends.
        WriteResource("archetypes/TestShot.arc", Object("Shot", 4,
                                                        At(0, 50) + "," + Body(false) + "," + solid + "," +
                                                            Comp("Projectile", R"({"mDealDamage": true})")));
        WriteResource("archetypes/TestStunShot.arc",
                      Object("Shot", 4,
                             At(0, 50) + "," + Body(false) + "," + solid + "," +
                                 Comp("Projectile", R"({"mDealDamage": false})")));
        // The light and the two emitters are there for the impact to act on: it has to remove the
        // light and bring both emit rates to 0.
        WriteResource(
            "archetypes/TestDust.arc",
            Object(
                "Dust", 4,
                At(0, 50) + "," + Body(false) + "," + solid + "," + Comp("Light", R"({"mIntensity": 2})") +
                    "," +
                    Comp("ParticleSystem", R"({"mParticleEmit": [{"mEmitRate": 5}, {"mEmitRate": 3}]})") +
                    "," +
                    Comp(
                        "ProjectileParticle",
                        R"({"mDealDamage": true, "mVelocity": {"x": 0, "y": 0}, "mTimeAfterCollision": 0.05})")));
        // The splash is named by resource here and its archetype is written next. Both files exist
        // before the level opens and the first shot is spawned.
        WriteResource("archetypes/TestFrogShot.arc",
                      Object("FrogShot", 4,
                             At(0, 50) + "," + Body(false) + "," + solid + "," +
                                 Comp("FrogProjectile",
                                      R"({"mParticles": )" + Res("archetypes", "TestSplash.arc") + "}")));
        WriteResource("archetypes/TestSplash.arc", Object("Splash", 4, At(0, 0)));
        // Player and Hero both have tag 0, but only Hero carries a PlayerMovement, so the table
        // can tell a hit on the tag from a hit on the controller.
        Open(Player(0, 0) + "," + Object("Hero", 0, At(5, 0) + "," + Comp("PlayerMovement", "{}")) + "," +
             Object("Frog", 1, At(10, 0)) + "," + Wall("Wall", 20, 0, 1, 1));
    }

    // Any kind other than the first three falls through to the frog shot, so a new kind needs its
    // own branch here.
    GameObject* Spawn(const char* kind) {
        const std::string name = kind == kShot       ? "TestShot.arc"
                                 : kind == kStunShot ? "TestStunShot.arc"
                                 : kind == kDust     ? "TestDust.arc"
                                                     : "TestFrogShot.arc";
        return ObjectManager::GetInstance()->Instantiate(ResourceManager::GetInstance()->GetResource(name));
    }
    // Sends the event straight to the shot. The tests check the result right after this call, so
    // they depend on SendTo handling the event before it returns. The other object must exist in
    // the open level.
    void Touch(GameObject* shot, const std::string& other, int otherShape, bool ghost) {
        CollisionStarted event;
        event.pOther = Find(other);
        event.mOtherShapeIndex = otherShape;
        event.mIsGhost = ghost;
        EventManager::GetInstance()->SendTo(shot, &event);
    }
    // Counts living objects only, so one that is already marked dead does not count even while it
    // is still in the active list.
    static int Count(const std::string& name) {
        int n = 0;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && object->mName == name) ++n;
        return n;
    }
};

TEST_F(ProjectileTest, ContactTable) {
    struct Row {
        const char* what;
        const char* kind;
        const char* other;  // "Player" (no controller), "Hero" (controller), "Frog" (tag 1), "Wall"
        int otherShape;
        bool ghost;
        bool dashing;
        int deaths;
        bool removed;    // the shot's object is dead
        bool paralysed;  // the hero's paralysis request
        bool impact;     // the dust lost its shapes and light
    };
    // A solid contact ends the lethal and stun shots, while a sensor contact takes effect and lets
    // them fly on. The dust outlives every contact here and has its impact only on solid ones. The
    // frog shot ends on any contact with the player, sensor included, but a single wall contact
    // leaves it alive.
    const Row rows[] = {
        {"lethal shot, player's body", kShot, "Player", 0, false, false, 1, true, false, false},
        {"lethal shot, player's feet sensor", kShot, "Player", 1, true, false, 1, false, false, false},
        {"lethal shot, wall", kShot, "Wall", 0, false, false, 0, true, false, false},
        {"lethal shot, trigger", kShot, "Wall", 0, true, false, 0, false, false, false},
        {"stun shot, hero", kStunShot, "Hero", 0, false, false, 0, true, true, false},
        {"stun shot, dashing hero", kStunShot, "Hero", 0, false, true, 0, true, false, false},
        {"stun shot, hero's sensor", kStunShot, "Hero", 3, true, false, 0, false, true, false},
        {"stun shot, tag 0 without controller", kStunShot, "Player", 0, false, false, 0, true, false, false},
        {"dust, player's body", kDust, "Player", 0, false, false, 1, false, false, true},
        {"dust, player's sensor", kDust, "Player", 2, true, false, 1, false, false, false},
        {"dust, wall", kDust, "Wall", 0, false, false, 0, false, false, true},
        {"dust, trigger", kDust, "Wall", 0, true, false, 0, false, false, false},
        {"frog shot, frog", kFrogShot, "Frog", 0, false, false, 0, false, false, false},
        {"frog shot, player", kFrogShot, "Player", 0, false, false, 1, true, false, false},
        {"frog shot, player's sensor", kFrogShot, "Player", 1, true, false, 1, true, false, false},
        {"frog shot, wall", kFrogShot, "Wall", 0, false, false, 0, false, false, false},
    };
    PlayerMovement* hero = Find("Hero")->GetComponent<PlayerMovement>();
    ASSERT_NE(hero, nullptr);
    for (const Row& row : rows) {
        // The hero and the death count outlive a row, so they are reset here. Otherwise a
        // paralysis request from one row would show up in the next.
        ClearDeaths();
        hero->mParalize.mParalyzeRequest = false;
        hero->mFire.mIsDashing = row.dashing;
        // Splashes of earlier rows may still be alive, so the check below compares the difference
        // and not the total.
        const int splashes = Count("Splash");
        GameObject* shot = Spawn(row.kind);
        ASSERT_NE(shot, nullptr) << row.what;
        Touch(shot, row.other, row.otherShape, row.ghost);
        EXPECT_EQ(Deaths(), row.deaths) << row.what;
        EXPECT_EQ(!shot->mIsAlive, row.removed) << row.what;
        EXPECT_EQ(hero->mParalize.mParalyzeRequest, row.paralysed) << row.what;
        if (row.kind == kDust) {
            // No dust row removes the shot, so its components can still be read here.
            EXPECT_EQ(shot->GetComponent<Collider>()->mColliders.empty(), row.impact) << row.what;
            EXPECT_EQ(shot->GetComponent<Light>() == nullptr, row.impact) << row.what;
            for (const ParticleEmitter& emitter : shot->GetComponent<ParticleSystem>()->mParticleEmit) {
                EXPECT_EQ(emitter.mEmitRate == 0, row.impact) << row.what;
            }
        }
        if (row.kind == kFrogShot) {
            EXPECT_EQ(Count("Splash") - splashes, row.removed ? 1 : 0) << row.what;
        }
        // A shot that survived its contact is destroyed by hand, and the frame after it lets the
        // removal go through before the next row spawns.
        if (shot->mIsAlive) GameObject::Destroy(shot);
        Frame();
    }
}

// With the player as the fifth contact, two reasons to burst meet in one event: the hit itself and
// the bounce limit. There must still be exactly one splash, and the player must still die.
TEST_F(ProjectileTest, TheFrogShotBurstsOnItsFifthSolidContactOnceEvenWhenThatIsThePlayer) {
    for (const char* fifth : {"Wall", "Player"}) {
        ClearDeaths();
        const int splashes = Count("Splash");
        GameObject* shot = Spawn(kFrogShot);
        // Four solid contacts bring mBounces to 4, one short of the burst. The trigger contact
        // after them must leave it there.
        for (int i = 0; i < 4; ++i) Touch(shot, "Wall", 0, false);
        Touch(shot, "Wall", 0, true);  // a trigger is not counted
        EXPECT_TRUE(shot->mIsAlive) << fifth;
        EXPECT_EQ(shot->GetComponent<FrogProjectile>()->mBounces, 4) << fifth;
        Touch(shot, fifth, 0, false);
        EXPECT_FALSE(shot->mIsAlive) << fifth;
        EXPECT_EQ(Count("Splash") - splashes, 1) << fifth;
        EXPECT_EQ(Deaths(), std::string(fifth) == "Player" ? 1 : 0) << fifth;
        Frame();
    }
}

TEST_F(ProjectileTest, DustHasOneImpactForTwoShapesInOneStepAndGoesAfterItsTime) {
    GameObject* dust = Spawn(kDust);
    ASSERT_EQ(dust->GetComponent<Collider>()->mColliders.size(), 2u);
    Touch(dust, "Wall", 0, false);
    // No frame runs between the two contacts, so they count as one step. The second one reaches a
    // dust whose shapes and light are already gone.
    Touch(dust, "Wall", 0, false);
    EXPECT_TRUE(dust->GetComponent<Collider>()->mColliders.empty());
    EXPECT_EQ(dust->GetComponent<Light>(), nullptr);
    // The same 0.05 as mTimeAfterCollision in the dust's archetype. If one changes, the other has
    // to follow.
    const int frames = FramesUntil([](float t) { return t > 0.05f; });
    // Alive after all but the last of these frames and gone after the last, which pins the
    // lifetime to the exact frame.
    Frame(frames - 1);
    // Asks the manager about the pointer instead of reading mIsAlive, because the object itself
    // may be gone after the last frame.
    EXPECT_TRUE(ObjectManager::GetInstance()->IsAlive(dust));
    Frame();
    EXPECT_FALSE(ObjectManager::GetInstance()->IsAlive(dust));
}

TEST_F(ProjectileTest, AShotKeepsItsVelocityWithoutGravity) {
    GameObject* shot = Spawn(kShot);
    Projectile* projectile = shot->GetComponent<Projectile>();
    // Set on the projectile after spawning, not on the body, so the checks below also show that
    // the projectile passes its velocity on.
    projectile->mVelocity = {3, 0};
    Frame(10);
    EXPECT_FALSE(projectile->pBody->gravity);
    EXPECT_FLOAT_EQ(projectile->pBody->mVelocity.x, 3.0f);
    EXPECT_FLOAT_EQ(projectile->pBody->mVelocity.y, 0.0f);
}

}  // namespace
