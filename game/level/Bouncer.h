#pragma once
// A spring pad. It rests on the last frame of its (one-shot) animation; when the player's solid body
// lands on it, the animation plays again and the player leaves straight up at mBounceStreanght, or
// mJumpingBonus times that when the jump input (W, controller button 0) went down less than
// mTimeWindow seconds ago and is still held. The pad follows the jump input all level long, near it
// or not; holding it from before the level never counts, only a press starts the window.
#include "core/Component.h"

class Animator;
struct CollisionStarted;
struct KeyTriggered;
struct KeyReleased;
struct ControllerButtonTriggered;
struct ControllerButtonReleased;

class Bouncer : public Component {
public:
    static RTTI sRTTI;
    explicit Bouncer(GameObject* owner) : Component(owner) {}

    // The data's spelling of the first key is kept.
    TOVI_SERIALIZE(Bouncer, mBounceStreanght, mJumpingBonus, mTimeWindow)

    // Subscribes the handlers, takes the object's Animator (not added) and joins the update list.
    void Initialize() override;
    // Shows the animation's last frame.
    void Start() override;
    // The time since the jump press, while the input is down.
    void Update() override;
    void Shutdown() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnKeyTriggered(KeyTriggered* event);
    void OnKeyReleased(KeyReleased* event);
    void OnControllerButtonTriggered(ControllerButtonTriggered* event);
    void OnControllerButtonReleased(ControllerButtonReleased* event);

    float mBounceStreanght = 5;  // upward speed, world units per second
    float mJumpingBonus = 2;     // factor on it for a fresh jump press
    float mTimeWindow = 0.5f;    // seconds after the press the bonus holds
    Animator* pAnimator = nullptr;
    float mJumpTimer = 0;  // seconds since the jump input went down
    bool mJumpPressed = false;

private:
    void PressJump();
};
