#pragma once
// Checkpoints and death zones.
//
// CheckPoint: the player's body (shape 0 of a tag-0 object) touching it records the checkpoint
// (CheckpointFlag, and CheckpointPosition := this object's Transform position as stored, so
// checkpoints belong at the root of the level), plays "checkpoint.wav" when that position is a new
// one, tells every checkpoint through a CheckPointEvent (the one touched lights its particle
// emitters, the others switch theirs off) and saves the game, on every such touch.
//
// DeathZone: any shape of the player touching it sends PlayerDeath to the player; when the zone is
// bounceable and the player is in the fire dash, the dash bounces off the touching shape instead.
// Other Parts add one in code (laser beams), which leaves it not bounceable.
#include "core/Component.h"
#include "core/Event.h"

class CheckPoint;
class ParticleSystem;
struct CollisionStarted;

// Broadcast by the checkpoint the player touched.
struct CheckPointEvent : Event {
    explicit CheckPointEvent(CheckPoint* checkPoint = nullptr) : pCheckPoint(checkPoint) {}
    CheckPoint* pCheckPoint;
};

class CheckPoint : public Component {
public:
    static RTTI sRTTI;
    explicit CheckPoint(GameObject* owner) : Component(owner) {}

    // "Dummy" has no effect.
    TOVI_SERIALIZE(CheckPoint, Dummy)

    // Listed for update (it does nothing there); subscribes to CollisionStarted and CheckPointEvent.
    void Initialize() override;
    // Takes the object's ParticleSystem (without one, CheckPointEvents change nothing).
    void Start() override;
    void Shutdown() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnCheckPointEvent(CheckPointEvent* event);

    int Dummy = 0;
    ParticleSystem* pParticleSystem = nullptr;
};

class DeathZone : public Component {
public:
    static RTTI sRTTI;
    explicit DeathZone(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(DeathZone, mIsBounceable)

    // Subscribes to CollisionStarted; never updated.
    void Initialize() override;
    void OnCollisionStarted(CollisionStarted* event);

    bool mIsBounceable = false;  // a fire-dashing player bounces off instead of dying
};
