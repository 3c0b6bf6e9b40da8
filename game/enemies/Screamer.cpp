/*
 * Turns a contact into a timed attack: the collision handler latches a trigger, and a loop of
 * idle, cast and scream states consumes it. The handler also starts the cooldown, which the
 * component counts down whatever state is active. Idle clears the latch and requests the cast; the
 * scream fires its single shot on entry, then waits out its own time before idle returns. The
 * states find the component through the owner object, so Start hands that to the machine before
 * resetting it.
 */
#include "game/enemies/Screamer.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Projectile.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Screamer);
TOVI_REGISTER_STATE(ScreamerIdle);
TOVI_REGISTER_STATE(ScreamerCast);
TOVI_REGISTER_STATE(ScreamerScream);

void Screamer::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &Screamer::OnCollisionPersisted);
}

void Screamer::Start() {
    SMScreamerBehaviour.pOwner = pOwner;
    pPlayer = enemy::FindPlayer();
    pTransform = pOwner->GetComponent<Transform>();
    pEmitter = pOwner->AddComponent<AudioEmitter>();
    SMScreamerBehaviour.Reset();
}

void Screamer::Update() {
    SMScreamerBehaviour.Update();
    if (mCooldownLeft > 0) mCooldownLeft -= enemy::FrameTime();
}

void Screamer::OnCollisionPersisted(CollisionPersisted* event) {
    // The persisted event repeats while contact lasts, so a player who stays in the area triggers
    // again once the cooldown ends. The cooldown runs from detection, not from the shot: with
    // mCooldownTime 3 and a cast of 1, the next trigger can come about 2 seconds after the shot.
    if (event->mOwnShapeIndex != 1 || !event->pOther || event->pOther->mTag != 0 || mCooldownLeft > 0) return;
    mCooldownLeft = mCooldownTime;
    mTriggered = true;
}

void Screamer::Shoot() {
    GameObject* shot = ObjectManager::GetInstance()->Instantiate(
        ResourceManager::GetInstance()->GetResource("Projectile.arc"));
    Projectile* projectile = GameObject::GetComponent<Projectile>(shot);
    Transform* shotTransform = GameObject::GetComponent<Transform>(shot);
    if (!projectile || !shotTransform || !pTransform) {
        enemy::Report(pOwner,
                      "\"Projectile.arc\" lacks a Projectile or a Transform (or the screamer has no "
                      "Transform); the scream throws nothing");
        // A shot missing one of these parts can be neither aimed nor placed, so it is removed
        // instead of being left in the level.
        if (shot) GameObject::Destroy(shot);
        return;
    }
    if (!enemy::Alive(pPlayer)) pPlayer = enemy::FindPlayer();
    Transform* player = enemy::TransformOf(pPlayer);
    if (!player) enemy::Report(pOwner, "the screamer finds no live \"Player\"; it shoots to the left");
    // Without a player the shot goes as for a player level with the screamer.
    const float d = player ? player->mPosition.x - pTransform->mPosition.x : 0.0f;
    const float vx = d > 0 ? mProjectileVel : -mProjectileVel;
    projectile->mVelocity.x = vx;
    if (vx > 0)
        if (Sprite* sprite = shot->GetComponent<Sprite>()) sprite->mFlipX = true;
    // With the screamer at x 10, the player at 4 and an offset of 2, d is -6, so the shot starts
    // at 8 and flies left.
    shotTransform->mPosition.x =
        pTransform->mPosition.x + (d > 0 ? mProjectileOffset.x : -mProjectileOffset.x);
    shotTransform->mPosition.y = pTransform->mPosition.y + mProjectileOffset.y;
}

void ScreamerIdle::OnEnter() { pScreamer = GameObject::GetComponent<Screamer>(pOwner); }

void ScreamerIdle::OnUpdate() {
    if (!pScreamer || !pScreamer->mTriggered) return;
    pScreamer->mTriggered = false;
    RequestState("ScreamerCast");
}

void ScreamerCast::OnEnter() {
    Screamer* screamer = GameObject::GetComponent<Screamer>(pOwner);
    if (screamer) enemy::PlaySound(screamer->pEmitter, "Screamer.wav", false);
    mElapsed = 0;
    Transform* own = GameObject::GetComponent<Transform>(pOwner);
    Transform* player = enemy::TransformOf(enemy::FindPlayer());
    if (!own || !player) {
        Report("there is no live \"Player\" with a Transform (or no own Transform); it does not turn");
        return;
    }
    // fabs drops the current sign first, so repeated casts cannot toggle the facing: a width of 2
    // or -2 becomes 2 with the player to the left and -2 otherwise.
    own->mSize.x =
        own->mPosition.x > player->mPosition.x ? std::fabs(own->mSize.x) : -std::fabs(own->mSize.x);
}

void ScreamerCast::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mCastTime) RequestState("ScreamerScream");
}

void ScreamerScream::OnEnter() {
    mElapsed = 0;
    pScreamer = GameObject::GetComponent<Screamer>(pOwner);
    if (pScreamer) pScreamer->Shoot();
}

void ScreamerScream::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mCastTime) RequestState("ScreamerIdle");
}
