// The screamer through the session: a cycle per trigger and cooldown, the shot it throws, and what
// never triggers it.
#include <algorithm>

#include "EnemyFixture.h"
#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Projectile.h"
#include "game/enemies/Screamer.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

using namespace enemytest;

namespace {

// Sets up one screamer with short casts, a player far outside its area and a crate that can be
// moved in. Tests trigger it by moving objects, by sending contact events or by setting mTriggered
// directly.
class ScreamerTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Casting takes 0.2 s and screaming 0.1 s, so a whole cycle fits well inside the one
        // second cooldown set below.
        const std::string machine =
            Machine({AnimState("ScreamerIdle"), AnimState("ScreamerCast", R"(, "mCastTime": 0.2)"),
                     AnimState("ScreamerScream", R"(, "mCastTime": 0.1)")},
                    "ScreamerIdle");
        // Shape 0 the body, shape 1 the trigger area from x -3 to 3.
        Open(
            Object(
                "Screamer", 1,
                At(0, 1) + "," + Shapes(Box(1, 0, 0, 0.6f, 0.8f) + "," + Box(8, 0, 0, 6, 2, true)) + "," +
                    Comp("Sprite", R"({"mIsVisible": true})") + "," + Comp("Animator", R"({"mColumns": 1})") +
                    "," +
                    Comp(
                        "Screamer",
                        R"({"SMScreamerBehaviour": )" + machine +
                            R"(, "mProjectileOffset": {"x": 0.5, "y": 0.2}, "mProjectileVel": 6, "mCooldownTime": 1})")) +
            "," + Player(20, 1) + "," +
            Object("Crate", 4, At(30, 1) + "," + Body(false) + "," + Shapes(Box(4, 0, 0, 0.5f, 0.5f))));
        // Points into the level opened just above, so it is valid only as long as that level stays
        // open.
        pScreamer = Find("Screamer")->GetComponent<Screamer>();
    }
    void Put(const std::string& name, float x, float y) {
        Find(name)->GetComponent<Transform>()->mPosition = {x, y};
    }
    // Recognises a shot by its Projectile component, whatever its name. The result is a separate
    // list, so callers can destroy shots while walking through it.
    static std::vector<GameObject*> Shots() {
        std::vector<GameObject*> shots;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && object->GetComponent<Projectile>()) shots.push_back(object);
        return shots;
    }
    Screamer* pScreamer = nullptr;
};

TEST_F(ScreamerTest, StayingInTheAreaScreamsOncePerCooldown) {
    Frame(5);
    Put("Player", 2, 1);
    // 90 frames are about 1.5 s. The cooldown of 1 s runs from the trigger, so a second cycle
    // starts after about 1 s and ends near 1.3 s, while a third would need 2 s. Hence exactly two
    // cycles and a return to idle.
    const std::vector<std::string> seen = Sequence(pScreamer->SMScreamerBehaviour, 90);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"ScreamerIdle", "ScreamerCast", "ScreamerScream", "ScreamerIdle",
                                        "ScreamerCast", "ScreamerScream", "ScreamerIdle"}));
    AudioEmitter* emitter = pScreamer->pEmitter;
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->pSound, ResourceManager::GetInstance()->Find("Screamer.wav"));
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    // Turned toward the player on the right: the x size is negative.
    EXPECT_LT(pScreamer->pTransform->mSize.x, 0.0f);
}

TEST_F(ScreamerTest, TheShotFliesTowardThePlayerFromTheMirroredOffset) {
    struct Row {
        const char* what;
        float playerX;
        float shotX, velocity;
        bool flipped;
    };
    // The archetype's offset of 0.5 is mirrored to the side the shot flies to. A player at the
    // same x counts as being on the left.
    const Row rows[] = {{"player on the right", 2, 0.5f, 6, true},
                        {"player on the left", -2, -0.5f, -6, false},
                        {"player level with it", 0, -0.5f, -6, false}};
    for (const Row& row : rows) {
        Put("Player", 40, 1);
        Frame(70);  // out of the area and past the cooldown
        // Removes the shots of earlier rows, so that the first one found below is the one this row
        // caused.
        for (GameObject* shot : Shots()) GameObject::Destroy(shot);
        // Set by hand because the player is placed too high to touch the trigger area.
        pScreamer->mTriggered = true;
        // Above the area and the body: the shot passes under the player.
        Put("Player", row.playerX, 2.5f);
        // 30 frames leave room for the 0.2 s cast that comes before the throw.
        ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 30)) << row.what;
        GameObject* shot = Shots().front();
        const Projectile* projectile = shot->GetComponent<Projectile>();
        EXPECT_FLOAT_EQ(projectile->mVelocity.x, row.velocity) << row.what;
        EXPECT_FLOAT_EQ(projectile->mVelocity.y, 0.0f) << row.what;
        EXPECT_FALSE(projectile->mDealDamage) << "the shipped shot paralyses";
        EXPECT_EQ(shot->GetComponent<Sprite>()->mFlipX, row.flipped) << row.what;
        // The screamer's y of 1 plus the offset's 0.2.
        EXPECT_NEAR(shot->GetComponent<Transform>()->mPosition.y, 1.2f, 0.05f) << row.what;
        // At speed 6 a shot covers about 0.1 in one frame, so the tolerance allows for the first
        // step after the throw but not for a second.
        EXPECT_NEAR(shot->GetComponent<Transform>()->mPosition.x, row.shotX, 0.15f) << row.what;
    }
}

// Covers both conditions for a trigger: the other object has to be the player, and the contact has
// to be on the area's shape. The crate sits in the area for 30 frames without effect.
TEST_F(ScreamerTest, NeitherAnotherObjectInTheAreaNorTheBodyShapeTriggers) {
    Put("Crate", 1.5f, 1);
    Frame(30);
    EXPECT_EQ(Current(pScreamer->SMScreamerBehaviour), "ScreamerIdle");
    CollisionPersisted onBody;
    onBody.pOther = Find("Player");
    // Shape 0 is the body and shape 1 the area, in the order SetUp lists them. Reordering the
    // shapes there would turn this check round.
    onBody.mOwnShapeIndex = 0;
    EventManager::GetInstance()->SendTo(pScreamer->pOwner, &onBody);
    EXPECT_FALSE(pScreamer->mTriggered);
    // A copy that differs only in the own shape index, so that index alone decides between the two
    // results.
    CollisionPersisted onArea = onBody;
    onArea.mOwnShapeIndex = 1;
    EventManager::GetInstance()->SendTo(pScreamer->pOwner, &onArea);
    EXPECT_TRUE(pScreamer->mTriggered);
    // Read before any frame runs: the cooldown is set to its full second at the trigger itself,
    // not when the scream ends.
    EXPECT_FLOAT_EQ(pScreamer->mCooldownLeft, 1.0f);
}

}  // namespace
