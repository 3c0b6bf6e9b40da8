#pragma once
// The one object that runs the physics: the bodies, the dynamic and static shape lists filled by the
// colliders, this step's and the previous step's contacts and the collision-group relation table.
//
// Lifetime of meshes around the step: collision handlers run inside the pair tests and may remove
// shapes (a projectile drops its own shape in CollisionStarted). A mesh removed while the step runs
// leaves the shape lists (its slot is emptied and the lists are compacted when the step ends) and every
// contact record at once, and is freed only after the step, so nothing in the step ever reads freed
// memory. Outside the step a removed mesh is freed at once.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/Math.h"
#include "core/Serializable.h"
#include "physics/BroadPhase.h"
#include "physics/CollisionRelation.h"
#include "physics/Contact.h"
#include "physics/PairSet.h"
#include "physics/RayCast.h"

class RigidBody;
class ColliderMesh;
class GameObject;
class OverrideStats;

class PhysicsManager : public Serializable {
public:
    static PhysicsManager* GetInstance();
    ~PhysicsManager() override;
    // False once the instance has been destroyed at process exit. Objects still left then (the object
    // manager deletes its leftovers later, after a fatal error for instance) shut their colliders and
    // bodies down without touching the manager.
    static bool Exists();

    // {"gravity": {"x", "y"}}, each coordinate only when present (the "Physics" section of a level's
    // property file).
    TOVI_MEMBERS(PhysicsManager, gravity)

    // One step (once per frame): pair tests and collision events; unless paused, integration,
    // impulses and position correction.
    void Update();
    // Empties the bodies, both shape lists and both contact lists without sending any event; gravity,
    // the pause flag, the relation table and mIterations stay.
    void Clear();

    // Shape and body registration (colliders and bodies call these).
    void AddShape(ColliderMesh* mesh, bool dynamic);
    // Removes the first occurrence of the mesh from the dynamic (true) or static (false) list.
    void RemoveShape(ColliderMesh* mesh, bool dynamic);
    void AddBody(RigidBody* body);
    // Removes the first occurrence.
    void RemoveBody(RigidBody* body);
    // Drops every contact naming the mesh, without an event.
    void DropContactsOf(ColliderMesh* mesh);
    // A collider's meshes go away: the previous step's contacts naming them are taken out, and when
    // the owner was destroyed (not alive) each live partner gets CollisionEnded there and then.
    void SettleContactsOf(const std::vector<ColliderMesh*>& meshes, GameObject* owner);
    // Deletes a mesh that has left the lists: at once, or after the step when one is running.
    void ReleaseMesh(ColliderMesh* mesh);

    // Writes one ordered entry of the relation table.
    void SetRelation(int row, int column, CollisionRelation relation);
    // The relation of a pair (first shape's group is the row). A group outside the table reads as
    // Ignore, reported once per mesh on stderr.
    CollisionRelation RelationOf(const ColliderMesh* first, const ColliderMesh* second);

    // The nearest mesh along origin + t x direction, dynamic meshes first, then static ones; a zero
    // direction hits nothing.
    RayCastResult RayCast(Vec2 origin, Vec2 direction, unsigned group, GameObject* ignored,
                          bool includeGhosts);

    // One half step of velocity for a body.
    void IntegrateForces(RigidBody* body, float dt);
    // The OverrideStats of the body's object (looked up, or as the running solver found it).
    OverrideStats* OverrideOf(RigidBody* body) const;
    // Narrow phase and events of one built contact. Returns whether any collision event was sent.
    bool TestPair(Contact& contact);

    // The level unload is about to delete every object: until Clear (which the unload ends with) no
    // collider shutting down sends collision events.
    void BeginUnload();
    // True while the unload deletes a level's objects. Besides BeginUnload, the unload is recognised
    // by a collider of an object that is still alive shutting down (a clean-up deletes destroyed
    // objects only); that mark lasts until Clear or the next step.
    bool IsUnloading() const;

    Vec2 gravity{0.0f, -70.0f};
    bool mIsPaused = false;
    std::vector<RigidBody*> mBodies;
    std::vector<ColliderMesh*> mDynamicShapes;
    std::vector<ColliderMesh*> mStaticShapes;
    std::vector<Contact> mContacts;
    std::vector<Contact> mPreviousContacts;
    CollisionRelation mRelations[kCollisionGroups][kCollisionGroups];
    uint32_t mIterations = 1;
    // The pair tests go through the broad phase (same contacts, same event order as testing every
    // pair); false tests every pair directly.
    bool mUseBroadPhase = true;

private:
    PhysicsManager();
    void InitCollisionRelations();
    void RunPairTests();
    // Tests the pairs in step order that come after `after` (all of them when hasAfter is false).
    void RunPairTestsDirect(bool hasAfter, PairKey after);
    bool TestKey(PairKey key);
    bool TestMeshes(ColliderMesh* a, ColliderMesh* b);
    // Records a touching pair and sends its events (or CollisionEnded for a pair found apart).
    bool Resolve(Contact& contact, const Manifold& manifold, bool swapped);
    void NotifyDestroyedPartners();
    void EndStep();
    bool WasTouching(const ColliderMesh* a, const ColliderMesh* b) const;
    void RememberContacts();

    // The body of a slot's object, looked up at most once per gathering (component sets change only
    // through game code, after which the step gathers again).
    RigidBody* SlotBody(bool isStatic, uint32_t slot, ColliderMesh* mesh);
    void ForgetSlotBodies();

    bool mInStep = false;
    // Nonzero while the solver runs; bodies stamped with it carry their look-ups.
    uint32_t mSolveStamp = 0;
    uint32_t mNextSolveStamp = 0;
    std::vector<RigidBody*> mSlotBodies[2];
    std::vector<uint8_t> mSlotBodyKnown[2];
    bool mUnloadSeen = false;
    std::vector<ColliderMesh*> mPendingFree;
    // The unordered mesh pairs of mPreviousContacts that still count.
    PairSet mPreviousPairs;
    std::unordered_set<const ColliderMesh*> mReportedGroups;
    BroadPhase mBroadPhase;
};
