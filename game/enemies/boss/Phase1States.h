#pragma once
// Phase 1, the nested machine "SMHand1Behaviour" of "Phase1Hand": the hands hover ("Phase1Idle"),
// the earth hands slam and the boss starts dropping platforms ("Phase1CreatePlatforms"), and the
// attack hands line up at the player's height and clap ("Phase1FireAttack"). Between two slams come
// three fire attacks, each after 3 s of hovering. The phase ends from outside, when an attack hand
// claps into the boss.
//
// Counters and flags keep their values from one visit to the next.
#include "game/enemies/boss/HandPhases.h"

class Phase1Idle : public State {
public:
    TOVI_STATE(Phase1Idle)
    TOVI_MEMBERS(Phase1Idle, mWaitingTimeBA, LeftPos, RightPos)
    void OnEnter() override;
    void OnUpdate() override;

    float mWaitingTimeBA = 1.5f;  // persisted; nothing reads it
    Vec2 LeftPos{0, 0};           // the attack hands' hover points
    Vec2 RightPos{0, 0};
    HandTransforms mHands;
    int mAttackCounter = 3;
    bool mPlatformsDone = false;
};

class Phase1CreatePlatforms : public EarthSlam {
public:
    TOVI_STATE(Phase1CreatePlatforms)
    TOVI_MEMBERS(Phase1CreatePlatforms, EndPos, UpPos, mTimeToThrowPlatforms)
    void OnUpdate() override;

    float mTimeToThrowPlatforms = 0.75f;
};

class Phase1FireAttack : public State {
public:
    TOVI_STATE(Phase1FireAttack)
    TOVI_MEMBERS(Phase1FireAttack, mWaitingTimeBA, SeparationRight, SeparationLeft)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mWaitingTimeBA = 1.5f;  // the attack hands follow the player this long before closing
    Vec2 SeparationRight{0, 0};   // where the earth hands step aside to
    Vec2 SeparationLeft{0, 0};
    HandTransforms mHands;
    Transform* pController = nullptr;  // "HandController"
    bool mClosingStarted = false;
    bool mPunching = false;
    bool mLaunched = false;
};
