#pragma once
// The three shots enemies throw. Each decides contact by contact whether the player dies or is
// paralysed and when the shot ends; they look at the other object's tag only (0 is the player), not
// at which of its shapes touched. A ghost contact (either shape a trigger) never ends a shot.
//
// - Projectile: straight, gravity-free, the spawner's velocity re-applied every frame. "mDealDamage"
//   true kills the player, false asks a player who is not dashing to become paralysed. Any solid
//   contact removes it.
// - ProjectileParticle: a particle shot with a start velocity; kills when "mDealDamage"; its first
//   solid impact stops the emitters, drops its shapes and light, and removes it
//   "mTimeAfterCollision" seconds later.
// - FrogProjectile: the frog's lobbed shot; objects of tag 1 (frogs) are ignored altogether; the
//   player is killed and the shot bursts into "mParticles"; the fifth solid contact bursts it too.
//
// Spawners instantiate the archetype (which starts it), then write mVelocity and the Transform.
// Units: velocities in world units per second, times in seconds.
#include "core/Component.h"
#include "core/Resource.h"

class Transform;
class RigidBody;
class Collider;
class ParticleSystem;
struct CollisionStarted;

class Projectile : public Component {
public:
    static RTTI sRTTI;
    explicit Projectile(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(Projectile, mDealDamage)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);

    Transform* pTransform = nullptr;
    RigidBody* pBody = nullptr;
    Collider* pCollider = nullptr;
    GameObject* pPlayer = nullptr;  // stored, not used
    bool mDealDamage = true;
    Vec2 mVelocity{0, 0};  // written by the spawner
};

class ProjectileParticle : public Component {
public:
    static RTTI sRTTI;
    explicit ProjectileParticle(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(ProjectileParticle, mDealDamage, mVelocity, mTimeAfterCollision)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);

    Transform* pTransform = nullptr;
    RigidBody* pBody = nullptr;
    Collider* pCollider = nullptr;
    ParticleSystem* pParticles = nullptr;
    bool mDealDamage = true;
    bool mCollided = false;
    Vec2 mVelocity{0, 0};
    float mTimeAfterCollision = 3.0f;
    float mElapsed = 0;
};

class FrogProjectile : public Component {
public:
    static RTTI sRTTI;
    explicit FrogProjectile(GameObject* owner);
    TOVI_SERIALIZE(FrogProjectile, mParticles)

    void Initialize() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override { return resource == mParticles; }
    void OnCollisionStarted(CollisionStarted* event);
    // Leaves the burst archetype where the shot is and destroys the shot; once only.
    void Burst();

    int mBounces = 0;
    Resource* mParticles = nullptr;  // "Default.arc" until read
    bool mBurst = false;
};
