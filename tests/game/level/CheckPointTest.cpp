// Checkpoints and death zones with collision events delivered by hand: who counts as the player, the
// sound only for a new position, the emitters of every checkpoint, the save on every touch; which
// touches kill, and the dash bouncing off a bounceable zone instead.
#include <json/json.h>

#include <filesystem>

#include "LevelFlowFixture.h"
#include "audio/AudioManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "game/level/CheckPoint.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ParticleSystem.h"

using namespace flowtest;

namespace {

// Counts the PlayerDeath events its object receives.
class DeathRecorder : public Component {
public:
    static RTTI sRTTI;
    using Component::Component;
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    // Subscribes on the owner, so the recorder counts what a death zone sends to the object it
    // touches, without that object needing any player code.
    void Initialize() override { SubscribeHandler(pOwner, this, &DeathRecorder::OnDeath); }
    void OnDeath(PlayerDeath*) { ++mDeaths; }
    int mDeaths = 0;
};
TOVI_REGISTER_COMPONENT(DeathRecorder);

class CheckPointTest : public LevelFlowTest {
protected:
    // Both emitters load as active, so a later false can only come from a checkpoint event. With
    // withParticles false the object has no ParticleSystem, and Emitters must not be called on it.
    static CheckPoint* MakeCheckPoint(const std::string& name, Vec2 at, bool withParticles = true) {
        const std::string emitters = R"({"mParticleEmit": [{"mActive": true}, {"mActive": true}]})";
        std::vector<std::pair<std::string, std::string>> components = {
            {"Transform", At(at.x, at.y)},
            {"CheckPoint", "{}"},
            {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"}};
        if (withParticles) components.push_back({"ParticleSystem", emitters});
        return ReadStarted(Obj(name, components))->GetComponent<CheckPoint>();
    }
    // Copies the active flags in emitter order, so one comparison covers the whole system. It
    // follows pParticleSystem without a null check.
    static std::vector<bool> Emitters(const CheckPoint* checkPoint) {
        std::vector<bool> active;
        for (const ParticleEmitter& emitter : checkPoint->pParticleSystem->mParticleEmit)
            active.push_back(emitter.mActive);
        return active;
    }
    // Whether a one-shot started since the handle was taken.
    static bool Played(const snd::Channel& before) {
        // Compares channel handles: a new one-shot leaves a different handle in pSoundChannel, so
        // the caller must take its copy just before the touch it wants to judge.
        return AudioManager::GetInstance()->pSoundChannel != before;
    }
    // Reads the file again on each call, so the result is what the last touch wrote.
    static Json::Value Save() { return Parse(testsupport::ReadFile(SaveFilePath())); }
};

// B and C share the position (20, 3) on purpose: that separates what depends on the position, the
// sound, from what depends on the object, the emitters. D has no particles and shows that
// recording doesn't need them.
TEST_F(CheckPointTest, TheBodyRecordsTheCheckpointLightsItAndSavesOnEveryTouch) {
    CheckPoint* first = MakeCheckPoint("CheckPoint A", {5, 2});
    CheckPoint* second = MakeCheckPoint("CheckPoint B", {20, 3});
    CheckPoint* twin = MakeCheckPoint("CheckPoint C", {20, 3});
    CheckPoint* bare = MakeCheckPoint("CheckPoint D", {40, 3}, false);
    GameObject* player = MakePlayer();
    // Set before the first touch because the save takes its "Level" from here.
    SessionManager::GetInstance()->mLevelName = "intro";

    snd::Channel before = AudioManager::GetInstance()->pSoundChannel;
    Touch<CollisionStarted>(first->pOwner, player, 0, 0);
    EXPECT_TRUE(Played(before));
    float volume = 0;
    AudioManager::GetInstance()->pSoundChannel.getVolume(&volume);
    EXPECT_EQ(volume, 1.0f);
    EXPECT_TRUE(CheckpointFlag);
    EXPECT_EQ(CheckpointPosition.x, 5.0f);
    EXPECT_EQ(CheckpointPosition.y, 2.0f);
    EXPECT_EQ(Emitters(first), (std::vector<bool>{true, true}));
    EXPECT_EQ(Emitters(second), (std::vector<bool>{false, false}));
    // The key "Checpoint" is spelled this way in the save file, and the lookup has to match it
    // letter for letter.
    Json::Value save = Save();
    EXPECT_EQ(save["Level"].asString(), "intro");
    EXPECT_TRUE(save["Checpoint"].asBool());
    EXPECT_EQ(save["SpawnPoint"]["x"].asFloat(), 5.0f);

    // The same checkpoint again: no sound, the same record, the event and a save again.
    std::filesystem::remove(SaveFilePath());
    before = AudioManager::GetInstance()->pSoundChannel;
    Touch<CollisionStarted>(first->pOwner, player, 0, 0);
    EXPECT_FALSE(Played(before));
    // The file was removed just before this touch, so finding it proves a new save and not the one
    // left by the first touch.
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath()));

    Touch<CollisionStarted>(second->pOwner, player, 0, 0);
    EXPECT_EQ(Emitters(first), (std::vector<bool>{false, false}));
    EXPECT_EQ(Emitters(second), (std::vector<bool>{true, true}));
    // C stays dark although it stands where B does: lighting goes by the object touched, not by
    // the recorded position.
    EXPECT_EQ(Emitters(twin), (std::vector<bool>{false, false}));
    before = AudioManager::GetInstance()->pSoundChannel;
    Touch<CollisionStarted>(twin->pOwner, player, 0, 0);
    EXPECT_FALSE(Played(before)) << "a second checkpoint at the same position is not a new one";
    // The silent touch still moves the light to C, so the emitters can't be skipped along with the
    // sound.
    EXPECT_EQ(Emitters(twin), (std::vector<bool>{true, true}));

    Touch<CollisionStarted>(bare->pOwner, player, 0, 0);  // no particle system: still a checkpoint
    EXPECT_EQ(CheckpointPosition.x, 40.0f);
    // Touching a checkpoint without emitters still puts out the ones lit before.
    EXPECT_EQ(Emitters(twin), (std::vector<bool>{false, false}));
}

TEST_F(CheckPointTest, OnlyThePlayersBodyCounts) {
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint", {5, 2});
    GameObject* player = MakePlayer();
    GameObject* crate =
        Read(Obj("Crate", {{"Transform", At(0, 0)}, {"Collider", R"({"mColliders": [{}]})"}}));
    // Shape 0 is the player's body and 1 to 4 are its sensors. If a sensor counted, brushing past
    // a checkpoint would record it.
    for (int sensor = 1; sensor <= 4; ++sensor)
        Touch<CollisionStarted>(checkPoint->pOwner, player, 0, sensor);
    Touch<CollisionStarted>(checkPoint->pOwner, crate, 0, 0);
    // Only the start of a contact counts, otherwise standing in a checkpoint would save on every
    // frame.
    Touch<CollisionPersisted>(checkPoint->pOwner, player, 0, 0);
    EXPECT_FALSE(CheckpointFlag);
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    // Both are still active as loaded. Had one of the ignored events been handled, the flags alone
    // might not show it, which is why the record and the file are checked as well.
    EXPECT_EQ(Emitters(checkPoint), (std::vector<bool>{true, true}))
        << "the data's emitters until the first event";
}

TEST_F(CheckPointTest, DeathZonesKillAnyShapeOfThePlayerOrBounceTheDash) {
    // One row is one touch: the victim's tag, the index of its touching shape, whether it has a
    // PlayerMovement, the state of zone and dash, and the number of deaths expected.
    struct Case {
        const char* what;
        int tag;
        int otherShape;
        bool controller;
        bool bounceable;
        bool dashing;
        int deaths;
    };
    // Two ways lead to a death, and both need a controller: tag 0 dies by any shape, another tag
    // only by shape 0. So tag 4 with shape 0 gives 1 and with shape 2 gives 0. The bounce needs a
    // bounceable zone and a dash together; either one alone still kills.
    const Case cases[] = {
        {"player's body", 0, 0, true, false, false, 1},
        {"player's feet sensor", 0, 1, true, false, false, 1},
        {"player's head sensor", 0, 4, true, false, false, 1},
        {"untagged object's body with a controller", 4, 0, true, false, false, 1},
        {"untagged object's sensor", 4, 2, true, false, false, 0},
        {"tagged object without a controller", 0, 0, false, false, false, 0},
        {"bounceable, not dashing", 0, 0, true, true, false, 1},
        {"bounceable, dashing", 0, 1, true, true, true, 0},
        {"not bounceable, dashing", 0, 0, true, false, true, 1},
    };
    for (const Case& c : cases) {
        // Zone and victim are made anew for each row, so a count always starts at 0 and no bounce
        // carries over into the next row.
        GameObject* zone =
            Read(Obj("Thorns", {{"Transform", At(3, -2, R"(, "mSize": {"x": 4, "y": 1})")},
                                {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"},
                                {"DeathZone", c.bounceable ? R"({"mIsBounceable": true})" : "{}"}}));
        GameObject* victim = MakePlayer({3, 0}, c.controller);
        victim->mTag = c.tag;
        auto* recorder = GameObject::AddComponent<DeathRecorder>(victim);
        // Guarded because a victim made without a controller has no PlayerMovement to write to.
        if (c.controller) victim->GetComponent<PlayerMovement>()->mFire.mIsDashing = c.dashing;
        Touch<CollisionStarted>(zone, victim, 0, c.otherShape, {3, -1.5f});
        EXPECT_EQ(recorder->mDeaths, c.deaths) << c.what;
        GameObject::Destroy(zone);
        GameObject::Destroy(victim);
        // Runs the clean-up that deletes the two destroyed objects before the next row makes its
        // own.
        Frame();
    }
}

TEST_F(CheckPointTest, ABounceWithAStaleShapeIndexIsRefused) {
    GameObject* zone = Read(Obj("Thorns", {{"Transform", At(0, 0)},
                                           {"Collider", R"({"mColliders": [{"mGhost": true}]})"},
                                           {"DeathZone", R"({"mIsBounceable": true})"}}));
    GameObject* player = MakePlayer({0, 1}, true);
    auto* recorder = GameObject::AddComponent<DeathRecorder>(player);
    player->GetComponent<PlayerMovement>()->mFire.mIsDashing = true;
    // The zone has a single collider, so index 3 points past its list. The bounce would need that
    // shape, and the touch must end without reading it and without turning into a death.
    Touch<CollisionStarted>(zone, player, 3, 0);
    EXPECT_EQ(recorder->mDeaths, 0);
}

TEST_F(CheckPointTest, ADeathZoneAddedInCodeIsNotBounceable) {
    GameObject* beam =
        Read(Obj("Beam", {{"Transform", At(0, 0)}, {"Collider", R"({"mColliders": [{"mGhost": true}]})"}}));
    // Added without any data, so the flag has only its default, and that default has to be the
    // deadly one.
    DeathZone* zone = GameObject::AddComponent<DeathZone>(beam);
    EXPECT_FALSE(zone->mIsBounceable);
    GameObject* player = MakePlayer({0, 1}, true);
    auto* recorder = GameObject::AddComponent<DeathRecorder>(player);
    player->GetComponent<PlayerMovement>()->mFire.mIsDashing = true;
    Touch<CollisionStarted>(beam, player, 0, 0);
    // The dash doesn't help here: a zone that isn't bounceable kills a dashing player as well.
    EXPECT_EQ(recorder->mDeaths, 1);
}

}  // namespace
