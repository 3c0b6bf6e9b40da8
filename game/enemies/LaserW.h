#pragma once
// The laser worm walks on a SimplePatrol and watches in front of it. When the player is within
// "Range", the first solid thing a group-6 ray toward the player meets is the player, the player lies
// within 45 degrees of the horizontal and on the side the worm faces, the worm stops, swells, plays
// its wind-up and fires a Beam: a separate root object that grows from beside the worm until it nears
// an obstacle, kills through its DeathZone, thins away over "mTimer" seconds and is destroyed. After
// the cooldown the worm shrinks back and patrols again.
//
// Facing: the sprite's mFlipX set means facing right. The worm's shapes belong in groups 1, 6 or 8,
// which the beam's group-6 ray passes.
//
// Angles in degrees: the angle of a unit vector (x, y) is acos(x) when y > 0, else 360 - acos(x).
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/enemies/EnemyBase.h"

class Sprite;
class SimplePatrol;
class Beam;

class LaserW : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit LaserW(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(LaserW, LaserBehavior, LaserSpeed)

    void Start() override;
    void Update() override;
    // Loads the animation into the worm's Animator and puts the saved facing back.
    void LoadAnimation(const char* name);

    StateMachine LaserBehavior;
    float LaserSpeed = 1;  // each beam's "Speed"
    float mAimAngle = 0;   // degrees, seen at detection
    bool mFacing = false;
    Vec2 mAimTarget{0, 0};
};

class LaserPatrol : public State {
public:
    TOVI_STATE(LaserPatrol)
    TOVI_SERIALIZE(LaserPatrol, Range)
    void OnEnter() override;
    void OnUpdate() override;

    unsigned Range = 3;  // world units
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    SimplePatrol* pPatrol = nullptr;
    Transform* pPlayerTransform = nullptr;
    GameObject* pPlayer = nullptr;
};

class LaserPreAttack : public State {
public:
    TOVI_STATE(LaserPreAttack)
    TOVI_SERIALIZE(LaserPreAttack, dummy)
    void OnEnter() override;
    void OnUpdate() override;
    int dummy = 0;
};

class LaserAttack : public State {
public:
    TOVI_STATE(LaserAttack)
    TOVI_SERIALIZE(LaserAttack, mTimer, mOffset)
    void OnEnter() override;
    void OnUpdate() override;
    void BuildBeam();

    float mTimer = 1;   // seconds the beam lasts
    float mOffset = 1;  // beam start distance in front of the worm
    GameObject* pBeamObject = nullptr;
    Beam* pBeam = nullptr;
    Transform* pTransform = nullptr;
    float mBeamHeight = 0;
    float mStartCapHeight = 0;
    float mEndCapHeight = 0;
};

class LaserCooldown : public State {
public:
    TOVI_STATE(LaserCooldown)
    TOVI_SERIALIZE(LaserCooldown, mTimer)
    void OnEnter() override;
    void OnUpdate() override;
    float mTimer = 0;
};

namespace laser {
// The angle of a unit vector, degrees in (0, 360].
float AngleOf(Vec2 unit);
}  // namespace laser
