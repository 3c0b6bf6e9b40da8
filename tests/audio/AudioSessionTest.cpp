// The audio manager driven by the real session over the project's own sounds: level music carried
// over, restarted and stopped at quit, the listener of each level, the player's sound muted while
// paused, the music's file kept loaded against a registry, and what the loopback heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "support/TestSupport.h"

using soundtest::playing;

namespace {

struct LevelRecord {
    std::string mLevel;
    std::string mListener;
    std::string mMusic;
    snd::Channel mMusicChannel;
    bool mMusicFileLoaded = false;
    soundtest::Capture mHeard;
    float mPausedVolume = -1, mSavedVolume = -1, mResumedVolume = -1;
};

std::vector<LevelRecord>& Records() {
    static std::vector<LevelRecord> sRecords;
    return sRecords;
}

std::string FileName(const Resource* resource) {
    if (!resource) return "(none)";
    return resource->mPathName.substr(resource->mPathName.find_last_of('/') + 1);
}

// Runs a level for mFrames frames, rendering one game frame of sound in each, toggles the pause twice
// on frame 3, then requests mNext ("quit" ends the run).
class AudioProbe : public Component {
public:
    using Component::Component;
    static RTTI sRTTI;
    TOVI_SERIALIZE(AudioProbe, mNext, mFrames)

    void Initialize() override { JoinUpdateList(); }
    void Shutdown() override { LeaveUpdateList(); }
    // Components start before the level's music and listener are chosen; the first update sees both.
    void Update() override {
        AudioManager* audio = AudioManager::GetInstance();
        SessionManager* session = SessionManager::GetInstance();
        if (mFrame == 0) {
            LevelRecord record;
            record.mLevel = session->mLevelName;
            record.mListener = audio->pListener ? audio->pListener->mName : "(none)";
            record.mMusic = FileName(audio->pMusic);
            record.mMusicChannel = audio->pMusicChannel;
            record.mMusicFileLoaded = audio->pMusic && audio->pMusic->mIsLoaded;
            Records().push_back(record);
        }
        LevelRecord& record = Records().back();
        if (mFrame == 3) {
            AudioEmitter* player = GameObject::GetComponent<AudioEmitter>(
                ObjectManager::GetInstance()->FindObjectByName("Player"));
            if (player) {
                session->TogglePause();
                record.mPausedVolume = player->mVolume;
                record.mSavedVolume = session->mSavedPlayerVolume;
                session->TogglePause();
                record.mResumedVolume = player->mVolume;
            }
        }
        const std::size_t done = record.mHeard.mSamples.size();
        record.mHeard.mSamples.resize(done + 2 * soundtest::kFrameStep);
        audio->pSystem->render(record.mHeard.mSamples.data() + done, soundtest::kFrameStep);
        if (++mFrame == mFrames) {
            if (mNext == "quit")
                session->mRequest = Quit;
            else
                session->RequestLevel(mNext.c_str());
        }
    }

    std::string mNext;
    int mFrames = 0;
    int mFrame = 0;
};
TOVI_REGISTER_COMPONENT(AudioProbe);

std::string Object(const std::string& name, int id, const std::string& components) {
    return R"({"mName": ")" + name + R"(", "mIsAlive": true, "mIsActive": true, "mLayer": 5, "mId": )" +
           std::to_string(id) + R"(, "pFirstChild": 0, "pSibling": 0, "mComponents": {)" + components + "}}";
}

std::string Part(const std::string& type, const std::string& value) {
    return "\"" + type + R"(": {"name": ")" + type + R"(", "value": )" + value + "}";
}

std::string TransformAt(float x) { return Part("Transform", R"({"mPosition": {"x": )" + std::to_string(x) + R"(, "y": 0}})"); }

std::string Probe(const std::string& next, int frames) {
    return Object("Probe", 1, Part("AudioProbe", R"({"mNext": ")" + next + R"(", "mFrames": )" +
                                                          std::to_string(frames) + "}"));
}

std::string Music(const char* file) {
    return std::string(R"({"Audio": {"pMusic": {"mPathName": "resources/sounds/)") + file + R"(", "mIsLoaded": true}}})";
}

}  // namespace

TEST(AudioSession, MusicListenerPauseAndQuitThroughTheSession) {
    testsupport::TempWorkspace workspace(testsupport::BuiltResources());
    const std::string jumpingPlayer =
        Object("Player", 2, TransformAt(0) + "," + Part("AudioEmitter", R"({"mType": 1,
            "pSound": {"mPathName": "resources/sounds/sfx_jump.wav", "mIsLoaded": true}})"));
    // "a": the showcase music; the player's jump sound plays at the level's start.
    workspace.WriteFile("resources/levels/a.level", R"({"mPathMap": [1, 2], "mActiveVec": [)" + Probe("v_1", 60) +
                                                        "," + jumpingPlayer + "]}");
    workspace.WriteFile("resources/properties/a.property", Music("m_title.mp3"));
    workspace.WriteFile("resources/registry/a.reg", R"({"mResources": []})");
    // "v_1": the same music, so it carries on, although the registry unloads its file; the camera
    // object is the listener here.
    workspace.WriteFile("resources/levels/v_1.level", R"({"mPathMap": [1, 2, 3], "mActiveVec": [)" +
                                                          Probe("b", 10) + "," + Object("Player", 2, TransformAt(0)) +
                                                          "," + Object("CameraPlayer", 3, TransformAt(1)) + "]}");
    workspace.WriteFile("resources/properties/v_1.property", Music("m_title.mp3"));
    workspace.WriteFile("resources/registry/v_1.reg",
                        R"({"mResources": [{"Key": "m_title.mp3", "Value": {"mPathName": "", "mIsLoaded": false}}]})");
    // "b": no "Audio" section after other music than the default: that music starts again.
    workspace.WriteFile("resources/levels/b.level", R"({"mPathMap": [1], "mActiveVec": [)" + Probe("quit", 10) + "]}");
    workspace.WriteFile("resources/registry/b.reg", R"({"mResources": []})");

    audiotest::UseLoopbackOutput();
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = "a";
    session->Run();

    const std::vector<LevelRecord>& records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].mLevel, "a");
    EXPECT_EQ(records[0].mListener, "Player");
    EXPECT_EQ(records[0].mMusic, "m_title.mp3");
    EXPECT_FLOAT_EQ(records[0].mPausedVolume, 0.0f);
    EXPECT_FLOAT_EQ(records[0].mSavedVolume, 1.0f);
    EXPECT_FLOAT_EQ(records[0].mResumedVolume, 1.0f);

    EXPECT_EQ(records[1].mLevel, "v_1");
    EXPECT_EQ(records[1].mListener, "CameraPlayer");
    EXPECT_TRUE(records[1].mMusicChannel == records[0].mMusicChannel);  // not restarted
    EXPECT_TRUE(records[1].mMusicFileLoaded);

    EXPECT_EQ(records[2].mLevel, "b");
    EXPECT_EQ(records[2].mListener, "(none)");
    EXPECT_EQ(records[2].mMusic, "m_title.mp3");
    EXPECT_TRUE(records[2].mMusicChannel != records[1].mMusicChannel);  // started again

    // What was heard in "a": the jump (WAV, 0.25 s) over the music (MP3), then the music alone,
    // which goes on through "v_1".
    const soundtest::Capture& heard = records[0].mHeard;
    const double withJump = heard.rms(0.02, 0.2), musicAlone = heard.rms(0.4, 0.9);
    EXPECT_GT(musicAlone, 0.01);
    EXPECT_GT(withJump, 2 * musicAlone);
    EXPECT_GT(records[1].mHeard.rms(0.0, 0.15), 0.01);

    // After the quit's unload the music is stopped.
    AudioManager* audio = AudioManager::GetInstance();
    EXPECT_TRUE(audio->pMusicChannel);
    EXPECT_FALSE(playing(audio->pMusicChannel));
}
