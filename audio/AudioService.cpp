// Connects the audio manager to the session (see core/EngineService.h): created first among the
// services, initialised before the resource scan preloads the default sound, updated once per frame
// after physics, given each level's "Audio" property section, started at each level's start, told of
// pauses (the player's own sound falls silent while the game is paused) and stopped at quit.
#include <json/value.h>

#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"

namespace {

class AudioService : public EngineService {
public:
    void OnCreate() override { AudioManager::GetInstance(); }
    void OnInit() override { AudioManager::GetInstance()->Init(); }
    void OnFrame() override { AudioManager::GetInstance()->pSystem->update(); }
    void ApplyProperties(const Json::Value& section) override { AudioManager::GetInstance()->FromJson(section); }
    void OnLevelStart() override { AudioManager::GetInstance()->OnLevelStart(); }
    void OnQuit() override { AudioManager::GetInstance()->pMusicChannel.stop(); }
    // The new volume reaches the emitter's channel at its next Play, or at its next Update when it is
    // positional; no channel is touched here.
    void OnTogglePause(bool pausing) override {
        GameObject* player = ObjectManager::GetInstance()->FindObjectByName("Player");
        AudioEmitter* emitter = GameObject::GetComponent<AudioEmitter>(player);
        if (!emitter) return;
        SessionManager* session = SessionManager::GetInstance();
        if (pausing) {
            session->mSavedPlayerVolume = emitter->mVolume;
            emitter->mVolume = 0;
        } else {
            emitter->mVolume = session->mSavedPlayerVolume;
        }
    }
};

const bool kAudioServiceRegistered = [] {
    static AudioService sService;
    EngineServices::Set(ServiceSlot::Audio, &sService);
    return true;
}();

}  // namespace
