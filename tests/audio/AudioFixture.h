#pragma once
// The audio manager on the loopback output over a private resources tree of test tones made here, so
// the expected levels follow from the test alone. Also renders what the manager's system mixes, in
// game-frame steps with the per-frame update, as the session does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundTestTools.h"
#include "core/Math.h"
#include "support/TestSupport.h"

class AudioManager;
class AudioEmitter;
class GameObject;
struct Resource;

namespace audiotest {

// Every test tone is a sine of soundtest::kAmplitude on 48 kHz, so its RMS is soundtest::kSineRms.
constexpr double kLong = 1.0;   // seconds: "tone_a.wav", "tone_b.wav", "e_default.mp3", "tune.mp3"
constexpr double kShort = 0.2;  // seconds: "short.wav"

// Points the sound system at the loopback output (before the manager is initialised).
void UseLoopbackOutput();
// Renders seconds from the manager's system, calling its update before each game frame.
soundtest::Capture Render(double seconds);
// A channel's own volume (-1 when the handle is not live).
float VolumeOf(const snd::Channel& channel);

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The registered, loaded resource of that name.
    Resource* Sound(const std::string& name);
    // A new object with a Transform at position.
    GameObject* MakeObject(const std::string& name, Vec2 position = {0, 0});
    // The object's emitter, added, given the sound and not started.
    AudioEmitter* MakeEmitter(GameObject* object, const std::string& sound);

    testsupport::TempWorkspace mWorkspace;
    AudioManager* pAudio = nullptr;
};

}  // namespace audiotest
