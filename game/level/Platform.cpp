#include "game/level/Platform.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/OverrideStats.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Platform);

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFeetSensor = 1;
const Color kMarkerColour{0.11f, 1.0f, 0.5f, 1.0f};

std::string Name(const GameObject* object) { return "\"" + object->mName + "\""; }

}  // namespace

GameObject* Platform::FindOrMakeControlPoint(const char* name, float dx) {
    for (GameObject* child = pOwner->pFirstChild; child; child = child->pSibling)
        if (child->mName == name) return child;
    GameObject* point = ObjectManager::GetInstance()->CreateObject();
    Transform* transform = GameObject::AddComponent<Transform>(point);
    transform->mPosition = {pTransform->mPosition.x + dx, pTransform->mPosition.y};
    point->mName = name;
    GameObject::AddChild(pOwner, point);
    return point;
}

void Platform::Initialize() {
    pTransform = GameObject::AddComponent<Transform>(pOwner);
    pRigidBody = GameObject::AddComponent<RigidBody>(pOwner);
    pOverrideStats = GameObject::AddComponent<OverrideStats>(pOwner);
    pCollider = GameObject::AddComponent<Collider>(pOwner);

    SubscribeHandler<Platform, CollisionStarted>(pOwner, this, &Platform::OnCollisionStarted);
    SubscribeHandler<Platform, CollisionEnded>(pOwner, this, &Platform::OnCollisionEnded);

    // Contacts never push the platform. An "OverrideStats" in the platform's own data is read after
    // this and undoes it, so level data leaves it out.
    pOverrideStats->mOverrideMass = true;
    pOverrideStats->mInvMass = 0;

    pControlPoint1 = FindOrMakeControlPoint("ControlPoint 1", -10.0f);
    pControlPoint2 = FindOrMakeControlPoint("ControlPoint 2", 10.0f);
    // The markers show in the editor's colour until the level starts.
    for (GameObject* point : {pControlPoint1, pControlPoint2})
        if (Sprite* sprite = GameObject::AddComponent<Sprite>(point)) sprite->mColor = kMarkerColour;

    mFullySunk = false;
    JoinUpdateList();
}

void Platform::Shutdown() { LeaveUpdateList(); }

void Platform::Start() {
    for (GameObject* point : {pControlPoint1, pControlPoint2}) point->RemoveComponent<Sprite>();

    const Transform* point1 = GameObject::AddComponent<Transform>(pControlPoint1);
    const Transform* point2 = GameObject::AddComponent<Transform>(pControlPoint2);
    const Vec2 world1 = point1->GetWorldPosition();
    const Vec2 world2 = point2->GetWorldPosition();
    const Vec2 path = world1 - world2;
    // The body moves velocity / 120 per frame: a path of length d takes 2 d / speed seconds.
    mTravelTime = 2.0f * std::sqrt(path.x * path.x + path.y * path.y) / mSpeed;

    pTransform->mPosition = world1;

    const Vec2 local = point2->mPosition - point1->mPosition;
    const float length = std::sqrt(local.x * local.x + local.y * local.y);
    if (length > 0) {
        mDirection = local / length;
    } else {
        // Two points at one place give no direction to travel in (the normalisation would divide
        // by zero and put NaN into the body): the platform stays still, and still sinks.
        mDirection = {0, 0};
        ReportOnce("platform " + Name(pOwner) +
                   ": \"ControlPoint 1\" and \"ControlPoint 2\" are at one place; it does not travel");
    }

    pRigidBody->gravity = false;
    pRigidBody->mVelocity = mDirection * mSpeed;

    mSinkTime = mSinkDistance / mSinkSpeed;
}

void Platform::Update() {
    mTravelTimer += kFrameTime;

    if (mPlayerOn) {
        if (!mFullySunk) {
            mSinkTimer += kFrameTime;
            SetSinkPart(-mSinkSpeed);
            mAtRest = false;
            if (mSinkTimer >= mSinkTime) {
                mSinkTimer = mSinkTime;
                mFullySunk = true;
                SetSinkPart(0);
            }
        }
        mWasPlayerOn = 1;
    } else if (!mAtRest) {
        mSinkTimer -= kFrameTime;
        SetSinkPart(mSinkSpeed);
        mFullySunk = false;
        if (mSinkTimer <= 0) {
            mAtRest = true;
            mSinkTimer = 0;
            SetSinkPart(0);
        }
        mWasPlayerOn = 0;
    }

    if (mTravelTimer > mTravelTime) {
        mTravelTimer = 0;
        mDirection = -mDirection;
        // Reverses the travel part and keeps the sink part.
        pRigidBody->mVelocity += mDirection * (2.0f * mSpeed);
    }

    // The player who landed may have died since: his object is checked before it is read.
    if (mPlayerOn && ObjectManager::GetInstance()->IsAlive(pPlayer)) {
        if (RigidBody* body = GameObject::GetComponent<RigidBody>(pPlayer))
            body->mVelocity.x = mDirection.x * mSpeed;
        else
            ReportOnce("platform " + Name(pOwner) + ": the player " + Name(pPlayer) +
                       " has no RigidBody; it is not carried");
    }
}

bool Platform::IsPlayerFeet(GameObject* other, int otherShapeIndex) const {
    if (!other || other->mName != "Player" || otherShapeIndex != kFeetSensor) return false;
    const PlayerMovement* controller = GameObject::GetComponent<PlayerMovement>(other);
    if (!controller) {
        // Without the controller there is no telling whether the player is in earth.
        ReportOnce("platform " + Name(pOwner) +
                   ": the \"Player\" touching it has no PlayerMovement; the contact is ignored");
        return false;
    }
    return !controller->mEarth.mInEarth;
}

void Platform::OnCollisionStarted(CollisionStarted* event) {
    if (!mPlayerOn && IsPlayerFeet(event->pOther, event->mOtherShapeIndex)) PlayerLands(event->pOther);
}

void Platform::OnCollisionEnded(CollisionEnded* event) {
    if (mPlayerOn && IsPlayerFeet(event->pOther, event->mOtherShapeIndex)) PlayerLeaves();
}

void Platform::SetSinkPart(float part) {
    pRigidBody->mVelocity.y += part - mSinkPart;
    mSinkPart = part;
}

void Platform::PlayerLands(GameObject* player) {
    mPlayerOn = true;
    pPlayer = player;
    // Landing on a rising platform ends the rise at once; at rest the sinking starts in Update.
    if (!mAtRest) SetSinkPart(0);
}

void Platform::PlayerLeaves() {
    mPlayerOn = false;
    // Leaving before the bottom ends the sinking at once.
    if (!mFullySunk) SetSinkPart(0);
}
