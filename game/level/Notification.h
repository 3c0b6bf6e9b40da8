#pragma once
// Tutorial hints and pick-up messages on the overlay layer.
//
// TriggerNotification: the first time the "Player" touches its object, it makes a layer-9 camera at
// (100, -100) and shows an archetype as that camera's child at mPosOut (so mPosOut counts from the
// camera): mArchCon when a controller is connected and mTuto is set, else mArchKey. It never shows
// anything again; the camera stays until the level is unloaded.
//
// Notification: slides its object sideways by mVelocity per update for mTime seconds, holds it for
// mIdleTime seconds, slides it back the same way and destroys it. Timers add the session's frame
// time, so a 1 s slide takes 61 updates.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Resource.h"

class Transform;
struct CollisionStarted;

class TriggerNotification : public Component {
public:
    static RTTI sRTTI;
    explicit TriggerNotification(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(TriggerNotification, mTuto, mArchKey, mArchCon, mPosOut)

    // Both archetypes "Default.arc" (kept when the data names none), then subscribes to
    // CollisionStarted; never updated.
    void Initialize() override;
    void OnCollisionStarted(CollisionStarted* event);

    Resource* mArchKey = nullptr;  // keyboard players, and everyone while mTuto is false
    Resource* mArchCon = nullptr;  // controller players when mTuto is set
    bool mTuto = false;            // the hint has a controller variant
    bool mArmed = true;            // not shown yet
    Vec2 mPosOut{0, 0};            // from the overlay camera's position
};

class Notification : public Component {
public:
    static RTTI sRTTI;
    explicit Notification(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(Notification, mIdleTime, mTime, mVelocity)

    void Initialize() override;
    // Takes the own Transform.
    void Start() override;
    void Update() override;
    void Shutdown() override;

    Transform* pTransform = nullptr;
    float mTimer = 0.0f;
    bool mReturning = false;  // the first slide is over
    float mVelocity = 0.1f;   // x units per update while sliding (negated for the way back)
    float mTime = 1.0f;       // seconds of each slide
    bool mIdle = false;       // holding between the slides
    float mIdleTime = 1.0f;   // seconds of the hold
};
