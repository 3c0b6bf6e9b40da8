#pragma once
// A moving platform: its body travels back and forth along the line between two marker children,
// "ControlPoint 1" and "ControlPoint 2", sinks while the player stands on it (feet sensor only) and
// rises back when he leaves; meanwhile it hands the player its horizontal speed.
//
// The body is driven only through its velocity, and the physics step moves it by velocity / 120 per
// frame. The vertical velocity is the travel part plus a sink part (0, -mSinkSpeed or +mSinkSpeed)
// that is added and taken back at each start and end of sinking or rising. The part in force is
// remembered, so a landing and a leaving with no update between them (the feet on two shapes, or the
// controller's own calls around earth) cannot leave a part behind that would drift the platform away.
//
// Units: speeds in world units per second (body velocity), times in seconds, 1/60 s per frame.
// JSON: "mSinkDistance", "mSinkSpeed", "mSpeed", each read only when present.
#include "core/Component.h"
#include "core/Math.h"
#include "game/player/PlayerMovement.h"

class Transform;
class RigidBody;
class OverrideStats;
class Collider;
struct CollisionStarted;
struct CollisionEnded;

// A PlayerCarrier, so that the controller hands the player over when he digs into or out of it.
class Platform : public Component, public PlayerCarrier {
public:
    static RTTI sRTTI;
    explicit Platform(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(Platform, mSinkDistance, mSinkSpeed, mSpeed)

    // Gets or adds Transform, RigidBody, OverrideStats (made immovable) and Collider, subscribes to
    // the contacts, finds or makes the two control points (at (x -+ 10, y) and shown in green) and
    // joins the update list.
    void Initialize() override;
    // Hides the markers, places the platform at point 1 and sets it moving towards point 2.
    void Start() override;
    // Travel timer and reversal, sinking and rising, carrying the player along.
    void Update() override;
    void Shutdown() override;

    // The player's feet sensor touches (leaves) the platform; a player in earth is ignored here (the
    // controller calls PlayerLands and PlayerLeaves itself when it enters or leaves earth).
    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);
    void PlayerLands(GameObject* player) override;
    void PlayerLeaves();
    // The carrier side seen by the controller.
    bool IsPlayerOn() const override { return mPlayerOn; }
    void PlayerLeaves(GameObject* /*player*/) override { PlayerLeaves(); }

    Transform* pTransform = nullptr;
    RigidBody* pRigidBody = nullptr;
    OverrideStats* pOverrideStats = nullptr;
    Collider* pCollider = nullptr;
    float mSinkDistance = 2;  // the body sinks mSinkDistance / 2 world units at most
    float mSinkSpeed = 1;
    float mSpeed = 1;
    float mTravelTime = 1;   // between two reversals: 2 x path length / mSpeed
    float mTravelTimer = 0;  // since the last reversal
    float mSinkTime = 1;     // mSinkDistance / mSinkSpeed
    float mSinkTimer = 0;    // current depth in seconds of sinking; 0 is fully up
    GameObject* pControlPoint1 = nullptr;
    GameObject* pControlPoint2 = nullptr;
    Vec2 mDirection{0, 0};  // unit direction of travel, (0, 0) when the points coincide
    bool mAtRest = true;    // fully up and not sinking
    bool mPlayerOn = false;
    int mWasPlayerOn = 0;           // mPlayerOn as of the last update that sank or rose
    GameObject* pPlayer = nullptr;  // the player who landed last; checked alive at each use
    bool mFullySunk = false;

private:
    // Replaces the sink part of the body's vertical velocity (adds the difference to the one in force).
    void SetSinkPart(float part);
    float mSinkPart = 0;
    // Whether a contact of the other object's shape counts as the player's feet arriving or leaving:
    // "Player", shape 1, not in earth. A "Player" without a controller never counts (reported once).
    bool IsPlayerFeet(GameObject* other, int otherShapeIndex) const;
    // The direct child of that name, or a new marker object at the given offset from the platform.
    GameObject* FindOrMakeControlPoint(const char* name, float dx);
};
