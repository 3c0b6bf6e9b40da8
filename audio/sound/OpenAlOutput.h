#pragma once
// The OpenAL device and context under a System: a real playback device, the loopback device that the
// caller renders from, or a loopback device mixed into a scratch buffer in step with the clock when no
// playback device opens (a machine without sound hardware runs silent rather than failing).
#include <AL/alc.h>

#include <chrono>
#include <string>
#include <vector>

#include "audio/sound/SoundTypes.h"

namespace snd {

class OpenAlOutput {
public:
    OpenAlOutput() = default;
    ~OpenAlOutput() { close(); }
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // Device output that cannot open reports so once on stderr and becomes Silent.
    Result open(const Config& config, std::string* error);
    void close();
    bool isOpen() const { return pContext != nullptr; }
    Output output() const { return mOutput; }
    // Several systems may exist; OpenAL has one current context per process.
    void makeCurrent();

    // Loopback only: mixes the next frames into interleaved stereo floats.
    Result render(float* interleavedStereo, int frames);
    // Silent only: mixes (and drops) as many frames as the clock says have passed.
    void advanceSilent();

private:
    Result openLoopback(int sampleRate, std::string* error);

    ALCdevice* pDevice = nullptr;
    ALCcontext* pContext = nullptr;
    Output mOutput = Output::Device;
    int mSampleRate = 0;
    std::chrono::steady_clock::time_point mLastMix;
    double mPendingFrames = 0.0;
    std::vector<float> mScratch;
};

}  // namespace snd
