// A channel sounds at channel x group x master volume; a muted group on the way silences it.
#include <gtest/gtest.h>
#include <sndfile.h>

#include "SoundTestTools.h"

using namespace soundtest;

namespace {

// One row of the product test. mFactor is written out by hand rather than computed from the other
// fields, with a mute or a negative volume counting as 0.
struct VolumeCase {
    const char* mName;
    float mChannel, mSfx, mMaster;
    bool mSfxMuted, mMasterMuted;
    double mFactor;
};

class ChannelVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(ChannelVolume, IsTheProductThroughGroupAndMaster) {
    const VolumeCase& c = GetParam();
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.5));
    snd::ChannelGroup *master = nullptr, *sfx = nullptr;
    system->getMasterChannelGroup(&master);
    system->createChannelGroup("SFX", &sfx);
    master->addGroup(sfx);
    sfx->setVolume(c.mSfx);
    sfx->setMute(c.mSfxMuted);
    master->setVolume(c.mMaster);
    master->setMute(c.mMasterMuted);

    snd::Channel channel;
    system->playSound(sound, sfx, false, &channel);
    // Set after the start but before the first render(), so no captured frame comes from before
    // the change.
    channel.setVolume(c.mChannel);
    Capture out = system.render(0.5);
    // The 0.3 s window stays clear of both ends of the sound and holds 132 whole cycles at 440 Hz,
    // so no partial cycle skews the RMS. AllThree expects 0.35355 x 0.2 = 0.0707.
    EXPECT_NEAR(out.rms(0.1, 0.4), kSineRms * c.mFactor, 0.002);
}

// RMS can't see the sign, so ChannelNegative expecting 0 rather than 1 shows that a volume of -1
// silences instead of inverting. ChannelAmplifies tells a volume above 1 from one capped at 1: 2 x
// 0.5 gives 1.0, while a cap would give 0.5. The names become test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Products, ChannelVolume,
    ::testing::Values(VolumeCase{"AllFull", 1.0f, 1.0f, 1.0f, false, false, 1.0},
                      VolumeCase{"ChannelHalf", 0.5f, 1.0f, 1.0f, false, false, 0.5},
                      VolumeCase{"GroupHalf", 1.0f, 0.5f, 1.0f, false, false, 0.5},
                      VolumeCase{"MasterQuarter", 1.0f, 1.0f, 0.25f, false, false, 0.25},
                      VolumeCase{"AllThree", 0.5f, 0.5f, 0.8f, false, false, 0.2},
                      VolumeCase{"GroupMuted", 1.0f, 1.0f, 1.0f, true, false, 0.0},
                      VolumeCase{"MasterMuted", 1.0f, 1.0f, 1.0f, false, true, 0.0},
                      VolumeCase{"ChannelZero", 0.0f, 1.0f, 1.0f, false, false, 0.0},
                      VolumeCase{"ChannelNegative", -1.0f, 1.0f, 1.0f, false, false, 0.0},
                      VolumeCase{"ChannelAmplifies", 2.0f, 0.5f, 1.0f, false, false, 1.0}),
    [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.mName); });

// Four renders of 0.3 s use 1.2 of the sound's 2 seconds, so silence can't come from the sound
// running out. Each capture counts from its own zero, and measuring from 0.05 s leaves a change
// made just before it time to settle.
TEST(GroupVolume, ChangesApplyToChannelsAlreadyPlayingAndUnmuteRestores) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 2.0));
    snd::ChannelGroup* music = nullptr;
    system->createChannelGroup("Music", &music);
    snd::Channel channel;
    system->playSound(sound, music, false, &channel);
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms, 0.002);
    music->setVolume(0.5f);
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms * 0.5, 0.002);
    music->setMute(true);
    EXPECT_LT(system.render(0.3).rms(0.05, 0.3), 1e-4);
    music->setMute(false);
    // Back at half, not full: muting must leave the group's volume as it was.
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms * 0.5, 0.002);
    float volume = 0.0f;
    music->getVolume(&volume);
    EXPECT_EQ(volume, 0.5f);
}

// A channel played with no group, and left there, hears the master but no other group.
TEST(GroupVolume, ChannelOutsideTheGroupsFollowsOnlyTheMaster) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1.0));
    snd::ChannelGroup *master = nullptr, *sfx = nullptr, *music = nullptr;
    system->getMasterChannelGroup(&master);
    system->createChannelGroup("SFX", &sfx);
    system->createChannelGroup("Music", &music);
    // Both groups are silent, so a channel wrongly routed through either would fail the level
    // check below.
    sfx->setVolume(0.0f);
    music->setVolume(0.0f);
    master->setVolume(0.5f);
    snd::Channel channel;
    system->playSound(sound, nullptr, false, &channel);
    snd::ChannelGroup* group = nullptr;
    channel.getChannelGroup(&group);
    EXPECT_EQ(group, master);
    EXPECT_NEAR(system.render(0.4).rms(0.1, 0.4), kSineRms * 0.5, 0.002);
    channel.setChannelGroup(music);  // and moving it into a group takes that group's volume
    EXPECT_LT(system.render(0.3).rms(0.05, 0.3), 1e-4);
}

TEST(GroupVolume, NestedGroupsMultiplyAndAReleasedGroupHandsItsChannelsToTheMaster) {
    LoopbackSystem system;
    snd::Sound* sound = system.sound(makeSine(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 2.0));
    snd::ChannelGroup *master = nullptr, *outer = nullptr, *inner = nullptr;
    system->getMasterChannelGroup(&master);
    system->createChannelGroup("outer", &outer);
    system->createChannelGroup("inner", &inner);
    EXPECT_EQ(outer->addGroup(inner), snd::Result::Ok);
    EXPECT_EQ(inner->addGroup(outer), snd::Result::ErrInvalidParam);  // a cycle
    EXPECT_EQ(inner->addGroup(master), snd::Result::ErrInvalidParam);
    outer->setVolume(0.5f);
    inner->setVolume(0.5f);
    snd::Channel channel;
    system->playSound(sound, inner, false, &channel);
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms * 0.25, 0.002);
    inner->release();
    // The factor is 1, not outer's 0.5: the channel moves to the master, not to the parent of the
    // released group. Only 0.6 of the sound's 2 seconds have been rendered, so it must still be
    // playing.
    EXPECT_NEAR(system.render(0.3).rms(0.05, 0.3), kSineRms, 0.002);
    EXPECT_TRUE(playing(channel));
    EXPECT_EQ(master->release(), snd::Result::ErrInvalidParam);
}

}  // namespace
