#pragma once
// A wind or geyser zone that pushes the player while the player floats in the water bubble inside it:
// every frame of contact, each touching shape pair adds mForce to the player's body. A steady box
// blows all the time and loops "Wind.mp3" on its own AudioEmitter; an alternating one pauses
// mAltHowMuch seconds (the first pause mDelay longer), then blows for mDuration seconds, and with
// mSound starts "Geyser.wav" at each eruption and cuts it off at its end.
#include "core/Component.h"

class AudioEmitter;
struct CollisionPersisted;

class ForceBox : public Component {
public:
    static RTTI sRTTI;
    explicit ForceBox(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(ForceBox, mAlternating, mSound, mForce, mDuration, mAltHowMuch, mDelay)

    void Initialize() override;
    // Subscribes the contact handler, holds the animation's first frame for a pause (delayed like the
    // cycle), starts the cycle's delay, gets or adds the emitter; a steady box starts the wind.
    void Start() override;
    // The blowing cycle of an alternating box; both phase edges may fall in one frame.
    void Update() override;
    void Shutdown() override;

    void OnCollisionPersisted(CollisionPersisted* event);

    bool mAlternating = false;
    bool mBlowing = false;
    bool mSound = false;
    Vec2 mForce{0, 0};  // added to the player's body force per touching shape pair and frame
    float mTimer = 0;   // seconds into the current phase; starts at -mDelay
    float mDelay = 0;
    float mDuration = 1;    // seconds of a blowing phase
    float mAltHowMuch = 5;  // seconds of a pause
    AudioEmitter* pEmitter = nullptr;
};
