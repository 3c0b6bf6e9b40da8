// What comes out of the loopback when WAV and MP3 sounds play: their length, their level, looping.
#include <gtest/gtest.h>
#include <sndfile.h>

#include "SoundTestTools.h"

using namespace soundtest;

namespace {

struct FileCase {
    const char* mName;
    int mFormat;
    int mChannels;
    double mLengthTolerance;  // seconds; MP3 frames add encoder padding
    double mLevelTolerance;   // RMS; MP3 is lossy
};

class SoundFilePlays : public ::testing::TestWithParam<FileCase> {};

TEST_P(SoundFilePlays, ForItsLengthAtItsLevelThenEnds) {
    const FileCase& c = GetParam();
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(c.mFormat, c.mChannels, 0.5));
    ASSERT_NE(sound, nullptr);
    unsigned lengthMs = 0;
    sound->getLength(&lengthMs);
    EXPECT_NEAR(lengthMs, 500, c.mLengthTolerance * 1000);

    snd::ChannelGroup* sfx = nullptr;
    system->createChannelGroup("SFX", &sfx);
    snd::Channel channel;
    ASSERT_EQ(system->playSound(sound, sfx, false, &channel), snd::Result::Ok);
    EXPECT_TRUE(channel);
    EXPECT_TRUE(playing(channel));

    Capture out = system.render(1.0);
    EXPECT_NEAR(out.soundingSeconds(), 0.5, c.mLengthTolerance);
    EXPECT_NEAR(out.rms(0.1, 0.4, 0), kSineRms, c.mLevelTolerance);
    // Mono reaches both sides at full level; a stereo file's silent right channel stays silent.
    EXPECT_NEAR(out.rms(0.1, 0.4, 1), c.mChannels == 1 ? kSineRms : 0.0, c.mLevelTolerance);
    EXPECT_LT(out.rms(0.6, 1.0, 0), 1e-4);
    EXPECT_FALSE(playing(channel));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundFilePlays,
    ::testing::Values(FileCase{"WavMono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.002, 0.002},
                      FileCase{"WavStereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 0.002, 0.002},
                      FileCase{"Mp3Mono", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 0.06, 0.02},
                      FileCase{"Mp3Stereo", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 0.06, 0.02}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.mName); });

// The sound's own mode decides looping unless the channel is told otherwise.
TEST(SoundLooping, LoopingSoundRepeatsUntilItsChannelIsSetToPlayOnce) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.2),
                                     snd::ModeOpenMemory | snd::ModeLoopNormal);
    snd::Channel channel;
    system->playSound(sound, nullptr, false, &channel);
    Capture looped = system.render(1.0);
    for (double t = 0.0; t < 0.95; t += 0.1) EXPECT_GT(looped.rms(t, t + 0.05), 0.3) << "at " << t << " s";
    EXPECT_TRUE(playing(channel));

    ASSERT_EQ(channel.setMode(snd::ModeLoopOff), snd::Result::Ok);
    Capture tail = system.render(0.5);
    EXPECT_LE(tail.soundingSeconds(), 0.2 + 1e-3);  // finishes the pass it is in, no more
    EXPECT_FALSE(playing(channel));
}

TEST(SoundLooping, OneShotSoundLoopsWhenItsChannelIsSetToLoop) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.2));
    snd::Channel channel;
    system->playSound(sound, nullptr, false, &channel);
    unsigned mode = 0;
    channel.getMode(&mode);
    EXPECT_EQ(mode, snd::ModeLoopOff);
    channel.setMode(snd::ModeLoopNormal);
    Capture out = system.render(0.7);
    EXPECT_GT(out.rms(0.5, 0.7), 0.3);
    EXPECT_TRUE(playing(channel));
}

}  // namespace
