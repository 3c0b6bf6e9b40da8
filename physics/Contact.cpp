/*
 * Solves one contact between two shapes with impulses and a final position push. Build fills in
 * the pair, then the manager copies in the manifold. Unless the game is paused, it runs PreStep
 * once, ApplyImpulse once per iteration and CorrectPositions last, each over all contacts before
 * the next stage. The order matters: ApplyImpulse works from the velocities PreStep copied, and
 * CorrectPositions from the inverse masses ApplyImpulse stored.
 */
#include "physics/Contact.h"

#include <cmath>
#include <utility>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/ColliderMesh.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"
#include "physics/PhysicsMath.h"
#include "physics/RigidBody.h"

using namespace phys;

namespace {
constexpr float kFrame = 0.016666668f;
constexpr float kRestingEpsilon = 0.0001f;
constexpr float kImpulseCutoff = 0.0001f;
constexpr float kSlop = 0.01f;
constexpr float kCorrection = 0.7f;

Vec2 WorldPosition(Transform* t) { return t ? t->GetWorldPosition() : V(0, 0); }

// A side without a body gets inverse mass 0, which the solver treats as infinitely heavy. A mass
// override wins over the body's own value.
float InverseMassOf(RigidBody* body) {
    if (!body) return 0;
    OverrideStats* stats = PhysicsManager::GetInstance()->OverrideOf(body);
    if (stats && stats->mOverrideMass) return stats->mInvMass;
    return body->mInverseMass;
}
}  // namespace

void Contact::Build(Contact& c, ColliderMesh* shapeA, ColliderMesh* shapeB) {
    GameObject* a = shapeA->GetOwner();
    GameObject* b = shapeB->GetOwner();
    Build(c, shapeA, shapeB, a ? a->GetComponent<RigidBody>() : nullptr,
          b ? b->GetComponent<RigidBody>() : nullptr);
}

void Contact::Build(Contact& c, ColliderMesh* shapeA, ColliderMesh* shapeB, RigidBody* bodyA,
                    RigidBody* bodyB) {
    c = Contact{};
    // The table is not symmetric, so the relation depends on which shape is passed first.
    c.mRelation = PhysicsManager::GetInstance()->RelationOf(shapeA, shapeB);
    c.pShapeA = shapeA;
    c.pShapeB = shapeB;
    c.pObjectA = shapeA->GetOwner();
    c.pObjectB = shapeB->GetOwner();
    c.pTransformA = shapeA->pTransform;
    c.pTransformB = shapeB->pTransform;
    c.pBodyA = bodyA;
    c.pBodyB = bodyB;
    c.mNoBodyA = c.pBodyA == nullptr;
    c.mNoBodyB = c.pBodyB == nullptr;
    c.mGhost = shapeA->mGhost || shapeB->mGhost;
}

// Normal, penetration and contact point are not exchanged. The manager swaps before it copies in
// the manifold, which was already computed with the circle first.
void Contact::SwapSides() {
    std::swap(pBodyA, pBodyB);
    std::swap(pTransformA, pTransformB);
    std::swap(pShapeA, pShapeB);
    std::swap(pObjectA, pObjectB);
    std::swap(mNoBodyA, mNoBodyB);
    std::swap(mRestitutionA, mRestitutionB);
    std::swap(mVelocityA, mVelocityB);
    std::swap(mAngularVelocityA, mAngularVelocityB);
    std::swap(mInvMassA, mInvMassB);
    std::swap(mInvInertiaA, mInvInertiaB);
}

void Contact::PreStep() {
    if (mRelation == NotifyOnly) return;
    mVelocityA = V(0, 0);
    mVelocityB = V(0, 0);
    mAngularVelocityA = 0;
    mAngularVelocityB = 0;
    // A side without a body keeps restitution 1, so the minimum below yields the other side's
    // value: 0.3 against no body gives 0.3.
    mRestitutionA = 1.0f;
    mRestitutionB = 1.0f;
    mStaticFrictionTaken = 0;
    mDynamicFrictionTaken = 0;
    if (pBodyA) {
        mRestitutionA = pBodyA->restitution;
        mStaticFrictionTaken = pBodyA->static_friction;
        mDynamicFrictionTaken = pBodyA->dynamic_friction;
        mVelocityA = pBodyA->mVelocity;
        mAngularVelocityA = pBodyA->mAngularVelocity;
    }
    if (pBodyB) {
        mRestitutionB = pBodyB->restitution;
        mVelocityB = pBodyB->mVelocity;
        mAngularVelocityB = pBodyB->mAngularVelocity;
        // Friction is never mixed: it is A's whenever A has a body.
        if (!pBodyA) {
            mStaticFrictionTaken = pBodyB->static_friction;
            mDynamicFrictionTaken = pBodyB->dynamic_friction;
        }
    }
    mMixedRestitution = mRestitutionA < mRestitutionB ? mRestitutionA : mRestitutionB;
    mMixedStaticFriction = std::fabs(mStaticFrictionTaken);
    mMixedDynamicFriction = std::fabs(mDynamicFrictionTaken);

    const Vec2 p = mContactPoints[0];
    // Lever arms run from each object's position, not from the mesh centre, so a mesh with an
    // offset still turns its body about the object's origin.
    const Vec2 rA = Sub(p, WorldPosition(pTransformA));
    const Vec2 rB = Sub(p, WorldPosition(pTransformB));
    const Vec2 rv =
        Sub(Add(mVelocityB, Cross(mAngularVelocityB, rB)), Add(mVelocityA, Cross(mAngularVelocityA, rA)));
    // Resting contacts do not bounce: below one frame of world gravity the restitution is dropped.
    const Vec2 g = Mul(PhysicsManager::GetInstance()->gravity, kFrame);
    // The epsilon keeps the test working without gravity: relative speeds below 0.01 still count
    // as resting. With gravity (0, 10) the limit is about 0.167.
    if (LengthSq(rv) < LengthSq(g) + kRestingEpsilon) mMixedRestitution = 0;
}

void Contact::ApplyImpulse() {
    if (mRelation == NotifyOnly || mGhost || pObjectA == pObjectB) return;
    // Stored in the contact rather than in locals because CorrectPositions reads them after the
    // last pass.
    mInvMassA = InverseMassOf(pBodyA);
    mInvMassB = InverseMassOf(pBodyB);
    mInvInertiaA = pBodyA ? pBodyA->mInverseInertia : 0;
    mInvInertiaB = pBodyB ? pBodyB->mInverseInertia : 0;
    // Neither side can be pushed: stop both instead of bouncing.
    if (std::fabs(mInvMassA + mInvMassB) <= kImpulseCutoff) {
        if (pBodyA) pBodyA->mVelocity = V(0, 0);
        if (pBodyB) pBodyB->mVelocity = V(0, 0);
        return;
    }
    const float pointCount = static_cast<float>(mPointCount);
    for (uint32_t i = 0; i < mPointCount && i < 1; ++i) {
        const Vec2 p = mContactPoints[i];
        const Vec2 rA = Sub(p, WorldPosition(pTransformA));
        const Vec2 rB = Sub(p, WorldPosition(pTransformB));
        // The velocities of the pre-step: the impulses below do not update the copies.
        const Vec2 rv =
            Sub(Add(mVelocityB, Cross(mAngularVelocityB, rB)), Add(mVelocityA, Cross(mAngularVelocityA, rA)));
        const float vn = Dot(rv, mNormal);
        // The normal points from A to B, so a positive value means the sides already separate.
        // Friction is skipped as well.
        if (vn > 0) return;
        const float rAn = Cross(rA, mNormal);
        const float rBn = Cross(rB, mNormal);
        // Inverse mass felt at the contact point along the normal; the lever arm terms add how
        // easily each side turns.
        const float k = mInvMassA + mInvMassB + rAn * rAn * mInvInertiaA + rBn * rBn * mInvInertiaB;
        // e + 0.5 rather than 1 + e: a single pass takes out only part of the approach speed.
        const float j = -(mMixedRestitution + 0.5f) * vn / k / pointCount;
        // Example: inverse masses 1 and 1, no lever arms, vn = -4 and restitution 0 give k = 2 and
        // j = 0.5 * 4 / 2 = 1. Each side changes by 1, so the approach speed drops from 4 to 2. As
        // the velocity copies stay fixed, a further pass adds the same impulse again.
        const Vec2 impulse = Mul(mNormal, j);
        if (pBodyA) {
            pBodyA->mVelocity = Sub(pBodyA->mVelocity, Mul(impulse, mInvMassA));
            pBodyA->mAngularVelocity += mInvInertiaA * Cross(rA, Neg(impulse));
        }
        if (pBodyB) {
            pBodyB->mVelocity = Add(pBodyB->mVelocity, Mul(impulse, mInvMassB));
            pBodyB->mAngularVelocity += mInvInertiaB * Cross(rB, impulse);
        }

        Vec2 t = Sub(rv, Mul(mNormal, Dot(rv, mNormal)));
        // A slide too small to normalise keeps its tiny length, which avoids dividing by zero; its
        // friction then falls under the cutoff below.
        if (std::fabs(t.x) > kImpulseCutoff || std::fabs(t.y) > kImpulseCutoff) t = Div(t, Length(t));
        const float jt = -Dot(rv, t) / k / pointCount;
        if (std::fabs(jt) <= kImpulseCutoff) return;
        Vec2 friction;
        // Coulomb friction: jt is what would stop the slide and is negative, since t points along
        // it. With j = 1, static 0.5 and dynamic 0.3, jt = -0.2 is applied in full, while jt =
        // -0.8 exceeds the static limit and becomes -0.3.
        if (std::fabs(jt) >= j * mMixedStaticFriction)
            friction = Mul(t, -j * mMixedDynamicFriction);
        else
            friction = Mul(t, jt);
        if (pBodyA) {
            pBodyA->mVelocity = Sub(pBodyA->mVelocity, Mul(friction, mInvMassA));
            pBodyA->mAngularVelocity += mInvInertiaA * Cross(rA, Neg(friction));
        }
        if (pBodyB) {
            pBodyB->mVelocity = Add(pBodyB->mVelocity, Mul(friction, mInvMassB));
            pBodyB->mAngularVelocity += mInvInertiaB * Cross(rB, friction);
        }
    }
}

void Contact::CorrectPositions() {
    if (mRelation == NotifyOnly || mGhost || pObjectA == pObjectB) return;
    const float s = mInvMassA + mInvMassB;
    // Also guards the division below when neither side can move.
    if (s == 0) return;
    const float excess = mPenetration - kSlop;
    // Example: penetration 0.11 with inverse masses 1 and 1 gives 0.1 / 2 * 0.7 = 0.035 for each
    // side, so 70% of the excess goes in one step. The lighter side moves further.
    const float c = (excess > 0 ? excess : 0.0f) / s * kCorrection;
    if (pTransformA && mInvMassA != 0)
        pTransformA->mPosition = Sub(pTransformA->mPosition, Mul(Mul(mNormal, c), mInvMassA));
    if (pTransformB && mInvMassB != 0)
        pTransformB->mPosition = Add(pTransformB->mPosition, Mul(Mul(mNormal, c), mInvMassB));
}
