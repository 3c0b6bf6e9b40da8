#pragma once
// The wild boar walks back and forth about where it started, runs along x at the player while the
// player is inside its detection zone (the child "RangeOfAttack", a trigger), looks around for a while
// when the player leaves it, then walks back and patrols again. WildBoarEmitSound on the child squeaks
// when the player enters the zone. The boar only moves itself and mirrors its sprite; harm comes from
// the other components of its object (a DeathZone).
//
// One step moves the boar by s and the child the other way by s / 0.7: for a boar of "mSize" x 0.7 the
// zone keeps its place in the world while the boar walks. The patrol direction is one flag shared by
// every boar of the program.
//
// Units: speeds in world units per frame (no time step); "mOffSet" world units; "mTimeToWait" seconds.
#include "core/Resource.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerMovementAnimation.h"

struct CollisionStarted;
struct CollisionPersisted;
struct CollisionEnded;

class WildBoar : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit WildBoar(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(WildBoar, SMBoarBehavior)

    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return SMBoarBehavior.UsesResource(resource); }
    // Installed on the child "RangeOfAttack".
    void OnCollisionPersisted(CollisionPersisted* event);
    void OnCollisionEnded(CollisionEnded* event);

    StateMachine SMBoarBehavior;
    GameObject* pRangeOfAttack = nullptr;
    Vec2 mStartPosition{0, 0};

    // The patrol's direction, shared by every boar; true at program start, kept across levels.
    static bool sMovingRight;
};

class WildBoarEmitSound : public Component {
public:
    static RTTI sRTTI;
    explicit WildBoarEmitSound(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(WildBoarEmitSound, Dummy)

    void Initialize() override;
    void OnCollisionStarted(CollisionStarted* event);
    bool Dummy = false;
};

// The step shared by the boar's moving states.
class WildBoarState : public PlayerMovementAnimation {
protected:
    // Caches the own Transform and Sprite, the zone's Transform and the start position.
    void CacheBoar();
    void Step(bool right, float speed);

    Transform* pOwnTransform = nullptr;
    Sprite* pOwnSprite = nullptr;
    Transform* pRangeTransform = nullptr;
    Vec2 mStartPosition{0, 0};
};

class WildBoarPatrolling : public WildBoarState {
public:
    TOVI_STATE(WildBoarPatrolling)
    TOVI_SERIALIZE(WildBoarPatrolling, mBoarSpeed, mOffSet, mAnimation, mAnimationTimes, mIsLooping,
                   mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    float mBoarSpeed = 10;
    float mOffSet = 10;
};

class WildBoarAttacking : public WildBoarState {
public:
    TOVI_STATE(WildBoarAttacking)
    TOVI_SERIALIZE(WildBoarAttacking, mBoarAttSpeed, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    float mBoarAttSpeed = 20;
};

class WildBoarLost : public WildBoarState {
public:
    TOVI_STATE(WildBoarLost)
    TOVI_SERIALIZE(WildBoarLost, mTimeToWait, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    float mTimeToWait = 2;
    float mWaitTimer = 0;
};

class WildBoarComingBack : public WildBoarState {
public:
    TOVI_STATE(WildBoarComingBack)
    TOVI_SERIALIZE(WildBoarComingBack, mBoarSpeed, mAnimation, mAnimationTimes, mIsLooping, mIsTransitory)
    void OnEnter() override;
    void OnUpdate() override;
    float mBoarSpeed = 10;
};
