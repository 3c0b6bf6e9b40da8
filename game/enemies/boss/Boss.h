#pragma once
// The boss's body, on the level object "Boss": its animation machine, the falling platforms and the
// bubbles it drops, the earth ("TilemapEarth") it raises after the intro, the deadly touch of the
// attacking hands, and the contacts that move the fight on (the player starting it, the decisive
// dashes, an attack hand clapping into it).
//
// The fight's progress is carried by the flags below, which the hand side's phase states read and
// write directly; no flag is reset during a level. Units: seconds (1/60 per frame), world units,
// velocities in world units per second.
#include "core/Component.h"
#include "core/ObjectManager.h"
#include "core/StateMachine.h"

class Transform;
class ColliderMesh;
struct CollisionStarted;

class Boss : public AllBoss {
public:
    static RTTI sRTTI;
    explicit Boss(GameObject* owner) : AllBoss(owner) {}

    TOVI_MEMBERS(Boss, SMBossBehaviour, mBubbleStrength, mDirectionPlatforms, mTimeBetweenPlatforms,
                 mTimeBetweenBubbles, CamPath)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    void OnCollisionStarted(CollisionStarted* event);

    StateMachine SMBossBehaviour;
    Vec2 mSpawnLeft{0, 0};  // "SpawnerLeft" and "SpawnerRight" at Start
    Vec2 mSpawnRight{0, 0};
    Vec2 mHome{0, 0};                 // the boss's position at Start
    Vec2 mDirectionPlatforms{0, 20};  // every platform's velocity
    Vec2 mEarthTarget{0, 11};         // where the earth rises to
    float mPlatformTimer = 0;
    float mBubbleTimer = 0;
    float mTimeBetweenPlatforms = 0.75f;
    float mTimeBetweenBubbles = 0.25f;
    float mBubbleStrength = 1.0f;   // a bubble's speed
    bool mPlatformsActive = false;  // platforms fall
    bool mInBubble = false;         // the boss hides in its bubble and shoots bubbles
    bool mReturnHome = false;       // "BossIdle" pulls the boss back to mHome
    bool mEarthRising = false;
    bool mEarthRisen = false;
    bool mSpawnLeftNext = false;   // the next platform comes from the left
    bool mVulnerable = false;      // a dash now hits
    bool mHandsAttacking = false;  // a hand touching the player kills
    bool mReady = false;           // the intro is over
    bool mPhase2 = false;
    bool mPhase3 = false;
    ObjectPath CamPath;  // the object with the BossCamMovement
    Transform* pEarthTransform = nullptr;
    Transform* pTransform = nullptr;
    ColliderMesh* pFirstShape = nullptr;  // null when the boss's Collider has no shape

private:
    void SpawnPlatforms();
    void SpawnBubbles();
};
