/*
 * Steers a body between two fixed points by velocity alone; the position is read here but never
 * written. Start fixes both ends and picks one arrival test per axis, and Update aims at mTarget,
 * then checks for arrival. Both look up components first, so an object completed late can still
 * patrol, provided its Transform and body are there when Start runs.
 */
#include "game/level/SimplePatrol.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(SimplePatrol);
TOVI_REQUIRE_COMPONENTS(SimplePatrol, "RigidBody");

namespace {

bool AtLeast(float a, float b) { return a >= b; }
bool AtMost(float a, float b) { return a <= b; }
bool Always(float, float) { return true; }

// A zero component gets a test that always passes; otherwise a slight drift on an axis without
// travel could keep the patrol from ever arriving.
SimplePatrol::Comparison TestFor(float outward) {
    if (outward == 0) return &Always;
    return outward < 0 ? &AtMost : &AtLeast;
}

// The unit vector from one point to another; (0, 0) when they are the same point.
Vec2 UnitTowards(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    // Equal points would divide by a length of zero and put NaN into the velocity.
    if (d == Vec2{0, 0}) return {0, 0};
    return d / std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void SimplePatrol::Initialize() {
    JoinUpdateList();
    pTransform = pOwner->GetComponent<Transform>();
    pSprite = pOwner->GetComponent<Sprite>();
    pRigidBody = pOwner->GetComponent<RigidBody>();
}

void SimplePatrol::Shutdown() { LeaveUpdateList(); }

bool SimplePatrol::LookUpComponents() {
    // Components added after this one was initialised are taken when they appear.
    if (!pTransform) pTransform = pOwner->GetComponent<Transform>();
    if (!pRigidBody) pRigidBody = pOwner->GetComponent<RigidBody>();
    if (!pSprite) pSprite = pOwner->GetComponent<Sprite>();
    if (pTransform && pRigidBody) return true;
    ReportOnce("patrol \"" + pOwner->mName + "\": the object has no " +
               (pTransform ? "RigidBody" : "Transform") + "; it does not move");
    return false;
}

void SimplePatrol::Start() {
    if (!LookUpComponents()) return;
    mStartPoint = pTransform->mPosition;
    mEndPoint = mStartPoint + Move;
    mDirection = UnitTowards(mStartPoint, mEndPoint);
    mTarget = mEndPoint;
    // Chosen from the outward direction and kept, although mDirection changes later.
    mTestX = TestFor(mDirection.x);
    mTestY = TestFor(mDirection.y);
}

void SimplePatrol::Update() {
    if (mPaused) return;
    // Nothing to head for until a Start has found the Transform.
    if (!LookUpComponents() || !mTestX || !mTestY) return;

    const Vec2 position = pTransform->mPosition;
    // Aimed afresh from the current position, so a body pushed off its line still heads for the
    // end. The arrival check comes after, so a turn changes the velocity on the next update.
    mDirection = UnitTowards(position, mTarget);
    pRigidBody->mVelocity = mDirection * Speed;

    if (mReturning) {
        // With the start at x 0 and the end at x 5 the test is >=: outward 5.1 >= 5 arrives, and
        // on the way back 0 >= -0.1 does, hence the swapped arguments.
        if (mTestX(mStartPoint.x, position.x) && mTestY(mStartPoint.y, position.y)) {
            mTarget = mEndPoint;
            mReturning = false;
            if (pSprite) pSprite->mFlipX = false;
        }
    } else if (mTestX(position.x, mEndPoint.x) && mTestY(position.y, mEndPoint.y)) {
        mTarget = mStartPoint;
        mReturning = true;
        if (pSprite) pSprite->mFlipX = true;
    }
}
