#pragma once
// Phases 2 and 3, the nested machines "SMHand2Behaviour" of "Phase2Hand" and "SMHand3Behaviour" of
// "Phase3Hand".
//
// Phase 2: the change throws the fire orb up from the boss; one slam restarts the platforms; then 3 s
// of hovering alternate with bubble cycles, after each of which the boss is open to the dash.
// Phase 3: the change throws the water orb; a slam brings the spikes in, the attack hands push
// across the arena three times, the spikes withdraw and the boss is left open for good.
#include <string>

#include "game/enemies/boss/HandPhases.h"

class Sprite;
class ParticleSystem;

// The opening of phases 2 and 3: the attack hands hover, the boss drifts and fades for mWaiting
// seconds while the camera shakes.
class PhaseChange : public State {
public:
    TOVI_MEMBERS(PhaseChange, mA, mEndPos, mWaiting, LeftPos, RightPos)
    void OnEnter() override;
    void OnUpdate() override;

    float mA = 0.5f;      // the boss's alpha floor
    Vec2 mEndPos{0, 0};   // where the boss drifts
    float mWaiting = 10;  // the change's length
    Vec2 LeftPos{0, 0};
    Vec2 RightPos{0, 0};
    float mAlphaStep = 0.01f;
    Transform* pALeft = nullptr;
    Transform* pARight = nullptr;
    Transform* pBossTransform = nullptr;
    Sprite* pBossSprite = nullptr;

protected:
    virtual const char* Orb() const = 0;
    virtual const char* Next() const = 0;
    // What one phase does on entering that the other does not.
    virtual void EnterOwn() = 0;
};

class Phase2Change : public PhaseChange {
public:
    TOVI_STATE(Phase2Change)

protected:
    const char* Orb() const override { return "FirePower.arc"; }
    const char* Next() const override { return "Phase2Idle"; }
    void EnterOwn() override;
};

class Phase3Change : public PhaseChange {
public:
    TOVI_STATE(Phase3Change)

protected:
    const char* Orb() const override { return "WaterPower.arc"; }
    const char* Next() const override { return "Phase3Idle"; }
    void EnterOwn() override;
};

class Phase2Idle : public State {
public:
    TOVI_STATE(Phase2Idle)
    TOVI_MEMBERS(Phase2Idle, mWaitingTimeBA, LeftPos, RightPos)
    void OnEnter() override;
    void OnUpdate() override;

    float mWaitingTimeBA = 1.5f;  // persisted; nothing reads it
    Vec2 LeftPos{0, 0};
    Vec2 RightPos{0, 0};
    HandTransforms mHands;
    bool mPlatformsDone = false;
};

// As the phase-1 slam, but the punch sounds when the hands first come down.
class Phase2CreatePlatforms : public EarthSlam {
public:
    TOVI_STATE(Phase2CreatePlatforms)
    TOVI_MEMBERS(Phase2CreatePlatforms, EndPos, UpPos, mTimeToThrowPlatforms)
    void OnUpdate() override;

    float mTimeToThrowPlatforms = 0.75f;
};

class Phase2Bubbles : public State {
public:
    TOVI_STATE(Phase2Bubbles)
    TOVI_MEMBERS(Phase2Bubbles, mEndPos, mA)
    void OnEnter() override;
    void OnUpdate() override;

    Vec2 mEndPos{0, 0};  // persisted; nothing reads them
    float mA = 0.5f;
};

class Phase3Idle : public State {
public:
    TOVI_STATE(Phase3Idle)
    TOVI_MEMBERS(Phase3Idle, LeftPos, RightPos)
    void OnEnter() override;
    void OnUpdate() override;

    Vec2 LeftPos{0, 0};
    Vec2 RightPos{0, 0};
    HandTransforms mHands;
    int mAttackCounter = 3;
    bool mHazardMade = false;
};

// The slam that brings the spikes in: the side spikes close in while the hands are down, the floor
// spikes rise once the slam's time is over, for 5 s.
class Phase3CreateHazard : public EarthSlam {
public:
    TOVI_STATE(Phase3CreateHazard)
    TOVI_MEMBERS(Phase3CreateHazard, EndPos, UpPos, mTimeToCreateHazard)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mTimeToCreateHazard = 0.75f;
    Vec2 mLeftTarget{0, 0};
    Vec2 mRightTarget{0, 0};
    Vec2 mDownTarget{0, 0};
};

// Three pushes (T = mTimeToPush): line up at the player's height for T/2, part vertically by up to
// 2 x mSeparation until T, then the left hand pushes for 1 s and the right one for the next.
class Phase3Attack : public State {
public:
    TOVI_STATE(Phase3Attack)
    TOVI_MEMBERS(Phase3Attack, mTimeToPush, Randmin, Randmax, startingXPos, endingXPos, mSeparation)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mTimeToPush = 2.0f;
    float Randmin = -1.0f;  // persisted; nothing reads them
    float Randmax = 1.0f;
    float startingXPos = 8.5f;  // the left hand lines up at +startingXPos, the right at -startingXPos
    float endingXPos = 8.5f;    // and pushes toward +endingXPos (the right toward -endingXPos)
    float mSeparation = 2.0f;
    Transform* pALeft = nullptr;
    Transform* pARight = nullptr;
    Transform* pController = nullptr;
    Vec2 mLeftTarget{0, 0};
    Vec2 mRightTarget{0, 0};
};

class Phase3RemoveHazard : public State {
public:
    TOVI_STATE(Phase3RemoveHazard)
    TOVI_MEMBERS(Phase3RemoveHazard, HowMuch)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float HowMuch = 2.5f;  // how far each spike row withdraws
    float mWaitingTime = 3.0f;
    Vec2 mLeftTarget{0, 0};
    Vec2 mRightTarget{0, 0};
    Vec2 mDownTarget{0, 0};
};
