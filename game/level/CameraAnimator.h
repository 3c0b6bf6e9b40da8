#pragma once
// Moves cameras along a path of marker objects: for each point the cameras glide to the marker's
// world position with an ease-in-out while their size eases to the marker's scale (its world width,
// as a factor on each camera's size at the start), then hold, then go on to the next point. While the
// path runs, the cameras' follow (CameraMovement::mLocked) is locked. It runs when the player's group
// enters its trigger (actOnCollision) or when a dialog on the same object opens; at the end it stops
// by itself (deactivate) or holds the last view until the trigger contact ends or the dialog closes.
// With destroy_at_end, stopping destroys the animator's object and makes "NoExit" solid.
//
// Markers and cameras are resolved once, at the first start. A camera reference that names no object
// with a Transform is skipped; a marker that names none keeps the previous view (said once each).
// Kept cameras are checked alive at each use. Timers add 1/60 s per update.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/ObjectManager.h"

class Camera;
class CameraMovement;
class Transform;
struct CollisionStarted;
struct CollisionEnded;

// One point of the path.
class AnimVariables : public Serializable {
public:
    TOVI_MEMBERS(AnimVariables, mPath, mTimeToLerp, mStaticTime)

    ObjectPath mPath;            // the marker object
    Vec2 mMarkerPosition{0, 0};  // the marker's world position at the first start
    Vec2 mMarkerScale{1, 1};     // (w, w), w the marker's world width at the first start
    float mTimeToLerp = 1.0f;    // seconds of the glide to this point
    float mStaticTime = 0.5f;    // seconds of the hold here
    bool mResolved = false;      // the marker was found at the first start
};

class CameraAnimator : public Component {
public:
    static RTTI sRTTI;
    explicit CameraAnimator(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(CameraAnimator, mAnimPoints, mPathCams, deactivate, actOnCollision, destroy_at_end)

    // Subscribes to CollisionStarted and CollisionEnded; not listed for update until a path starts.
    void Initialize() override;
    // The engine's start slot does nothing: the path starts only through StartPath.
    void Start() override {}
    // Only while listed.
    void Update() override;
    // Leaves the update list.
    void Shutdown() override;

    // Starts the path from its first point, from the cameras' current positions and sizes, locking
    // their follow. The caller also lists the animator (ListForUpdate), as a trigger contact does.
    void StartPath();
    // Releases the cameras; with destroy_at_end also destroys the object, unlists it and makes
    // "NoExit" solid.
    void Stop();
    // Unlists the animator, then Stop (the dialog's closing).
    void Cancel();
    // Joins the update list unless already listed: a path that is started again while it runs
    // restarts, it does not advance twice per frame.
    void ListForUpdate();
    void Unlist();

    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);

    std::vector<Transform*> pTransforms;
    std::vector<Camera*> pCameras;
    std::vector<CameraMovement*> pMovements;
    std::vector<AnimVariables> mAnimPoints;
    std::vector<ObjectPath> mPathCams;
    std::vector<Vec2> mStartPositions;
    std::vector<Vec2> mStartSizes;
    unsigned mIndex = 0;
    float mTimer = 0.0f;
    bool deactivate = true;       // stop by itself after the last point
    bool actOnCollision = true;   // the trigger starts and ends the path
    bool destroy_at_end = false;  // stopping destroys the object and makes "NoExit" solid
    bool mFirstStart = true;
    bool mListed = false;

private:
    // Camera i's objects, for the liveness check (null when skipped).
    std::vector<GameObject*> pCameraObjects;
    // Whether camera i is still there to move; clears its entries when its object has died.
    bool CameraAlive(std::size_t i);
    // Where the path stands at point k for camera i (k = -1: the camera's start), skipping back over
    // markers that were not found.
    void TargetOf(int k, std::size_t i, Vec2& position, Vec2& scale) const;
    void Interpolate();
};
