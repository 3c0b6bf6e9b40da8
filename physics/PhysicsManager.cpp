#include "physics/PhysicsManager.h"

#include <algorithm>
#include <iostream>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsMath.h"
#include "physics/RigidBody.h"

using namespace phys;

namespace {
constexpr float kFrame = 0.016666668f;
constexpr float kHalfFrame = 0.008333334f;
// After this many regatherings in one step (each collision event makes one), testing every remaining
// pair directly is cheaper.
constexpr int kMaxRegathers = 32;

// The initial relation table; row = group of the pair's first shape. Not symmetric at (2, 4) / (4, 2).
constexpr int32_t kInitialRelations[kCollisionGroups][kCollisionGroups] = {
    {3, 0, 1, 0, 0, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 3, 3, 3, 3}, {1, 1, 3, 1, 1, 1, 1, 3, 3},
    {0, 0, 1, 1, 1, 1, 1, 3, 0}, {0, 0, 3, 1, 2, 1, 1, 3, 0}, {1, 3, 1, 1, 1, 1, 1, 1, 3},
    {1, 3, 1, 1, 1, 1, 3, 1, 3}, {1, 3, 3, 3, 3, 1, 1, 3, 3}, {0, 3, 3, 0, 0, 3, 3, 3, 3},
};

bool Names(const Contact& c, const ColliderMesh* mesh) { return c.pShapeA == mesh || c.pShapeB == mesh; }

bool Contains(const std::vector<ColliderMesh*>& meshes, const ColliderMesh* mesh) {
    return std::find(meshes.begin(), meshes.end(), mesh) != meshes.end();
}

// The event for the object of one side of a contact.
template <class E>
E EventFor(const Contact& c, bool forA, bool withPoint) {
    E event;
    event.pOther = forA ? c.pObjectB : c.pObjectA;
    event.mOwnShapeIndex = forA ? c.pShapeA->mIndex : c.pShapeB->mIndex;
    event.mOtherShapeIndex = forA ? c.pShapeB->mIndex : c.pShapeA->mIndex;
    event.pOtherShape = forA ? c.pShapeB : c.pShapeA;
    event.mContactPoint = withPoint ? c.mContactPoints[0] : V(0, 0);
    event.mIsGhost = c.mGhost;
    return event;
}

// Both events of a pair are built before either is sent: the first handler may remove either shape.
template <class E>
void SendPair(const Contact& c, bool withPoint) {
    E toA = EventFor<E>(c, true, withPoint);
    E toB = EventFor<E>(c, false, withPoint);
    GameObject* a = c.pObjectA;
    GameObject* b = c.pObjectB;
    EventManager* events = EventManager::GetInstance();
    events->SendTo(a, &toA);
    events->SendTo(b, &toB);
}

// The narrow phase of one pair, A and B as the step met them. Sets `swapped` when a box met a circle
// and the circle became side A. Reads geometry only, so it may run before the contact is built.
void Classify(const ShapeGeometry& ga, const ShapeGeometry& gb, Manifold& m, bool& swapped) {
    swapped = false;
    m.mPointCount = 0;
    const int32_t box = static_cast<int32_t>(ColliderShape::Box);
    const int32_t circle = static_cast<int32_t>(ColliderShape::Circle);
    if (ga.mShape == circle && gb.mShape == circle) {
        Narrowphase::CircleVsCircle(ga, gb, m);
    } else if (!Narrowphase::BoundingCirclesOverlap(ga, gb)) {
        m.mPointCount = 0;
    } else if (ga.mShape == circle && gb.mShape == box) {
        Narrowphase::CircleVsBox(ga, gb, m);
    } else if (ga.mShape == box && gb.mShape == circle) {
        swapped = true;
        Narrowphase::CircleVsBox(gb, ga, m);
    } else {
        Narrowphase::BoxVsBox(ga, gb, m);
    }
}

// A plain bool: valid during the whole of static destruction, unlike the manager itself.
bool sManagerDestroyed = false;
}  // namespace

bool PhysicsManager::Exists() { return !sManagerDestroyed; }

PhysicsManager* PhysicsManager::GetInstance() {
    static PhysicsManager sInstance;
    return &sInstance;
}

PhysicsManager::PhysicsManager() { InitCollisionRelations(); }

TOVI_MEMBERS_IO(PhysicsManager)

PhysicsManager::~PhysicsManager() {
    for (ColliderMesh* mesh : mPendingFree) delete mesh;
    sManagerDestroyed = true;
}

void PhysicsManager::InitCollisionRelations() {
    for (int r = 0; r < kCollisionGroups; ++r)
        for (int c = 0; c < kCollisionGroups; ++c)
            mRelations[r][c] = static_cast<CollisionRelation>(kInitialRelations[r][c]);
}

void PhysicsManager::SetRelation(int row, int column, CollisionRelation relation) {
    if (row < 0 || row >= kCollisionGroups || column < 0 || column >= kCollisionGroups) {
        std::cerr << "physics: SetRelation(" << row << ", " << column
                  << ") is outside the 9 x 9 relation table; ignored\n";
        return;
    }
    mRelations[row][column] = relation;
}

CollisionRelation PhysicsManager::RelationOf(const ColliderMesh* first, const ColliderMesh* second) {
    // The table has nine rows and columns; a group outside it would read past the table.
    for (const ColliderMesh* mesh : {first, second}) {
        if (mesh->mGroup >= 0 && mesh->mGroup < kCollisionGroups) continue;
        if (mReportedGroups.insert(mesh).second) {
            GameObject* owner = mesh->GetOwner();
            std::cerr << "physics: a collider mesh of the object \""
                      << (owner ? owner->mName : std::string("?")) << "\" has collision group "
                      << mesh->mGroup << " (groups are 0 to 8); it touches nothing\n";
        }
        return Ignore;
    }
    return mRelations[first->mGroup][second->mGroup];
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsManager::AddShape(ColliderMesh* mesh, bool dynamic) {
    (dynamic ? mDynamicShapes : mStaticShapes).push_back(mesh);
}

void PhysicsManager::RemoveShape(ColliderMesh* mesh, bool dynamic) {
    std::vector<ColliderMesh*>& list = dynamic ? mDynamicShapes : mStaticShapes;
    auto it = std::find(list.begin(), list.end(), mesh);
    if (it == list.end()) return;
    // While the step runs its loops hold list positions: empty the slot, compact after the step.
    if (mInStep)
        *it = nullptr;
    else
        list.erase(it);
}

void PhysicsManager::AddBody(RigidBody* body) { mBodies.push_back(body); }

void PhysicsManager::RemoveBody(RigidBody* body) {
    auto it = std::find(mBodies.begin(), mBodies.end(), body);
    if (it != mBodies.end()) mBodies.erase(it);
}

void PhysicsManager::DropContactsOf(ColliderMesh* mesh) {
    mContacts.erase(std::remove_if(mContacts.begin(), mContacts.end(),
                                   [mesh](const Contact& c) { return Names(c, mesh); }),
                    mContacts.end());
    for (Contact& c : mPreviousContacts) {
        if (!c.mDropped && Names(c, mesh)) {
            mPreviousPairs.Erase(MeshPair::Of(c.pShapeA, c.pShapeB));
            c.mDropped = true;
        }
    }
    // The step reads the previous record by position; outside it the dropped records can go at once.
    if (!mInStep)
        mPreviousContacts.erase(std::remove_if(mPreviousContacts.begin(), mPreviousContacts.end(),
                                               [](const Contact& c) { return c.mDropped; }),
                                mPreviousContacts.end());
}

void PhysicsManager::SettleContactsOf(const std::vector<ColliderMesh*>& meshes, GameObject* owner) {
    if (meshes.empty()) return;
    // The session announces the unload (BeginUnload) before it deletes the level's objects.
    if (IsUnloading()) {
        // The whole level goes: no events, and no record may outlive the meshes. Every other record
        // goes with the level too, so they are all dropped at once.
        mContacts.clear();
        mPreviousContacts.clear();
        mPreviousPairs.Clear();
        return;
    }
    const bool ownerDestroyed = owner && !owner->mIsAlive;
    std::vector<CollisionEnded> endings;
    std::vector<GameObject*> receivers;
    for (Contact& c : mPreviousContacts) {
        if (c.mDropped) continue;
        const bool ownA = Contains(meshes, c.pShapeA);
        const bool ownB = Contains(meshes, c.pShapeB);
        if (!ownA && !ownB) continue;
        c.mDropped = true;
        mPreviousPairs.Erase(MeshPair::Of(c.pShapeA, c.pShapeB));
        if (!ownerDestroyed || (ownA && ownB)) continue;
        GameObject* partner = ownA ? c.pObjectB : c.pObjectA;
        if (!partner || !partner->mIsAlive) continue;
        // The partner is told about the destroyed side, whose meshes are still intact right now.
        endings.push_back(EventFor<CollisionEnded>(c, /*forA=*/ownB, /*withPoint=*/false));
        receivers.push_back(partner);
    }
    mContacts.erase(std::remove_if(mContacts.begin(), mContacts.end(),
                                   [&](const Contact& c) {
                                       return Contains(meshes, c.pShapeA) || Contains(meshes, c.pShapeB);
                                   }),
                    mContacts.end());
    if (!mInStep)
        mPreviousContacts.erase(std::remove_if(mPreviousContacts.begin(), mPreviousContacts.end(),
                                               [](const Contact& c) { return c.mDropped; }),
                                mPreviousContacts.end());
    // Sent once the records are settled, so a handler never sees a record naming these meshes.
    EventManager* events = EventManager::GetInstance();
    for (size_t i = 0; i < endings.size(); ++i) events->SendTo(receivers[i], &endings[i]);
}

void PhysicsManager::ReleaseMesh(ColliderMesh* mesh) {
    if (!mesh) return;
    if (mInStep)
        mPendingFree.push_back(mesh);
    else
        delete mesh;
}

void PhysicsManager::Clear() {
    mUnloadSeen = false;
    mBodies.clear();
    mDynamicShapes.clear();
    mStaticShapes.clear();
    mContacts.clear();
    mPreviousContacts.clear();
    mPreviousPairs.Clear();
    mReportedGroups.clear();
}

void PhysicsManager::BeginUnload() { mUnloadSeen = true; }

bool PhysicsManager::IsUnloading() const { return mUnloadSeen; }

bool PhysicsManager::WasTouching(const ColliderMesh* a, const ColliderMesh* b) const {
    return mPreviousPairs.Contains(MeshPair::Of(a, b));
}

// ---- the step -----------------------------------------------------------------------------------

void PhysicsManager::Update() {
    mUnloadSeen = false;
    mInStep = true;
    // 1-2: pair tests and their events.
    mContacts.clear();
    RunPairTests();
    // 3: partners destroyed during this step's handlers.
    NotifyDestroyedPartners();
    // 4: this step's contacts become the record the next step compares against.
    RememberContacts();
    // 5: while paused contacts are found and reported, but nothing moves and forces keep adding up.
    if (!mIsPaused) {
        // 6-11: half step of velocity, impulses from the pre-step velocities, position by v / 120
        // and the second half step, then position correction; forces act for this step only.
        // No game code runs from here to the end of the step, so each body's OverrideStats and
        // Transform are looked up once for all the uses below.
        if (++mNextSolveStamp == 0) mNextSolveStamp = 1;
        for (RigidBody* body : mBodies) {
            body->mSolveStamp = mNextSolveStamp;
            body->pSolveOverride = body->pOwner->GetComponent<OverrideStats>();
            body->pSolveTransform = body->pOwner->GetComponent<Transform>();
        }
        mSolveStamp = mNextSolveStamp;
        for (RigidBody* body : mBodies) IntegrateForces(body, kFrame);
        for (Contact& c : mContacts) c.PreStep();
        for (uint32_t pass = 0; pass < mIterations; ++pass)
            for (Contact& c : mContacts) c.ApplyImpulse();
        for (RigidBody* body : mBodies) {
            if (Transform* t = body->pSolveTransform) {
                t->mPosition = Add(t->mPosition, Mul(body->mVelocity, kHalfFrame));
                t->mRotation += body->mAngularVelocity * 0.5f * kFrame * 180.0f / kPi;
            }
            IntegrateForces(body, kFrame);
        }
        for (Contact& c : mContacts) c.CorrectPositions();
        for (RigidBody* body : mBodies) {
            body->mForce = V(0, 0);
            body->mTorque = 0;
        }
        mSolveStamp = 0;
    }
    EndStep();
}

void PhysicsManager::EndStep() {
    mInStep = false;
    auto isNull = [](const ColliderMesh* m) { return m == nullptr; };
    mDynamicShapes.erase(std::remove_if(mDynamicShapes.begin(), mDynamicShapes.end(), isNull),
                         mDynamicShapes.end());
    mStaticShapes.erase(std::remove_if(mStaticShapes.begin(), mStaticShapes.end(), isNull),
                        mStaticShapes.end());
    std::vector<ColliderMesh*> pending;
    pending.swap(mPendingFree);
    for (ColliderMesh* mesh : pending) delete mesh;
}

void PhysicsManager::RememberContacts() {
    mPreviousContacts = mContacts;
    mPreviousPairs.Reset(mPreviousContacts.size());
    for (const Contact& c : mPreviousContacts) mPreviousPairs.Insert(MeshPair::Of(c.pShapeA, c.pShapeB));
}

void PhysicsManager::RunPairTests() {
    bool hasAfter = false;
    PairKey after = 0;
    if (mUseBroadPhase) {
        std::vector<PairKey> candidates;
        for (int gathered = 0; gathered <= kMaxRegathers; ++gathered) {
            if (!mBroadPhase.Gather(mDynamicShapes, mStaticShapes, mPreviousContacts, hasAfter, after,
                                    candidates))
                break;
            ForgetSlotBodies();
            bool eventSent = false;
            for (PairKey key : candidates) {
                eventSent = TestKey(key);
                hasAfter = true;
                after = key;
                // A handler may have moved, resized, added or removed shapes: gather again.
                if (eventSent) break;
            }
            if (!eventSent) return;
        }
    }
    RunPairTestsDirect(hasAfter, after);
}

void PhysicsManager::ForgetSlotBodies() {
    for (int list = 0; list < 2; ++list) {
        const size_t size = (list ? mStaticShapes : mDynamicShapes).size();
        mSlotBodies[list].assign(size, nullptr);
        mSlotBodyKnown[list].assign(size, 0);
    }
}

RigidBody* PhysicsManager::SlotBody(bool isStatic, uint32_t slot, ColliderMesh* mesh) {
    const int list = isStatic ? 1 : 0;
    if (slot >= mSlotBodyKnown[list].size()) {
        GameObject* owner = mesh->GetOwner();
        return owner ? owner->GetComponent<RigidBody>() : nullptr;
    }
    if (!mSlotBodyKnown[list][slot]) {
        GameObject* owner = mesh->GetOwner();
        mSlotBodies[list][slot] = owner ? owner->GetComponent<RigidBody>() : nullptr;
        mSlotBodyKnown[list][slot] = 1;
    }
    return mSlotBodies[list][slot];
}

bool PhysicsManager::TestKey(PairKey key) {
    const uint32_t i = PairKeyFirst(key);
    const uint32_t j = PairKeySecond(key);
    const std::vector<ColliderMesh*>& second = PairKeyStatic(key) ? mStaticShapes : mDynamicShapes;
    if (i >= mDynamicShapes.size() || j >= second.size()) return false;
    ColliderMesh* a = mDynamicShapes[i];
    ColliderMesh* b = second[j];
    if (!a || !b) return false;
    // Slots hold the meshes of the gathering: no handler has run since, so what it read holds.
    const BroadPhase::Slot& sa = mBroadPhase.SlotOf(false, i);
    const BroadPhase::Slot& sb = mBroadPhase.SlotOf(PairKeyStatic(key), j);
    const bool inTable =
        sa.mGroup >= 0 && sa.mGroup < kCollisionGroups && sb.mGroup >= 0 && sb.mGroup < kCollisionGroups;
    const CollisionRelation relation = inTable ? mRelations[sa.mGroup][sb.mGroup] : RelationOf(a, b);
    if (relation == Ignore || sa.pOwner == sb.pOwner) return false;
    Manifold m;
    bool swapped = false;
    Classify(sa.mGeometry, sb.mGeometry, m, swapped);
    if (m.mPointCount == 0 && (relation == CollideSilently || !WasTouching(a, b))) return false;
    Contact contact;
    Contact::Build(contact, a, b, SlotBody(false, i, a), SlotBody(PairKeyStatic(key), j, b));
    return Resolve(contact, m, swapped);
}

void PhysicsManager::RunPairTestsDirect(bool hasAfter, PairKey after) {
    const uint32_t afterI = hasAfter ? PairKeyFirst(after) : 0;
    // Sizes are read afresh: meshes appended by handlers are tested too.
    for (size_t i = afterI; i < mDynamicShapes.size(); ++i) {
        ColliderMesh* a = mDynamicShapes[i];
        if (!a) continue;
        size_t dynamicStart = i + 1;
        size_t staticStart = 0;
        if (hasAfter && i == afterI) {
            if (PairKeyStatic(after)) {
                dynamicStart = mDynamicShapes.size();
                staticStart = PairKeySecond(after) + size_t{1};
            } else {
                dynamicStart = PairKeySecond(after) + size_t{1};
            }
        }
        bool removed = false;
        for (size_t j = dynamicStart; j < mDynamicShapes.size() && !removed; ++j) {
            if (ColliderMesh* b = mDynamicShapes[j]) TestMeshes(a, b);
            removed = mDynamicShapes[i] != a;  // a handler removed A: it is not tested any further
        }
        for (size_t j = staticStart; j < mStaticShapes.size() && !removed; ++j) {
            if (ColliderMesh* b = mStaticShapes[j]) TestMeshes(a, b);
            removed = mDynamicShapes[i] != a;
        }
    }
}

bool PhysicsManager::TestMeshes(ColliderMesh* a, ColliderMesh* b) {
    // The cheap checks and the narrow phase first: most tested pairs neither touch nor touched, and
    // for them building the contact (its component look-ups) would change nothing.
    const CollisionRelation relation = RelationOf(a, b);
    if (relation == Ignore || a->GetOwner() == b->GetOwner()) return false;
    Manifold m;
    bool swapped = false;
    Classify(a->GetWorldGeometry(), b->GetWorldGeometry(), m, swapped);
    if (m.mPointCount == 0 && (relation == CollideSilently || !WasTouching(a, b))) return false;
    Contact contact;
    Contact::Build(contact, a, b);
    return Resolve(contact, m, swapped);
}

bool PhysicsManager::TestPair(Contact& c) {
    if (c.mRelation == Ignore || c.pObjectA == c.pObjectB) return false;
    Manifold m;
    bool swapped = false;
    Classify(c.pShapeA->GetWorldGeometry(), c.pShapeB->GetWorldGeometry(), m, swapped);
    return Resolve(c, m, swapped);
}

bool PhysicsManager::Resolve(Contact& c, const Manifold& m, bool swapped) {
    // The circle becomes side A, and is told first; the relation keeps the value taken before.
    if (swapped) c.SwapSides();
    c.mPointCount = m.mPointCount;
    if (m.mPointCount > 0) {
        c.mPenetration = m.mPenetration;
        c.mNormal = m.mNormal;
        c.mContactPoints[0] = m.mPoint;
        mContacts.push_back(c);
        if (c.mRelation == CollideSilently) return false;
        if (WasTouching(c.pShapeA, c.pShapeB))
            SendPair<CollisionPersisted>(c, true);
        else
            SendPair<CollisionStarted>(c, true);
        return true;
    }
    if (c.mRelation != CollideSilently && WasTouching(c.pShapeA, c.pShapeB)) {
        SendPair<CollisionEnded>(c, false);
        return true;
    }
    return false;
}

void PhysicsManager::NotifyDestroyedPartners() {
    EventManager* events = EventManager::GetInstance();
    // Handlers only mark records as dropped while the step runs, so positions stay valid.
    for (size_t k = 0; k < mPreviousContacts.size(); ++k) {
        const Contact& c = mPreviousContacts[k];
        if (c.mDropped) continue;
        const bool aliveA = c.pObjectA->mIsAlive;
        const bool aliveB = c.pObjectB->mIsAlive;
        if (!aliveA && aliveB) {
            CollisionEnded toB = EventFor<CollisionEnded>(c, false, false);
            events->SendTo(c.pObjectB, &toB);
        } else if (!aliveB && aliveA) {
            CollisionEnded toA = EventFor<CollisionEnded>(c, true, false);
            events->SendTo(c.pObjectA, &toA);
        }
    }
}

OverrideStats* PhysicsManager::OverrideOf(RigidBody* body) const {
    if (mSolveStamp != 0 && body->mSolveStamp == mSolveStamp) return body->pSolveOverride;
    return body->pOwner->GetComponent<OverrideStats>();
}

void PhysicsManager::IntegrateForces(RigidBody* body, float dt) {
    OverrideStats* o = OverrideOf(body);
    Vec2 g = V(0, 0);
    if (o && o->mOverrideGravity)
        g = o->mGravity;
    else if (body->gravity)
        g = gravity;
    const float m = (o && o->mOverrideMass) ? o->mInvMass : body->mInverseMass;
    const float k = (o && o->mOverrideDrag) ? o->mInvDrag : 1.0f;
    const float h = dt * 0.5f;
    body->mVelocity = V((body->mVelocity.x + (g.x + m * body->mForce.x) * h) * k,
                        (body->mVelocity.y + (g.y + m * body->mForce.y) * h) * k);
    body->mAngularVelocity = body->mAngularVelocity + body->mInverseInertia * body->mTorque * h;
}

// ---- ray casts ----------------------------------------------------------------------------------

RayCastResult PhysicsManager::RayCast(Vec2 origin, Vec2 direction, unsigned group, GameObject* ignored,
                                      bool includeGhosts) {
    RayCastResult result;
    // A zero direction has no line to follow (the tests would divide by zero).
    if (direction.x == 0 && direction.y == 0) return result;
    if (group >= static_cast<unsigned>(kCollisionGroups)) {
        static bool sReported = false;
        if (!sReported) {
            sReported = true;
            std::cerr << "physics: a ray cast with collision group " << group
                      << " (groups are 0 to 8) hits nothing\n";
        }
        return result;
    }
    float best = -1.0f;
    for (const std::vector<ColliderMesh*>* list : {&mDynamicShapes, &mStaticShapes}) {
        for (ColliderMesh* mesh : *list) {
            if (!mesh) continue;
            if (mesh->mGhost && !includeGhosts) continue;
            GameObject* owner = mesh->GetOwner();
            if (owner == ignored) continue;
            if (mesh->mGroup < 0 || mesh->mGroup >= kCollisionGroups) continue;
            if (mRelations[mesh->mGroup][group] == Ignore) continue;
            float t = -1.0f;
            if (mesh->IsBox())
                t = RayVsBox(origin, direction, mesh->GetWorldGeometry());
            else if (mesh->IsCircle())
                t = RayVsCircle(origin, direction, mesh->GetWorldGeometry());
            if (t != -1.0f && (best == -1.0f || t < best)) {
                result.mHit = true;
                result.mPoint = Add(origin, Mul(direction, t));
                result.pObject = owner;
                result.pShape = mesh;
                best = t;
            }
        }
    }
    return result;
}
