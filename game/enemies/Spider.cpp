/*
 * Runs the spider as a state machine fed by two flags: the sensor on the parent object writes
 * mPlayerDetected, and the spider's own collision handler sets mHit. Detection leads from idle to
 * the one-time fall and stun, and later to the loop of run, wind-up, jump and bite, which ends in
 * idle again. Timed states count up from zero on entry, while the fall and the jump wait for mHit.
 * The sprite's flip, set while running, is what later gives the jump its direction.
 */
#include "game/enemies/Spider.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Spider);
TOVI_REGISTER_COMPONENT(SpiderSensor);
TOVI_REGISTER_STATE(SpiderIdle);
TOVI_REGISTER_STATE(SpiderStartFall);
TOVI_REGISTER_STATE(SpiderFall);
TOVI_REGISTER_STATE(SpiderStun);
TOVI_REGISTER_STATE(SpiderRun);
TOVI_REGISTER_STATE(SpiderPreJump);
TOVI_REGISTER_STATE(SpiderJump);
TOVI_REGISTER_STATE(SpiderBite);

// ---- Spider -----------------------------------------------------------------------------------------

// The spider has its own initialisation: it keeps the player cache of the others.
void Spider::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &Spider::OnCollisionStarted);
}

void Spider::Start() {
    SMSpiderBehaviour.pOwner = pOwner;
    pPlayer = enemy::FindPlayer();
    pTransform = pOwner->GetComponent<Transform>();
    pEmitter = pOwner->AddComponent<AudioEmitter>();
    SMSpiderBehaviour.Reset();
}

void Spider::Update() { SMSpiderBehaviour.Update(); }

void Spider::OnCollisionStarted(CollisionStarted* event) {
    // Set for whatever was touched, before the player test, because the ground has to end a fall
    // or a jump just as the player does.
    mHit = true;
    if (enemy::IsPlayerBody(*event)) {
        PlayerDeath death;
        EventManager::GetInstance()->Broadcast(&death);
    }
}

// ---- SpiderSensor -----------------------------------------------------------------------------------

void SpiderSensor::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &SpiderSensor::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &SpiderSensor::OnCollisionEnded);
}

void SpiderSensor::Start() {
    for (GameObject* child = pOwner->pFirstChild; child; child = child->pSibling) {
        if (child->mName != "Spider") continue;
        pSpider = child->GetComponent<Spider>();
        // The search ends at the first child of that name, even if it carries no Spider; pSpider
        // then stays null, which both collision handlers check.
        break;
    }
    if (!pSpider) {
        enemy::Report(pOwner,
                      "SpiderSensor has no child \"Spider\" with a Spider; the sensor detects for no one");
        return;
    }
    // The spider's position is relative to this object, so the run state needs this Transform to
    // compare the spider with the player in world x.
    pSpider->pSensorTransform = pOwner->GetComponent<Transform>();
}

void SpiderSensor::Shutdown() { LeaveUpdateList(); }

void SpiderSensor::OnCollisionStarted(CollisionStarted* event) {
    if (pSpider && enemy::IsPlayerBody(*event)) pSpider->mPlayerDetected = true;
}

void SpiderSensor::OnCollisionEnded(CollisionEnded* event) {
    if (pSpider && enemy::IsPlayerBody(*event)) pSpider->mPlayerDetected = false;
}

// ---- States -----------------------------------------------------------------------------------------

Spider* SpiderState::OwnerSpider() const { return GameObject::GetComponent<Spider>(pOwner); }

void SpiderState::SetGravity(bool on) {
    if (pRigidBody)
        pRigidBody->gravity = on;
    else
        Report("the object has no RigidBody; its gravity is not switched");
}

void SpiderIdle::OnEnter() {
    pSpider = OwnerSpider();
    // The spider also comes back here after a stun or a bite, so gravity switched on for the fall
    // or the jump is turned off again.
    SetGravity(false);
}

void SpiderIdle::OnUpdate() {
    if (!pSpider || !pSpider->mPlayerDetected) return;
    if (mFirstTime) {
        // The flag lives in the state object and is not set back on entry, so later detections go
        // straight to the run.
        mFirstTime = false;
        RequestState("SpiderStartFall");
    } else {
        RequestState("SpiderRun");
    }
}

void SpiderStartFall::OnEnter() {
    mElapsed = 0;
    SetGravity(true);
}

void SpiderStartFall::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mTime) RequestState("SpiderFall");
}

void SpiderFall::OnEnter() { pSpider = OwnerSpider(); }

void SpiderFall::OnUpdate() {
    if (pSpider && pSpider->mHit) RequestState("SpiderStun");
}

void SpiderStun::OnEnter() { mElapsed = 0; }

void SpiderStun::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mStunTimer) RequestState("SpiderIdle");
}

void SpiderRun::OnEnter() {
    pSpider = OwnerSpider();
    // The player found at the spider's start may have gone with a restart: look again when so.
    if (pSpider && !enemy::Alive(pSpider->pPlayer)) pSpider->pPlayer = enemy::FindPlayer();
    // Cached for the whole run, which is why OnUpdate checks that the player is still alive before
    // it reads this Transform.
    pPlayerTransform = pSpider ? enemy::TransformOf(pSpider->pPlayer) : nullptr;
    pSpiderSprite = GameObject::GetComponent<Sprite>(pOwner);
    pSpiderTransform = GameObject::GetComponent<Transform>(pOwner);
}

void SpiderRun::OnUpdate() {
    if (!pSpider || !pSpider->mPlayerDetected) {
        RequestState("SpiderIdle");
        return;
    }
    if (!pPlayerTransform || !enemy::Alive(pSpider->pPlayer) || !pSpiderTransform) {
        Report(
            "there is no live \"Player\" with a Transform (or the spider has no Transform); it does not run");
        return;
    }
    // With the sensor at 10, the spider's own x at 2 and the player at 15, the spider stands at 12
    // in the world and steps right. A speed of 0.1 brings it to 12.1, so the sprite is flipped and
    // a jump distance of 2.9 or more would start the wind-up.
    const float sensorX = pSpider->pSensorTransform ? pSpider->pSensorTransform->mPosition.x : 0.0f;
    const float playerX = pPlayerTransform->mPosition.x;
    if (pSpiderTransform->mPosition.x + sensorX > playerX)
        pSpiderTransform->mPosition.x -= mSpeed;
    else
        pSpiderTransform->mPosition.x += mSpeed;
    const float movedX = pSpiderTransform->mPosition.x + sensorX;
    if (pSpiderSprite) pSpiderSprite->mFlipX = movedX <= playerX;
    // The gap is measured after the step and along x only; a player far above or below still sets
    // off the jump.
    if (mJumpDistance >= std::fabs(movedX - playerX)) RequestState("SpiderPreJump");
}

void SpiderPreJump::OnEnter() { mElapsed = 0; }

void SpiderPreJump::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mCastTime) RequestState("SpiderJump");
}

void SpiderJump::OnEnter() {
    pSpiderTransform = GameObject::GetComponent<Transform>(pOwner);
    pSpiderSprite = GameObject::GetComponent<Sprite>(pOwner);
    SetGravity(true);
    // A flipped sprite means facing right, as the last run step left it; the player is not looked
    // up again, so one who crosses over during the wind-up is jumped away from. With mJumpForce
    // {4, 6} and no flip the body gets {-4, 6}.
    const bool right = pSpiderSprite && pSpiderSprite->mFlipX;
    if (pRigidBody) pRigidBody->mVelocity = {right ? mJumpForce.x : -mJumpForce.x, mJumpForce.y};
    pSpider = OwnerSpider();
    // Contacts from before the jump have left the flag set; without this reset the first update
    // would go straight to the bite.
    if (pSpider) pSpider->mHit = false;
}

void SpiderJump::OnUpdate() {
    if (pSpider && pSpider->mHit) RequestState("SpiderBite");
}

void SpiderJump::OnExit() {
    // Stops the leap on leaving the state, so its velocity is not carried into the bite.
    if (pRigidBody) pRigidBody->mVelocity = {0, 0};
}

void SpiderBite::OnEnter() { mElapsed = 0; }

void SpiderBite::OnUpdate() {
    mElapsed += enemy::FrameTime();
    if (mElapsed >= mBiteTime) RequestState("SpiderIdle");
}
