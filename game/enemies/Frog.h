#pragma once
// The frog: it sits idle until the player is within "mRange" and the first thing a ray toward the
// player meets is the player; then it lobs a "mBullet" shot every "mFireRate" seconds, squatting into
// its attack animation for the last 0.4 s before each shot and facing the player. Beyond the range
// it goes back to idle. Its two plain states are built in code (the data holds no machine) and load
// their animations themselves ("frog_iddle.anim", "frog_attack.anim").
//
// Units: "mRange" world units, "mFireRate" seconds; the shot leaves at ((dx) x 2.3, 30) world units per
// second, dx the player's x minus the frog's.
#include "core/Resource.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"

class Sprite;
class Animator;
class Collider;

class Frog : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Frog(GameObject* owner);
    TOVI_SERIALIZE(Frog, mRange, mFireRate, mBullet)

    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return resource == mBullet; }

    Transform* pTransform = nullptr;
    Collider* pCollider = nullptr;
    Resource* mBullet = nullptr;  // "Default.arc" until read
    float mRange = 5.0f;
    float mFireRate = 2.0f;
    Sprite* pSprite = nullptr;
    StateMachine mMachine;  // not persisted
};

class FrogIddle : public State {
public:
    TOVI_STATE(FrogIddle)
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void OnEnter() override;
    void OnUpdate() override;

    Transform* pTransform = nullptr;
    Transform* pPlayerTransform = nullptr;
    GameObject* pPlayer = nullptr;
    Sprite* pSprite = nullptr;
    Animator* pAnimator = nullptr;
};

class FrogAttack : public State {
public:
    TOVI_STATE(FrogAttack)
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void OnEnter() override;
    void OnUpdate() override;

    Transform* pTransform = nullptr;
    Transform* pPlayerTransform = nullptr;
    GameObject* pPlayer = nullptr;
    Sprite* pSprite = nullptr;
    float mFireRate = 0;  // the frog's, taken on entry
    float mElapsed = 0;
    float mRange = 0;  // the frog's, taken on entry
    Collider* pCollider = nullptr;
    Vec2 mShapeHome{0, 0};
    bool mAttacking = false;
    Animator* pAnimator = nullptr;
    Resource* mBullet = nullptr;
};
