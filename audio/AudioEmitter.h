#pragma once
// A game object's own sound on one channel: looping or once, in the "Music" or "SFX" group, and
// optionally quieter with the distance to the audio manager's listener object (full volume up to mMin
// world units, silent from mMax on, linear in between).
//
// Other components set pSound, mLoop, mType and mPause and call Play; to silence the emitter they
// pause pChannel. Level data configures the rest.
#include "audio/sound/SoundLibrary.h"
#include "core/Component.h"
#include "core/RTTI.h"
#include "core/Resource.h"
#include "core/Serializable.h"

class Transform;

// The group an emitter's channel goes into; any other value leaves it in no group of its own (the
// group sliders do not reach it).
enum class EmitterGroup : int { Music = 0, SFX = 1 };

class AudioEmitter : public Component {
public:
    static RTTI sRTTI;

    explicit AudioEmitter(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(AudioEmitter, mLoop, mMin, mMax, mType, mPositional, mVolume, pSound, mPause)

    // No channel yet; the sound defaults to "e_default.mp3" (the level data, read after this, may
    // name another). Joins the update list.
    void Initialize() override;
    // Plays the sound and caches the owner's Transform.
    void Start() override;
    // Positional emitters: the distance attenuation.
    void Update() override;
    // Stops the channel and leaves the update list.
    void Shutdown() override;
    bool UsesResource(Resource* resource) override { return resource == pSound; }

    // Stops the previous channel, then starts pSound on a fresh one (paused when mPause is set) in the
    // group of mType, looping by mLoop, at mVolume unless positional (a positional channel starts at
    // full volume until the next Update).
    void Play();
    // The volume factor at distance d for the range [minDistance, maxDistance]: 1 - (d - min) /
    // (max - min), clamped to [0, 1], a NaN counting as 0. With max == min: 1 closer than min, 0 from
    // min on.
    static float Falloff(float distance, float minDistance, float maxDistance);

    bool mLoop = false;
    float mMin = 0.1f;  // world units
    float mMax = 0.5f;  // world units
    EmitterGroup mType = EmitterGroup::Music;
    bool mPositional = false;
    float mVolume = 1.0f;  // linear factor
    Resource* pSound = nullptr;
    bool mPause = false;

    // The channel last started (a null handle until the first Play).
    snd::Channel pChannel;
    // The owner's Transform, cached at Start or at the first positional update.
    Transform* pTransform = nullptr;

private:
    bool mReportedMissingTransform = false;
};
