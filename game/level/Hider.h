#pragma once
// Hides its object's sprite for good as soon as anything but the player or the camera animator
// ("Player", "CamAnimator") starts touching it: a curtain that a thrown or falling body tears away.
// Only moving bodies are tested against it, so something must be able to reach it.
#include "core/Component.h"

struct CollisionStarted;

class Hider : public Component {
public:
    static RTTI sRTTI;
    explicit Hider(GameObject* owner) : Component(owner) {}

    void ToJson(Json::Value& /*out*/) override {}
    void FromJson(const Json::Value& /*in*/) override {}
    // Subscribes the contact handler; never updated.
    void Initialize() override;

    void OnCollisionStarted(CollisionStarted* event);
};
