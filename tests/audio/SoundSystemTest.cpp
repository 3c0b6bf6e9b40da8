// Creating sounds from bad data, using the system before init, and the silent fall-back when no
// sound device opens.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "SoundTestTools.h"

using namespace soundtest;

namespace {

struct BadData {
    const char* mName;
    std::vector<unsigned char> mBytes;
    snd::Result mExpected;
};

std::vector<BadData> badData() {
    std::vector<unsigned char> wav = makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.1);
    std::vector<unsigned char> garbage(4096);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<unsigned char>(i * 37 + 11);
    std::vector<unsigned char> header(wav.begin(), wav.begin() + 20);  // RIFF/WAVE cut inside "fmt "
    std::vector<unsigned char> mangled = wav;
    std::fill(mangled.begin() + 12, mangled.begin() + 44, 0xEE);  // the chunk headers overwritten
    std::string text = "{ \"not\": \"a sound\" }";
    return {{"Empty", {}, snd::Result::ErrDecode},
            {"Garbage", garbage, snd::Result::ErrDecode},
            {"TruncatedHeader", header, snd::Result::ErrDecode},
            {"MangledChunks", mangled, snd::Result::ErrDecode},
            {"Text", std::vector<unsigned char>(text.begin(), text.end()), snd::Result::ErrDecode},
            {"ThreeChannels", makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, 0.1), snd::Result::ErrFormat}};
}

TEST(SoundCreation, DataThatDoesNotDecodeGivesAClearErrorAndNoSound) {
    LoopbackSystem system;
    for (const BadData& bad : badData()) {
        snd::Sound* sound = reinterpret_cast<snd::Sound*>(&system);  // must be overwritten
        EXPECT_EQ(system->createSound(bad.mBytes.data(), bad.mBytes.size(), snd::ModeOpenMemory, &sound),
                  bad.mExpected)
            << bad.mName;
        EXPECT_EQ(sound, nullptr) << bad.mName;
        EXPECT_FALSE(system->getLastError().empty()) << bad.mName;
        snd::Channel channel;
        EXPECT_EQ(system->playSound(sound, nullptr, false, &channel), snd::Result::ErrInvalidParam);
        EXPECT_FALSE(channel) << bad.mName;
    }
    snd::Sound* good = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.3));
    snd::Channel channel;
    system->playSound(good, nullptr, false, &channel);
    EXPECT_NEAR(system.render(0.5).soundingSeconds(), 0.3, 0.002);
}

TEST(SoundCreation, NullDataIsAnErrorNotACrash) {
    LoopbackSystem system;
    snd::Sound* sound = nullptr;
    EXPECT_EQ(system->createSound(nullptr, 100, 0, &sound), snd::Result::ErrDecode);
    EXPECT_EQ(sound, nullptr);
    EXPECT_EQ(system->createSound(nullptr, 0, 0, nullptr), snd::Result::ErrInvalidParam);
}

TEST(SystemLifecycle, CallsBeforeInitOrAfterCloseFailQuietly) {
    snd::System* system = nullptr;
    ASSERT_EQ(snd::System::create(&system), snd::Result::Ok);
    std::vector<unsigned char> wav = makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.1);
    snd::Sound* sound = nullptr;
    EXPECT_EQ(system->createSound(wav.data(), wav.size(), 0, &sound), snd::Result::ErrNotInitialized);
    EXPECT_EQ(system->update(), snd::Result::ErrNotInitialized);
    snd::ChannelGroup* sfx = nullptr;
    EXPECT_EQ(system->createChannelGroup("SFX", &sfx), snd::Result::Ok);  // groups need no output

    snd::Config config;
    config.mOutput = snd::Output::Loopback;
    ASSERT_EQ(system->init(32, 0, &config), snd::Result::Ok);
    EXPECT_EQ(system->init(32, 0, &config), snd::Result::ErrInvalidParam);
    ASSERT_EQ(system->createSound(wav.data(), wav.size(), 0, &sound), snd::Result::Ok);
    snd::Channel channel;
    system->playSound(sound, sfx, false, &channel);
    EXPECT_TRUE(playing(channel));

    system->close();
    EXPECT_FALSE(playing(channel));
    EXPECT_EQ(system->playSound(sound, sfx, false, &channel), snd::Result::ErrNotInitialized);
    EXPECT_FALSE(channel);
    EXPECT_EQ(sound->release(), snd::Result::Ok);
    EXPECT_EQ(sfx->release(), snd::Result::Ok);
    system->release();
}

// No machine has a device of that name, so this takes the path of a machine without sound hardware.
TEST(SystemLifecycle, NoDeviceRunsSilentSaysSoOnceAndStillEndsSounds) {
    snd::System* system = nullptr;
    snd::System::create(&system);
    snd::Config config;
    config.mOutput = snd::Output::Device;
    config.mDeviceName = "tovi-test-no-such-device";
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(system->init(32, 0, &config), snd::Result::Ok);
    std::string err = ::testing::internal::GetCapturedStderr();
    std::size_t first = err.find("runs silent");
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("runs silent", first + 1), std::string::npos) << err;
    snd::Output output = snd::Output::Device;
    system->getOutput(&output);
    EXPECT_EQ(output, snd::Output::Silent);
    float buffer[2 * 16];
    EXPECT_EQ(system->render(buffer, 16), snd::Result::ErrWrongOutput);

    // Silent mixing follows the wall clock from the last update, so the sound is long enough that a
    // loaded machine cannot stall past it between two calls, and its end is waited for, not timed.
    std::vector<unsigned char> wav = makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.5);
    snd::Sound* sound = nullptr;
    ASSERT_EQ(system->createSound(wav.data(), wav.size(), 0, &sound), snd::Result::Ok);
    snd::Channel shot, paused;
    system->update();  // the time spent making the sound is not mixed into it
    system->playSound(sound, nullptr, false, &shot);
    system->playSound(sound, nullptr, true, &paused);
    system->update();
    EXPECT_TRUE(playing(shot));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (playing(shot) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        system->update();
    }
    EXPECT_FALSE(playing(shot));
    EXPECT_TRUE(playing(paused));
    system->release();
}

// OpenAL Soft's null backend stands in for a sound card: the device path opens, mixes in real time
// and ends sounds on time. Each test runs in its own process, so the driver choice reaches OpenAL
// before its first use.
TEST(SystemLifecycle, DeviceOutputPlaysInRealTime) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    snd::System* system = nullptr;
    snd::System::create(&system);
    snd::Config config;  // the default device
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(system->init(32, 0, &config), snd::Result::Ok);
    std::string err = ::testing::internal::GetCapturedStderr();
    snd::Output output = snd::Output::Silent;
    system->getOutput(&output);
    if (output != snd::Output::Device) {
        system->release();
        GTEST_SKIP() << "OpenAL's null backend did not open: " << err;
    }
    EXPECT_EQ(err.find("runs silent"), std::string::npos);
    std::vector<unsigned char> wav = makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.1);
    snd::Sound* sound = nullptr;
    ASSERT_EQ(system->createSound(wav.data(), wav.size(), 0, &sound), snd::Result::Ok);
    snd::Channel channel;
    system->playSound(sound, nullptr, false, &channel);
    EXPECT_TRUE(playing(channel));
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {  // up to 2 s for a 0.1 s sound
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        system->update();
        ended = !playing(channel);
    }
    EXPECT_TRUE(ended);
    system->release();
}

}  // namespace
