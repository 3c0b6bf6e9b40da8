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
//
// An owner that lacks what a step needs (a Transform, a Sprite, three particle emitters) has that step
// left out, and the problem is said once per run naming the state and the object. A state without
// frame times shows its sheet as one frame of 0 s: a sheet of no columns would have no cell width, and
// the next sheet would make every shape infinitely large.
#include <string>
#include <vector>

#include "core/Serializable.h"
#include "core/State.h"

struct Resource;
class PlayerMovement;
class RigidBody;
class ParticleSystem;
class Sprite;
class Animator;
class Transform;
class Collider;
class GameObject;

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

    // The base member list, for derived states that keep it and add their own keys after it.
    static const MemberNames& GetBaseMemberNames();
    void ReadBaseMembers(const Json::Value& in);
    void WriteBaseMembers(Json::Value& out);

    // The file name under which the resource manager holds the resource (the first in name order);
    // empty when it holds it under none.
    static std::string FileNameOf(const Resource* resource);
    // Rebuilds the animator's frame list: one column and one frame per entry, frame i showing column
    // i for times[i] seconds, restarted at its first frame with the frame timer at 0.
    static void SetFrames(Animator* animator, const std::vector<float>& times);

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

protected:
    // Sets the machine's requested next state (an unregistered name cancels an earlier request).
    void RequestState(const char* name);
    // Says once per run what is wrong with this state's owner and which step is left out.
    void Report(const std::string& problem);
    Collider* OwnerCollider() const;
    // The three first emitters of the owner's particle system get this rate; fewer than three leave
    // the step out (reported).
    void SetDustRate(unsigned rate);

private:
    // Instantiates the effect and puts it at the owner's position plus mEffectOffset, x mirrored
    // while the sprite is flipped.
    void SpawnEffect(Resource* archetype);
};
