#pragma once
// Ray tests against collider meshes. A ray is origin + t x direction; each test returns the t of its
// hit or -1 for none. The direction need not be a unit vector.
#include "core/Math.h"
#include "physics/Narrowphase.h"

class GameObject;
class ColliderMesh;

// The answer of PhysicsManager::RayCast, by value.
struct RayCastResult {
    bool mHit = false;
    Vec2 mPoint{};
    GameObject* pObject = nullptr;
    ColliderMesh* pShape = nullptr;
};

// Hits only in front of the origin (t > 0); a ray parallel to the segment, or a segment of zero
// length, gives no hit.
float RayVsSegment(Vec2 origin, Vec2 direction, Vec2 p1, Vec2 p2);
// The smallest t >= 0 over the four edges: a ray starting inside leaves through an edge.
float RayVsBox(Vec2 origin, Vec2 direction, const ShapeGeometry& box);
// The circle's radius here is the full world width of the mesh.
float RayVsCircle(Vec2 origin, Vec2 direction, const ShapeGeometry& circle);

float RayVsBox(Vec2 origin, Vec2 direction, const ColliderMesh* mesh);
float RayVsCircle(Vec2 origin, Vec2 direction, const ColliderMesh* mesh);
