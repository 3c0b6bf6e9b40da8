#pragma once
// Makes one layer visible: every frame the graphics manager draws, through each listed camera, the
// drawables whose objects share the camera object's layer. The object's Transform is the eye: its
// position is the picture's centre, its rotation turns the picture, and its size z shows an area of
// 1920 z^2 / 128 by 1080 z^2 / 128 world units (with the 1920 x 1080 box Initialize sets). The object
// must carry a Transform.
#include "core/Color.h"
#include "core/Component.h"
#include "core/Math.h"
#include "graphics/Viewport.h"

class Camera : public Component {
public:
    static RTTI sRTTI;
    explicit Camera(GameObject* owner) : Component(owner) {}

    // JSON {"mOrder": integer}, read always (absent gives 0); nothing else reads it.
    TOVI_SERIALIZE(Camera, mOrder)

    // Order 0, the 1920 x 1080 box, a white tint, then listed with the graphics manager.
    void Initialize() override;
    void Shutdown() override;

    // A window pixel (origin top left, y down) to world coordinates: the window maps onto a virtual
    // screen of 1920 x 1080 pixels centred on the camera, each virtual pixel mSize^2 / 128 world units.
    // Only the camera's own position and size count (not its rotation, box or parents).
    Vec2 ScreenToWorld(IVec2 pixel);
    // The same for a client area of windowSize pixels. An empty client area (a minimised window) maps
    // every pixel to the camera's position, a finite point, instead of dividing by zero.
    Vec2 ScreenToWorld(IVec2 pixel, IVec2 windowSize) const;

    // Multiplied into every sprite colour this camera draws; set by the frame pass before drawing.
    Color mTint{0.0f, 0.0f, 0.0f, 1.0f};
    Viewport mViewport;
    int mOrder = 0;
    // An inactive camera is drawn (tinted) only when this is set.
    bool mDrawWhenInactive = false;
    bool mIsActive = true;
};
