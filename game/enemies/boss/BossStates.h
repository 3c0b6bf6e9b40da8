#pragma once
// The boss's eight animation states (the machine "SMBossBehaviour" of Boss). Each persists its own
// members first, then the sheet, its frame times, the loop and the transitory flag; the base's other
// members keep their initial values. The states work on their own object, which is the boss.
//
// Flow: "BossAppearing" -> "BossAnimation" -> "BossIdle"; "BossScreaming" -> "BossIdle";
// "BossEnterBubble" -> "BossUpdateBubble" -> "BossExitBubble" -> "BossIdle"; "BossVulnerable" ->
// "BossIdle". The boss's contacts and the phase states request the others.
#include "core/Resource.h"
#include "game/player/PlayerMovementAnimation.h"

class Boss;
class ParticleSystem;

// What the boss states share: their member list and the boss's moves.
class BossAnimationState : public PlayerMovementAnimation {
public:
    template <class... T>
    void ReadWithSheet(const Json::Value& in, const MemberNames& names, T&... own) {
        ReadMembers(in, names, own..., mAnimation, mAnimationTimes, mIsLooping, mIsTransitory);
    }
    template <class... T>
    void WriteWithSheet(Json::Value& out, const MemberNames& names, const T&... own) {
        WriteMembers(out, names, own..., mAnimation, mAnimationTimes, mIsLooping, mIsTransitory);
    }
    // "mAnimation, mAnimationTimes, mIsLooping, mIsTransitory" alone.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;

protected:
    // The Boss on the own object; null (said once) when there is none.
    Boss* OwnBoss();
    // The boss's position eases toward the target by that share of the distance.
    void MoveToward(Vec2 target, float share);
    // Alpha up by 0.05 a frame, and held at 1 once there.
    void FadeIn();
    // The ghost flag of the boss's first shape.
    void SetGhost(bool ghost);
    // The own animator has reached its last frame.
    bool AnimationDone();
};

class BossAppearing : public BossAnimationState {
public:
    TOVI_STATE(BossAppearing)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;

    float mTimeToStart = 0.75f;  // alpha rises by 2 / mTimeToStart a second
};

class BossAnimation : public BossAnimationState {
public:
    TOVI_STATE(BossAnimation)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mTimeAnim = 0.75f;  // the slam's length; the earth rises after it
    Transform* pLeftHand = nullptr;
    Transform* pRightHand = nullptr;
    Vec2 mEndPos{0, -8};  // the slam's low point
    Vec2 mUpPos{0, -2};   // the lift before it
    float mLeftRotation = 55;
    float mRightRotation = -55;
    ParticleSystem* pEarthParticles1 = nullptr;  // "EarthParticle1", "EarthParticle2"
    ParticleSystem* pEarthParticles2 = nullptr;
    bool mSoundPlayed = false;
};

class BossIdle : public BossAnimationState {
public:
    TOVI_STATE(BossIdle)
    void OnUpdate() override;
};

class BossScreaming : public BossAnimationState {
public:
    TOVI_STATE(BossScreaming)
    void OnEnter() override;
    void OnUpdate() override;

    unsigned mScreamCounter = 0;  // cycles the three screams over the level
};

class BossEnterBubble : public BossAnimationState {
public:
    TOVI_STATE(BossEnterBubble)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;

    Vec2 mEndPos{0, 0};        // where the boss drifts while it hides
    float mAlphaFloor = 0.5f;  // how far it fades
};

class BossUpdateBubble : public BossAnimationState {
public:
    TOVI_STATE(BossUpdateBubble)
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;

    float mTimeToBubble = 0;  // seconds in the bubble
    float mTimer = 0;
};

// Open to the decisive dash and back home; "BossVulnerable" is the same state under a second name.
class BossExitBubble : public BossAnimationState {
public:
    TOVI_STATE(BossExitBubble)
    void OnEnter() override;
    void OnUpdate() override;
};

class BossVulnerable : public BossExitBubble {
public:
    TOVI_STATE(BossVulnerable)
};
