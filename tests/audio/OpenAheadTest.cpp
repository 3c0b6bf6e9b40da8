// Opening the output ahead of init, on another thread: init then takes that output, and says what it
// would have said (the silent fall-back) at its own turn, not when the output opened.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>
#include <thread>

#include "SoundTestTools.h"
#include "audio/AudioManager.h"

using namespace soundtest;

namespace {

// openAhead is joined before init starts, so two stderr captures split what each of them prints.
// Neither call is passed a config, so both take the shared defaultConfig(), which has to be filled
// in before the thread starts.
TEST(OpenAhead, InitTakesTheOutputOpenedAheadAndReportsTheFallBackItself) {
    snd::System* system = nullptr;
    snd::System::create(&system);
    snd::Config& config = snd::System::defaultConfig();
    config.mOutput = snd::Output::Device;
    config.mDeviceName = "tovi-test-no-such-device";
    ::testing::internal::CaptureStderr();
    std::thread opening([system] { system->openAhead(); });
    opening.join();
    const std::string ahead = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ahead.find("runs silent"), std::string::npos) << "nothing said ahead: " << ahead;

    ::testing::internal::CaptureStderr();
    ASSERT_EQ(system->init(32, 0), snd::Result::Ok);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("audio: no sound device could be opened (tovi-test-no-such-device); the game runs silent"),
              std::string::npos)
        << said;
    // Starts as Device, so the check can pass only if getOutput really writes Silent.
    snd::Output output = snd::Output::Device;
    system->getOutput(&output);
    EXPECT_EQ(output, snd::Output::Silent);

    // The output works as one init opened itself.
    std::vector<unsigned char> wav = makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.1);
    snd::Sound* sound = nullptr;
    ASSERT_EQ(system->createSound(wav.data(), wav.size(), 0, &sound), snd::Result::Ok);
    snd::Channel channel;
    EXPECT_EQ(system->playSound(sound, nullptr, false, &channel), snd::Result::Ok);
    // The same arguments succeeded above; they are refused now because the system is already
    // initialised.
    EXPECT_EQ(system->init(32, 0), snd::Result::ErrInvalidParam) << "initialised once";
    system->release();
}

// A first argument of 0 makes init fail after the output was opened ahead. The system then counts
// as uninitialised, so render refuses, yet the failure is not final: init(8, 0) on the same system
// succeeds and render works.
TEST(OpenAhead, AnInitThatFailsItsOwnChecksDropsTheOutputAndALaterOneOpensAfresh) {
    snd::System* system = nullptr;
    snd::System::create(&system);
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    system->openAhead();
    EXPECT_EQ(system->init(0, 0), snd::Result::ErrInvalidParam);
    // Rendered sound is interleaved stereo, so 16 frames need 32 floats.
    float buffer[2 * 16];
    EXPECT_EQ(system->render(buffer, 16), snd::Result::ErrNotInitialized);
    // A later init opens the output afresh.
    ASSERT_EQ(system->init(8, 0), snd::Result::Ok);
    EXPECT_EQ(system->render(buffer, 16), snd::Result::Ok);
    system->release();
}

// The manager takes no config here, so Loopback is set in the shared default before BeginInit, the
// first call that could open an output. Init follows on the same thread and must leave both groups
// created.
TEST(OpenAhead, TheManagerStartedAheadInitialisesAsWithoutIt) {
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    AudioManager* audio = AudioManager::GetInstance();
    audio->BeginInit();
    audio->Init();
    snd::Output output = snd::Output::Device;
    audio->pSystem->getOutput(&output);
    EXPECT_EQ(output, snd::Output::Loopback);
    ASSERT_NE(audio->pSfxGroup, nullptr);
    ASSERT_NE(audio->pMusicGroup, nullptr);
    float buffer[2 * 16];
    // render answers ErrNotInitialized before a successful init, so Ok shows that Init completed
    // the system.
    EXPECT_EQ(audio->pSystem->render(buffer, 16), snd::Result::Ok);
}

}  // namespace
