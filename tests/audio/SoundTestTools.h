#pragma once
// Helpers for the sound layer's tests: test sounds made on the spot with libsndfile, a loopback
// system, rendering in game-frame steps, and level measurements of what came out.
#include <cstddef>
#include <vector>

#include "audio/sound/SoundLibrary.h"

namespace soundtest {

constexpr int kRate = 48000;          // loopback rate, also the test sounds' rate (no resampling)
constexpr int kFrameStep = 800;       // one game frame at 60 Hz
constexpr float kAmplitude = 0.5f;    // of every test sine
constexpr double kSineRms = 0.35355;  // kAmplitude / sqrt(2)

// A sine file image. format: a libsndfile major|minor format, e.g. SF_FORMAT_WAV | SF_FORMAT_PCM_16 or
// SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III. The sine is on the first channel; any others are silent.
std::vector<unsigned char> makeSine(int format, int channels, double seconds, double hz = 440.0);

// Interleaved stereo floats, as rendered.
struct Capture {
    std::vector<float> mSamples;
    std::size_t frames() const { return mSamples.size() / 2; }
    // RMS of one channel (0 left, 1 right) over [from, to) seconds.
    double rms(double from, double to, int channel = 0) const;
    // Seconds between the first and the last sample louder than threshold; 0 if none.
    double soundingSeconds(float threshold = 0.01f) const;
};

// A system on the loopback output, initialised with the game's 32 voices (or fewer).
class LoopbackSystem {
public:
    explicit LoopbackSystem(int maxChannels = 32);
    ~LoopbackSystem();
    snd::System* operator->() const { return pSystem; }
    snd::System* get() const { return pSystem; }
    // Decodes or fails the test.
    snd::Sound* sound(const std::vector<unsigned char>& bytes, unsigned mode = snd::ModeOpenMemory);
    // Renders seconds in game-frame steps, calling update() before each, as the game loop does.
    Capture render(double seconds);

private:
    snd::System* pSystem = nullptr;
};

bool playing(const snd::Channel& channel);

}  // namespace soundtest
