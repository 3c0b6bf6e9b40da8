#pragma once
// The boss level's camera: keeps its own object (the one carrying the level's Camera, named by the
// boss's "CamPath") between the player and the boss, one unit below their midpoint, shakes it when
// the fight asks, and in the ending glides it to "ToFade" instead.
//
// A shake adds, each frame, an offset between -A/4 and +A/2 on each axis (A the amplitude), written
// into the Transform so the next frame eases on from there.
#include "core/Component.h"

class Transform;

class BossCamMovement : public Component {
public:
    static RTTI sRTTI;
    explicit BossCamMovement(GameObject* owner) : Component(owner) {}

    TOVI_MEMBERS(BossCamMovement, dummyVariable)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;

    // A new request replaces a running shake.
    void StartShake(float amplitude, float duration);

    float dummyVariable = 0;  // persisted; nothing reads it
    float mShakeAmplitude = 0;
    float mShakeDuration = 0;
    float mShakeTimer = 0;
    bool mShaking = false;
    Transform* pTransform = nullptr;
    Transform* pPlayerTransform = nullptr;  // "Player", "Boss", "ToFade"
    Transform* pBossTransform = nullptr;
    Transform* pFadeTransform = nullptr;
    bool mFollowFade = false;  // set by the ending, every frame
};
