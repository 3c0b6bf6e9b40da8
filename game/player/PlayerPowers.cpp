// The three powers of the player controller: the fire dash, digging through earth and the water
// bubble. Each reshapes the body (collider shape 0) and moves or shrinks the four sensors; leaving the
// power undoes both.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/LevelProperties.h"
#include "core/SessionManager.h"
#include "core/State.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionRelation.h"
#include "physics/OverrideStats.h"
#include "physics/RigidBody.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kSensorShift = 1.75f;

float FrameTime() { return SessionManager::GetInstance()->mDeltaTime; }

bool IsEarth(int group) { return group == 3 || group == 7; }

// The sensors: 1 feet, 2 right, 3 left, 4 head.
struct Sensors {
    ColliderMesh* feet;
    ColliderMesh* right;
    ColliderMesh* left;
    ColliderMesh* head;
};
// Reads entries 1 to 4 without a check, so callers first make sure through IsReady that the five
// shapes exist. Entry 0 is the body itself.
Sensors SensorsOf(Collider* collider) {
    return {collider->mColliders[1], collider->mColliders[2], collider->mColliders[3],
            collider->mColliders[4]};
}

// The object's component that carries a digging player (the moving platform), or null.
PlayerCarrier* CarrierOf(GameObject* object) {
    if (!object) return nullptr;
    // The interface is not part of Component, so only a cast at run time can find it; the first
    // component that has it is taken.
    for (auto& entry : object->mComponents)
        if (PlayerCarrier* carrier = dynamic_cast<PlayerCarrier*>(entry.second)) return carrier;
    return nullptr;
}

// Moving earth: the player rides its body while digging in it.
bool IsMovingEarth(GameObject* object) {
    // The object must not be null: CarrierOf accepts null, but the two lookups after it go through
    // the pointer.
    return CarrierOf(object) || object->GetComponentByName("Platform") ||
           object->GetComponentByName("SimplePatrol");
}

}  // namespace

// Changes shape 0 alone and leaves the sensors to the callers, which must have passed IsReady. The
// size is relative to the object's scale, so a caller that wants a fixed world size divides by
// that scale first, as ResetMainShape does.
void PlayerMovement::SetBodyShape(int shape, Vec2 position, Vec2 size) {
    ColliderMesh* body = pCollider->mColliders[0];
    body->mShape = shape;
    body->mPosition = position;
    pRigidBody->ComputeMass();
    body->mSize = size;
    pRigidBody->ComputeMass();
}

// The normal body box comes back at the world size it had at the start, whatever sheet the sprite
// shows now: the size is relative to the object's world scale, which follows the sheet.
void PlayerMovement::ResetMainShape() {
    // While the player is locked neither the shape nor the walk is reset, which is why EndDash
    // releases the lock before it calls this.
    if (mIsLocked || !IsReady()) return;
    // A captured width of 1.2 at a world scale of 4 gives a shape size of 0.3.
    const Vec2 scale = pTransform->GetWorldScale();
    SetBodyShape(static_cast<int>(ColliderShape::Box), {0, 0},
                 {mMainShapeSize.x / scale.x, mMainShapeSize.y / scale.y});
    mAfterEarth = false;
    mAfterBubble = false;
    // The walk starts again from rest; ExitEarth therefore sets its carried-over timer after this
    // call.
    mMovement.mTimer = 0;
    mMovement.mSpeed = 0;
    mMovement.mCanWalk = true;
}

// ---- Fire dash ----

void PlayerMovement::StartChargeFire() {
    // A refusal has to come before anything is touched: the sensor changes below are relative and
    // may run only once for each EndDash.
    if (!IsReady() || mIsLocked || !pLevelProperties->FireDash || mFire.mCooldownTimer > 0) return;
    PlayEffect("FireCharge.wav");
    mAfterEarth = false;
    mAfterBubble = false;
    const Sensors s = SensorsOf(pCollider);
    s.feet->mPosition = s.feet->mPosition / kSensorShift;
    s.head->mPosition = s.head->mPosition / kSensorShift;
    s.right->mPosition *= kSensorShift;
    s.left->mPosition *= kSensorShift;
    s.right->mSize.y *= 0.5f;
    s.left->mSize.y *= 0.5f;
    mFire.mIsCharging = true;
    mFire.mDashAvailable = false;
    mJump.mIsGrounded = false;
    mFire.mDirection = {0, 0};
    mFire.mChargeTimer = 0;
    pRigidBody->mVelocity = {0, 0};
    // The lock also makes a second StartChargeFire return early; EndDash lifts it.
    Lock();
    // The first charge step runs at once, so the body turns into the circle in the same call.
    ChargeFire();
}

// One charge step. Paralysis or a missing direction ends the charge through EndDash, a release or
// a full charge through FireDash; until then the body is held still.
void PlayerMovement::ChargeFire() {
    if (!IsReady()) return;
    mFire.mChargeTimer += FrameTime();
    if (mFire.mShapePending) {
        SetBodyShape(static_cast<int>(ColliderShape::Circle), {0, 0}, {0.5f, 0.5f});
        mFire.mShapePending = false;
    }
    if (mParalize.mIsParalyzed) {
        mFire.mIsCharging = false;
        pCollider->mColliders[0]->mGhost = false;
        // EndDash also serves a charge that never became a dash: it puts back the sensors moved by
        // StartChargeFire and lifts the lock.
        EndDash();
        return;
    }
    // Reloaded at each charge step, and again by FireDash and EndDash, so the wait counts from the
    // end of the dash and not from the start of the charge.
    mFire.mCooldownTimer = mFire.coolDown;
    pRigidBody->mVelocity = {0, 0};
    mFire.mDashAvailable = false;
    mJump.mIsGrounded = false;

    Vec2 cursor;
    const bool trigger = Input::mControllerPresent && Input::GetAxis(5) > 0;
    // A held mouse button wins over the trigger. Mouse aims are scaled to length 1, while stick
    // aims keep their deflection, so a half-tilted stick gives a slower dash: Dash multiplies the
    // speed by the direction.
    if (Input::IsMouseButtonHeld(GLFW_MOUSE_BUTTON_LEFT, &cursor)) {
        // The camera may have gone with its object: only one still listed is used. Without one, or
        // with the cursor on the player himself, there is no direction to take and the aim stays.
        const std::vector<Camera*>& cameras = GraphicsManager::GetInstance()->mCameras;
        if (pCamera && std::find(cameras.begin(), cameras.end(), pCamera) != cameras.end()) {
            const Vec2 target =
                pCamera->ScreenToWorld(IVec2{static_cast<int>(cursor.x), static_cast<int>(cursor.y)});
            const Vec2 d = target - pTransform->mPosition;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            if (length > 0 && std::isfinite(length)) mFire.mDirection = d / length;
        } else {
            ReportOnce(
                "PlayerMovement of object \"" + pOwner->mName +
                "\": no camera on its layer turns the mouse into an aim; the dash keeps its direction");
        }
    } else if (trigger) {
        mFire.mDirection = {Input::GetAxis(0), Input::GetAxis(1)};
        // A centred stick aims right; without this the charge could end with no direction and so
        // with no dash.
        if (mFire.mDirection.x == 0 && mFire.mDirection.y == 0) mFire.mDirection = {1, 0};
    }

    // A pulled trigger keeps the charge going although the mouse button is up; with no controller
    // the button alone decides.
    const bool mouseReleased = Input::IsMouseButtonReleased(GLFW_MOUSE_BUTTON_LEFT) &&
                               (!Input::mControllerPresent || Input::GetAxis(5) <= 0);
    if (!(mFire.mChargeTimer > mFire.chargeTime || mouseReleased)) return;

    mFire.mIsCharging = false;
    pCollider->mColliders[0]->mGhost = false;
    if (mFire.mDirection.x == 0 && mFire.mDirection.y == 0) {
        EndDash();
        return;
    }
    // With no charge time there is nothing to charge: the dash runs at full strength rather than at
    // an infinite (or undefined) ratio.
    const float ratio = mFire.chargeTime == 0 ? 1.0f : mFire.mChargeTimer / mFire.chargeTime;
    // From here on mChargeTimer holds a ratio instead of seconds, and Dash scales both duration
    // and speed by it. With chargeTime 1, letting go after 0.5 s gives 0.5, which is raised to
    // 0.8; a charge that ran its full time gives slightly more than 1.
    mFire.mChargeTimer = std::max(0.8f, ratio);
    FireDash();
}

// Needs mDirection and the charge ratio in mChargeTimer set beforehand, and makes the first dash
// step itself. Walking, gravity and the bubble are shut off for the length of the dash; EndDash
// brings them back.
void PlayerMovement::FireDash() {
    if (!IsReady()) return;
    mAfterEarth = false;
    mAfterBubble = false;
    mFire.mBounced = false;
    PlayEffect("FireDash.wav");
    mFire.mCooldownTimer = mFire.coolDown;
    const Vec2 d = mFire.mDirection;
    // The arc tangent yields only -90 to 90 degrees, so a leftward dash is shown by mirroring plus
    // a tilt: (-0.6, 0.6) flips the sprite and turns it by -45 degrees.
    pTransform->mRotation = std::atan(d.y / d.x) * kRadToDeg;
    pSprite->mFlipX = d.x < 0;
    mFire.mDashTimer = 0;
    mFire.mIsDashing = true;
    mFire.mDashAvailable = false;
    mMovement.mCanWalk = false;
    mJump.mIsGrounded = false;
    mWater.mInWater = false;
    mWater.mBubbleAllowed = false;
    mFire.mSpeed = mFire.vel;
    pRigidBody->gravity = false;
    Dash();
}

void PlayerMovement::Dash() {
    if (!IsReady()) return;
    mFire.mIsDashing = true;
    mFire.mDashAvailable = false;
    const float ratio = mFire.mChargeTimer;
    mFire.mDashTimer += FrameTime();
    // With maxTime 0.5 and a ratio of 0.8 the dash ends after 0.4 s.
    if (mFire.mDashTimer >= mFire.maxTime * ratio) {
        EndDash();
        return;
    }
    const Vec2 d = mFire.mDirection;
    // Straight up or down there is no horizontal sign to take the facing from, so mFlipX stays as
    // it was.
    if (d.x == 0) {
        pTransform->mRotation = d.y > 0 ? 90.0f : -90.0f;
    } else {
        pSprite->mFlipX = d.x < 0;
        pTransform->mRotation = std::atan(d.y / d.x) * kRadToDeg;
    }
    pRigidBody->mVelocity = {mFire.mSpeed * d.x * ratio, mFire.mSpeed * d.y * ratio};
    // The speed decays per call, not per second: after 24 calls about 54 percent of it is left.
    mFire.mSpeed *= 0.975f;
}

// Undoes what StartChargeFire and FireDash changed, and must run once for each charge: the sensor
// factors are relative, so a second run would push the feet and head too far out and pull the
// sides too far in.
void PlayerMovement::EndDash() {
    if (!IsReady()) return;
    // A dash that was bounced earns another one; otherwise it stays spent until something else
    // re-arms it, such as ExitEarth.
    if (mFire.mBounced) {
        mFire.mBounced = false;
        mFire.mDashAvailable = true;
    } else {
        mFire.mDashAvailable = false;
    }
    mFire.mShapePending = true;
    mFire.mIsDashing = false;
    const Sensors s = SensorsOf(pCollider);
    s.feet->mPosition *= kSensorShift;
    s.head->mPosition *= kSensorShift;
    s.right->mPosition = s.right->mPosition / kSensorShift;
    s.left->mPosition = s.left->mPosition / kSensorShift;
    s.right->mSize.y *= 2;
    s.left->mSize.y *= 2;
    mFire.mCooldownTimer = mFire.coolDown;
    mMovement.mCanWalk = true;
    pRigidBody->gravity = true;
    // Must come before ResetMainShape, which returns at once while the player is locked and would
    // leave the body a circle.
    mIsLocked = false;
    pCollider->mColliders[0]->mGhost = false;
    ResetMainShape();
    mWater.mBubbleAllowed = true;
    mMovement.mCanWalk = true;
    pRigidBody->gravity = true;
    Vec2& velocity = pRigidBody->mVelocity;
    // Leftover horizontal speed is cut to 15 with its sign kept, so -40 becomes -15; the vertical
    // speed passes unchanged.
    if (std::fabs(velocity.x) > 15) velocity.x = std::copysign(15.0f, velocity.x);
}

// Earth groups lead into digging, group 4 makes the dash slide or recoil, and other groups are
// ignored. A touch of group 4 counts only when the dash heads towards the side of the sensor that
// reported it.
void PlayerMovement::DashContact(int ownIndex, int otherGroup, Vec2 contactPoint) {
    if (!IsReady()) return;
    if (IsEarth(otherGroup)) {
        if (!mFire.mIsCharging) EnterEarth(contactPoint - pTransform->mPosition);
        return;
    }
    if (otherGroup != 4) return;
    Vec2& d = mFire.mDirection;
    if ((ownIndex == 1 && d.y < 0) || (ownIndex == 4 && d.y > 0)) {
        // With d (0.8, -0.6) on the feet, y drops to 0 and the dash slides on at 0.8 of its speed.
        // With (0.6, -0.8), or at exactly 45 degrees, the dash ends and the player is pushed up
        // with 1.2 times bounceForce. A ceiling hit gives no recoil.
        if (std::fabs(d.x) > std::fabs(d.y)) {
            d.y = 0;  // flatter than 45 degrees: slide along the floor or ceiling
        } else {
            EndDash();
            pRigidBody->mVelocity = {0, 0};
            if (d.y < 0) pRigidBody->mForce.y += -1.5f * mFire.bounceForce * d.y;
        }
    } else if ((ownIndex == 2 && d.x > 0) || (ownIndex == 3 && d.x < 0)) {
        if (std::fabs(d.y) > std::fabs(d.x)) {
            d.x = 0;  // steeper than 45 degrees: slide along the wall
            if (ownIndex == 3 && pTransform->mSize.x < 0) pTransform->mSize.x = -pTransform->mSize.x;
        } else {
            EndDash();
            // Cleared after EndDash, which only limits the horizontal speed, so that the recoil
            // starts from rest.
            pRigidBody->mVelocity = {0, 0};
            pRigidBody->mForce.x += -1.5f * mFire.bounceForce * d.x;
        }
    }
}

// Turns the running dash about the surface normal and gives it a full new duration at 0.8 of its
// present speed; repeated bounces multiply that loss.
void PlayerMovement::BounceDash(Vec2 contactPoint, Vec2 centre, Vec2 size, float rotation, int shapeKind) {
    if (!IsReady()) return;
    Vec2 d = centre - contactPoint;
    if (shapeKind == 0) {
        // The proportions choose the face: for size (4, 2) and d (1, 1), 1 exceeds 0.5 and the
        // normal is vertical. Its sign does not matter, because the reflection below gives the
        // same result for n and -n.
        Vec2 face;
        if (d.x == 0)
            face = {0, -1};
        else if (std::fabs(d.y / d.x) > std::fabs(size.y / size.x))
            face = {0, 1};
        else
            face = {1, 0};
        const Vec4 turned = Math::Multiply(
            Math::Rotate(Mat4::Identity(), rotation * kDegToRad, Vec3{0, 0, 1}), Vec4{face.x, face.y, 0, 0});
        d = {turned.x, turned.y};
    }
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A contact at a round zone's very centre has no normal to reflect about.
    if (!(length > 0) || !std::isfinite(length)) {
        ReportOnce(
            "PlayerMovement of object \"" + pOwner->mName +
            "\": a dash bounce with the contact at the surface's centre has no normal; the dash goes on");
        return;
    }
    const Vec2 n = d / length;
    mFire.mDashTimer = 0;
    mFire.mBounced = true;
    mFire.mSpeed *= 0.8f;
    const float along = mFire.mDirection.x * n.x + mFire.mDirection.y * n.y;
    // The reflection keeps the length: (0.8, -0.6) about (0, 1) has along -0.6 and becomes (0.8,
    // 0.6).
    mFire.mDirection = mFire.mDirection - 2 * along * n;
    // State time and animator restart together with mDashTimer, so the animation stays in step
    // with the renewed dash.
    if (State* state = mAnimationStates.pCurrentState) state->mTimeInState = 0;
    if (Animator* animator = pOwner->GetComponent<Animator>()) {
        animator->mCurrentFrame = 0;
        animator->mFrameTimer = 0;
    }
}

// ---- Digging ----

bool PlayerMovement::CanEnterEarth(Vec2 push) {
    // This is more than a test: an accepted entry also moves the player into the surface and
    // changes his velocity, so it must be called just once for an entry.
    if (!IsReady()) return false;
    Vec2& position = pTransform->mPosition;
    Vec2& velocity = pRigidBody->mVelocity;
    if (mFire.mIsDashing) {
        const float vx = velocity.x;
        const float vy = velocity.y;
        // A dash straight down with vx 0 and vy -40 uses 8, so k is -5. With push (0, -1) the
        // product is 5 and the entry is accepted; into is (0, -6), the player moves down by 0.06
        // and at enterForce 25 gets velocity (0, -150).
        const float m = std::fabs(vx) > 1 ? std::fabs(vx) : 8.0f;
        const float k = vy / m;
        if (push.x * vx + push.y * k <= 0) return false;  // the dash does not point into the surface
        const Vec2 into{vx + push.x, k + push.y};
        position += 0.01f * into;
        velocity = mEarth.enterForce * into;
        return true;
    }
    // Without a dash, the sensor that touched the earth gives the direction, and the player is
    // moved half a unit that way. With no contact recorded he enters where he stands.
    switch (mEarth.mContactSide) {
        case 1:
            position.y -= 0.5f;
            velocity.y -= mEarth.enterForce;
            break;
        case 2:
            position.x += 0.5f;
            velocity.x += mEarth.enterForce;
            break;
        case 3:
            position.x -= 0.5f;
            velocity.x -= mEarth.enterForce;
            break;
        case 4:
            position.y += 0.5f;
            velocity.y += mEarth.enterForce;
            break;
        default:
            break;
    }
    return true;
}

void PlayerMovement::EnterEarth(Vec2 push) {
    if (!IsReady() || mParalize.mIsParalyzed) return;
    if (!CanEnterEarth(push)) return;
    if (mFire.mIsCharging) return;
    // The other powers end first: EndDash and ExitBubble switch gravity and the bubble back on, so
    // run later they would undo the settings below. EndDash also cuts the horizontal entry speed
    // set by CanEnterEarth to 15.
    if (mFire.mIsDashing) EndDash();
    if (mWater.mInWater) ExitBubble();
    const Sensors s = SensorsOf(pCollider);
    s.feet->mPosition *= 0.5f;
    s.head->mPosition *= 0.5f;
    s.right->mSize.y *= 0.5f;
    s.left->mSize.y *= 0.5f;
    mEarth.mInEarth = true;
    mEarth.mEarthAvailable = false;
    mMovement.mCanWalk = false;
    mJump.mIsJumping = false;
    mJump.mIsGrounded = false;
    mFire.mDashAvailable = false;
    mWater.mBubbleAllowed = false;
    pRigidBody->gravity = false;
    // The earth goes on reporting contacts but no longer holds the player out, so he can move
    // through it. ExitEarth has to put the relation back.
    SetEarthRelations(NotifyOnly);

    if (GameObject* earth = EarthObject()) {
        if (IsMovingEarth(earth)) {
            mEarth.pCarrierBody = earth->GetComponent<RigidBody>();
            mEarth.pCarrierObject = mEarth.pCarrierBody ? earth : nullptr;
        }
        // The digging drag applies only without a carrier body; on a moving block EarthMove
        // overwrites the velocity at each step anyway.
        if (!CarrierBody()) pOverrideStats->mInvDrag = mEarth.drag;
        if (PlayerCarrier* carrier = CarrierOf(earth))
            if (!carrier->IsPlayerOn()) carrier->PlayerLands(pOwner);
    }
    mEarth.mTimer = {0, 0};
    // Cleared so that the sprite's facing follows the digging timers alone.
    mMovement.mTimer = 0;
}

// Digging adds to the position directly. The body's velocity is separate and holds the ride on a
// moving block or, in still earth, what is left of the entry push.
void PlayerMovement::EarthMove() {
    if (!IsReady()) return;
    if (mEarth.mShapePending) {
        // Times the texture size, this gives 0.6 times its square root: a texture width of 4
        // yields size 0.3 and a world width of 1.2.
        const Vec2 texture = pTransform->mTextureSize;
        SetBodyShape(static_cast<int>(ColliderShape::Circle), {0, 0},
                     {0.6f / std::sqrt(texture.x), 0.6f / std::sqrt(texture.y)});
        mEarth.mShapePending = false;
        mAfterEarth = true;
        mAfterBubble = false;
    }
    const bool pad = Input::mControllerPresent;
    const float ax = pad ? Input::GetAxis(0) : 0.0f;
    const float ay = pad ? Input::GetAxis(1) : 0.0f;
    if (RigidBody* carrier = CarrierBody()) pRigidBody->mVelocity = carrier->mVelocity;

    // Half deflection at maxVel 50 and accTime 0.5 gives a top speed of 25 in 0.25 s, the same
    // acceleration as with the keys. The stick goes before the keys; a direction blocked by a wall
    // falls through, and with nothing else driving the axis it eases to rest.
    const Earth& e = mEarth;
    // The stick's deflection scales both the top speed and the time to reach it.
    auto axis = [&e](float& timer, float stick, bool canPositive, bool canNegative, int keyPositive,
                     int keyNegative) {
        if (stick > 0 && canPositive)
            return EaseAxis(timer, e.maxVel * stick, e.accTime * stick, e.turnSpeed, e.mDeadZone, 1);
        if (stick < 0 && canNegative)
            return EaseAxis(timer, e.maxVel * -stick, e.accTime * -stick, e.turnSpeed, e.mDeadZone, -1);
        if (Input::IsKeyHeld(keyPositive) && canPositive)
            return EaseAxis(timer, e.maxVel, e.accTime, e.turnSpeed, e.mDeadZone, 1);
        if (Input::IsKeyHeld(keyNegative) && canNegative)
            return EaseAxis(timer, e.maxVel, e.accTime, e.turnSpeed, e.mDeadZone, -1);
        return EaseAxis(timer, e.maxVel, e.accTime, e.turnSpeed, e.mDeadZone, 0);
    };
    mEarth.mSpeed.x =
        axis(mEarth.mTimer.x, ax, mMovement.mCanMoveRight, mMovement.mCanMoveLeft, GLFW_KEY_D, GLFW_KEY_A);
    // Only the side sensors can block digging; up and down stay open.
    mEarth.mSpeed.y = axis(mEarth.mTimer.y, ay, true, true, GLFW_KEY_W, GLFW_KEY_S);
    pTransform->mPosition += mEarth.mSpeed;

    const Vec2 t = mEarth.mTimer;
    const float dz = mEarth.mDeadZone;
    if (std::fabs(t.x) > dz) {
        // Leftward movement relies on the mirroring that PlayerMovementAnimation::Update derives
        // from mTimer.x. Straight up or down uses a full angle instead, so the mirroring is taken
        // off. With both timers inside the dead zone the last rotation stays.
        pTransform->mRotation = std::fabs(t.y) > dz ? std::atan(t.y / t.x) * kRadToDeg : 0.0f;
    } else if (std::fabs(t.y) > dz) {
        pSprite->mFlipX = false;
        pTransform->mRotation = t.y > 0 ? 90.0f : -90.0f;
    }
}

// Reverses EnterEarth, then turns the last digging speed into a walk, a jump or a stop. That step
// still reads mTimer and mSpeed, so the timers are cleared only at the end.
void PlayerMovement::ExitEarth() {
    if (!IsReady()) return;
    // The carrier is asked first on both ways, so it is not told of a landing or a leave it
    // already knows about.
    if (PlayerCarrier* carrier = CarrierOf(EarthObject()))
        if (carrier->IsPlayerOn()) carrier->PlayerLeaves(pOwner);
    const Sensors s = SensorsOf(pCollider);
    s.feet->mPosition *= 2;
    s.head->mPosition *= 2;
    s.right->mSize.y *= 2;
    s.left->mSize.y *= 2;
    ResetMainShape();
    mEarth.mShapePending = true;
    mEarth.mInEarth = false;
    mMovement.mCanWalk = true;
    mFire.mDashAvailable = true;
    mWater.mBubbleAllowed = true;
    pRigidBody->gravity = true;
    pOverrideStats->mInvDrag = mOther.mNormalDrag;
    mEarth.pCarrierBody = nullptr;
    mEarth.pCarrierObject = nullptr;
    SetEarthRelations(CollideAndNotify);

    // The horizontal digging speed carries over into walking; with no time to speed up (or no speed
    // to reach) either way there is no ramp to carry it onto.
    const float divisor = mEarth.accTime * mMovement.maxVel;
    // Keeps maxVel * timer / accTime equal on both sides: a digging timer of 0.05 at maxVel 50 and
    // accTime 0.5 becomes a walk timer of 0.25 at maxVel 10 and accTime 0.5. It must follow
    // ResetMainShape, which zeroes the walk timer.
    mMovement.mTimer = divisor == 0 ? 0.0f : mEarth.maxVel * mEarth.mTimer.x * mMovement.accTime / divisor;

    // At maxVel 50, an upward speed of 25 or more starts a full jump, a smaller one gives a plain
    // hop at initVel, and level or downward digging leaves with no vertical speed.
    if (mEarth.mSpeed.y >= 0.5f * mEarth.maxVel)
        StartJump();
    else if (mEarth.mSpeed.y > 0)
        pRigidBody->mVelocity.y = mJump.initVel;
    else
        pRigidBody->mVelocity.y = 0;
    pTransform->mRotation = 0;
    mEarth.mTimer = {0, 0};
}

// ---- Water bubble ----

void PlayerMovement::EnterBubble() {
    if (!IsReady() || !pLevelProperties->Bubble) return;
    // Unlike the charge, the bubble moves only the side sensors; ExitBubble brings them back by
    // the same factor.
    const Sensors s = SensorsOf(pCollider);
    s.right->mPosition *= kSensorShift;
    s.left->mPosition *= kSensorShift;
    PlayEffect("EnteringBubble.wav");
    mAfterEarth = false;
    mAfterBubble = true;
    mWater.mInWater = true;
    mWater.mBubbleAllowed = false;
    mEarth.mEarthAvailable = false;
    mJump.mIsGrounded = false;
    mWater.mTimer = 0;
    pRigidBody->gravity = false;
    if (pRigidBody->mVelocity.y < 0) pRigidBody->mVelocity = {0, 0};  // a fall stops dead, a rise goes on
}

void PlayerMovement::BubbleUpdate() {
    if (!IsReady()) return;
    if (mWater.mShapePending) {
        SetBodyShape(static_cast<int>(ColliderShape::Circle), {0, -0.05f}, {0.6f, 0.6f});
        mWater.mShapePending = false;
    }
    // The minimum time keeps the bubble up after a short tap: with minWaterTime 0.5, letting go at
    // 0.3 s has no effect until the timer reaches 0.5.
    const bool held = (Input::mControllerPresent && Input::GetAxis(4) > 0) ||
                      Input::IsKeyHeld(GLFW_KEY_LEFT_SHIFT) || mWater.minWaterTime > mWater.mTimer;
    if (!held) {
        ExitBubble();
        return;
    }
    mWater.mTimer += FrameTime();
    // A rise keeps gravity on so that it dies out by itself, with sideways motion removed and the
    // speed capped at 50. After that gravity is off and only fallVel lowers the bubble, at the
    // same step per call whatever the frame time.
    if (pRigidBody->mVelocity.y > 0) {
        pRigidBody->gravity = true;
        pRigidBody->mVelocity = {0, std::min(50.0f, pRigidBody->mVelocity.y)};
    } else {
        pRigidBody->gravity = false;
    }
    pTransform->mPosition.y -= mWater.fallVel;
}

void PlayerMovement::ExitBubble() {
    if (!IsReady()) return;
    mWater.mShapePending = true;
    const Sensors s = SensorsOf(pCollider);
    s.right->mPosition = s.right->mPosition / kSensorShift;
    s.left->mPosition = s.left->mPosition / kSensorShift;
    PlayEffect("ExitingBubble.wav");
    // The box returns only when no other power has shape 0. EnterEarth calls this before it sets
    // mInEarth, so the box comes back there too, and EarthMove then makes its own circle.
    if (!mEarth.mInEarth && !mFire.mIsDashing) ResetMainShape();
    mWater.mInWater = false;
    mWater.mBubbleAllowed = true;
    pRigidBody->gravity = true;
}
