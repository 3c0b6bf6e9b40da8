/*
 * Makes a stationary enemy alternate between waiting and lobbing shots at the player. Frog::Start
 * builds both states and Frog::Update drives the machine; FrogIddle switches to FrogAttack once
 * the player is near and in sight, and FrogAttack goes back when the player is gone or too far.
 * Each state looks the player up on entry, keeps the pointers and checks them for life on every
 * update. FrogAttack also copies range, fire rate and bullet from the Frog on entry, so later
 * changes to those fields wait for the next entry.
 */
#include "game/enemies/Frog.h"

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Frog);
TOVI_REGISTER_STATE(FrogIddle);
TOVI_REGISTER_STATE(FrogAttack);

namespace {

// Loading an animation may set the sprite's flip from the file; the frog keeps its own facing.
void LoadKeepingFlip(Animator* animator, Sprite* sprite, const char* animation) {
    if (!animator) return;
    // Has to be read before LoadAnimation, which may overwrite it.
    const bool flip = sprite && sprite->mFlipX;
    animator->mAnimationData = ResourceManager::GetInstance()->GetResource(animation);
    animator->LoadAnimation();
    if (sprite) sprite->mFlipX = flip;
}

// The player of a state, still alive, or null.
Transform* LivePlayerTransform(GameObject* player, Transform* transform) {
    return enemy::Alive(player) ? transform : nullptr;
}

}  // namespace

Frog::Frog(GameObject* owner) : EnemyBase(owner) {
    mBullet = ResourceManager::GetInstance()->GetResource("Default.arc");
}

void Frog::Start() {
    mMachine.AddState(new FrogIddle());
    mMachine.AddState(new FrogAttack());
    mMachine.pOwner = pOwner;
    // The lookup is by name, so it follows both AddState calls.
    mMachine.pInitialState = mMachine.GetState("FrogIddle");
    pTransform = pOwner->AddComponent<Transform>();
    pSprite = pOwner->AddComponent<Sprite>();
    pOwner->AddComponent<RigidBody>();
    pCollider = pOwner->AddComponent<Collider>();
}

void Frog::Update() { mMachine.Update(); }

// ---- FrogIddle --------------------------------------------------------------------------------------

void FrogIddle::OnEnter() {
    pTransform = pOwner->AddComponent<Transform>();
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = pPlayer ? pPlayer->AddComponent<Transform>() : nullptr;
    if (!pPlayer) enemy::Report(pOwner, "the frog finds no live \"Player\"; it stays idle");
    pAnimator = pOwner->AddComponent<Animator>();
    pSprite = pOwner->AddComponent<Sprite>();
    LoadKeepingFlip(pAnimator, pSprite, "frog_iddle.anim");
}

void FrogIddle::OnUpdate() {
    Frog* frog = pOwner->GetComponent<Frog>();
    Transform* player = LivePlayerTransform(pPlayer, pPlayerTransform);
    if (!frog || !player) return;
    const Vec2 from = pTransform->GetWorldPosition();
    const Vec2 toPlayer = player->GetWorldPosition() - from;
    const float distance = enemy::Length(toPlayer);
    // At exactly mRange the frog stays idle, while FrogAttack leaves only beyond mRange, so a
    // player standing on the limit does not make the two states alternate.
    if (!(distance < frog->mRange)) return;
    // A player on the same spot counts as seen: the division by distance below would have no valid
    // direction for the ray.
    if (distance == 0.0f) {
        pMachine->ChangeState("FrogAttack");
        return;
    }
    const RayCastResult hit = enemy::Ray(from, toPlayer / distance, 1, pOwner, false);
    if (hit.mHit && hit.pObject && hit.pObject->mTag == 0) pMachine->ChangeState("FrogAttack");
}

// ---- FrogAttack -------------------------------------------------------------------------------------

void FrogAttack::OnEnter() {
    Frog* frog = pOwner->GetComponent<Frog>();
    pTransform = pOwner->AddComponent<Transform>();
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = pPlayer ? pPlayer->GetComponent<Transform>() : nullptr;
    mFireRate = frog ? frog->mFireRate : 0.0f;
    mRange = frog ? frog->mRange : 0.0f;
    mElapsed = 0;
    pAnimator = pOwner->AddComponent<Animator>();
    pSprite = pOwner->AddComponent<Sprite>();
    pCollider = pOwner->AddComponent<Collider>();
    // The resting place of the first shape; the squat is measured from it and the end of the
    // animation restores it.
    if (pCollider && !pCollider->mColliders.empty()) mShapeHome = pCollider->mColliders[0]->mPosition;
    mAttacking = false;
    mBullet = frog ? frog->mBullet : nullptr;
}

void FrogAttack::OnUpdate() {
    Transform* player = LivePlayerTransform(pPlayer, pPlayerTransform);
    if (!player) {
        enemy::Report(pOwner, "the attacking frog has no live \"Player\"; it goes back to idle");
        pMachine->ChangeState("FrogIddle");
        // Leaving at once matters, since the code below dereferences the player's Transform.
        return;
    }
    ColliderMesh* shape = pCollider && !pCollider->mColliders.empty() ? pCollider->mColliders[0] : nullptr;
    if (!shape) {
        // The squat moves the first shape; without one the frog cannot attack.
        enemy::Report(pOwner, "the frog's Collider has no shape; it does not attack");
        return;
    }
    const Vec2 frogAt = pTransform->GetWorldPosition();
    const Vec2 playerAt = player->GetWorldPosition();
    // Positive when the player is to the left, so the step added at the squat moves the frog 0.11
    // away from the player.
    const float side = playerAt.x < frogAt.x ? 0.11f : -0.11f;

    // True once the attack animation, which is set not to loop, has reached its last frame. The
    // shape then rises by 0.3 of its height while the transform drops by the same figure: for a
    // height of 1, 0.3 each way.
    if (pAnimator && !pAnimator->mIsLooping && pAnimator->IsOnLastFrame()) {
        pAnimator->mAnimationData = ResourceManager::GetInstance()->GetResource("frog_iddle.anim");
        pAnimator->LoadAnimation();
        shape->mPosition = mShapeHome;
        pTransform->mPosition.y -= 0.3f * shape->mSize.y;
        pTransform->mPosition.x -= side;
    }

    if (enemy::Length(playerAt - frogAt) > mRange) pMachine->ChangeState("FrogIddle");

    // Counts updates in steps of 1/60 s, so the times are true seconds at 60 updates a second.
    // With mFireRate 2 the squat starts after about 96 updates (1.6 s) and the shot leaves after
    // about 120.
    mElapsed += 1.0f / 60.0f;

    // mAttacking limits the squat to once per shot; without it the sideways step would be added
    // again on every update of the last 0.4 s.
    if (mElapsed > mFireRate - 0.4f && !mAttacking) {
        mAttacking = true;
        if (pAnimator) {
            pAnimator->mAnimationData = ResourceManager::GetInstance()->GetResource("frog_attack.anim");
            pAnimator->LoadAnimation();
            pAnimator->mIsLooping = false;
        }
        // Set from the stored home and not from the current position, so repeated squats do not
        // add up.
        shape->mPosition = {mShapeHome.x, mShapeHome.y - 0.3f * shape->mSize.y};
        pTransform->mPosition.x += side;
    }

    if (mElapsed > mFireRate) {
        enemy::PlaySound(pOwner->AddComponent<AudioEmitter>(), "sfx_frog_spit.wav", false);
        mElapsed = 0;
        // A failed Instantiate costs only this shot: the timer is already reset and the cycle goes
        // on.
        if (GameObject* bullet = ObjectManager::GetInstance()->Instantiate(mBullet)) {
            bullet->AddComponent<Transform>()->mPosition = pTransform->mPosition;
            bullet->AddComponent<Collider>();
            if (RigidBody* body = bullet->AddComponent<RigidBody>()) {
                body->gravity = true;
                // The sideways speed grows with the distance: a player 3 units to the right gives
                // 6.9, one 2 units to the left gives -4.6. Gravity bends the fixed upward 30 into
                // an arc.
                body->mVelocity = {(playerAt.x - frogAt.x) * 2.3f, 30.0f};
            }
        }
        mAttacking = false;
    }

    // Runs after the animation loads above, so a flip taken from an animation file is overwritten
    // in the same update. The flip is set when the player is to the right.
    if (pSprite) pSprite->mFlipX = frogAt.x - playerAt.x < 0;
}
