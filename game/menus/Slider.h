#pragma once
// A volume slider: the knob is the slider's own object, sliding between its children "Left" and
// "Right". The first letter of the object's name picks the channel group: 'M' the master, 'X' the
// "SFX" group, 'm' the "Music" group; any other name moves without changing a volume.
//
// The mouse drags the knob while the cursor object (mReactingObject) touches it; a selected slider
// steps by 0.05 units of knob travel per frame while a bumper or the D-pad left/right is held.
#include <string>

#include "core/Component.h"

class Camera;
class Transform;
struct CollisionEnded;
struct CollisionStarted;
struct ControllerButtonHeld;
struct MouseButtonTriggered;

namespace snd {
class ChannelGroup;
}

class Slider : public Selectable {
public:
    static RTTI sRTTI;
    explicit Slider(GameObject* owner) : Selectable(owner) {}

    TOVI_SERIALIZE(Slider, mReactingObject)

    // Subscribes to the cursor's contacts and the mouse trigger; the Transform (added if missing); the
    // group's volume; the first camera of the object's layer; joins the update list.
    void Initialize() override;
    // The track from "Left" and "Right", then the knob placed at the volume.
    void Start() override;
    // The mouse drag.
    void Update() override;
    void Shutdown() override;

    // Hover sound; listens to held controller buttons while selected.
    void Select() override;
    void Deselect() override;
    void Press() override {}

    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);
    void OnMouseButton(MouseButtonTriggered* event);
    void OnControllerButtonHeld(ControllerButtonHeld* event);

    // The group a slider of that object name drives; null for a name naming none (or no audio yet).
    static snd::ChannelGroup* GroupFor(const std::string& objectName);

    std::string mReactingObject;

    bool mIsHovered = false;
    Vec2 mRightEnd{0, 0};
    Vec2 mLeftEnd{0, 0};
    Vec2 mDragOffset{0, 0};
    float mValue = 0.0f;
    Transform* pTransform = nullptr;
    Camera* pCamera = nullptr;

private:
    // The camera to map the mouse through: the one found at Initialize while its object lives, else
    // (it did not exist yet, or died) the first camera of the layer now; null when there is none.
    Camera* MouseCamera();
    Camera* FindCamera() const;
    void SetVolume(float fraction);

    // Both ends were found and lie apart: without such a track the slider neither moves nor sets.
    bool mHasTrack = false;
    GameObject* pCameraOwner = nullptr;
};
