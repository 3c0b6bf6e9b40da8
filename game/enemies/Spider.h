#pragma once
// The ceiling spider: it hangs still until the player's body enters its sensor (the parent object's
// trigger), drops once, and from then on runs at the player along the ground, winds up, jumps and
// bites. Any touch of the player's body on the spider kills the player, whatever the state.
//
// Data: a sensor object with SpiderSensor and a trigger shape; its child "Spider" with Spider, a
// RigidBody, a Collider, a Sprite, an Animator and "SMSpiderBehaviour" holding the eight states below
// (initial "SpiderIdle"). The spider's world x is its own x plus the sensor's (the parent's rotation
// and scale are not applied).
//
// Units: times in seconds; "mSpeed" world units per frame; "mJumpDistance" world units;
// "mJumpForce" a body velocity in world units per second.
#include "core/Resource.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerMovementAnimation.h"

class AudioEmitter;
struct CollisionStarted;
struct CollisionEnded;

class Spider : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Spider(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Spider, SMSpiderBehaviour)

    void Initialize() override;
    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return SMSpiderBehaviour.UsesResource(resource); }
    // Marks the hit; the player's body dies on contact.
    void OnCollisionStarted(CollisionStarted* event);

    bool mPlayerDetected = false;  // written by the sensor
    bool mHit = false;             // any contact since the jump began (or since the level load)
    GameObject* pPlayer = nullptr;
    Transform* pSensorTransform = nullptr;
    Transform* pTransform = nullptr;
    AudioEmitter* pEmitter = nullptr;
    StateMachine SMSpiderBehaviour;
};

class SpiderSensor : public Component {
public:
    static RTTI sRTTI;
    explicit SpiderSensor(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(SpiderSensor, Dummy)

    void Initialize() override;
    // Finds the child "Spider" and hands it this object's Transform.
    void Start() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);

    Spider* pSpider = nullptr;
    bool Dummy = false;
};

// Shared by the spider's states: the spider component of the owner, and the timer rule.
class SpiderState : public PlayerMovementAnimation {
protected:
    Spider* OwnerSpider() const;
    // The gravity switch of the cached body (reported when there is none).
    void SetGravity(bool on);
};

class SpiderIdle : public SpiderState {
public:
    TOVI_STATE(SpiderIdle)
    TOVI_SERIALIZE(SpiderIdle, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    Spider* pSpider = nullptr;
    bool mFirstTime = true;  // each spider drops only once per level load
};

class SpiderStartFall : public SpiderState {
public:
    TOVI_STATE(SpiderStartFall)
    TOVI_SERIALIZE(SpiderStartFall, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mTime)
    void OnEnter() override;
    void OnUpdate() override;
    float mTime = 0;
    float mElapsed = 0;
};

class SpiderFall : public SpiderState {
public:
    TOVI_STATE(SpiderFall)
    TOVI_SERIALIZE(SpiderFall, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    Spider* pSpider = nullptr;
};

class SpiderStun : public SpiderState {
public:
    TOVI_STATE(SpiderStun)
    TOVI_SERIALIZE(SpiderStun, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mStunTimer)
    void OnEnter() override;
    void OnUpdate() override;
    float mStunTimer = 0;
    float mElapsed = 0;
};

class SpiderRun : public SpiderState {
public:
    TOVI_STATE(SpiderRun)
    TOVI_SERIALIZE(SpiderRun, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mSpeed, mJumpDistance)
    void OnEnter() override;
    void OnUpdate() override;
    float mSpeed = 0;
    float mJumpDistance = 0;
    Transform* pPlayerTransform = nullptr;
    Transform* pSpiderTransform = nullptr;
    Sprite* pSpiderSprite = nullptr;
    Spider* pSpider = nullptr;
};

class SpiderPreJump : public SpiderState {
public:
    TOVI_STATE(SpiderPreJump)
    TOVI_SERIALIZE(SpiderPreJump, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mCastTime)
    void OnEnter() override;
    void OnUpdate() override;
    float mCastTime = 0;
    float mElapsed = 0;
};

class SpiderJump : public SpiderState {
public:
    TOVI_STATE(SpiderJump)
    TOVI_SERIALIZE(SpiderJump, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mJumpForce)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    Transform* pSpiderTransform = nullptr;
    Sprite* pSpiderSprite = nullptr;
    Vec2 mJumpForce{0, 0};
    Spider* pSpider = nullptr;
};

class SpiderBite : public SpiderState {
public:
    TOVI_STATE(SpiderBite)
    TOVI_SERIALIZE(SpiderBite, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mBiteTime)
    void OnEnter() override;
    void OnUpdate() override;
    float mBiteTime = 0;
    float mElapsed = 0;
};
