#pragma once
// Destroys its object a fixed time (mAnimTime) after destruction was triggered: by the lifetime
// running out (mDestryOnTime, after mLifeTime seconds), by any persisting contact
// (mDestroyOnCollision), or by another component setting mDestroying (the breakable wall). Its own
// machine shows the idle animation until the trigger and switches to the break animation in the frame
// after it, so the object breaks on screen before it goes.
//
// Data: {"SMTimedDestructor": machine with "TimedDestructionIddle" (initial) and
// "TimedDestructionAnim", "mAnimTime", "mDestroyOnCollision", "mDestryOnTime", "mLifeTime"} (the
// data's spellings are kept).
#include "core/Component.h"
#include "core/StateMachine.h"
#include "game/player/PlayerMovementAnimation.h"

struct CollisionPersisted;

class TimedDestructor : public Component {
public:
    static RTTI sRTTI;
    explicit TimedDestructor(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(TimedDestructor, SMTimedDestructor, mAnimTime, mDestroyOnCollision, mDestryOnTime,
                   mLifeTime)

    // Joins the update list and subscribes the contact handler.
    void Initialize() override;
    // Hands the machine its owner and resets it to its initial state.
    void Start() override;
    // The machine, then the lifetime, then the countdown to the destruction (1/60 s per frame).
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override { return SMTimedDestructor.UsesResource(resource); }

    // With mDestroyOnCollision any contact, whoever it is with, triggers.
    void OnCollisionPersisted(CollisionPersisted* event);

    StateMachine SMTimedDestructor;
    bool mDestroying = false;  // the trigger; set once, never cleared
    bool mDestryOnTime = false;
    float mLifeTime = 1;
    float mLifeTimer = 0;
    bool mDestroyOnCollision = false;
    float mAnimTime = 1;  // seconds from the trigger to the destruction
    float mAnimTimer = 0;
};

// The idle animation; asks for "TimedDestructionAnim" once its object's destructor is triggered.
class TimedDestructionIddle : public PlayerMovementAnimation {
public:
    TOVI_STATE(TimedDestructionIddle)
    // Only "mAnimation, mAnimationTimes, mIsLooping, mIsTransitory"; the other animated-state members
    // keep their defaults.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;

    TimedDestructor* pTimedDestructor = nullptr;
};

// The break animation, shown until the object goes.
class TimedDestructionAnim : public PlayerMovementAnimation {
public:
    TOVI_STATE(TimedDestructionAnim)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
};
