#pragma once
// The screamer: while the player touches its second shape (its trigger area) and the cooldown has
// run out, it casts (plays "Screamer.wav", turns to the player), screams (one "Projectile.arc" shot
// flying horizontally toward the player) and goes back to idle. The archetype's Projectile decides
// whether the shot kills or paralyses.
//
// Units: "mProjectileVel" world units per second; "mCooldownTime" and the states' "mCastTime" seconds;
// "mProjectileOffset" world units, x mirrored toward the player.
#include "core/Resource.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerMovementAnimation.h"

struct CollisionPersisted;

class Screamer : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Screamer(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Screamer, SMScreamerBehaviour, mProjectileOffset, mProjectileVel, mCooldownTime)

    void Initialize() override;
    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return SMScreamerBehaviour.UsesResource(resource); }
    void OnCollisionPersisted(CollisionPersisted* event);
    // Spawns one shot toward the player.
    void Shoot();

    bool mTriggered = false;
    GameObject* pPlayer = nullptr;
    Transform* pTransform = nullptr;
    AudioEmitter* pEmitter = nullptr;
    StateMachine SMScreamerBehaviour;
    Vec2 mProjectileOffset{0, 0};
    float mProjectileVel = 0;
    float mCooldownLeft = 0;  // not persisted
    float mCooldownTime = 0;
};

class ScreamerIdle : public PlayerMovementAnimation {
public:
    TOVI_STATE(ScreamerIdle)
    TOVI_SERIALIZE(ScreamerIdle, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    Screamer* pScreamer = nullptr;
};

class ScreamerCast : public PlayerMovementAnimation {
public:
    TOVI_STATE(ScreamerCast)
    TOVI_SERIALIZE(ScreamerCast, mCastTime, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset)
    void OnEnter() override;
    void OnUpdate() override;
    float mCastTime = 0;
    float mElapsed = 0;
};

class ScreamerScream : public PlayerMovementAnimation {
public:
    TOVI_STATE(ScreamerScream)
    TOVI_SERIALIZE(ScreamerScream, mCastTime, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset)
    void OnEnter() override;
    void OnUpdate() override;
    Screamer* pScreamer = nullptr;
    float mCastTime = 0;
    float mElapsed = 0;
};
