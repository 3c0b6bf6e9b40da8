#pragma once
// A tester's push-about: every frame, SPACE adds (0, mJumpForce) and A and D add -/+ mMovementSpeed
// sideways to the force of the object named mPlayerName, reading the keyboard straight from the window
// (so it works without the input events, while paused too when its object is on the menu layer).
#include <string>

#include "core/Component.h"

class RigidBody;

class MovementTest : public Component {
public:
    static RTTI sRTTI;
    explicit MovementTest(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(MovementTest, mJumpForce, mMovementSpeed, mPlayerName)

    void Initialize() override;
    // Finds the object by name and its body.
    void Start() override;
    void Update() override;
    void Shutdown() override;

    std::string mPlayerName;
    // Both start at 0, so an absent key pushes nothing rather than by an unset amount.
    float mMovementSpeed = 0;
    float mJumpForce = 0;
    GameObject* pTarget = nullptr;
    RigidBody* pBody = nullptr;
};
