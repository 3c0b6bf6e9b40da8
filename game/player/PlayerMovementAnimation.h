#pragma once
// The base of every state that shows a sprite-sheet animation (the player's, the enemies', the boss's,
// the hands' and the timed destructor's). It is never registered itself: each derived state registers
// its own name and overrides OnEnter, OnUpdate and OnExit.
//
// Enter puts the state's sheet and frame times into the owner's Sprite and Animator, keeps every
// collision shape the same size in the world across the texture change, shifts the shapes by mOffset
// and can spawn an effect; Update turns the player's sprite toward the walking direction (owners
// without a PlayerMovement are never flipped); Exit moves the offset into the object's position and
// can spawn a second effect.
#include <vector>

#include "core/State.h"

struct Resource;
class PlayerMovement;
class RigidBody;
class ParticleSystem;
class Sprite;
class Animator;
class Transform;

class PlayerMovementAnimation : public State {
public:
    PlayerMovementAnimation();
    ~PlayerMovementAnimation() override = default;

    // Member list "mAnimation , mAnimationTimes , mIsLooping , mIsTransitory , mOffset ,
    // mSpawnEffectOnEnter , mSpawnEffectOnExit , mEnterEffect , mExitEffect , mEffectOffset".
    // Derived states with a list of their own override both.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;

    void Enter() override;
    void Update() override;
    void Exit() override;
    bool UsesResource(Resource* resource) override;

    Resource* mAnimation = nullptr;         // the sheet ("e_default.png" until read)
    std::vector<float> mAnimationTimes{0};  // one entry per column: each frame's duration
    bool mIsLooping = false;
    Vec2 mOffset{0, 0};  // added to every shape's mPosition while the state runs
    bool mSpawnEffectOnEnter = false;
    bool mSpawnEffectOnExit = false;
    Resource* mEnterEffect = nullptr;  // archetype ("Default.arc" until read)
    Resource* mExitEffect = nullptr;
    Vec2 mEffectOffset{0, 0};  // effect position from the owner (x mirrored when flipped)
    PlayerMovement* pMovement = nullptr;
    RigidBody* pRigidBody = nullptr;
    ParticleSystem* pParticles = nullptr;
    Sprite* pSprite = nullptr;
    Animator* pAnimator = nullptr;
    Transform* pTransform = nullptr;
};
