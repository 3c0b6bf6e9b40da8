/*
 * Opens an OpenAL device with its context and decides what makes time pass on it. A Device request
 * tries real playback first and drops to a loopback device in Silent mode when that fails, while
 * Loopback and Silent requests go straight to openLoopback(). From then on a playback device runs
 * by itself, render() pulls frames in Loopback mode, and advanceSilent() pulls and drops them in
 * Silent mode. A non-null pContext marks the output as open, so a failed step closes its device
 * and clears pDevice before returning or falling through.
 */
#include "audio/sound/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cstdio>

namespace snd {

namespace {

struct LoopbackApi {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

// The lookup runs once per process, on first use. Without the extension the pointers stay null,
// which is why openLoopback() tests open and render before anything calls them.
const LoopbackApi& loopbackApi() {
    static const LoopbackApi api = [] {
        LoopbackApi a;
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            a.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            a.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            a.render =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        }
        return a;
    }();
    return api;
}

// Silent mixing never catches up more than this at once: after a long stall (a level loading) the
// sounds have simply moved on, without a burst of work.
constexpr double kMaxSilentCatchUp = 1.0;  // seconds
constexpr int kMixBlock = 1024;            // frames per render call

}  // namespace

Result OpenAlOutput::open(const Config& config, std::string* error) {
    close();
    if (config.mOutput == Output::Device) {
        const char* name = config.mDeviceName.empty() ? nullptr : config.mDeviceName.c_str();
        pDevice = alcOpenDevice(name);
        if (pDevice) {
            // Null attributes leave the rate to the device. mSampleRate is not updated on this
            // path; only advanceSilent() reads it, and that needs a loopback device.
            pContext = alcCreateContext(pDevice, nullptr);
            if (pContext) {
                mOutput = Output::Device;
                makeCurrent();
                return Result::Ok;
            }
            // The device must be closed here because openLoopback() below overwrites pDevice.
            alcCloseDevice(pDevice);
            pDevice = nullptr;
        }
        std::fprintf(stderr, "audio: no sound device could be opened (%s); the game runs silent\n",
                     name ? name : "default device");
    }
    int rate = config.mSampleRate > 0 ? config.mSampleRate : 48000;
    Result result = openLoopback(rate, error);
    if (result != Result::Ok) return result;
    // A Device request that failed above also arrives here and becomes Silent.
    mOutput = config.mOutput == Output::Loopback ? Output::Loopback : Output::Silent;
    // The clock starts after the device is open, so the time spent opening it is not mixed as a
    // backlog.
    mLastMix = std::chrono::steady_clock::now();
    mPendingFrames = 0.0;
    return Result::Ok;
}

Result OpenAlOutput::openLoopback(int sampleRate, std::string* error) {
    const LoopbackApi& api = loopbackApi();
    if (!api.open || !api.render) {
        *error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return Result::ErrInit;
    }
    pDevice = api.open(nullptr);
    if (!pDevice) {
        *error = "OpenAL could not open its loopback device";
        return Result::ErrInit;
    }
    // Key and value pairs ended by a single 0. Stereo floats must match the buffers that render()
    // and advanceSilent() pass in.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (api.supported && !api.supported(pDevice, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        *error = "OpenAL cannot render stereo floats at " + std::to_string(sampleRate) + " Hz";
        alcCloseDevice(pDevice);
        pDevice = nullptr;
        return Result::ErrInit;
    }
    pContext = alcCreateContext(pDevice, attributes);
    if (!pContext) {
        *error = "OpenAL could not create a context on its loopback device";
        alcCloseDevice(pDevice);
        pDevice = nullptr;
        return Result::ErrInit;
    }
    mSampleRate = sampleRate;
    makeCurrent();
    return Result::Ok;
}

void OpenAlOutput::close() {
    if (pContext) {
        // A context has to stop being current before it is destroyed; one that belongs to another
        // system is left current.
        if (alcGetCurrentContext() == pContext) alcMakeContextCurrent(nullptr);
        alcDestroyContext(pContext);
        pContext = nullptr;
    }
    if (pDevice) {
        alcCloseDevice(pDevice);
        pDevice = nullptr;
    }
}

void OpenAlOutput::makeCurrent() {
    if (pContext && alcGetCurrentContext() != pContext) alcMakeContextCurrent(pContext);
}

Result OpenAlOutput::render(float* interleavedStereo, int frames) {
    if (!pContext) return Result::ErrNotInitialized;
    if (mOutput != Output::Loopback) return Result::ErrWrongOutput;
    if (frames < 0 || (frames > 0 && !interleavedStereo)) return Result::ErrInvalidParam;
    // Zero frames is a valid request that does nothing, even with a null buffer.
    if (frames > 0) loopbackApi().render(pDevice, interleavedStereo, frames);
    return Result::Ok;
}

void OpenAlOutput::advanceSilent() {
    if (!pContext || mOutput != Output::Silent) return;
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - mLastMix).count();
    mLastMix = now;
    // The fraction of a frame left over is carried to the next call so that rounding does not slow
    // the clock. At 48000 Hz, 50 ms adds 2400 frames, mixed as 1024, 1024 and 352; 0.51 ms adds
    // 24.48, of which 24 are mixed and 0.48 waits.
    mPendingFrames += (seconds < kMaxSilentCatchUp ? seconds : kMaxSilentCatchUp) * mSampleRate;
    mScratch.resize(2 * kMixBlock);
    while (mPendingFrames >= 1.0) {
        int frames = mPendingFrames < kMixBlock ? static_cast<int>(mPendingFrames) : kMixBlock;
        loopbackApi().render(pDevice, mScratch.data(), frames);
        mPendingFrames -= frames;
    }
}

}  // namespace snd
