#pragma once
// One touching (or tested) shape pair of the physics step, copied by value into the manager's
// contact lists. Side A is the dynamic shape whose turn it was, or the circle when a box met a
// circle; the normal points from A towards B.
#include <cstdint>

#include "core/Math.h"
#include "physics/CollisionRelation.h"

class RigidBody;
class Transform;
class ColliderMesh;
class GameObject;

struct Contact {
    // Relation, bodies, Transforms, shapes, objects, the no-body and ghost flags of a fresh pair;
    // normal, contact points and velocity copies zeroed (the other fields too, so a contact never
    // carries values of another pair).
    static void Build(Contact& contact, ColliderMesh* shapeA, ColliderMesh* shapeB);
    // The same with the objects' bodies already looked up.
    static void Build(Contact& contact, ColliderMesh* shapeA, ColliderMesh* shapeB, RigidBody* bodyA,
                      RigidBody* bodyB);
    // Exchanges every per-side field; the relation keeps the value taken before.
    void SwapSides();

    // Materials and velocity copies of the solver pass; NotifyOnly pairs are left alone.
    void PreStep();
    // One normal and one friction impulse from the pre-step velocity copies.
    void ApplyImpulse();
    // Pushes the two sides apart along the normal by the penetration beyond the slop.
    void CorrectPositions();

    CollisionRelation mRelation = CollideAndNotify;
    RigidBody* pBodyA = nullptr;
    RigidBody* pBodyB = nullptr;
    Transform* pTransformA = nullptr;
    Transform* pTransformB = nullptr;
    ColliderMesh* pShapeA = nullptr;
    ColliderMesh* pShapeB = nullptr;
    GameObject* pObjectA = nullptr;
    GameObject* pObjectB = nullptr;
    bool mNoBodyA = true;
    bool mNoBodyB = true;
    bool mGhost = false;
    float mPenetration = 0;
    Vec2 mNormal{};
    Vec2 mContactPoints[2] = {};
    uint32_t mPointCount = 0;
    float mMixedRestitution = 0;
    float mMixedDynamicFriction = 0;
    float mMixedStaticFriction = 0;
    float mRestitutionA = 0;
    float mRestitutionB = 0;
    float mStaticFrictionTaken = 0;
    float mDynamicFrictionTaken = 0;
    Vec2 mVelocityA{};
    Vec2 mVelocityB{};
    float mAngularVelocityA = 0;
    float mAngularVelocityB = 0;
    float mInvMassA = 0;
    float mInvMassB = 0;
    float mInvInertiaA = 0;
    float mInvInertiaB = 0;
    // Set while the step runs when one of the meshes left the shape lists: the record no longer
    // counts (the lists are rebuilt at the next step).
    bool mDropped = false;
};
