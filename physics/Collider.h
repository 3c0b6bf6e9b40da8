#pragma once
// The component that gives an object its collision shapes: an ordered list of owned meshes, all of
// them registered in the physics manager's dynamic shape list (a moving body) or all in its static
// list (everything else).
#include <vector>

#include "core/Component.h"
#include "core/RTTI.h"
#include "physics/ColliderMesh.h"

class Collider : public Component {
public:
    static RTTI sRTTI;

    explicit Collider(GameObject* owner);
    // Frees the list only: the meshes are deleted by Shutdown (or RemoveFirstMesh).
    ~Collider() override;

    // {"mColliders": [mesh, ...]}. Reading appends one default mesh per entry and reads entry i into
    // the i-th mesh; an entry that is the integer 0 leaves its mesh at the defaults. Reading does not
    // clear meshes that already exist.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // Dynamic when the object has a body that is not kinematic (a TileMap makes its body kinematic).
    void Initialize() override;
    // Unregisters and deletes every mesh; partners of a destroyed object are told CollisionEnded.
    // Throws Exception (code 4) when the collider is dynamic and its object has no RigidBody.
    void Shutdown() override;

    // Appends a default mesh, registers it in the list that matches mIsDynamic and returns it.
    ColliderMesh* AddMesh();
    // Removes, unregisters and deletes the first mesh (its contacts are dropped without events).
    void RemoveFirstMesh();
    // Move every mesh to the static (dynamic) shape list, in list order, each appended at the end.
    void SetStatic();
    void SetDynamic();
    // Sum of the meshes' masses at the given density, in list order.
    float ComputeMass(float density) const;

    std::vector<ColliderMesh*> mColliders;
    bool mIsDynamic = false;
};
