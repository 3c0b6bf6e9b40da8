#pragma once
// A pick-up that gives the player one of the three powers (0 earth, 1 fire dash, 2 bubble) when the
// player's body (shape 0 in group 0) touches it, once mTimeToTake seconds have passed: it plays
// "Tovi_power.wav", calls PlayerMovement::TakePower, and destroys itself. Taking the earth power also
// destroys the level's blocker "NoExit". A player already touching it when it becomes takeable has to
// touch it again (only new contacts count).
#include "core/Component.h"

struct CollisionStarted;

class PowerUp : public Component {
public:
    static RTTI sRTTI;
    explicit PowerUp(GameObject* owner) : Component(owner) {}

    // "mPower" is read always (absent: 0, the earth), "mTimeToTake" only when present.
    TOVI_SERIALIZE(PowerUp, mPower, mTimeToTake)

    void Initialize() override;
    // Counts towards mTimeToTake (1/60 s per update), then subscribes to contacts.
    void Update() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);

    int mPower = 0;
    float mTimeToTake = 0.0f;  // seconds
    float mTimer = 0.0f;
    bool mArmed = false;  // contacts are listened to
};
