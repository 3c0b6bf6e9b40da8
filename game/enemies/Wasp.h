#pragma once
// The wasp hovers on a sine in each axis about where it is, and flies straight at the player while
// the player is nearer than "mAttackRange" and the first thing a ray toward the player meets (trigger
// shapes included) belongs to the player; its wings then beat 1.3 times faster. It plays
// "sfx_wasp_fly.wav" in a loop and harms no one by itself.
//
// Units: "mVariation" world units, "mVelocity" radians per second per axis, "mAttackRange" world
// units, "mAttackVelocity" world units per update.
#include "game/enemies/EnemyBase.h"

class Sprite;
class Animator;

class Wasp : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Wasp(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Wasp, mVariation, mVelocity, mAttackRange, mAttackVelocity)

    // Joins the update list only: it keeps the player cache of the others.
    void Initialize() override;
    void Start() override;
    void Update() override;
    void Hover();

    Vec2 mVariation{1, 0};
    Vec2 mVelocity{1, 0};
    float mAttackRange = 1.0f;
    float mAttackVelocity = 1.0f;
    float mElapsed = 0;
    float mDirection = 1.0f;
    float mAnimationSpeed = 0;
    Transform* pTransform = nullptr;
    AudioEmitter* pEmitter = nullptr;
    Transform* pPlayerTransform = nullptr;
    GameObject* pPlayer = nullptr;
    Sprite* pSprite = nullptr;
    Animator* pAnimator = nullptr;
};
