#pragma once
// Makes the level's main camera follow the "Player": horizontally with a look-ahead to the side the
// player is heading and a band in which the camera holds still, vertically with a smooth follow (or
// towards a fixed height), and with the camera's size eased back to its zoom. Played again from a
// checkpoint, the camera starts at the checkpoint.
//
// Every factor is per update (one 1/60 s frame), not scaled by time. Positions are Transform
// positions as stored. A camera path locks the follow (mLocked) while it moves the camera itself;
// meanwhile the target keeps up with the camera, so the follow eases on from wherever it was left.
//
// JSON: "mOffset" and "mCameraInitSizeValue" {"x", "y"} (each coordinate read only when present),
// "mMovesInY" (absent: false).
#include "core/Component.h"
#include "core/Math.h"

class Transform;

class CameraMovement : public Component {
public:
    static RTTI sRTTI;
    explicit CameraMovement(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(CameraMovement, mOffset, mCameraInitSizeValue, mMovesInY)

    void Initialize() override;
    // Finds the "Player", moves to the checkpoint when one was reached and sets the zoom.
    void Start() override;
    // Zoom, lead side, horizontal and vertical follow.
    void Update() override;
    void Shutdown() override;

    Transform* pPlayerTransform = nullptr;  // the player's; valid while pPlayer is alive
    Transform* pTransform = nullptr;
    // x: look-ahead distance and width of the hold band; y: height above the player (or the fixed
    // height when mMovesInY is set).
    Vec2 mOffset{1.5f, 3.0f};
    Vec2 mCameraInitSizeValue{1.3f, 1.3f};  // the zoom: the size set at Start and eased back to
    Vec2 mTarget{0, 0};                     // where the camera is put at the end of each update
    bool mLeadsLeft = false;
    bool mLeadsRight = false;
    bool mLocked = false;   // set by camera paths and dialogs: no follow, no zoom
    bool mMovesInY = true;  // true: a fixed height at mOffset.y; false: follows the player's height

private:
    // The live "Player" with a Transform, looked up again when the one found before has died; false
    // (reported once) when there is none.
    bool FindPlayer();
    GameObject* pPlayer = nullptr;
};
