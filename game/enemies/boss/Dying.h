#pragma once
// The end of the fight. "Dying", the last state of the hand machine, locks the player, sinks the
// boss, the hands (with "HandController") and "BlackMass" 20 units over mTimeToFade seconds while they
// tremble, glides the camera to "ToFade", then fades "ToFade" in and, once it is nearly opaque, the
// text of its child "Text"; from then on Space or controller button A leaves the level.
//
// ForeverAlive (on "MusicKeeper") silences and restarts the music whenever it shuts down, so the
// next opening of the boss level stays quiet until the fight starts.
#include "core/Color.h"
#include "core/Component.h"
#include "core/State.h"

class Transform;
class TextBox;

class Dying : public State {
public:
    TOVI_STATE(Dying)
    TOVI_MEMBERS(Dying, mTimeToFade, mFadingTime, mTimeToEnd)
    void OnEnter() override;
    void OnUpdate() override;

    float mTimeToFade = 10;
    float mFadingTime = 5;  // persisted; nothing reads these two
    float mTimeToEnd = 25;
    Color mColor{1, 1, 1, 1};  // its alpha is the fade's target
    Transform* pBossTransform = nullptr;
    Transform* pControllerTransform = nullptr;
    Transform* pBlackMassTransform = nullptr;
    TextBox* pText = nullptr;
    Vec2 mStart[3];  // boss, "HandController", "BlackMass"
    Vec2 mEnd[3];
};

class ForeverAlive : public Component {
public:
    static RTTI sRTTI;
    explicit ForeverAlive(GameObject* owner) : Component(owner) {}

    TOVI_MEMBERS(ForeverAlive, Dummy)

    void Initialize() override {}
    void Shutdown() override;

    bool Dummy = false;  // persisted; nothing reads it
};
