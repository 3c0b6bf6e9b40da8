/*
 * Gives the audio tests real encoded files and a mix they can read back sample by sample. SetUp
 * writes the tones, selects the loopback output and only then initialises the audio manager and
 * the resource manager, since each reads what was prepared before it. The helpers share the
 * manager's one system, and its sounds advance as Render pulls frames from it.
 */
#include "AudioFixture.h"

#include <sndfile.h>

#include <algorithm>

#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"

namespace audiotest {

namespace {
// Built from iterators because encoded audio contains zero bytes, at which a C string would end.
std::string Bytes(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
}  // namespace

void UseLoopbackOutput() {
    snd::Config& config = snd::System::defaultConfig();
    config.mOutput = snd::Output::Loopback;
    config.mSampleRate = soundtest::kRate;
}

soundtest::Capture Render(double seconds) {
    snd::System* system = AudioManager::GetInstance()->pSystem;
    soundtest::Capture capture;
    // Adding a half rounds to the nearest frame, so a product just below a whole number does not
    // lose one.
    const std::size_t total = static_cast<std::size_t>(seconds * soundtest::kRate + 0.5);
    // Two interleaved samples per frame, hence the factor 2 here and in the write offset below.
    capture.mSamples.resize(total * 2);
    for (std::size_t done = 0; done < total;) {
        // The last step takes what is left: with a step of 800, 2000 frames go as 800, 800 and
        // 400.
        const int step = static_cast<int>(std::min<std::size_t>(soundtest::kFrameStep, total - done));
        system->update();
        EXPECT_EQ(system->render(capture.mSamples.data() + done * 2, step), snd::Result::Ok);
        done += static_cast<std::size_t>(step);
    }
    // Brings the system up to date with the final block before the caller asks about its channels.
    system->update();
    return capture;
}

float VolumeOf(const snd::Channel& channel) {
    float volume = -1.0f;
    channel.getVolume(&volume);
    return volume;
}

void AudioTest::SetUp() {
    mWorkspace.WriteFile("resources/sounds/e_default.mp3", Bytes(soundtest::makeSine(kMp3, 1, kLong, 330)));
    mWorkspace.WriteFile("resources/sounds/tune.mp3", Bytes(soundtest::makeSine(kMp3, 1, kLong, 550)));
    mWorkspace.WriteFile("resources/sounds/tone_a.wav", Bytes(soundtest::makeSine(kWav, 1, kLong, 440)));
    mWorkspace.WriteFile("resources/sounds/tone_b.wav", Bytes(soundtest::makeSine(kWav, 1, kLong, 660)));
    mWorkspace.WriteFile("resources/sounds/short.wav", Bytes(soundtest::makeSine(kWav, 1, kShort, 880)));
    mWorkspace.WriteFile("resources/sounds/bad.wav", "RIFF, but not really a sound");
    UseLoopbackOutput();
    pAudio = AudioManager::GetInstance();
    pAudio->Init();
    ResourceManager::GetInstance()->Init();
}

Resource* AudioTest::Sound(const std::string& name) {
    Resource* resource = ResourceManager::GetInstance()->Find(name);
    EXPECT_NE(resource, nullptr) << name;
    // EXPECT_NE records a failure but does not stop the test, so null still has to be guarded.
    if (resource) resource->Load();
    return resource;
}

GameObject* AudioTest::MakeObject(const std::string& name, Vec2 position) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    GameObject::AddComponent<Transform>(object)->mPosition = position;
    return object;
}

AudioEmitter* AudioTest::MakeEmitter(GameObject* object, const std::string& sound) {
    AudioEmitter* emitter = GameObject::AddComponent<AudioEmitter>(object);
    emitter->pSound = Sound(sound);
    return emitter;
}

}  // namespace audiotest
