#pragma once
// The spirit floats back and forth on a sine path. When the player is ahead of it, nearer than
// "DetectRange" and a ray toward the player meets anything, it charges, shoots its "Projectile" (a
// ball carrying SpiritBall) at the player, and rests "CooldownTime" before patrolling again. It has no
// state machine: Update calls the current routine, and the routines hand over to each other.
//
// The ball flies straight until its first solid contact, then drops its shapes, stops emitting and
// dims its light over the longest particle life of its emitters before it goes. It harms no one by
// itself; the archetype's other components do.
//
// Units: speeds in world units per second, times in seconds, "Frequency" radians per second.
#include "core/Component.h"
#include "core/Resource.h"
#include "game/enemies/EnemyBase.h"

class Sprite;
class Animator;
class ParticleSystem;
class Light;
struct CollisionStarted;

class Spirit : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Spirit(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Spirit, MoveSpeed, MoveTime, Frequency, Amplitude, DetectRange, CooldownTime, ShotSpeed,
                   Projectile)

    // Holds the default archetype "Default.arc" until the data names one: the resource the name
    // "default.arc" falls back to, asked for by its own name so that a Spirit whose data names its
    // archetype prints no fallback warning. Keeps the player cache of the others.
    void Initialize() override;
    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return resource == Projectile; }

    void Patrol();
    void TryAttack();
    void Charge();
    void Shoot();
    void Attack();
    // Loads the animation and puts the leg's facing back.
    void LoadAnimation(const char* name);
    bool AnimationOver() const;

    float MoveSpeed = 1.0f;
    float MoveTime = 1.0f;
    float DetectRange = 2.0f;
    float CooldownTime = 1.0f;
    float ShotSpeed = 5.0f;
    float Frequency = 1.0f;
    float Amplitude = 1.0f;
    Resource* Projectile = nullptr;
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    Animator* pAnimator = nullptr;
    Transform* pPlayerTransform = nullptr;
    GameObject* pPlayer = nullptr;
    float mBaseY = 0;
    float mAngle = 0;
    float mElapsed = 0;
    float mCooldownElapsed = 0;
    Vec2 mShotDirection{0, 0};
    bool mCooling = false;
    bool mFacing = false;
    void (Spirit::*mBehaviour)() = &Spirit::Patrol;
};

class SpiritBall : public Component {
public:
    static RTTI sRTTI;
    explicit SpiritBall(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(SpiritBall, mDir, Velocity)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);

    float Velocity = 0;
    Vec2 mDir{1, 0};
    Transform* pTransform = nullptr;
    ParticleSystem* pParticles = nullptr;
    Light* pLight = nullptr;
    bool mHit = false;
    float mStartIntensity = 0;
    float mElapsed = 0;
    float mFadeTime = 0;
};
