/*
 * Drives the spirit through a member function pointer: patrol hands over to charge, charge to
 * attack through the shot, and attack back to patrol after the cooldown. Update checks the
 * Transform, Sprite and Animator once per frame, and the routines rely on that and use them
 * unchecked. The shot's direction is fixed when the charge begins, so the player can move out of
 * its line before it is fired. The ball then moves by itself until its first solid contact, after
 * which it only fades.
 */
#include "game/enemies/Spirit.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Light.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Spirit);
TOVI_REGISTER_COMPONENT(SpiritBall);

// ---- Spirit -----------------------------------------------------------------------------------------

void Spirit::Initialize() {
    if (!Projectile) Projectile = ResourceManager::GetInstance()->GetResource("Default.arc");
    JoinUpdateList();
}

void Spirit::Start() {
    pTransform = pOwner->GetComponent<Transform>();
    pSprite = pOwner->GetComponent<Sprite>();
    pAnimator = pOwner->GetComponent<Animator>();
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = enemy::TransformOf(pPlayer);
    if (pSprite) mFacing = pSprite->mFlipX;
    if (pTransform) mBaseY = pTransform->mPosition.y;
}

void Spirit::Update() {
    if (!pTransform || !pSprite || !pAnimator) {
        enemy::Report(pOwner, "the spirit needs a Transform, a Sprite and an Animator; it does nothing");
        return;
    }
    (this->*mBehaviour)();
}

void Spirit::LoadAnimation(const char* name) {
    pAnimator->mAnimationData = ResourceManager::GetInstance()->GetResource(name);
    pAnimator->LoadAnimation();
    // Facing is kept apart from the sprite so that a change of clip cannot lose it; mFacing
    // changes only at the start and at a patrol turn.
    pSprite->mFlipX = mFacing;
}

// A looping clip never counts as over, so the charge and attack clips must not loop, or the spirit
// would stay in that routine.
bool Spirit::AnimationOver() const { return !pAnimator->mIsLooping && pAnimator->IsOnLastFrame(); }

void Spirit::Patrol() {
    const float dt = enemy::FrameTime();
    mElapsed += dt;
    mAngle += dt * Frequency;
    pTransform->mPosition.x += dt * MoveSpeed;
    pTransform->mPosition.y = std::sin(mAngle) * Amplitude + mBaseY;
    if (mElapsed > MoveTime) {
        MoveSpeed = -MoveSpeed;
        // Reversing the angle along with the speed makes the spirit retrace its curve: with
        // Frequency 2 and MoveTime 3 the angle climbs to about 6, then runs back to about 0.
        Frequency = -Frequency;
        pSprite->mFlipX = !pSprite->mFlipX;
        mFacing = pSprite->mFlipX;
        mElapsed = 0;
    }
    TryAttack();
}

void Spirit::TryAttack() {
    if (!enemy::Alive(pPlayer)) {
        pPlayer = enemy::FindPlayer();
        pPlayerTransform = enemy::TransformOf(pPlayer);
    }
    if (!pPlayerTransform) return;
    const Vec2 d = pPlayerTransform->mPosition - pTransform->mPosition;
    mShotDirection = d;
    // The sign of MoveSpeed tells which way is ahead; a player exactly above or below passes in
    // either direction.
    if ((d.x < 0 && MoveSpeed > 0) || (d.x > 0 && MoveSpeed < 0)) return;
    const float distance = enemy::Length(d);
    if (!(distance < DetectRange)) return;
    // On the player the direction has no length: the spirit sees nothing there (no ray).
    if (distance == 0.0f) return;
    // For d = {3, 4} the distance is 5 and the direction {0.6, 0.8}; the unit length lets
    // ShotSpeed alone set the ball's speed.
    mShotDirection = d / distance;
    if (!enemy::Ray(pTransform->mPosition, mShotDirection, 1, pOwner, false).mHit) return;
    // This step forward is undone in Attack. MoveSpeed does not change in between, so the two
    // shifts cancel out.
    pTransform->mPosition.x += MoveSpeed >= 0 ? 0.35f : -0.35f;
    LoadAnimation("spirit_charge.anim");
    mBehaviour = &Spirit::Charge;
}

void Spirit::Charge() {
    if (AnimationOver()) Shoot();
}

void Spirit::Shoot() {
    LoadAnimation("spirit_attack.anim");
    if (GameObject* ball = ObjectManager::GetInstance()->Instantiate(Projectile)) {
        ball->AddComponent<Transform>()->mPosition = pTransform->mPosition;
        if (SpiritBall* flight = ball->AddComponent<SpiritBall>()) {
            flight->Velocity = ShotSpeed;
            flight->mDir = mShotDirection;
        }
    }
    mBehaviour = &Spirit::Attack;
}

void Spirit::Attack() {
    if (AnimationOver()) {
        mCooling = true;
        pTransform->mPosition.x += MoveSpeed < 0 ? 0.35f : -0.35f;
        // The idle clip has to loop: if it ended during the cooldown, the branch above would run
        // again and shift the spirit once more.
        LoadAnimation("spirit_idle.anim");
    }
    if (!mCooling) return;
    mCooldownElapsed += enemy::FrameTime();
    if (mCooldownElapsed >= CooldownTime) {
        mCooling = false;
        // Must come before TryAttack, which may switch to Charge at once; set afterwards, it would
        // cancel that attack.
        mBehaviour = &Spirit::Patrol;
        mCooldownElapsed = 0;
        TryAttack();
    }
}

// ---- SpiritBall -------------------------------------------------------------------------------------

void SpiritBall::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &SpiritBall::OnCollisionStarted);
}

void SpiritBall::Start() {
    pTransform = pOwner->GetComponent<Transform>();
    pParticles = pOwner->GetComponent<ParticleSystem>();
    pLight = pOwner->GetComponent<Light>();
}

void SpiritBall::Update() {
    if (!pTransform) pTransform = pOwner->GetComponent<Transform>();
    if (!pTransform) return;
    const float dt = enemy::FrameTime();
    if (!mHit) {
        pTransform->mPosition.x += dt * mDir.x * Velocity;
        pTransform->mPosition.y += dt * mDir.y * Velocity;
        return;
    }
    mElapsed += dt;
    // A ball whose particles live no time has nothing to fade: its light goes out at once.
    if (pLight) pLight->mIntensity = mFadeTime > 0 ? (1 - mElapsed / mFadeTime) * mStartIntensity : 0.0f;
    if (mElapsed >= mFadeTime) GameObject::Destroy(pOwner);
}

void SpiritBall::Shutdown() { LeaveUpdateList(); }

void SpiritBall::OnCollisionStarted(CollisionStarted* event) {
    if (event->mIsGhost || mHit) return;
    mHit = true;
    // Without shapes the fading ball can touch nothing more.
    if (Collider* collider = pOwner->GetComponent<Collider>())
        while (!collider->mColliders.empty()) collider->RemoveFirstMesh();
    if (pLight) mStartIntensity = pLight->mIntensity;
    if (pParticles)
        for (ParticleEmitter& emitter : pParticles->mParticleEmit) {
            emitter.mEmitRate = 0;
            // Emission stops but living particles finish: emitters with longest lives of 0.5 and
            // 1.2 give a fade of 1.2 seconds, and halfway through it a light that began at 2
            // stands at 1.
            mFadeTime = std::max(mFadeTime, emitter.mLifeTimeRange[1]);
        }
}
