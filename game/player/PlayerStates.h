#pragma once
// The twelve animation states of the player's StateMachine ("mAnimationStates" of PlayerMovement). They
// never move the character: each reads the controller's flags every frame and requests the next state
// by name; a few add a sound, dust, a pose detail or the idle variant. Each is registered under its
// class name and keeps the base's member list ("PlayerStop" adds "mAnimDuration" after it).
//
// Three guards recur, always in this order: powering up -> "PlayerPowerUp", dead -> "PlayerDie",
// paralysed -> "PlayerParalize". Within one update a later request replaces an earlier one, and the
// machine applies the last one at the end of the same update.
//
// The step and digging loops share the player's one audio emitter with the power sounds: leaving
// "PlayerRun" or "PlayerEarth" pauses the emitter only while it still plays that state's own loop, so
// a sound started since (the dash charge) carries on.
#include <vector>

#include "audio/sound/Channel.h"
#include "game/player/PlayerMovementAnimation.h"

class AudioEmitter;

class PlayerIdle : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerIdle)
    PlayerIdle();
    bool UsesResource(Resource* resource) override;
    void OnUpdate() override;
    void OnExit() override;

    // After 5 s in one stay the variant sheet shows (not in the levels "ardo_cutscene" and "BossFight").
    Resource* pIdle2Texture = nullptr;  // "a_tovi_idle2.png"
    std::vector<float> mIdle2Times = std::vector<float>(9, 0.1f);
    bool mIdle2Armed = true;  // the variant may still start in this stay

private:
    void ShowIdleVariant();
};

class PlayerRun : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerRun)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    AudioEmitter* pStepEmitter = nullptr;  // the owner's emitter, taken on entering
    snd::Channel mLoopChannel;             // the channel the step loop was started on
};

class PlayerJump : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerJump)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    RigidBody* pBody = nullptr;
    float mFrame2Time = 0;  // the third frame's own duration, restored on leaving

private:
    // The animator when it has the three frames the stretch needs; otherwise null (reported).
    Animator* StretchAnimator();
};

class PlayerFall : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerFall)
    void OnEnter() override;
    void OnUpdate() override;
};

class PlayerStop : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerStop)
    // The base members, then "mAnimDuration" (a number; absent or null keeps it).
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    void OnEnter() override;
    void OnUpdate() override;

    float mAnimDuration = 0;  // time before idling
};

class PlayerChargeFire : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerChargeFire)
    void OnUpdate() override;
};

class PlayerFire : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerFire)
    void OnUpdate() override;
    void OnExit() override;
};

class PlayerWater : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerWater)
    void OnUpdate() override;
};

class PlayerEarth : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerEarth)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    AudioEmitter* pStepEmitter = nullptr;  // the owner's emitter, taken on entering
    snd::Channel mLoopChannel;             // the channel the digging loop was started on
};

// The death ends with the level restart: nothing leaves this state.
class PlayerDie : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerDie)
};

class PlayerPowerUp : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerPowerUp)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class PlayerParalize : public PlayerMovementAnimation {
public:
    TOVI_STATE(PlayerParalize)
    void OnUpdate() override;
    void OnExit() override;
};
