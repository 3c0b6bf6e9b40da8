// Channel handles: pausing, ending, stale and null handles, and which voice a new sound takes.
#include <gtest/gtest.h>
#include <sndfile.h>

#include "SoundTestTools.h"

using namespace soundtest;

namespace {

// Encoded file bytes rather than raw samples, so each sound made from them goes through the
// decoder. The only thing the tests vary is the length.
std::vector<unsigned char> wav(double seconds) {
    return makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, seconds);
}

// The 0.4 s sound is cut by the pause into 0.2 s before and 0.2 s after. If the position ran on
// during the pause, the sum would be 0.2 s; if resuming restarted the sound, it would be 0.6 s.
TEST(ChannelPause, PausedChannelIsSilentButStillPlayingAndResumesWhereItWas) {
    LoopbackSystem system;
    snd::Channel channel;
    system->playSound(system.sound(wav(0.4)), nullptr, false, &channel);
    Capture before = system.render(0.2);
    ASSERT_EQ(channel.setPaused(true), snd::Result::Ok);
    bool paused = false;
    channel.getPaused(&paused);
    EXPECT_TRUE(paused);
    Capture during = system.render(0.5);
    // The first 10 ms are left out, so only the settled part of the pause has to be silent.
    EXPECT_LT(during.rms(0.01, 0.5), 1e-4);
    EXPECT_TRUE(playing(channel));

    channel.setPaused(false);
    Capture after = system.render(0.5);
    EXPECT_NEAR(before.soundingSeconds() + after.soundingSeconds(), 0.4, 0.005);
    EXPECT_FALSE(playing(channel));
}

// The paused render lasts 0.5 s, longer than the 0.3 s sound, so if paused time counted nothing
// would be left to hear after the resume.
TEST(ChannelPause, SoundStartedPausedWaitsForItsResume) {
    LoopbackSystem system;
    snd::Channel channel;
    system->playSound(system.sound(wav(0.3)), nullptr, true, &channel);
    EXPECT_LT(system.render(0.5).soundingSeconds(), 1e-9);
    EXPECT_TRUE(playing(channel));
    channel.setPaused(false);
    EXPECT_NEAR(system.render(0.5).soundingSeconds(), 0.3, 0.002);
    EXPECT_FALSE(playing(channel));
}

// Callers keep handles after their sound ended; calls on them must not reach the voice's next sound.
TEST(ChannelHandles, StaleHandleDoesNothingToTheSoundNowOnItsVoice) {
    // With a single voice, the second sound has to take the one the first handle referred to.
    LoopbackSystem system(1);
    snd::Channel first, second;
    system->playSound(system.sound(wav(0.1)), nullptr, false, &first);
    // 0.2 s outlasts the 0.1 s sound, so the first handle goes stale by its sound ending, not by a
    // stop.
    system.render(0.2);
    EXPECT_FALSE(playing(first));
    system->playSound(system.sound(wav(1.0)), nullptr, false, &second);
    ASSERT_TRUE(playing(second));

    EXPECT_EQ(first.setVolume(0.0f), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(first.setPaused(true), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(first.setMode(snd::ModeLoopNormal), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(first.setChannelGroup(nullptr), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(first.stop(), snd::Result::ErrInvalidHandle);
    EXPECT_TRUE(first);  // it still "has a channel", one that ended
    // Full sine level shows that none of the stale volume, pause and stop calls reached the second
    // sound.
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms, 0.002);
    EXPECT_TRUE(playing(second));

    // Stopping makes a handle stale just as a natural end does, so the later resume is refused and
    // brings nothing back.
    second.stop();
    EXPECT_FALSE(playing(second));
    EXPECT_EQ(second.setPaused(false), snd::Result::ErrInvalidHandle);
    EXPECT_LT(system.render(0.2).rms(0.0, 0.2), 1e-4);
}

// The two bool getters still write false along with the error, which is why flag is set to true
// before each. getVolume leaves its output alone, so the -1 survives.
TEST(ChannelHandles, NullHandleAnswersEveryCallWithNothing) {
    snd::Channel none;
    EXPECT_FALSE(none);
    bool flag = true;
    float volume = -1.0f;
    EXPECT_EQ(none.isPlaying(&flag), snd::Result::ErrInvalidHandle);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(none.getPaused(&flag), snd::Result::ErrInvalidHandle);
    EXPECT_FALSE(flag);
    EXPECT_EQ(none.getVolume(&volume), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(volume, -1.0f);
    EXPECT_EQ(none.setVolume(1.0f), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(none.setPaused(true), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(none.setMode(snd::ModeLoopOff), snd::Result::ErrInvalidHandle);
    EXPECT_EQ(none.stop(), snd::Result::ErrInvalidHandle);
}

// Emitters pause channels they are done with and never resume them, so a full pool gives up a paused
// voice first, then the oldest one-shot, keeping loops (the music) longest.
TEST(ChannelHandles, FullPoolStealsPausedThenOldestOneShotBeforeAnyLoop) {
    // Three voices are filled by three sounds. Nothing is rendered in this test, so a channel can
    // end only by losing its voice. The music started first, so choosing by age alone would take
    // it.
    LoopbackSystem system(3);
    snd::Sound* loop = system.sound(wav(0.5), snd::ModeLoopNormal);
    snd::Sound* shot = system.sound(wav(2.0));
    snd::Channel music, paused, oldShot, newShot, newest;
    system->playSound(loop, nullptr, false, &music);
    system->playSound(shot, nullptr, false, &paused);
    system->playSound(shot, nullptr, false, &oldShot);
    paused.setPaused(true);

    system->playSound(shot, nullptr, false, &newShot);
    EXPECT_FALSE(playing(paused));
    EXPECT_TRUE(playing(music) && playing(oldShot) && playing(newShot));

    // No channel is paused now, so the choice falls between the two one-shots, and oldShot started
    // earlier.
    system->playSound(shot, nullptr, false, &newest);
    EXPECT_FALSE(playing(oldShot));
    EXPECT_TRUE(playing(music) && playing(newShot) && playing(newest));
}

// One channel runs and the other starts paused. A paused channel normally still counts as playing,
// so b reporting false shows that the release ended it too.
TEST(ChannelHandles, ReleasingASoundEndsItsChannels) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(wav(1.0));
    snd::Channel a, b;
    system->playSound(sound, nullptr, false, &a);
    system->playSound(sound, nullptr, true, &b);
    EXPECT_EQ(sound->release(), snd::Result::Ok);
    EXPECT_FALSE(playing(a));
    EXPECT_FALSE(playing(b));
    EXPECT_LT(system.render(0.2).rms(0.0, 0.2), 1e-4);
}

}  // namespace
