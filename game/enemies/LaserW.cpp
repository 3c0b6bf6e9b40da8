/*
 * Drives a worm through four states in a ring: patrol, wind-up, beam, cooldown and patrol again.
 * LaserW runs the machine and carries what one state leaves for the next: LaserPatrol stores the
 * aim and facing at detection, LaserAttack reads the aim, and LoadAnimation restores the facing.
 * The step and swelling applied on leaving patrol are undone on leaving cooldown, so those two
 * places must stay mirror images. LaserAttack creates the beam object and destroys it, with its
 * caps, when its time is up.
 */
#include "game/enemies/LaserW.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/Beam.h"
#include "game/level/SimplePatrol.h"
#include "graphics/Animator.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(LaserW);
TOVI_REQUIRE_COMPONENTS(LaserW, "Animator");
TOVI_REGISTER_STATE(LaserPatrol);
TOVI_REGISTER_STATE(LaserPreAttack);
TOVI_REGISTER_STATE(LaserAttack);
TOVI_REGISTER_STATE(LaserCooldown);

namespace {

// The sine of pi/4 radians, about 0.7071: the limit between flat and steep.
const float kSin45 = std::sin(0.7853982f);

// True when a direction is nearer the vertical than the horizontal, up or down. 60 degrees has
// sine 0.87 and is steep, 150 has 0.5 and is not, 270 has -1 and is.
bool Steep(float degrees) {
    const float s = std::sin(degrees * 0.017453292f);
    return s > kSin45 || s < -kSin45;
}

LaserW* WormOf(GameObject* owner) { return GameObject::GetComponent<LaserW>(owner); }

}  // namespace

float laser::AngleOf(Vec2 unit) {
    // The clamp is needed because rounding can leave a unit vector's x just beyond 1, where acos
    // returns NaN.
    const float degrees = std::acos(std::max(-1.0f, std::min(1.0f, unit.x))) * 57.29578f;
    // acos alone cannot tell up from down, so y decides: (0, 1) gives 90 and (0, -1) gives 270. A
    // y of exactly 0 takes the second branch, so (1, 0) gives 360 rather than 0.
    return unit.y > 0 ? degrees : 360 - degrees;
}

// ---- LaserW -----------------------------------------------------------------------------------------

void LaserW::Start() {
    LaserBehavior.pOwner = pOwner;
    // LoadAnimation writes mFacing over the sprite's flip, so it has to start from the sprite's
    // own value; the default false would turn a right-facing worm to the left.
    if (Sprite* sprite = pOwner->GetComponent<Sprite>()) mFacing = sprite->mFlipX;
}

void LaserW::Update() { LaserBehavior.Update(); }

void LaserW::LoadAnimation(const char* name) {
    Animator* animator = pOwner->GetComponent<Animator>();
    if (!animator) {
        enemy::Report(pOwner, "the laser worm has no Animator; its animations are not shown");
        return;
    }
    animator->mAnimationData = ResourceManager::GetInstance()->GetResource(name);
    animator->LoadAnimation();
    // Comes after the load, which can change the flip.
    if (Sprite* sprite = pOwner->GetComponent<Sprite>()) sprite->mFlipX = mFacing;
}

// ---- LaserPatrol ------------------------------------------------------------------------------------

void LaserPatrol::OnEnter() {
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    pSprite = GameObject::GetComponent<Sprite>(pOwner);
    pPatrol = GameObject::GetComponent<SimplePatrol>(pOwner);
    pPlayer = enemy::FindPlayer();
    pPlayerTransform = GameObject::GetComponent<Transform>(pPlayer);
    if (LaserW* worm = WormOf(pOwner)) worm->LoadAnimation("LaserWormIdle.anim");
    // Undoes the pause set at detection, so the worm walks again after each cooldown.
    if (pPatrol) pPatrol->mPaused = false;
}

void LaserPatrol::OnUpdate() {
    LaserW* worm = WormOf(pOwner);
    if (!worm || !pTransform || !pSprite) return;
    // Without a player the point watched is the world origin, as for a missing Transform.
    const Vec2 playerAt = Transform::GetWorldPosition(enemy::Alive(pPlayer) ? pPlayerTransform : nullptr);
    const Vec2 from = pTransform->GetWorldPosition();
    const Vec2 d = playerAt - from;
    const float distance = enemy::Length(d);
    if (distance > static_cast<float>(Range)) return;
    // On the player the direction has no length: no ray, nothing seen.
    if (distance == 0.0f) return;
    const Vec2 u = d / distance;
    const RayCastResult hit = enemy::Ray(from, u, 6, pOwner, false);
    if (!hit.mHit || !hit.pObject || hit.pObject->mTag != 0) return;
    const float c = laser::AngleOf(u);
    if (Steep(c)) return;
    // Rejects a player behind the worm: unflipped it faces left, so a direction with u.x of 0.8 is
    // ignored. An x of 0 never gets here, being steep.
    if ((!pSprite->mFlipX && u.x > 0) || (pSprite->mFlipX && u.x < 0)) return;
    worm->mAimAngle = c;
    // A snapshot: the wind-up does not update it, so the beam goes to where the player stood at
    // detection and a moving player can get out of the way.
    worm->mAimTarget = playerAt;
    // Saved before the state change, because the patrol may have turned the sprite since the last
    // save and the following states restore this value when they load their animations.
    worm->mFacing = pSprite->mFlipX;
    // A half-unit step toward the side faced, then a swelling by 1.2; LaserCooldown reverses both.
    pTransform->mPosition.x += pSprite->mFlipX ? 0.5f : -0.5f;
    pTransform->mSize.x *= 1.2f;
    pTransform->mSize.y *= 1.2f;
    pMachine->ChangeState("LaserPreAttack");
    if (pPatrol) pPatrol->mPaused = true;
}

// ---- LaserPreAttack ---------------------------------------------------------------------------------

void LaserPreAttack::OnEnter() {
    if (LaserW* worm = WormOf(pOwner)) worm->LoadAnimation("LaserWormAttack.anim");
}

void LaserPreAttack::OnUpdate() {
    Animator* animator = GameObject::GetComponent<Animator>(pOwner);
    // Without frames there is no wind-up to wait for.
    if (!animator || animator->mFrames.empty() || animator->mCurrentFrame == animator->mFrames.back().mFrame)
        pMachine->ChangeState("LaserAttack");
}

// ---- LaserAttack ------------------------------------------------------------------------------------

void LaserAttack::BuildBeam() {
    LaserW* worm = WormOf(pOwner);
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    const Sprite* wormSprite = GameObject::GetComponent<Sprite>(pOwner);
    const bool right = wormSprite && wormSprite->mFlipX;

    pBeamObject = ObjectManager::GetInstance()->CreateObject();
    pBeamObject->mName = "LaserBeam";
    pBeamObject->mLayer = pOwner->mLayer;

    Transform* beamTransform = pBeamObject->AddComponent<Transform>();
    beamTransform->mSize = {1, 0.25f};
    beamTransform->mRotation = pTransform ? pTransform->GetWorldRotation() : 0.0f;
    const Vec2 wormAt = Transform::GetWorldPosition(pTransform);
    beamTransform->mPosition = {wormAt.x + (right ? mOffset : -mOffset), wormAt.y};

    Collider* collider = pBeamObject->AddComponent<Collider>();
    // The next line indexes the first mesh, so one must exist.
    if (collider->mColliders.empty()) collider->AddMesh();
    collider->mColliders[0]->mGroup = 6;

    pBeamObject->AddComponent<RigidBody>()->gravity = false;

    Sprite* sprite = pBeamObject->AddComponent<Sprite>();
    sprite->SetTexture("LASER mitad en vertical con espaciado coloreado.png");
    beamTransform->mPosition.x += 0.25f * beamTransform->mTextureSize.x;

    pBeam = pBeamObject->AddComponent<Beam>();
    pBeam->Speed = worm ? worm->LaserSpeed : 1.0f;
    // Called by hand once Speed is set, and before OnEnter reads the cap transforms.
    pBeam->Start();

    // Added by its registered name, so the type may be missing; the beam is then still fired and
    // shown.
    if (Component* zone = pBeamObject->AddComponentByName("DeathZone"))
        zone->Initialize();
    else
        enemy::Report(pOwner, "no DeathZone type is registered; the laser beam harms no one");
}

void LaserAttack::OnEnter() {
    // Has to come first: it sets pTransform, pBeamObject and pBeam, which the rest of this method
    // uses.
    BuildBeam();
    LaserW* worm = WormOf(pOwner);
    Transform* beamTransform = pBeamObject->GetComponent<Transform>();
    if (worm) {
        // Measured anew, since the worm has stepped forward after detection and the old angle no
        // longer points exactly at the target.
        const Vec2 toTarget = worm->mAimTarget - Transform::GetWorldPosition(pTransform);
        const float length = enemy::Length(toTarget);
        // A target on the worm itself gives no direction: the angle seen at detection is used.
        const float a = length > 0 ? laser::AngleOf(toTarget / length) : worm->mAimAngle;
        const bool rightHalf = std::cos(a * 0.017453292f) > 0;
        // The step can make a near target look steep. A player 0.8 to the right and 0.7 up is seen
        // at about 41 degrees; after the step of 0.5 only 0.3 remains sideways and the angle is
        // about 67, so the 41 is used.
        beamTransform->mRotation = rightHalf && Steep(a) ? worm->mAimAngle : a;
    }
    // The full heights, kept so that each update can scale from them.
    mBeamHeight = beamTransform->mSize.y;
    mStartCapHeight = pBeam->pStartCapTransform ? pBeam->pStartCapTransform->mSize.y : 0.0f;
    mEndCapHeight = pBeam->pEndCapTransform ? pBeam->pEndCapTransform->mSize.y : 0.0f;
}

void LaserAttack::OnUpdate() {
    GameObject* beamObject = enemy::Alive(pBeamObject);
    // Tested before the beam's liveness, so the state also ends on time when the beam object has
    // already gone.
    if (mTimeInState >= mTimer) {
        pMachine->ChangeState("LaserCooldown");
        if (beamObject) {
            // The caps are destroyed separately from the beam object, and while pBeam can still be
            // read.
            if (GameObject* cap = enemy::Alive(pBeam->pStartCap)) GameObject::Destroy(cap);
            if (GameObject* cap = enemy::Alive(pBeam->pEndCap)) GameObject::Destroy(cap);
            GameObject::Destroy(beamObject);
        }
        pBeamObject = nullptr;
        pBeam = nullptr;
        // Reset by hand, so that the next attack counts from zero.
        mTimeInState = 0;
        // The beam is gone: nothing is left to thin (and "mTimer" 0 would divide by zero).
        return;
    }
    if (!beamObject) return;
    const float t = mTimeInState;
    // Shrinks in a straight line from the stored height, not from the current one: with height
    // 0.25 and mTimer 1, at 0.4 s it is 0.25 - 0.1 = 0.15.
    beamObject->GetComponent<Transform>()->mSize.y = mBeamHeight - mBeamHeight * t / mTimer;
    if (enemy::Alive(pBeam->pStartCap))
        pBeam->pStartCapTransform->mSize.y = mStartCapHeight - mStartCapHeight * t / mTimer;
    if (enemy::Alive(pBeam->pEndCap))
        pBeam->pEndCapTransform->mSize.y = mEndCapHeight - mEndCapHeight * t / mTimer;
}

// ---- LaserCooldown ----------------------------------------------------------------------------------

void LaserCooldown::OnEnter() {
    if (LaserW* worm = WormOf(pOwner)) worm->LoadAnimation("LaserWormCooldown.anim");
}

void LaserCooldown::OnUpdate() {
    if (mTimeInState < mTimer) return;
    pMachine->ChangeState("LaserPatrol");
    Transform* transform = GameObject::GetComponent<Transform>(pOwner);
    const Sprite* sprite = GameObject::GetComponent<Sprite>(pOwner);
    if (transform) {
        // The reverse of the step at detection: a right-facing worm moved +0.5 and now moves -0.5.
        // The flip is still the one from detection because LoadAnimation restored it.
        transform->mPosition.x -= sprite && sprite->mFlipX ? 0.5f : -0.5f;
        transform->mSize.x /= 1.2f;
        transform->mSize.y /= 1.2f;
    }
    mTimeInState = 0;
}
