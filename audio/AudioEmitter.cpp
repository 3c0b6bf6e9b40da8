#include "audio/AudioEmitter.h"

#include <cmath>
#include <cstdio>

#include "audio/AudioManager.h"
#include "audio/SoundLoader.h"
#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"

TOVI_REGISTER_COMPONENT(AudioEmitter);

void AudioEmitter::Initialize() {
    pChannel = snd::Channel();
    if (!pSound) pSound = ResourceManager::GetInstance()->GetResource("e_default.mp3");
    JoinUpdateList();
}

void AudioEmitter::Start() {
    Play();
    pTransform = GameObject::GetComponent<Transform>(pOwner);
}

void AudioEmitter::Play() {
    AudioManager* audio = AudioManager::GetInstance();
    // Stopped rather than paused: nothing ever resumes a channel whose handle was dropped, and such
    // paused voices would hold on to the 32 voices the game has, cutting off sounds still heard.
    pChannel.stop();
    audio->pSystem->playSound(SoundOf(pSound), nullptr, mPause, &pChannel);
    audio->AssignGroup(this);
    if (!mPositional) pChannel.setVolume(mVolume);
}

float AudioEmitter::Falloff(float distance, float minDistance, float maxDistance) {
    // With max == min the quotient is -inf closer than min, NaN at min and +inf beyond; the
    // comparisons below turn those into 1, 0 and 0 without a special case.
    float f = 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    if (!(f > 0.0f)) return 0.0f;
    if (!(f < 1.0f)) return 1.0f;
    return f;
}

void AudioEmitter::Update() {
    if (!mPositional || !pChannel) return;
    bool playing = false;
    pChannel.isPlaying(&playing);  // a paused channel still counts as playing
    if (!playing) return;

    if (!pTransform) pTransform = GameObject::GetComponent<Transform>(pOwner);
    // Without a listener (none of its name in this level, or it was deleted since the level started)
    // the volume stays as it stands, as it does while the game is paused.
    GameObject* listener = AudioManager::GetInstance()->GetListener();
    if (!listener) return;
    const Transform* heard = GameObject::GetComponent<Transform>(listener);
    if (!pTransform || !heard) {
        if (!mReportedMissingTransform) {
            mReportedMissingTransform = true;
            std::fprintf(stderr,
                         "audio: the positional sound of object \"%s\" cannot be placed: \"%s\" has no "
                         "Transform; its volume is left as it is\n",
                         pOwner->mName.c_str(), (pTransform ? listener : pOwner)->mName.c_str());
        }
        return;
    }
    // The objects' own positions, as the levels were laid out with them (not composed through parents).
    const float dx = heard->mPosition.x - pTransform->mPosition.x;
    const float dy = heard->mPosition.y - pTransform->mPosition.y;
    pChannel.setVolume(Falloff(std::sqrt(dx * dx + dy * dy), mMin, mMax) * mVolume);
}

void AudioEmitter::Shutdown() {
    // Stopped for the same reason as in Play. At process exit the sound system may be gone before the
    // last objects are deleted; its channels went with it.
    if (AudioManager::IsAvailable()) pChannel.stop();
    LeaveUpdateList();
}
