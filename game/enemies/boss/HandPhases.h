#pragma once
// The states of the Hand component's phase machine, and what the phases' nested states share.
//
// "HandsAppearing" fades the four hands in and, once the earth has risen, hands over to the first
// phase. "Phase1Hand", "Phase2Hand" and "Phase3Hand" each run a nested machine, restarted from its
// initial state on every entry; leaving a phase simply stops its nested machine (its current state
// gets no exit).
#include <string>

#include "core/State.h"
#include "core/StateMachine.h"

class Transform;

class HandsAppearing : public State {
public:
    TOVI_STATE(HandsAppearing)
    TOVI_MEMBERS(HandsAppearing, mTimeToStart, firstPhase)
    void OnUpdate() override;

    float mTimeToStart = 2.0f;  // the hands are opaque after half of it
    std::string firstPhase = "Phase1Hand";
};

// The shared behaviour of the three phase containers.
class HandPhase : public State {
public:
    void OnEnter() override;
    void OnUpdate() override;
    bool UsesResource(Resource* resource) override;

protected:
    virtual StateMachine& Nested() = 0;
};

class Phase1Hand : public HandPhase {
public:
    TOVI_STATE(Phase1Hand)
    TOVI_MEMBERS(Phase1Hand, SMHand1Behaviour, numberOfHits)

    StateMachine SMHand1Behaviour;
    unsigned numberOfHits = 3;  // persisted; nothing reads it

protected:
    StateMachine& Nested() override { return SMHand1Behaviour; }
};

class Phase2Hand : public HandPhase {
public:
    TOVI_STATE(Phase2Hand)
    TOVI_MEMBERS(Phase2Hand, SMHand2Behaviour)

    StateMachine SMHand2Behaviour;

protected:
    StateMachine& Nested() override { return SMHand2Behaviour; }
};

class Phase3Hand : public HandPhase {
public:
    TOVI_STATE(Phase3Hand)
    TOVI_MEMBERS(Phase3Hand, SMHand3Behaviour)

    StateMachine SMHand3Behaviour;

protected:
    StateMachine& Nested() override { return SMHand3Behaviour; }
};

// ---- Shared by the nested states of the phases ----

// The four hands' Transforms, taken on entering an idle state.
struct HandTransforms {
    void Take();
    Transform* pALeft = nullptr;
    Transform* pARight = nullptr;
    Transform* pELeft = nullptr;
    Transform* pERight = nullptr;
};

// The idle hovering: the attack hands ease to their hover points by 8 % a frame, the earth hands to
// (-7.5, -6) and (7.5, -6) by 2 %.
void HoverHands(const HandTransforms& hands, Vec2 leftPos, Vec2 rightPos);
// Each attack hand eases to its hover point by 8 % a frame (the phase changes).
void HoverAttackHands(Transform* left, Transform* right, Vec2 leftPos, Vec2 rightPos);

// The earth hands' slam: they close, lift for the first third of the slam's time while turning
// outward, then fall to EndPos.y. The slam's timer runs only while the left earth hand reports its
// closing finished.
class EarthSlam : public State {
public:
    void OnEnter() override;
    void OnExit() override;

    Vec2 EndPos{0, -8};
    Vec2 UpPos{0, -2};
    float mTimer = 0;
    Transform* pLeftHand = nullptr;
    Transform* pRightHand = nullptr;
    float mLeftRotation = 55;
    float mRightRotation = -55;
    bool mSoundPlayed = false;  // never cleared: the punch sounds on the first slam only

protected:
    // Advances the timer and moves the hands one frame for a slam of that length; false while the
    // left hand is still closing (nothing moved). newY is the hands' new height.
    bool SlamStep(float slamTime, float& newY);
    bool HandsDown(float newY) const { return newY - 0.1f <= EndPos.y; }
    void PlayPunchOnce();
};
