#pragma once
// A spot light. Its object's Transform (required) gives the position; the light hangs mDistance world
// units above the picture plane and lights a cone of full strength out to mRadious on the plane,
// fading over a further mWidth. Lights take part in every lit drawable of the frame; the first 16 in
// the graphics manager's list fill the shaders' 16 slots, by list index.
#include "core/Color.h"
#include "core/Component.h"
#include "core/Math.h"

class Light : public Component {
public:
    static RTTI sRTTI;
    explicit Light(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(Light, mColor, mDirection, mDistance, mRadious, mWidth, mIntensity)

    // The defaults below, then listed with the graphics manager.
    void Initialize() override;
    void Shutdown() override;

    Color mColor{0.0f, 0.0f, 0.0f, 1.0f};  // alpha is not used
    Vec2 mDirection{0.0f, 0.0f};           // the tilt of the cone's axis, handed to the shaders as is
    float mDistance = 30.0f;
    float mRadious = 100.0f;
    float mWidth = 100.0f;
    float mIntensity = 1.0f;  // multiplies the colour
};
