#pragma once
// The bear watches along one direction with a ray 1 unit below its centre; when the nearest thing the
// ray meets within "mRangeOfDetection" is the player it roars for 1.5 s, then charges along x toward
// the player's side until a ray ahead meets something other than the player nearer than 1.8 units.
// Stunned for "mTimeStuned", it turns round and watches the other way. Roar, run (looping) and impact
// each play on the bear's one AudioEmitter. It only moves itself; harm comes from its other
// components (a DeathZone).
//
// Units: "mBearAtkSpeed" world units per frame; distances world units; times seconds.
#include "core/Resource.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerMovementAnimation.h"

class Bear : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Bear(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Bear, SMBearBehavior)

    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return SMBearBehavior.UsesResource(resource); }

    StateMachine SMBearBehavior;
    AudioEmitter* pEmitter = nullptr;
};

class BearState : public PlayerMovementAnimation {
protected:
    void Play(const char* sound, bool loop);
    // The nearest solid group-1 hit along the direction from the point, the bear itself ignored.
    RayCastResult Look(Vec2 from, Vec2 direction) const;
    Transform* OwnTransform() const;
};

class BearDummyState : public BearState {
public:
    TOVI_STATE(BearDummyState)
    TOVI_SERIALIZE(BearDummyState, mFirstDir, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory,
                   mRangeOfDetection)
    void OnUpdate() override;
    void OnExit() override;
    Vec2 mFirstDir{1, 0};
    float mRangeOfDetection = 10;
};

class BearRoaring : public BearState {
public:
    TOVI_STATE(BearRoaring)
    TOVI_SERIALIZE(BearRoaring, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset)
    void OnEnter() override;
    void OnUpdate() override;
    float mRoarTime = 1.5f;
};

class BearAttacking : public BearState {
public:
    TOVI_STATE(BearAttacking)
    TOVI_SERIALIZE(BearAttacking, mBearAtkSpeed, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    float mBearAtkSpeed = 0.2f;
    Vec2 mChargeDirection{1, 0};
};

class BearStuned : public BearState {
public:
    TOVI_STATE(BearStuned)
    TOVI_SERIALIZE(BearStuned, mTimeStuned, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    float mTimeStuned = 2;
};
