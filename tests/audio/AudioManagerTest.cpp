// The audio manager: its groups, volume products heard on the loopback, the level music's restart
// rules, muting, one-shots, the listener choice, and sound resources (pinned music, bad files).
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "audio/SoundLoader.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"

using namespace audiotest;
using soundtest::kSineRms;
using soundtest::playing;

namespace {

// Null music or a negative volume leaves that key out altogether, which is how the tests tell an
// absent value from a given one.
Json::Value Section(const char* music, double volume = -1) {
    // Made an object at once, so a section with neither key is {} and not null.
    Json::Value section(Json::objectValue);
    if (music) section["pMusic"]["mPathName"] = std::string("resources/sounds/") + music;
    if (volume >= 0) section["mVolume"] = volume;
    return section;
}

std::string NameOf(const Resource* resource) {
    if (!resource) return "(none)";
    const std::string& path = resource->mPathName;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

TEST_F(AudioTest, InitMakesTheSfxAndMusicGroupsUnderTheMaster) {
    // Asserted first: with a null master, the parent comparisons below could pass for groups that
    // have no parent.
    ASSERT_NE(pAudio->pMasterGroup, nullptr);
    const struct {
        snd::ChannelGroup* pGroup;
        const char* mName;
    } groups[] = {{pAudio->pSfxGroup, "SFX"}, {pAudio->pMusicGroup, "Music"}};
    for (const auto& g : groups) {
        ASSERT_NE(g.pGroup, nullptr) << g.mName;
        std::string name;
        g.pGroup->getName(&name);
        EXPECT_EQ(name, g.mName);
        snd::ChannelGroup* parent = nullptr;
        g.pGroup->getParentGroup(&parent);
        EXPECT_EQ(parent, pAudio->pMasterGroup) << g.mName;
    }
    // Starts from the other value, so a query that writes nothing fails the check.
    snd::Output output = snd::Output::Device;
    pAudio->pSystem->getOutput(&output);
    EXPECT_EQ(output, snd::Output::Loopback);
}

// What is heard is the channel's volume times its group's times the master's; an emitter of another
// type is outside both groups, so only the master reaches it.
TEST_F(AudioTest, HeardLevelIsChannelTimesGroupTimesMaster) {
    enum Path { Music, OneShot, SfxEmitter, MusicEmitter, Type2Emitter };
    // mProduct multiplies only the volumes on the sound's path: the music case is 0.5 x 0.5 x 0.8
    // = 0.2 and leaves out the SFX group. Where a group should not matter it is often set to 0, so
    // a sound routed through it by mistake would be silent, as in the type 2 case, 0.5 x 0.6 =
    // 0.3.
    const struct Case {
        const char* mWhat;
        Path mPath;
        float mChannel, mSfx, mMusic, mMaster;
        double mProduct;
    } cases[] = {
        {"music", Music, 0.5f, 1.0f, 0.5f, 0.8f, 0.2},
        {"one-shot", OneShot, 0.5f, 0.4f, 1.0f, 1.0f, 0.2},
        {"one-shot, music group silent", OneShot, 1.0f, 0.5f, 0.0f, 0.5f, 0.25},
        {"SFX emitter", SfxEmitter, 0.8f, 0.5f, 0.0f, 1.0f, 0.4},
        {"Music emitter", MusicEmitter, 1.0f, 0.0f, 0.25f, 0.8f, 0.2},
        {"type 2 emitter", Type2Emitter, 0.5f, 0.0f, 0.0f, 0.6f, 0.3},
    };
    GameObject* object = MakeObject("Speaker");
    AudioEmitter* emitter = MakeEmitter(object, "tone_a.wav");
    for (const Case& c : cases) {
        pAudio->pSfxGroup->setVolume(c.mSfx);
        pAudio->pMusicGroup->setVolume(c.mMusic);
        pAudio->pMasterGroup->setVolume(c.mMaster);
        snd::Channel channel;
        switch (c.mPath) {
            case Music:
                // The volume is taken when the music starts, so it is set before the restart.
                pAudio->mVolume = c.mChannel;
                pAudio->pMusic = Sound("tone_a.wav");
                // RestartMusic starts the music without asking whether it has changed, as
                // PlayMusic would.
                pAudio->RestartMusic();
                channel = pAudio->pMusicChannel;
                break;
            case OneShot:
                pAudio->PlaySound("tone_a.wav", c.mChannel);
                channel = pAudio->pSoundChannel;
                break;
            default:
                // One emitter serves the three emitter cases; type and volume are set before Play,
                // which picks the group from the type.
                emitter->mType = c.mPath == SfxEmitter     ? EmitterGroup::SFX
                                 : c.mPath == MusicEmitter ? EmitterGroup::Music
                                                           : static_cast<EmitterGroup>(2);
                emitter->mVolume = c.mChannel;
                emitter->Play();
                channel = emitter->pChannel;
                break;
        }
        soundtest::Capture out = Render(0.3);
        EXPECT_NEAR(out.rms(0.05, 0.25), kSineRms * c.mProduct, 0.005) << c.mWhat;
        // Otherwise this sound would still be heard in the next case's measurement.
        channel.stop();
    }
}

// Which level starts its music, across three levels in a row.
TEST_F(AudioTest, LevelMusicRestartsOnlyWhenThePropertyNamesOtherMusic) {
    // A level that names no music keeps the current tune but is compared as if it named the
    // default. After tune.mp3 each such level therefore restarts tune.mp3, while after the default
    // nothing restarts. Naming the default outright, or a file that is not registered, is treated
    // the same way as the default already playing.
    const struct Case {
        const char* mWhat;
        const char* mLevels[3];  // "pMusic" of each level's section, null when absent
        bool mRestarts[3];
        const char* mPlaying[3];
    } cases[] = {
        {"same music, then other music", {"tune.mp3", "tune.mp3", "tone_a.wav"}, {true, false, true},
         {"tune.mp3", "tune.mp3", "tone_a.wav"}},
        {"other music, then none twice", {"tune.mp3", nullptr, nullptr}, {true, true, true},
         {"tune.mp3", "tune.mp3", "tune.mp3"}},
        {"none, none, the default by name", {nullptr, nullptr, "e_default.mp3"}, {true, false, false},
         {"e_default.mp3", "e_default.mp3", "e_default.mp3"}},
        {"back and forth", {"tone_a.wav", "tune.mp3", "tone_a.wav"}, {true, true, true},
         {"tone_a.wav", "tune.mp3", "tone_a.wav"}},
        {"not registered falls back to the default", {"nowhere.mp3", "e_default.mp3", nullptr},
         {true, false, false}, {"e_default.mp3", "e_default.mp3", "e_default.mp3"}},
    };
    for (const Case& c : cases) {
        // Each case is a fresh run of the game as far as the music is concerned.
        pAudio->pMusicChannel.stop();
        // With no music held and the change flag up, the first level of each case has to start its
        // music, whatever the previous case left behind.
        pAudio->pMusic = nullptr;
        pAudio->mMusicChanged = true;
        for (int level = 0; level < 3; ++level) {
            const std::string where = std::string(c.mWhat) + ", level " + std::to_string(level + 1);
            // A copy of the handle: a start puts a new channel in pMusicChannel, so comparing the
            // two afterwards tells a restart from music that carried on.
            const snd::Channel before = pAudio->pMusicChannel;
            pAudio->FromJson(Section(c.mLevels[level]));
            pAudio->PlayMusic();
            EXPECT_EQ(pAudio->pMusicChannel != before, c.mRestarts[level]) << where;
            EXPECT_EQ(NameOf(pAudio->pMusic), c.mPlaying[level]) << where;
            EXPECT_TRUE(playing(pAudio->pMusicChannel)) << where;
            if (c.mRestarts[level]) {
                // Music that is replaced must also be stopped, or both tunes would sound together.
                EXPECT_FALSE(playing(before)) << where;
            }
            unsigned mode = 0;
            pAudio->pMusicChannel.getMode(&mode);
            EXPECT_EQ(mode, snd::ModeLoopNormal) << where;
            Render(0.05);  // the music that carries over keeps its place
        }
    }
}

TEST_F(AudioTest, MusicVolumeIsReadOnlyWhenPresentAndTakesEffectAtTheNextStart) {
    pAudio->FromJson(Json::Value());  // the first level: no section at all
    EXPECT_EQ(NameOf(pAudio->pMusic), "e_default.mp3");
    EXPECT_FLOAT_EQ(pAudio->mVolume, 1.0f);
    pAudio->PlayMusic();
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 1.0f);

    pAudio->FromJson(Section(nullptr, 0.25));  // same music: the new volume waits for the next start
    pAudio->PlayMusic();
    EXPECT_FLOAT_EQ(pAudio->mVolume, 0.25f);
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 1.0f);

    // Other music forces a new start, the moment at which the waiting 0.25 takes effect.
    Json::Value nullVolume = Section("tune.mp3");
    // A key that is present but null counts as absent; read as a number it would turn the volume
    // to 0.
    nullVolume["mVolume"] = Json::Value();
    pAudio->FromJson(nullVolume);
    pAudio->PlayMusic();
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 0.25f);

    Json::Value written;
    pAudio->ToJson(written);
    EXPECT_EQ(written["pMusic"]["mPathName"].asString(), "resources/sounds/tune.mp3");
    // Checked before asFloat, which would also convert a boolean or null without complaint.
    EXPECT_TRUE(written["mVolume"].isDouble());
    EXPECT_FLOAT_EQ(written["mVolume"].asFloat(), 0.25f);
}

TEST_F(AudioTest, MutedNewMusicStartsSilentAndUnmutingRestoresTheNextStart) {
    // 0.6 differs from the default volume of 1, so restoring it later cannot be confused with a
    // reset.
    pAudio->FromJson(Section("tune.mp3", 0.6));
    pAudio->PlayMusic();
    pAudio->ToggleMute();
    EXPECT_TRUE(pAudio->mIsMuted);
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 0.6f);  // no channel is touched

    // No volume in this section, so nothing in the data competes with the mute.
    pAudio->FromJson(Section("tone_a.wav"));
    pAudio->PlayMusic();
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 0.0f);
    EXPECT_LT(Render(0.2).rms(0.0, 0.2), 1e-4);

    pAudio->ToggleMute();
    EXPECT_FALSE(pAudio->mIsMuted);
    EXPECT_FLOAT_EQ(pAudio->mVolume, 0.6f);
    // Unmuting brings back the stored volume only; the running channel keeps the 0 it was started
    // with.
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 0.0f);
    // The music has not changed, so PlayMusic would leave the silent channel running; a forced
    // restart is needed to hear 0.6.
    pAudio->RestartMusic();
    EXPECT_FLOAT_EQ(VolumeOf(pAudio->pMusicChannel), 0.6f);
}

TEST_F(AudioTest, ASecondOneShotInTheSameFrameCutsOffTheFirst) {
    pAudio->PlaySound("tone_a.wav", 1.0f);
    // Copied because the second PlaySound replaces pSoundChannel.
    const snd::Channel first = pAudio->pSoundChannel;
    pAudio->PlaySound("short.wav", 1.0f);
    EXPECT_FALSE(playing(first));
    EXPECT_TRUE(playing(pAudio->pSoundChannel));
    unsigned mode = 0;
    pAudio->pSoundChannel.getMode(&mode);
    EXPECT_EQ(mode, snd::ModeLoopOff);

    // Longer than both sounds: had the first survived, about 1 s would be heard, and had the short
    // one looped, all 1.2 s.
    soundtest::Capture out = Render(1.2);
    EXPECT_NEAR(out.soundingSeconds(), kShort, 0.002);  // only the short one, and once
    EXPECT_NEAR(out.rms(0.02, 0.18), kSineRms, 0.005);

    pAudio->PlaySound("nowhere.wav", 1.0f);  // not registered: the default sound
    EXPECT_TRUE(playing(pAudio->pSoundChannel));
}

TEST_F(AudioTest, ListenerIsCameraPlayerInV1AndPlayerElsewhereAndNeverADeletedOne) {
    // Created before the live player and under the same name, so a search that ignored mIsAlive
    // could settle on it.
    GameObject* deadPlayer = MakeObject("Player");
    deadPlayer->mIsAlive = false;
    GameObject* player = MakeObject("Player");
    GameObject* camera = MakeObject("CameraPlayer");

    pAudio->ChooseListener("v_1");
    EXPECT_EQ(pAudio->GetListener(), camera);
    pAudio->ChooseListener("intro");
    EXPECT_EQ(pAudio->GetListener(), player);
    // Another level whose name also begins with "v_" gets the player: the exception is for "v_1"
    // itself, not for the prefix.
    pAudio->ChooseListener("v_2");
    EXPECT_EQ(pAudio->GetListener(), player);

    GameObject::Destroy(player);
    ObjectManager::GetInstance()->Cleanup();
    // After the deletion the listener reads as null instead of a dangling pointer.
    EXPECT_EQ(pAudio->GetListener(), nullptr);
    EXPECT_EQ(pAudio->pListener, nullptr);

    // "CameraPlayer" is still alive, so null also shows that the choice does not fall back to it.
    pAudio->ChooseListener("intro");  // no live "Player" is left
    EXPECT_EQ(pAudio->pListener, nullptr);
}

TEST_F(AudioTest, TheCurrentMusicsSoundStaysLoadedWhenUnloadedOthersGo) {
    pAudio->FromJson(Section("tune.mp3"));
    pAudio->PlayMusic();
    Resource* tune = Sound("tune.mp3");
    Resource* other = Sound("tone_a.wav");
    // Kept to show later that the pinned sound is the same object, not one unloaded and decoded
    // again.
    void* tuneSound = tune->mData;
    ASSERT_NE(tuneSound, nullptr);

    // Both are asked to unload in the same way; only the current music refuses, because its
    // channel is still playing from that data.
    tune->Unload();
    other->Unload();
    EXPECT_TRUE(tune->mIsLoaded);
    EXPECT_EQ(tune->mData, tuneSound);
    EXPECT_TRUE(playing(pAudio->pMusicChannel));
    EXPECT_FALSE(other->mIsLoaded);
    EXPECT_EQ(other->mData, nullptr);

    // Once other music has taken over, the old one unloads like any sound, and loads again on demand.
    pAudio->FromJson(Section("tone_b.wav"));
    // The pin moves with the music that is started, so tune.mp3 becomes an ordinary sound here.
    pAudio->PlayMusic();
    tune->Unload();
    EXPECT_FALSE(tune->mIsLoaded);
    // The same Resource record is filled again, so pointers held to it stay usable across an
    // unload.
    Resource* again = ResourceManager::GetInstance()->GetResource("tune.mp3");
    EXPECT_EQ(again, tune);
    EXPECT_NE(SoundOf(again), nullptr);
}

TEST_F(AudioTest, AFileThatDoesNotDecodeIsSilentAndReportedOnceNamingIt) {
    testing::internal::CaptureStderr();
    Resource* bad = ResourceManager::GetInstance()->GetResource("bad.wav");
    // Unloading forces a second decoding attempt; without it the second request would find the
    // resource already loaded and prove nothing.
    bad->Unload();
    bad = ResourceManager::GetInstance()->GetResource("bad.wav");  // a second load says nothing more
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(NameOf(bad), "bad.wav");
    // A failed load still counts as loaded, so mIsLoaded does not promise data: code that uses a
    // sound has to look at mData.
    EXPECT_TRUE(bad->mIsLoaded);
    EXPECT_EQ(bad->mData, nullptr);
    const std::string path = "resources/sounds/bad.wav";
    // An assertion, because the next search starts from this position and means nothing when the
    // path is missing.
    ASSERT_NE(said.find(path), std::string::npos) << said;
    // Searches again from one character past the first match; npos means that the path appears
    // just once.
    EXPECT_EQ(said.find(path, said.find(path) + 1), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // Playing it, as a one-shot, as music or from an emitter, plays nothing and breaks nothing.
    pAudio->PlaySound("bad.wav", 1.0f);
    // The handle converts to false, so no channel from an earlier sound is left in it either.
    EXPECT_FALSE(pAudio->pSoundChannel);
    pAudio->FromJson(Section("bad.wav"));
    pAudio->PlayMusic();
    EXPECT_FALSE(pAudio->pMusicChannel);
    AudioEmitter* emitter = MakeEmitter(MakeObject("Speaker"), "bad.wav");
    // Positional, so that Update takes its attenuation path with no channel to work on.
    emitter->mPositional = true;
    emitter->Start();
    emitter->Update();
    EXPECT_FALSE(emitter->pChannel);
    EXPECT_LT(Render(0.1).rms(0.0, 0.1), 1e-6);

    // The next music still starts.
    pAudio->FromJson(Section("tune.mp3"));
    pAudio->PlayMusic();
    EXPECT_TRUE(playing(pAudio->pMusicChannel));
}

// A sound decoded ahead while a level opened plays as one decoded by its load; a file that does not
// decode is left to its load, which reports it as before.
TEST_F(AudioTest, ASoundDecodedAheadPlaysAsOneDecodedByItsLoad) {
    ResourceManager* resources = ResourceManager::GetInstance();
    // Names sounds both as a full path in an object and as bare file names in a list, with the
    // undecodable file among them.
    mWorkspace.WriteFile("resources/properties/ahead.property",
                         R"({"pMusic": {"mPathName": "resources/sounds/tune.mp3"}, "s": ["short.wav", "bad.wav"]})");
    // Measures seconds heard and level, first for the music and then for the shot over tone_b.wav.
    // Each call changes the music twice, so both tunes start from their beginning every time and
    // two calls can be compared sample for sample.
    auto hear = [&](const char* music, const char* shot) {
        pAudio->FromJson(Section(music));
        pAudio->PlayMusic();
        const soundtest::Capture tune = Render(1.5);
        pAudio->FromJson(Section("tone_b.wav"));
        pAudio->PlayMusic();  // so the tune is not pinned; the shot is heard over it
        pAudio->PlaySound(shot, 1.0f);
        const soundtest::Capture tone = Render(0.5);
        return std::vector<double>{tune.soundingSeconds(), tune.rms(0.1, 0.9), tone.soundingSeconds(),
                                   tone.rms(0.02, 0.18)};
    };
    const std::vector<double> direct = hear("tune.mp3", "short.wav");
    // Drops what the direct run decoded, so the second run depends on the sounds decoded ahead.
    // This works for the tune because tone_b.wav is the pinned music by now.
    for (const char* name : {"tune.mp3", "short.wav"}) resources->Find(name)->Unload();

    testing::internal::CaptureStderr();
    // The loads have to fall between Prefetch and EndPrefetch to pick up what was decoded ahead.
    resources->Prefetch({"resources/properties/ahead.property"});
    for (const char* name : {"tune.mp3", "short.wav", "bad.wav"}) resources->GetResource(name);
    resources->EndPrefetch();
    const std::string said = testing::internal::GetCapturedStderr();
    // bad.wav was not loaded earlier in this test, so its one report is still to come and falls
    // inside the capture.
    EXPECT_NE(said.find("resources/sounds/bad.wav"), std::string::npos) << said;
    EXPECT_EQ(SoundOf(resources->Find("bad.wav")), nullptr);

    const std::vector<double> ahead = hear("tune.mp3", "short.wav");
    // Asserted before the loop, which indexes both vectors by the length of one.
    ASSERT_EQ(ahead.size(), direct.size());
    for (std::size_t i = 0; i < ahead.size(); ++i) EXPECT_NEAR(ahead[i], direct[i], 1e-6) << i;
    // Two silent runs would also agree, so the direct run's level is checked to be more than
    // nothing.
    EXPECT_GT(direct[1], 0.01) << "the tune was heard";
}
