/*
 * Encodes sine waves into memory with libsndfile, plays them through a loopback system and
 * measures the samples that come back. makeSine() writes through callbacks over a growing byte
 * buffer, LoopbackSystem::sound() turns such bytes into a sound, and render() pulls the mixed
 * stereo into a Capture. Times are given in seconds and turned into frames with kRate, which the
 * encoder and the system share. Creation and rendering are checked with EXPECT, which records a
 * failure and runs on.
 */
#include "SoundTestTools.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace soundtest {

namespace {

struct GrowingFile {
    std::vector<unsigned char> mBytes;
    sf_count_t mPos = 0;
};

sf_count_t growLength(void* user) {
    return static_cast<sf_count_t>(static_cast<GrowingFile*>(user)->mBytes.size());
}
sf_count_t growSeek(sf_count_t offset, int whence, void* user) {
    GrowingFile* f = static_cast<GrowingFile*>(user);
    // A whence other than SEEK_CUR and SEEK_END counts from the start. A target below zero is
    // refused with the position unchanged; one past the end is accepted, which growRead() has to
    // allow for.
    sf_count_t base = whence == SEEK_CUR ? f->mPos : whence == SEEK_END ? growLength(user) : 0;
    if (base + offset < 0) return -1;
    f->mPos = base + offset;
    return f->mPos;
}
sf_count_t growRead(void* dst, sf_count_t count, void* user) {
    GrowingFile* f = static_cast<GrowingFile*>(user);
    // With 100 bytes and mPos 90, a request for 20 gives 10. With mPos 120 the difference is -20,
    // and the clamp turns it into a read of 0.
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, growLength(user) - f->mPos));
    if (n > 0) std::memcpy(dst, f->mBytes.data() + f->mPos, static_cast<std::size_t>(n));
    f->mPos += n;
    return n;
}
sf_count_t growWrite(const void* src, sf_count_t count, void* user) {
    GrowingFile* f = static_cast<GrowingFile*>(user);
    std::size_t end = static_cast<std::size_t>(f->mPos + count);
    // Grows but never shrinks: libsndfile seeks back to rewrite a WAV header once the sizes are
    // known, and that must leave the audio behind it in place.
    if (f->mBytes.size() < end) f->mBytes.resize(end);
    std::memcpy(f->mBytes.data() + f->mPos, src, static_cast<std::size_t>(count));
    f->mPos += count;
    return count;
}
sf_count_t growTell(void* user) { return static_cast<GrowingFile*>(user)->mPos; }

}  // namespace

std::vector<unsigned char> makeSine(int format, int channelCount, double seconds, double hz) {
    GrowingFile file;
    SF_VIRTUAL_IO io{growLength, growSeek, growRead, growWrite, growTell};
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channelCount;
    info.format = format;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    EXPECT_NE(sf, nullptr) << sf_strerror(nullptr);
    if (!sf) return {};
    std::size_t frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channelCount), 0.0f);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i * static_cast<std::size_t>(channelCount)] =
            kAmplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kRate));
    EXPECT_EQ(sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(frames)),
              static_cast<sf_count_t>(frames));
    // Closing flushes the encoder and completes the header, so mBytes may be read only after it.
    sf_close(sf);
    return file.mBytes;
}

double Capture::rms(double from, double to, int channel) const {
    std::size_t begin = static_cast<std::size_t>(from * kRate),
                end = std::min(frames(), std::size_t(to * kRate));
    // Also keeps the unsigned end - begin from wrapping round when the window starts past the
    // capture.
    if (end <= begin) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        double s = mSamples[i * 2 + static_cast<std::size_t>(channel)];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double Capture::soundingSeconds(float threshold) const {
    std::size_t first = frames(), last = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        if (std::fabs(mSamples[i * 2]) > threshold || std::fabs(mSamples[i * 2 + 1]) > threshold) {
            first = std::min(first, i);
            last = i;
        }
    }
    // first still at frames() means nothing was loud enough. Both ends count, hence the + 1: first
    // 100 and last 48099 make 48000 frames, 1 second. Quiet stretches between them are included.
    return first < frames() ? static_cast<double>(last + 1 - first) / kRate : 0.0;
}

LoopbackSystem::LoopbackSystem(int maxChannels) {
    EXPECT_EQ(snd::System::create(&pSystem), snd::Result::Ok);
    snd::Config config;
    config.mOutput = snd::Output::Loopback;
    config.mSampleRate = kRate;
    EXPECT_EQ(pSystem->init(maxChannels, 0, &config), snd::Result::Ok) << pSystem->getLastError();
}

LoopbackSystem::~LoopbackSystem() { pSystem->release(); }

snd::Sound* LoopbackSystem::sound(const std::vector<unsigned char>& bytes, unsigned mode) {
    snd::Sound* sound = nullptr;
    EXPECT_EQ(pSystem->createSound(bytes.data(), bytes.size(), mode, &sound), snd::Result::Ok)
        << pSystem->getLastError();
    return sound;
}

Capture LoopbackSystem::render(double seconds) {
    Capture capture;
    std::size_t total = static_cast<std::size_t>(seconds * kRate + 0.5);
    capture.mSamples.resize(total * 2);
    for (std::size_t done = 0; done < total;) {
        // The last step may be short: 1000 frames go out as 800 and then 200.
        int step = static_cast<int>(std::min<std::size_t>(kFrameStep, total - done));
        pSystem->update();
        EXPECT_EQ(pSystem->render(capture.mSamples.data() + done * 2, step), snd::Result::Ok);
        done += static_cast<std::size_t>(step);
    }
    pSystem->update();
    return capture;
}

bool playing(const snd::Channel& channel) {
    bool isPlaying = false;
    channel.isPlaying(&isPlaying);
    return isPlaying;
}

}  // namespace soundtest
