/*
 * Builds small physics worlds for the tests and records the collision events their objects
 * receive. Objects get a Transform, Collider and recorder first, then a RigidBody if wanted, and
 * meshes last. All recorders append to one static log, which keeps the order of events across
 * objects. Each test starts with that log empty and ends by destroying the objects before the
 * manager is cleared.
 */
#include "PhysicsFixture.h"

#include <ostream>

#include "core/ObjectManager.h"

TOVI_REGISTER_COMPONENT(CollisionRecorder);

std::ostream& operator<<(std::ostream& out, const CollisionRecord& r) {
    return out << r.mType << " " << r.mReceiver << "<-" << r.mOther << " own=" << r.mOwnShapeIndex
               << " other=" << r.mOtherShapeIndex << " point=(" << r.mContactPoint.x << ", "
               << r.mContactPoint.y << ") ghost=" << r.mIsGhost;
}

std::vector<CollisionRecord>& CollisionRecorder::Log() {
    static std::vector<CollisionRecord> sLog;
    return sLog;
}

void CollisionRecorder::Initialize() {
    SubscribeHandler<CollisionRecorder, CollisionStarted>(pOwner, this, &CollisionRecorder::OnStarted);
    SubscribeHandler<CollisionRecorder, CollisionPersisted>(pOwner, this, &CollisionRecorder::OnPersisted);
    SubscribeHandler<CollisionRecorder, CollisionEnded>(pOwner, this, &CollisionRecorder::OnEnded);
}

void CollisionRecorder::Record(const char* type, CollisionEvent* e) {
    CollisionRecord r;
    r.mType = type;
    r.mReceiver = pOwner->mName;
    r.mOther = e->pOther ? e->pOther->mName : "";
    r.mOwnShapeIndex = e->mOwnShapeIndex;
    r.mOtherShapeIndex = e->mOtherShapeIndex;
    // Only the address is kept, so a record does not keep the mesh alive; compare it, but do not
    // follow it once the mesh may be gone.
    r.pOtherShape = e->pOtherShape;
    r.mContactPoint = e->mContactPoint;
    r.mIsGhost = e->mIsGhost;
    Log().push_back(r);
    // The hook runs after the record is stored, because it may remove shapes or destroy objects
    // that the event refers to.
    if (mHook) mHook(type, e);
}

void PhysicsTest::SetUp() {
    Log().clear();
    PhysicsManager::GetInstance();
}

void PhysicsTest::TearDown() {
    ObjectManager::GetInstance()->DestroyAll();
    PhysicsManager::GetInstance()->Clear();
}

GameObject* PhysicsTest::Object(const std::string& name, Vec2 position, Vec2 size) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    Transform* t = object->AddComponent<Transform>();
    t->mPosition = position;
    t->mSize = size;
    object->AddComponent<Collider>();
    object->AddComponent<CollisionRecorder>();
    return object;
}

GameObject* PhysicsTest::Body(const std::string& name, Vec2 position, Vec2 size) {
    GameObject* object = Object(name, position, size);
    object->AddComponent<RigidBody>();
    return object;
}

ColliderMesh* PhysicsTest::Mesh(GameObject* object, int shape, int group, Vec2 size, Vec2 offset) {
    ColliderMesh* mesh = object->GetComponent<Collider>()->AddMesh();
    mesh->mShape = shape;
    mesh->mGroup = group;
    mesh->mSize = size;
    mesh->mPosition = offset;
    // Mass depends on the mesh size, so it is computed after the size is set. A test that changes
    // the mesh later must call ComputeMass again.
    if (RigidBody* body = object->GetComponent<RigidBody>()) body->ComputeMass();
    return mesh;
}
