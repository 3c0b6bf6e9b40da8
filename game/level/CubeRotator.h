#pragma once
// Removes its object at the first key press of any key: a "press any key" label.
#include "core/Component.h"

struct KeyTriggered;

class CubeRotator : public Component {
public:
    static RTTI sRTTI;
    explicit CubeRotator(GameObject* owner) : Component(owner) {}

    // Read and written; nothing uses it.
    TOVI_SERIALIZE(CubeRotator, velocity)

    // Subscribes to KeyTriggered; never updated.
    void Initialize() override;

    void OnKeyTriggered(KeyTriggered* event);

    float velocity = 3.0f;
};
