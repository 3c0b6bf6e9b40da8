/*
 * Implements three kinds of shot, each of which subscribes a collision handler on its owner in
 * Initialize and lets that handler decide how the shot ends. Projectile flies at constant velocity
 * until a solid contact, ProjectileParticle lingers after one so that its particles can fade, and
 * FrogProjectile bounces before it bursts. Tag 0 marks the player, whose death is announced as a
 * broadcast event rather than by a direct call.
 */
#include "game/enemies/Projectile.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Light.h"
#include "graphics/ParticleSystem.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Projectile);
TOVI_REGISTER_COMPONENT(ProjectileParticle);
TOVI_REGISTER_COMPONENT(FrogProjectile);

namespace {
void BroadcastPlayerDeath() {
    // The event lives on this stack frame, so a handler must not keep its address.
    PlayerDeath death;
    EventManager::GetInstance()->Broadcast(&death);
}
}  // namespace

// ---- Projectile -------------------------------------------------------------------------------------

void Projectile::Initialize() {
    JoinUpdateList();
    pTransform = pOwner->AddComponent<Transform>();
    pBody = pOwner->AddComponent<RigidBody>();
    pCollider = pOwner->AddComponent<Collider>();
    SubscribeHandler(pOwner, this, &Projectile::OnCollisionStarted);
}

void Projectile::Start() {
    pPlayer = enemy::FindPlayer();
    if (pBody) pBody->gravity = false;
}

void Projectile::Update() {
    // Written on every update, so a collision or force cannot slow or turn the shot for long.
    if (pBody) pBody->mVelocity = mVelocity;
}

void Projectile::Shutdown() { LeaveUpdateList(); }

void Projectile::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mTag == 0) {
        if (mDealDamage) {
            BroadcastPlayerDeath();
        } else if (PlayerMovement* player = event->pOther->GetComponent<PlayerMovement>()) {
            // A dash protects from paralysis only; the lethal branch above does not look at it.
            if (!player->mFire.mIsDashing) player->mParalize.mParalyzeRequest = true;
        }
        // A tag-0 object without a controller has nothing to paralyse; the shot still ends below.
    }
    // The harm is dealt before this test, so a ghost contact with the player still counts, but
    // only a solid one ends the shot.
    if (!event->mIsGhost) ObjectManager::GetInstance()->Destroy(pOwner);
}

// ---- ProjectileParticle -----------------------------------------------------------------------------

void ProjectileParticle::Initialize() {
    JoinUpdateList();
    pTransform = pOwner->AddComponent<Transform>();
    pBody = pOwner->AddComponent<RigidBody>();
    pCollider = pOwner->AddComponent<Collider>();
    pParticles = pOwner->AddComponent<ParticleSystem>();
    SubscribeHandler(pOwner, this, &ProjectileParticle::OnCollisionStarted);
}

void ProjectileParticle::Start() {
    // Set once, unlike in Projectile, so physics may change the flight afterwards.
    if (pBody) pBody->mVelocity = mVelocity;
    mCollided = false;
    mElapsed = 0;
}

void ProjectileParticle::Update() {
    // The countdown starts at the first solid contact; a shot that hits nothing is not ended here.
    if (!mCollided) return;
    mElapsed += 1.0f / 60.0f;
    if (mElapsed > mTimeAfterCollision) ObjectManager::GetInstance()->Destroy(pOwner);
}

void ProjectileParticle::Shutdown() { LeaveUpdateList(); }

void ProjectileParticle::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mTag == 0 && mDealDamage) BroadcastPlayerDeath();
    if (event->mIsGhost) return;
    // Stopping emission instead of destroying the object leaves the particles already in the air
    // time to fade.
    if (pParticles)
        for (ParticleEmitter& emitter : pParticles->mParticleEmit) emitter.mEmitRate = 0;
    // Without shapes the remains can touch nothing more while they wait for Update to destroy
    // them.
    if (pCollider)
        while (!pCollider->mColliders.empty()) pCollider->RemoveFirstMesh();
    pOwner->RemoveComponent<Light>();
    mCollided = true;
}

// ---- FrogProjectile ---------------------------------------------------------------------------------

FrogProjectile::FrogProjectile(GameObject* owner) : Component(owner) {
    mParticles = ResourceManager::GetInstance()->GetResource("Default.arc");
}

void FrogProjectile::Initialize() {
    JoinUpdateList();
    mBounces = 0;
    SubscribeHandler(pOwner, this, &FrogProjectile::OnCollisionStarted);
}

void FrogProjectile::Shutdown() { LeaveUpdateList(); }

void FrogProjectile::OnCollisionStarted(CollisionStarted* event) {
    // Contacts with tag 1 neither burst the shot nor count as bounces, and once it has burst
    // further contacts are ignored.
    if (mBurst || !event->pOther || event->pOther->mTag == 1) return;
    if (event->pOther->mTag == 0) {
        BroadcastPlayerDeath();
        Burst();
    }
    if (!event->mIsGhost) {
        // The old count is compared, so four solid contacts (0 to 3) are survived and the fifth
        // bursts the shot. After a solid hit on the player this may call Burst again, which its
        // own guard turns into nothing.
        const int before = mBounces;
        mBounces = before + 1;
        if (before >= 4) Burst();
    }
}

void FrogProjectile::Burst() {
    if (mBurst) return;
    mBurst = true;
    // If no burst object can be made, the shot is still destroyed, just without the effect.
    if (GameObject* burst = ObjectManager::GetInstance()->Instantiate(mParticles)) {
        Transform* own = pOwner->GetComponent<Transform>();
        if (own) burst->AddComponent<Transform>()->mPosition = own->mPosition;
    }
    GameObject::Destroy(pOwner);
}
