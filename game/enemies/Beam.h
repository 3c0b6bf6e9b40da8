#pragma once
// The laser worm's beam: a root object that grows along its rotation from where it was made until a
// group-6 ray from its origin meets a solid shape; it then stops at 85 % of that distance and only
// animates. Its length ("mSize" x) counts in texture widths, so the body texture is 128 pixels (one
// world unit) wide. The body texture holds three frames stacked vertically; it is drawn in place of
// the ordinary sprite drawing as one strip of the beam's length showing the current frame's third.
// Two cap objects (start and end) show one cell of their three-column sheets each, cycling.
//
// Units: "Speed" texture widths per second; the frame changes every 0.1 s.
#include "core/Component.h"
#include "core/Math.h"

class Transform;
class Sprite;

class Beam : public Component {
public:
    static RTTI sRTTI;
    explicit Beam(GameObject* owner) : Component(owner) {}
    void ToJson(Json::Value& out) override;
    // "Speed" only when present.
    void FromJson(const Json::Value& in) override;

    void Initialize() override;
    // Takes the direction and origin from the Transform and makes the two caps.
    void Start() override;
    void Update() override;
    void Shutdown() override;
    // The body as a strip of the beam's length (the sprite's draw override).
    void Draw(const Mat4& projection, const Mat4& view);

    float Speed = 1;
    bool mStopped = false;
    Vec2 mGrowDirection{1, 0};
    Vec2 mOrigin{0, 0};
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    int mFrameIndex = 0;
    float mFrameTimer = 0;
    GameObject* pStartCap = nullptr;
    GameObject* pEndCap = nullptr;
    Transform* pStartCapTransform = nullptr;
    Transform* pEndCapTransform = nullptr;
};
