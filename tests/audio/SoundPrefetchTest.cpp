// Sounds decoded ahead: the load makes the sound it would have made from the file, and a file that
// does not decode is reported by its load, with the decoder's reason, and only then.
#include <chrono>
#include <thread>

#include "AudioFixture.h"
#include "audio/AudioManager.h"
#include "audio/SoundLoader.h"
#include "audio/sound/SoundLibrary.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"

using namespace audiotest;

namespace {

// Gives 0 when the resource holds no sound, so a failed load shows up as a wrong length instead of
// a null dereference.
unsigned LengthMs(const Resource* resource) {
    unsigned length = 0;
    snd::Sound* sound = SoundOf(resource);
    if (sound) sound->getLength(&length);
    return length;
}

TEST_F(AudioTest, ASoundDecodedAheadPlaysAsTheFileDoes) {
    Resource* tune = ResourceManager::GetInstance()->Find("tune.mp3");
    Resource* tone = ResourceManager::GetInstance()->Find("tone_a.wav");
    {
        // Both loads run while the batch is alive, and the checks run after it is destroyed, so
        // the sounds must not depend on it.
        ResourcePrefetch batch;
        batch.Add("tune.mp3");
        batch.Add("tone_a.wav");
        tune->Load();
        tone->Load();
    }
    ASSERT_NE(SoundOf(tune), nullptr);
    ASSERT_NE(SoundOf(tone), nullptr);
    // Compared with another MP3 rather than with 1000 ms, because MP3 encoding pads the length;
    // the WAV below is exact.
    EXPECT_EQ(LengthMs(tune), LengthMs(Sound("e_default.mp3"))) << "both one second of MP3";
    EXPECT_EQ(LengthMs(tone), 1000u);
    snd::Channel channel;
    ASSERT_EQ(pAudio->pSystem->playSound(SoundOf(tone), nullptr, false, &channel), snd::Result::Ok);
    const soundtest::Capture out = Render(0.5);
    EXPECT_NEAR(out.rms(0.1, 0.4, 0), soundtest::kSineRms, 0.01);
}

// The first capture ends before Load and the second starts just before it, so a message is tied to
// the step that printed it.
TEST_F(AudioTest, ASoundThatDoesNotDecodeIsReportedByItsLoadAlone) {
    testing::internal::CaptureStderr();
    {
        ResourcePrefetch batch;
        batch.Add("bad.wav");
        // Gives the decoding ahead time to fail, so that a message printed at that point would
        // land in the first capture.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is said ahead of the load";
        testing::internal::CaptureStderr();
        ResourceManager::GetInstance()->Load("bad.wav");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // rfind with position 0 can match only at the start, so this is a prefix check: the message
    // must come first, and the decoder's reason may follow it.
    EXPECT_EQ(said.rfind("audio: resources/sounds/bad.wav: not a sound that can be played (cannot decode", 0), 0u)
        << said;
    EXPECT_EQ(SoundOf(ResourceManager::GetInstance()->Find("bad.wav")), nullptr);
}

}  // namespace
