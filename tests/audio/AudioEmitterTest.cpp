// Audio emitters: their data, what Play starts and in which group, the distance falloff, replaying and
// shutting down, and positional emitters whose listener is gone.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cmath>
#include <limits>
#include <string>

#include "AudioFixture.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"

using namespace audiotest;
using soundtest::kSineRms;
using soundtest::playing;

namespace {

// Starts from null, so a query that writes nothing fails the comparisons with a real group instead
// of reading an indeterminate pointer.
snd::ChannelGroup* GroupOf(const snd::Channel& channel) {
    snd::ChannelGroup* group = nullptr;
    channel.getChannelGroup(&group);
    return group;
}

unsigned ModeOf(const snd::Channel& channel) {
    unsigned mode = 0;
    channel.getMode(&mode);
    return mode;
}

}  // namespace

TEST(AudioEmitterFalloff, FullUpToMinSilentFromMaxLinearBetween) {
    // Comparisons with NaN are false, so a chain of range tests can fall through to the wrong
    // branch; the last case pins the result for an unknown distance to silence.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Between the limits the factor is (mMax - d) / (mMax - mMin): at 0.3 in [0.1, 0.5] that is
    // 0.2 / 0.4 = 0.5. With equal limits this would divide by zero, so those cases check that the
    // limits decide alone.
    const struct {
        float mDistance, mMin, mMax, mFactor;
    } cases[] = {
        {0.05f, 0.1f, 0.5f, 1.0f}, {0.3f, 0.1f, 0.5f, 0.5f}, {0.6f, 0.1f, 0.5f, 0.0f},
        {0.1f, 0.1f, 0.5f, 1.0f},  {0.5f, 0.1f, 0.5f, 0.0f}, {0.0f, 0.1f, 0.5f, 1.0f},
        // mMax equal to mMin: full closer than mMin, silent at it and beyond.
        {0.05f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.1f, 0.1f, 0.0f}, {0.2f, 0.1f, 0.1f, 0.0f},
        {nan, 0.1f, 0.5f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AudioEmitter::Falloff(c.mDistance, c.mMin, c.mMax), c.mFactor)
            << "d " << c.mDistance << " in [" << c.mMin << ", " << c.mMax << "]";
}

TEST_F(AudioTest, EmitterReadsAndWritesItsMembersByTheirKinds) {
    // Added directly rather than through MakeEmitter, which would replace the default sound
    // checked next.
    AudioEmitter* emitter = GameObject::AddComponent<AudioEmitter>(MakeObject("Speaker"));
    EXPECT_EQ(emitter->pSound, ResourceManager::GetInstance()->Find("e_default.mp3"));
    // Adding the component is enough to enter the update list, once; Start has not run yet.
    EXPECT_TRUE(UpdateList::GetInstance()->mEntries.size() == 1 &&
                UpdateList::GetInstance()->mEntries[0] == emitter);

    // mMax and mVolume are left out on purpose, to show that an absent number keeps its value.
    Json::Value in;
    in["mLoop"] = true;
    in["mMin"] = 1.5;
    in["mType"] = 1;
    in["mPositional"] = true;
    in["pSound"]["mPathName"] = "resources/sounds/tone_a.wav";
    in["mPause"] = true;
    emitter->FromJson(in);
    EXPECT_TRUE(emitter->mLoop && emitter->mPositional && emitter->mPause);
    EXPECT_FLOAT_EQ(emitter->mMin, 1.5f);
    EXPECT_FLOAT_EQ(emitter->mMax, 0.5f);  // absent: kept
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    EXPECT_EQ(emitter->pSound, Sound("tone_a.wav"));

    Json::Value out;
    emitter->ToJson(out);
    // JsonCpp's isDouble accepts whole numbers too, and isInt accepts a real with a whole value,
    // so these checks rule out strings, booleans and nulls rather than telling the number kinds
    // apart.
    EXPECT_TRUE(out["mMin"].isDouble() && out["mMax"].isDouble() && out["mVolume"].isDouble());
    EXPECT_TRUE(out["mType"].isInt());
    EXPECT_EQ(out["pSound"]["mPathName"].asString(), "resources/sounds/tone_a.wav");

    emitter->FromJson(Json::Value());  // null: booleans false, numbers, type and sound kept
    EXPECT_FALSE(emitter->mLoop || emitter->mPositional || emitter->mPause);
    EXPECT_FLOAT_EQ(emitter->mMin, 1.5f);
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    EXPECT_EQ(emitter->pSound, Sound("tone_a.wav"));
    // The answer follows the sound held now, which the null read above left at tone_a.wav.
    EXPECT_TRUE(emitter->UsesResource(Sound("tone_a.wav")));
    EXPECT_FALSE(emitter->UsesResource(Sound("tone_b.wav")));
}

TEST_F(AudioTest, DefaultEmitterPlaysTheDefaultSoundOnceAtFullVolumeInTheMusicGroup) {
    GameObject* object = MakeObject("Speaker");
    AudioEmitter* emitter = GameObject::AddComponent<AudioEmitter>(object);
    // An empty object, unlike the null value used above, is what a component with no members
    // written would give; the defaults must survive it.
    emitter->FromJson(Json::Value(Json::objectValue));
    emitter->Start();
    EXPECT_EQ(emitter->pTransform, object->GetComponent<Transform>());
    EXPECT_TRUE(playing(emitter->pChannel));
    EXPECT_EQ(GroupOf(emitter->pChannel), pAudio->pMusicGroup);
    EXPECT_EQ(ModeOf(emitter->pChannel), snd::ModeLoopOff);
    EXPECT_FLOAT_EQ(VolumeOf(emitter->pChannel), 1.0f);

    // The default sound is an MP3: heard at its level for its length, then the channel has ended.
    soundtest::Capture out = Render(1.5);
    // MP3 audio comes in whole frames of 1152 samples, 24 ms at 48 kHz, with padding around the
    // signal, so the length is matched to 0.06 s where the WAV test below can ask for 0.002.
    EXPECT_NEAR(out.soundingSeconds(), kLong, 0.06);
    // The window stays clear of both ends, where the encoder's padding would lower the level.
    EXPECT_NEAR(out.rms(0.2, 0.8), kSineRms, 0.02);
    EXPECT_FALSE(playing(emitter->pChannel));
}

TEST_F(AudioTest, LoopingSfxEmitterKeepsPlayingAndAStartedPausedOneIsSilentButPlaying) {
    AudioEmitter* loop = MakeEmitter(MakeObject("Wind"), "short.wav");
    loop->mType = EmitterGroup::SFX;
    loop->mLoop = true;
    loop->Play();
    EXPECT_EQ(GroupOf(loop->pChannel), pAudio->pSfxGroup);
    EXPECT_EQ(ModeOf(loop->pChannel), snd::ModeLoopNormal);
    soundtest::Capture looped = Render(1.0);
    // The sound lasts 0.2 s, so this window is its fifth pass; played once it would be silent
    // here.
    EXPECT_GT(looped.rms(0.8, 1.0), 0.3);
    EXPECT_TRUE(playing(loop->pChannel));
    // Left running, the loop would be heard in the silence measured for the paused emitter.
    loop->pChannel.stop();

    AudioEmitter* paused = MakeEmitter(MakeObject("Waiting"), "tone_a.wav");
    // Play reads the flag when it starts the channel, so it is set first.
    paused->mPause = true;
    paused->Play();
    EXPECT_TRUE(playing(paused->pChannel));
    EXPECT_LT(Render(0.2).rms(0.0, 0.2), 1e-6);
    // The channel itself is resumed, not the emitter: the sound was started all along and needs no
    // second Play.
    paused->pChannel.setPaused(false);
    EXPECT_NEAR(Render(0.2).rms(0.05, 0.2), kSineRms, 0.005);
}

TEST_F(AudioTest, TypeTwoEmitterPlaysOutsideBothGroupsWithTheSoundsOwnMode) {
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "short.wav");
    // A value that is neither SFX nor Music; the type is a plain integer in the data, so the enum
    // can hold it.
    emitter->mType = static_cast<EmitterGroup>(2);
    emitter->mLoop = true;  // not applied: only the groups' types set the mode
    emitter->Play();
    EXPECT_EQ(GroupOf(emitter->pChannel), pAudio->pMasterGroup);
    EXPECT_EQ(ModeOf(emitter->pChannel), snd::ModeLoopOff);
    // Both groups are silenced, so hearing the full level proves that the sound passes through
    // neither.
    pAudio->pSfxGroup->setVolume(0.0f);
    pAudio->pMusicGroup->setVolume(0.0f);
    soundtest::Capture out = Render(0.6);
    EXPECT_NEAR(out.rms(0.02, 0.18), kSineRms, 0.005);
    // The render covers three lengths of the sound. Only one is heard, which confirms that mLoop
    // had no effect.
    EXPECT_NEAR(out.soundingSeconds(), kShort, 0.002);
}

// Play stops the channel it replaces: only the newest sound is heard, no earlier voice lingers
// paused, and replaying far more often than there are voices leaves the music alone.
TEST_F(AudioTest, ReplayingStopsTheEarlierChannelAndShutdownStopsTheLast) {
    // A null section leaves the manager with its default music, giving PlayMusic something to
    // start.
    pAudio->FromJson(Json::Value());
    pAudio->PlayMusic();
    pAudio->pMusicGroup->setVolume(0.0f);  // kept quiet so the emitter alone is measured
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "tone_a.wav");
    emitter->mType = EmitterGroup::SFX;
    emitter->mLoop = true;
    // An empty handle is not playing, so the first pass of the loop holds trivially; from the
    // second on, the check is on a channel that was started.
    snd::Channel previous;
    for (int i = 0; i < 40; ++i) {
        emitter->Play();
        EXPECT_FALSE(playing(previous)) << "play " << i;
        previous = emitter->pChannel;
    }
    EXPECT_TRUE(playing(pAudio->pMusicChannel));
    // Nothing is rendered between the plays, so leftover voices would all run in step and add up
    // to many times the level of one tone.
    EXPECT_NEAR(Render(0.3).rms(0.05, 0.3), kSineRms, 0.005);  // one tone, not a pile of them

    // Copied because the emitter holding the handle is about to be removed.
    const snd::Channel last = emitter->pChannel;
    emitter->pOwner->RemoveComponent<AudioEmitter>();
    EXPECT_FALSE(playing(last));
    EXPECT_TRUE(UpdateList::GetInstance()->mEntries.empty());
    // The music still plays but its group is at 0, so silence here means that the emitter's loop
    // has stopped.
    EXPECT_LT(Render(0.1).rms(0.0, 0.1), 1e-6);
}

TEST_F(AudioTest, PositionalEmitterFollowsTheDistanceToTheListener) {
    GameObject* listener = MakeObject("Player", {2.0f, 1.0f});
    GameObject* speaker = MakeObject("Speaker", {2.0f, 1.0f});
    // The listener is found by name, so the "Player" object has to exist before this call.
    pAudio->ChooseListener("intro");
    AudioEmitter* emitter = MakeEmitter(speaker, "tone_a.wav");
    emitter->mType = EmitterGroup::SFX;
    emitter->mLoop = true;
    emitter->mPositional = true;
    emitter->mVolume = 0.8f;
    emitter->Start();
    EXPECT_FLOAT_EQ(VolumeOf(emitter->pChannel), 1.0f);  // full until its first update

    // With the default limits 0.1 and 0.5 the distances are 0.05, 0.3, 0.6 and 0.3. The last is
    // the offset (0.18, 0.24), a 3-4-5 triangle, which tells straight-line distance from a test of
    // one axis.
    const struct {
        Vec2 mListenerAt;
        float mFactor;
    } steps[] = {{{2.05f, 1.0f}, 1.0f}, {{2.0f, 1.3f}, 0.5f}, {{1.4f, 1.0f}, 0.0f}, {{2.18f, 1.24f}, 0.5f}};
    for (const auto& s : steps) {
        listener->GetComponent<Transform>()->mPosition = s.mListenerAt;
        emitter->Update();
        EXPECT_NEAR(VolumeOf(emitter->pChannel), s.mFactor * 0.8f, 1e-5)
            << "listener at " << s.mListenerAt.x << ", " << s.mListenerAt.y;
    }
    // The last step left the channel at 0.5 x 0.8 = 0.4.
    EXPECT_NEAR(Render(0.3).rms(0.05, 0.3), kSineRms * 0.4, 0.005);

    // Positions are the objects' own, not composed through a parent.
    GameObject* parent = MakeObject("Parent", {100.0f, 100.0f});
    // Composed with the parent's (100, 100), the speaker would be over 140 units away and silent;
    // an unchanged 0.4 shows that mPosition is used alone.
    GameObject::AddChild(parent, speaker);
    emitter->Update();
    EXPECT_NEAR(VolumeOf(emitter->pChannel), 0.4f, 1e-5);

    // A paused channel still counts as playing, so it is still attenuated.
    emitter->pChannel.setPaused(true);
    listener->GetComponent<Transform>()->mPosition = {2.05f, 1.0f};
    emitter->Update();
    EXPECT_NEAR(VolumeOf(emitter->pChannel), 0.8f, 1e-5);

    // A non-positional emitter is left at its own volume.
    emitter->mPositional = false;
    // About 10.6 units away, so a positional emitter would drop to 0; 0.8 is what the previous
    // update left.
    listener->GetComponent<Transform>()->mPosition = {9.0f, 9.0f};
    emitter->Update();
    EXPECT_NEAR(VolumeOf(emitter->pChannel), 0.8f, 1e-5);
}

TEST_F(AudioTest, PositionalEmitterWithoutALiveListenerKeepsItsVolume) {
    GameObject* listener = MakeObject("Player", {0.3f, 0.0f});
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "tone_a.wav");
    emitter->mPositional = true;
    emitter->mLoop = true;
    emitter->Start();
    emitter->Update();  // no listener chosen yet
    EXPECT_FLOAT_EQ(VolumeOf(emitter->pChannel), 1.0f);

    pAudio->ChooseListener("intro");
    // The listener is 0.3 from the speaker at the origin, so the factor is 0.5 on a volume of 1.
    emitter->Update();
    EXPECT_NEAR(VolumeOf(emitter->pChannel), 0.5f, 1e-5);

    GameObject::Destroy(listener);
    // Destroy alone is not enough here: the object is deleted by the cleanup.
    ObjectManager::GetInstance()->Cleanup();  // the listener is deleted
    MakeObject("Crate", {5.0f, 0.0f});         // likely where the listener was; it is not one
    emitter->Update();
    // Were the crate taken for the listener, its distance of 5 would silence the channel; instead
    // the last volume set stays.
    EXPECT_NEAR(VolumeOf(emitter->pChannel), 0.5f, 1e-5);
    EXPECT_EQ(pAudio->pListener, nullptr);
}

TEST_F(AudioTest, PositionalEmitterWhoseListenerHasNoTransformSaysSoOnce) {
    // Made without MakeObject, which would give it a Transform.
    GameObject* listener = ObjectManager::GetInstance()->CreateObject();
    listener->mName = "Player";
    pAudio->ChooseListener("intro");
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "tone_a.wav");
    emitter->mPositional = true;
    emitter->mLoop = true;
    emitter->Start();
    // The capture opens after Start, so what is counted comes from the two updates alone.
    testing::internal::CaptureStderr();
    emitter->Update();
    emitter->Update();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"Speaker\""), std::string::npos) << said;
    EXPECT_NE(said.find("\"Player\" has no Transform"), std::string::npos) << said;
    // One newline for two updates: the message is not repeated each frame.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FLOAT_EQ(VolumeOf(emitter->pChannel), 1.0f);
}

TEST_F(AudioTest, EndedEmitterChannelIsLeftAloneByUpdate) {
    MakeObject("Player", {0.3f, 0.0f});
    pAudio->ChooseListener("intro");
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "short.wav");
    emitter->mPositional = true;
    emitter->Start();
    // Twice the sound's 0.2 s, so the channel has ended by itself.
    Render(0.4);
    EXPECT_FALSE(playing(emitter->pChannel));
    emitter->Update();  // nothing to attenuate
    // VolumeOf gives -1 for a handle that is no longer live, so Update has not started the sound
    // again either.
    EXPECT_FLOAT_EQ(VolumeOf(emitter->pChannel), -1.0f);
}
