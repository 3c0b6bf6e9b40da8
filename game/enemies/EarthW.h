#pragma once
// The earth worm moves freely in two dimensions as if through earth. Its body is the shapes of its own
// Collider: each frame shape i is placed where the head was i + 1 frames earlier (relative to the head
// now), and the head turns toward its motion. Three plain states move the head: "EarthWaiting" wanders
// from where it entered and watches, "EarthFound" chases while it sees the player, "EarthLost" walks to
// where the player was last seen (only ever the initial state). It never touches the player itself.
//
// The sight ray: from the head toward the player, group 1, the worm's own object ignored, trigger
// shapes included; it sees the player when its nearest hit is the player.
//
// Units: speeds in world units per frame; "mMaxOffset" the half-size of the wander box in world units.
#include <vector>

#include "core/State.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"

class Sprite;
class ColliderMesh;

class EarthW : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit EarthW(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(EarthW, SMEarthWormBehavior, mSeparationDistance)

    void Start() override;
    void Update() override;

    // The unit vector from the head to the player, (0, 0) when there is none or they coincide.
    Vec2 DirectionToPlayer() const;
    // The sight ray's nearest hit along that direction (no hit without a player).
    RayCastResult SightRay() const;
    bool SeesPlayer() const;
    // The player, when still alive.
    GameObject* Player() const;

    StateMachine SMEarthWormBehavior;
    int mSeparationDistance = 5;  // read and written, never used
    int mSegmentCount = 0;
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    std::vector<ColliderMesh*> mSegments;
    std::vector<Vec2> mTrail;  // newest first: old position minus new, per frame
    Vec2 mLastSeen{0, 0};
    Vec2 mPreviousPosition{0, 0};
    Vec2 mCurrentPosition{0, 0};
    GameObject* pPlayer = nullptr;
    Transform* pPlayerTransform = nullptr;
    Vec2 mLastDirection{0, 0};
};

class EarthWaiting : public State {
public:
    TOVI_STATE(EarthWaiting)
    TOVI_SERIALIZE(EarthWaiting, mVelocity, mMaxOffset)
    void OnEnter() override;
    void OnUpdate() override;
    // A new random heading away from the centre.
    void NewHeading();

    float mVelocity = 0;
    Vec2 mMaxOffset{2, 2};
    Vec2 mWanderTarget{0, 0};
    Vec2 mWanderDirection{0, 0};
    Vec2 mCentre{0, 0};
    Transform* pTransform = nullptr;
    EarthW* pWorm = nullptr;
};

class EarthFound : public State {
public:
    TOVI_STATE(EarthFound)
    TOVI_SERIALIZE(EarthFound, mVelocity)
    void OnEnter() override;
    void OnUpdate() override;

    float mVelocity = 0;
    Transform* pTransform = nullptr;
    EarthW* pWorm = nullptr;
};

class EarthLost : public State {
public:
    TOVI_STATE(EarthLost)
    TOVI_SERIALIZE(EarthLost, mVelocity)
    void OnEnter() override;
    void OnUpdate() override;

    float mVelocity = 0;
    Vec2 mMoveDirection{0, 0};
    Vec2 mLostTarget{0, 0};
    Transform* pTransform = nullptr;
    EarthW* pWorm = nullptr;
};
