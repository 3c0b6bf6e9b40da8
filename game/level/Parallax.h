#pragma once
// Moves a background or foreground layer by a share of the follow camera's movement, so layers seem
// to lie at different depths: each frame the layer moves by intensity x the camera's step the other
// way horizontally, and by a quarter of that vertically. Intensity -1 keeps the layer fixed on screen
// horizontally, 0 leaves it in the world, positive values move it against the camera.
//
// The follow camera is the first listed camera whose object has a CameraMovement. Layers are listed
// before that camera in level data, so that they start from the camera's place in the data and a
// checkpoint start (which moves the camera in its own Start) scrolls them by the jump.
//
// JSON: "mParallaxIntensity", read only when present.
#include "core/Component.h"
#include "core/Math.h"

class Transform;

class Parallax : public Component {
public:
    static RTTI sRTTI;
    explicit Parallax(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(Parallax, mParallaxIntensity)

    void Initialize() override;
    // Finds the follow camera and remembers where it is; without one the layer never moves.
    void Start() override;
    void Update() override;
    void Shutdown() override;

    float mParallaxIntensity = 0;
    Transform* pCameraTransform = nullptr;  // valid while the camera's object is alive
    Transform* pTransform = nullptr;
    Vec2 mLastCameraPosition{0, 0};  // the camera's world position at the last update

private:
    GameObject* pCameraObject = nullptr;
};
