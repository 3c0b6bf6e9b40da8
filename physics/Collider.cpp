/*
 * Holds an object's collision meshes and registers them with the physics manager. AddMesh creates
 * a mesh and lists it as dynamic or static by mIsDynamic, and loading from JSON goes through it
 * too. Initialize derives that flag from the rigid body, while SetStatic and SetDynamic flip it
 * and move the meshes to the other list. Shutdown hands the meshes back, using the manager only
 * while it exists.
 */
#include "physics/Collider.h"

#include <json/value.h>

#include <iostream>
#include <string>

#include "core/GameObject.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Collider);
TOVI_REQUIRE_COMPONENTS(Collider, "Transform");

Collider::Collider(GameObject* owner) : Component(owner) {}

Collider::~Collider() = default;

void Collider::ToJson(Json::Value& out) {
    Json::Value list;
    for (ColliderMesh* mesh : mColliders) {
        Json::Value entry;
        if (mesh)
            mesh->ToJson(entry);
        else
            entry = Json::Value(0);
        list.append(entry);
    }
    out["mColliders"] = list;
}

void Collider::FromJson(const Json::Value& in) {
    const Json::Value& list = in["mColliders"];
    // The element count of the vector rule: an array's size, an object's member count, else 0.
    const Json::ArrayIndex count = (list.isArray() || list.isObject()) ? list.size() : 0;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        AddMesh();
        const Json::Value& entry = list[i];
        // A 0, which ToJson writes for a null slot, leaves the mesh just added at its defaults.
        if (entry.isIntegral() && entry.asLargestInt() == 0) continue;
        mColliders[i]->FromJson(entry);
    }
}

void Collider::Initialize() {
    RigidBody* body = pOwner->GetComponent<RigidBody>();
    if (!body) {
        mIsDynamic = false;
        return;
    }
    // A tile map forces its body to be kinematic, so the next line makes the collider static.
    if (pOwner->GetComponentByName("TileMap")) body->kinematic = true;
    mIsDynamic = !body->kinematic;
}

void Collider::Shutdown() {
    // Without a manager there are no lists or contacts to update, so the meshes are deleted here.
    if (!PhysicsManager::Exists()) {
        for (ColliderMesh* mesh : mColliders) delete mesh;
        mColliders.clear();
        return;
    }
    PhysicsManager* physics = PhysicsManager::GetInstance();
    RigidBody* body = pOwner->GetComponent<RigidBody>();
    if (mIsDynamic && !body) {
        // Shutdown runs inside the object's destructor, where an exception cannot reach main and
        // would abort the program; the problem is reported and the meshes leave the lists anyway.
        std::cerr << "the collider is set to be dynamic but the object: " << pOwner->mName
                  << " doesn't have a rigidbody.\n";
    }
    for (ColliderMesh* mesh : mColliders) physics->RemoveShape(mesh, mIsDynamic);
    if (mIsDynamic && body) body->ComputeMass();
    // Settling still takes the mesh pointers, so it must come before they are released and the
    // list is cleared.
    physics->SettleContactsOf(mColliders, pOwner);
    for (ColliderMesh* mesh : mColliders) physics->ReleaseMesh(mesh);
    mColliders.clear();
}

ColliderMesh* Collider::AddMesh() {
    // The size before the push is the new mesh's slot: the third mesh gets index 2.
    auto* mesh = new ColliderMesh(this, static_cast<int32_t>(mColliders.size()));
    mColliders.push_back(mesh);
    PhysicsManager::GetInstance()->AddShape(mesh, mIsDynamic);
    return mesh;
}

void Collider::RemoveFirstMesh() {
    if (mColliders.empty() || !mColliders.front()) return;
    ColliderMesh* mesh = mColliders.front();
    PhysicsManager* physics = PhysicsManager::GetInstance();
    physics->RemoveShape(mesh, mIsDynamic);
    mColliders.erase(mColliders.begin());
    // Every later mesh moved down one slot, so with three meshes the old 1 and 2 become 0 and 1.
    for (size_t i = 0; i < mColliders.size(); ++i)
        if (mColliders[i]) mColliders[i]->mIndex = static_cast<int32_t>(i);
    physics->DropContactsOf(mesh);
    physics->ReleaseMesh(mesh);
}

void Collider::SetStatic() {
    if (!mIsDynamic) return;
    mIsDynamic = false;
    PhysicsManager* physics = PhysicsManager::GetInstance();
    for (ColliderMesh* mesh : mColliders) {
        // The removal names the list the mesh is still in, the opposite of the flag just set.
        physics->RemoveShape(mesh, true);
        physics->AddShape(mesh, false);
    }
}

void Collider::SetDynamic() {
    if (mIsDynamic) return;
    mIsDynamic = true;
    PhysicsManager* physics = PhysicsManager::GetInstance();
    for (ColliderMesh* mesh : mColliders) {
        physics->RemoveShape(mesh, false);
        physics->AddShape(mesh, true);
    }
}

float Collider::ComputeMass(float density) const {
    float mass = 0;
    // Null slots add nothing, and an empty collider has mass 0.
    for (const ColliderMesh* mesh : mColliders)
        if (mesh) mass += mesh->ComputeMass(density);
    return mass;
}
