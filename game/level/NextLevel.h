#pragma once
// Opens and closes a level. At the level's start it fades the screen in from black and, when WalkTime
// is not 0, walks the player in by feeding the key callback a held A or D while the real keyboard and
// pad are cut off; played again from a checkpoint it does neither. The exit (the player touching the
// object, Ctrl+N with the left Control, TimeForAnimation running out, or StartExit called by the slide
// show or the end of the boss fight on the object "NextLevel") makes the player immortal, fades to
// black over FadeOutTime seconds while optionally walking the player out, then requests mLevelName
// and saves (not for "credits" nor for a timed exit). Exits asked for during the fade-in or the
// walk-in are dropped.
//
// The fade sprites and their camera are layer-9 objects at x = -100. Timers add 1/60 s per frame.
#include <cstdint>
#include <string>

#include "core/Component.h"

struct GLFWwindow;
struct CollisionStarted;
struct KeyTriggered;

class NextLevel : public Component {
public:
    static RTTI sRTTI;
    explicit NextLevel(GameObject* owner) : Component(owner) {}

    // Keys in this order; the floats only when present, "WalkOnExit" as a boolean (absent: false),
    // the walk directions as integers only when present.
    TOVI_MEMBERS(NextLevel, mLevelName, FadeInTime, FadeOutTime, WalkTime, WalkOnExit, TimeForAnimation,
                 WalkDirectionEnter, WalkDirectionExit)

    // Subscribes to CollisionStarted and KeyTriggered; listed for update.
    void Initialize() override;
    // The fade-in (and the walk-in) unless the level was reopened at a checkpoint.
    void Start() override;
    void Update() override;
    // Gives back what a running exit or walk-in took: the callbacks, the controller, the mortality,
    // the walk key.
    void Shutdown() override;

    // Starts leaving the level, unless the fade-in or the walk-in is running. Every accepted call adds
    // another fade-out (the screen darkens faster); the level still switches FadeOutTime seconds
    // after the first.
    void StartExit();

    void OnCollisionStarted(CollisionStarted* event);
    void OnKeyTriggered(KeyTriggered* event);

    std::string mLevelName;              // requested at the end of the exit; empty means "intro"
    float FadeOutTime = 2.0f;            // seconds of the fade to black and of the exit
    float FadeInTime = 1.0f;             // seconds of the fade from black
    float WalkTime = 1.0f;               // seconds of the walk-in; 0: none; 0 once it has run
    float TimeForAnimation = 0.0f;       // 0: off; else the exit starts by itself after this, unsaved
    std::int8_t WalkDirectionEnter = 0;  // nonzero: walk in with A (left); 0: D (right)
    bool WalkOnExit = true;              // hold the walk-out key during the exit
    std::int8_t WalkDirectionExit = 0;   // nonzero: A; 0: D
    bool mIsExiting = false;
    bool mIsFadingIn = false;
    float mFadeTimer = 0.0f;  // of the fade-in, or of the exit
    float mWalkTimer = 0.0f;  // of the walk-in; 0 before and after it
    float mAnimationTimer = 0.0f;
    GameObject* pFadeCamera = nullptr;  // checked alive at each use
    GLFWwindow* pWindow = nullptr;

    // The walk-in runs: decided once at Start (no checkpoint, WalkTime not 0), so a checkpoint
    // touched during it, or the exit clearing the checkpoint flag, neither freezes nor starts one.
    bool mWalkingIn = false;

private:
    void MakeFadeCamera();
    // Feeds the key callback a press (1) or release (0) of A or D.
    void FeedWalkKey(std::int8_t direction, int action);
    bool mRequested = false;  // the level was requested (and saved): the last frame of the exit ran
};
