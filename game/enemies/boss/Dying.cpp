#include "game/enemies/boss/Dying.h"

#include <GLFW/glfw3.h>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossCamMovement.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/level/NextLevel.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

TOVI_REGISTER_STATE(Dying);
TOVI_MEMBERS_IO(Dying)
TOVI_REGISTER_COMPONENT(ForeverAlive);
TOVI_MEMBERS_IO(ForeverAlive)

namespace {
const Vec2 kSink{0, 20};              // how far everything sinks
constexpr float kFadeMargin = 0.05f;  // the text and the exit wait until the fade is this close
}  // namespace

void Dying::OnEnter() {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (PlayerMovement* player = GameObject::GetComponent<PlayerMovement>(shared.pPlayer))
        player->Lock();
    else
        ReportBossProblem("\"Player\" is missing or has no PlayerMovement; it is not locked for the ending");
    pBossTransform = TransformOf(shared.pBossObject, "\"Boss\"");
    pControllerTransform = TransformOf(shared.pHandController, "\"HandController\"");
    pBlackMassTransform = TransformOf(shared.pBlackMass, "\"BlackMass\"");
    if (Boss* boss = shared.pBoss) {
        boss->mReturnHome = false;
        // The phase left for this state never ran its exit: a decisive hit during a push would leave
        // the hands deadly, and the sinking hands would kill the locked player after the win.
        boss->mHandsAttacking = false;
    }
    pText = GameObject::GetComponent<TextBox>(shared.pText);
    if (!pText) ReportBossProblem("\"Text\" under \"ToFade\" is missing or has no TextBox; no text is shown");
    const Transform* sinking[3] = {pBossTransform, pControllerTransform, pBlackMassTransform};
    for (int i = 0; i < 3; ++i) {
        mStart[i] = sinking[i] ? sinking[i]->mPosition : Vec2{};
        mEnd[i] = mStart[i] - kSink;
    }
}

void Dying::OnUpdate() {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (BossCamMovement* camera = GameObject::GetComponent<BossCamMovement>(shared.pCamera))
        camera->mFollowFade = true;
    else
        ReportBossProblem("the boss's \"CamPath\" names no object with a BossCamMovement; the camera stays");

    if (mTimeInState < mTimeToFade) {
        const float f = mTimeInState / mTimeToFade;
        Transform* sinking[3] = {pBossTransform, pControllerTransform, pBlackMassTransform};
        for (int i = 0; i < 3; ++i) {
            // Two fresh draws per object, x first: a tremble of up to half a unit each way.
            const float u = Random01();
            const float v = Random01();
            if (!sinking[i]) continue;
            sinking[i]->mPosition = mStart[i] + (mEnd[i] - mStart[i]) * f + Vec2{u - 0.5f, v - 0.5f};
        }
    }

    if (mTimeInState > mTimeToFade) {
        Sprite* fade = GameObject::GetComponent<Sprite>(shared.pToFade);
        if (!fade) {
            ReportBossProblem("\"ToFade\" is missing or has no Sprite; the ending never fades");
            return;
        }
        fade->mColor.a = fade->mColor.a * 0.99f + 0.01f;
        if (fade->mColor.a >= mColor.a - kFadeMargin) {
            if (pText) pText->mColor.a = pText->mColor.a * 0.9f + 0.1f;
            if (Input::IsKeyTriggered(GLFW_KEY_SPACE) ||
                Input::IsControllerButtonTriggered(GLFW_GAMEPAD_BUTTON_A)) {
                if (shared.pNextLevel)
                    shared.pNextLevel->StartExit();
                else
                    ReportBossProblem(
                        "the level has no NextLevel on \"NextLevel\"; the fight's end leads nowhere");
            }
        }
    }
}

void ForeverAlive::Shutdown() {
    // Objects still left at process exit go after the audio manager; there is no music to silence.
    AudioManager* audio = AudioManager::Existing();
    if (!audio) return;
    audio->mVolume = 0.0f;
    audio->RestartMusic();
}
