#pragma once
// The four animation states of a hand's HandAnimator. They never move the hand (only "HandIdle"
// eases its rotation home and "HandFirePunch" straightens it): they show the sheet and say, through
// mFinished, that a one-shot animation has reached its last frame. The fight's states read and clear
// mFinished on the current state of a hand's machine.
//
// Member lists: the sheet, its frame times, the loop and the transitory flag ("HandFirePunch" adds
// the shapes' offset, "mOffset").
#include "game/player/PlayerMovementAnimation.h"

class HandAnimationState : public PlayerMovementAnimation {
public:
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;

    bool mFinished = false;

protected:
    void TrackLastFrame();
};

class HandIdle : public HandAnimationState {
public:
    TOVI_STATE(HandIdle)
    void OnEnter() override;
    void OnUpdate() override;

    float mHomeRotation = 0;  // the HandAnimator's, taken on entering
};

class HandClosing : public HandAnimationState {
public:
    TOVI_STATE(HandClosing)
    void OnEnter() override;
    void OnUpdate() override;
};

class HandFirePunch : public HandAnimationState {
public:
    TOVI_STATE(HandFirePunch)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;
};

// Shows each attack hand mirrored from its usual look while it pushes; leaving restores the left
// hand mirrored and the right one not (any other hand is left mirrored).
class HandPushing : public HandAnimationState {
public:
    TOVI_STATE(HandPushing)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};
