// The shipped boss level played through the real session, unthrottled, on a copy of the built
// resources whose phase changes are shortened: the fight from the player walking into the boss to
// its death on the raised spikes and the clean restart; and the fight to the end, the credits
// opened unsaved.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Hand.h"
#include "game/enemies/boss/HandPhases.h"
#include "game/level/GadgetSession.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/CollisionEvents.h"

namespace fs = std::filesystem;
using gadgettest::SessionRun;

namespace {

constexpr int kMinute = 60 * 60;

// The copy's level with its phase changes cut from 6 s to 1 s, so a whole fight fits in a short run.
void ShortenChanges(testsupport::TempWorkspace& workspace) {
    const fs::path path = workspace.Resources() / "levels" / "BossFight.level";
    Json::Value level;
    {
        std::ifstream in(path);
        Json::CharReaderBuilder reader;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(reader, in, &level, &errors)) << errors;
    }
    for (Json::Value& root : level["mActiveVec"]) {
        if (root["mName"].asString() != "HandController") continue;
        for (Json::Value& phase :
             root["mComponents"]["Hand"]["value"]["SMHandBehaviour"]["mRegisteredStates"])
            for (const char* nested : {"SMHand2Behaviour", "SMHand3Behaviour"})
                for (Json::Value& state : phase["value"][nested]["mRegisteredStates"])
                    if (state["value"].isMember("mWaiting")) state["value"]["mWaiting"] = 1.0;
    }
    std::ofstream out(path);
    out << Json::writeString(Json::StreamWriterBuilder(), level);
}

GameObject* Find(const char* name) { return SessionRun::Find(name); }
Boss& TheBoss() { return *Find("Boss")->GetComponent<Boss>(); }
PlayerMovement& Player() { return *Find("Player")->GetComponent<PlayerMovement>(); }
StateMachine& Hands() { return Find("HandController")->GetComponent<Hand>()->SMHandBehaviour; }
std::string Current(const StateMachine& machine) {
    return machine.pCurrentState ? machine.pCurrentState->GetName() : "(none)";
}
std::string NestedState() {
    auto* phase = dynamic_cast<HandPhase*>(Hands().pCurrentState);
    if (!phase) return "";
    for (const char* name : {"Phase1Hand", "Phase2Hand", "Phase3Hand"}) {
        State* state = Hands().GetState(name);
        if (state != Hands().pCurrentState) continue;
        if (auto* p1 = dynamic_cast<Phase1Hand*>(state)) return Current(p1->SMHand1Behaviour);
        if (auto* p2 = dynamic_cast<Phase2Hand*>(state)) return Current(p2->SMHand2Behaviour);
        if (auto* p3 = dynamic_cast<Phase3Hand*>(state)) return Current(p3->SMHand3Behaviour);
    }
    return "";
}
float PlayerX() { return Find("Player")->GetComponent<Transform>()->mPosition.x; }

int Alive(const char* name) {
    int count = 0;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->mName == name) ++count;
    return count;
}

// The objects of one name alive at each look, with the frame each was first seen; those that went,
// and the longest any lived.
struct Lifetimes {
    explicit Lifetimes(const char* name) : mName(name) {}
    void Look(int frame) {
        std::set<GameObject*> alive;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mIsAlive && object->mName == mName) alive.insert(object);
        for (auto it = mBorn.begin(); it != mBorn.end();) {
            if (alive.count(it->first)) {
                ++it;
                continue;
            }
            mLongest = std::max(mLongest, frame - it->second);
            ++mGone;
            it = mBorn.erase(it);
        }
        for (GameObject* object : alive) mBorn.emplace(object, frame);
        mMostAlive = std::max(mMostAlive, static_cast<int>(alive.size()));
    }
    std::string mName;
    std::map<GameObject*, int> mBorn;
    int mGone = 0, mLongest = 0, mMostAlive = 0;
};

// The lifetimes watched over every frame of a run.
std::vector<Lifetimes*>& Watched() {
    static std::vector<Lifetimes*> sWatched;
    return sWatched;
}

// SessionRun::StepUntil, looking at the watched lifetimes after every frame.
bool Until(SessionRun& run, const std::function<bool()>& done, int maxFrames) {
    return run.StepUntil(
        [&] {
            for (Lifetimes* watched : Watched()) watched->Look(run.Frame());
            return done();
        },
        maxFrames);
}
void Frames(SessionRun& run, int frames) {
    Until(
        run, [] { return false; }, frames);
}

void Key(int key, bool down) { Input::OnKey(nullptr, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0); }

// Walks the player toward x (holding A or D) until it is within a quarter unit.
bool WalkTo(SessionRun& run, float x, int maxFrames = 600) {
    const int key = x < PlayerX() ? GLFW_KEY_A : GLFW_KEY_D;
    Key(key, true);
    const bool there = Until(
        run,
        [&] {
            // A stack of fallen platforms is a wall to the side sensors: hop onto it, as a player would.
            const Movement& walk = Player().mMovement;
            const bool blocked = key == GLFW_KEY_D ? !walk.mCanMoveRight : !walk.mCanMoveLeft;
            Key(GLFW_KEY_W, blocked && Player().mJump.mIsGrounded);
            return std::fabs(PlayerX() - x) < 0.25f;
        },
        maxFrames);
    Key(GLFW_KEY_W, false);
    Key(key, false);
    Frames(run, 2);
    return there;
}

// A contact of the player's body with the boss, as the physics would send it.
void DashInto(GameObject* boss, GameObject* player) {
    Player().mFire.mIsDashing = true;
    CollisionStarted event;
    event.pOther = player;
    event.mOtherShapeIndex = 0;
    EventManager::GetInstance()->SendTo(boss, &event);
    Player().mFire.mIsDashing = false;
}

}  // namespace

TEST(BossSession, TheFightFromTheFirstTouchToDeathOnTheSpikesAndACleanRestart) {
    SessionRun run(ShortenChanges);
    run.DrawEvery(1000000);
    run.Open("BossFight");
    Lifetimes platforms("BossPlatform"), bubbles("BossBubble");
    Watched() = {&platforms, &bubbles};
    EXPECT_EQ(AudioManager::GetInstance()->mVolume, 0.0f) << "silent until the fight starts";

    // The player walks right into the boss: the intro starts, the player is frozen.
    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(Until(
        run, [] { return Current(TheBoss().SMBossBehaviour) == "BossAppearing"; }, 20 * 60));
    Key(GLFW_KEY_D, false);
    EXPECT_EQ(AudioManager::GetInstance()->mVolume, 1.0f);
    EXPECT_TRUE(Player().mIsLocked);
    Frames(run, 1);
    EXPECT_EQ(Current(Hands()), "HandsAppearing");

    // The earth rises under the player, the dust starts, the player is freed and the fight is on.
    ASSERT_TRUE(Until(
        run, [] { return TheBoss().mReady; }, kMinute));
    EXPECT_TRUE(TheBoss().mEarthRisen);
    EXPECT_FALSE(Player().mIsLocked);
    EXPECT_TRUE(Find("EarthParticle1")->GetComponent<ParticleSystem>()->mParticleEmit[0].mActive);
    ASSERT_TRUE(Until(
        run, [] { return Current(Hands()) == "Phase1Hand"; }, 10 * 60));

    // Phase 1: to the far left, out of the launched hands' reach; the platforms fall; the clap meets
    // the boss and phase 2 begins.
    ASSERT_TRUE(WalkTo(run, -13.0f));
    ASSERT_TRUE(Until(
        run, [] { return Current(Hands()) == "Phase2Hand"; }, kMinute));
    EXPECT_GT(platforms.mMostAlive, 0);
    EXPECT_FALSE(Player().mOther.mIsDead);
    EXPECT_TRUE(TheBoss().mPhase2);

    // Phase 2: the fire orb lands by the boss; taking it gives the dash.
    ASSERT_TRUE(Until(
        run, [] { return Alive("FirePower") == 1; }, 60));
    Frames(run, 90);
    const float orbX = Find("FirePower")->GetComponent<Transform>()->mPosition.x;
    ASSERT_TRUE(WalkTo(run, orbX));
    ASSERT_TRUE(Until(
        run, [] { return Alive("FirePower") == 0; }, 5 * 60));
    EXPECT_TRUE(SessionManager::GetInstance()->mProperties.FireDash);
    ASSERT_TRUE(WalkTo(run, -13.0f));

    // Bubbles come and go, each within its 2.5 s; once the boss is open, a dash into it starts phase 3.
    ASSERT_TRUE(Until(
        run, [] { return TheBoss().mVulnerable; }, kMinute));
    EXPECT_GT(bubbles.mGone, 0);
    EXPECT_LE(bubbles.mLongest, static_cast<int>(2.6f * 60) + 2);
    // The phase-1 platforms broke after their 10 s.
    EXPECT_GT(platforms.mGone, 0);
    EXPECT_LE(platforms.mLongest, static_cast<int>(10.3f * 60) + 2);
    // The last bubbles go while the boss is still open.
    ASSERT_TRUE(Until(
        run, [] { return Alive("BossBubble") == 0; }, 3 * 60));
    ASSERT_TRUE(TheBoss().mVulnerable);
    DashInto(Find("Boss"), Find("Player"));
    Frames(run, 2);
    EXPECT_EQ(Current(Hands()), "Phase3Hand");
    EXPECT_TRUE(TheBoss().mPhase3);

    // Phase 3: the water orb is thrown up and comes to rest on the ground; then, from the free ground
    // between the spike rows, onto the raised floor spikes.
    ASSERT_TRUE(Until(
        run, [] { return Alive("WaterPower") == 1; }, 60));
    Transform& orb = *Find("WaterPower")->GetComponent<Transform>();
    EXPECT_TRUE(Until(
        run, [&] { return orb.mPosition.y < -3.5f; }, 2 * 60));
    ASSERT_TRUE(WalkTo(run, -11.0f));
    ASSERT_TRUE(Until(
        run, [] { return NestedState() == "Phase3CreateHazard"; }, kMinute));
    ASSERT_TRUE(Until(
        run, [] { return NestedState() == "Phase3Idle"; }, kMinute));
    EXPECT_FALSE(Player().mOther.mIsDead) << "the free ground is safe";
    const int opened = static_cast<int>(run.Opened().size());
    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(Until(
        run, [] { return Player().mOther.mIsDead; }, 5 * 60));
    Key(GLFW_KEY_D, false);
    ASSERT_TRUE(Until(
        run, [&] { return static_cast<int>(run.Opened().size()) > opened; }, 5 * 60));

    // The restart is the level as it was: nothing of the old fight is left.
    EXPECT_EQ(run.Level(), "BossFight");
    Frames(run, 2);
    EXPECT_EQ(Current(TheBoss().SMBossBehaviour), "BossIdle");
    EXPECT_EQ(Current(Hands()), "Phase1Hand");
    EXPECT_FALSE(TheBoss().mReady || TheBoss().mPhase2 || TheBoss().mPhase3 || TheBoss().mHandsAttacking);
    EXPECT_FALSE(SessionManager::GetInstance()->mProperties.FireDash);
    EXPECT_EQ(AudioManager::GetInstance()->mVolume, 0.0f);
    EXPECT_FALSE(BossFightShared::GetInstance().HandsClapped);
    EXPECT_FALSE(BossFightShared::GetInstance().HandTouchedPlayer);
    EXPECT_FALSE(Player().mOther.mIsDead);
    Watched().clear();
}

TEST(BossSession, InjectedHitsToPhaseThreeThenARealDashByPadToTheEndAndTheCreditsUnsaved) {
    SessionRun run(ShortenChanges);
    run.DrawEvery(1000000);
    run.Open("BossFight");
    run.Steps(30);  // the player lands
    GameObject* boss = Find("Boss");
    GameObject* player = Find("Player");

    // The fight started by a contact, then phase 2 by an attack hand's.
    CollisionStarted touch;
    touch.pOther = player;
    EventManager::GetInstance()->SendTo(boss, &touch);
    ASSERT_TRUE(run.StepUntil([] { return TheBoss().mReady; }, kMinute));
    CollisionStarted clap;
    clap.pOther = Find("ARightHand");
    EventManager::GetInstance()->SendTo(boss, &clap);
    ASSERT_TRUE(run.StepUntil([] { return Current(Hands()) == "Phase2Hand"; }, 10));

    // The fire orb taken, then back out of the bubbles' way until the boss is open.
    ASSERT_TRUE(run.StepUntil([] { return Alive("FirePower") == 1; }, 60));
    run.Steps(90);
    ASSERT_TRUE(WalkTo(run, Find("FirePower")->GetComponent<Transform>()->mPosition.x));
    ASSERT_TRUE(run.StepUntil([] { return Alive("FirePower") == 0; }, 5 * 60));
    EXPECT_TRUE(SessionManager::GetInstance()->mProperties.FireDash);
    ASSERT_TRUE(WalkTo(run, -13.0f));
    ASSERT_TRUE(run.StepUntil([] { return TheBoss().mVulnerable; }, kMinute));
    DashInto(boss, player);
    ASSERT_TRUE(run.StepUntil([] { return Current(Hands()) == "Phase3Hand"; }, 10));

    // Phase 3 from a spot the pushes pass by: the spikes come in and go out again.
    ASSERT_TRUE(WalkTo(run, -11.0f));
    Transform& down = *Find("DownSpikes")->GetComponent<Transform>();
    Transform& right = *Find("RightSpikes")->GetComponent<Transform>();
    const Vec2 downStart = down.mPosition, rightStart = right.mPosition;
    ASSERT_TRUE(run.StepUntil([] { return NestedState() == "Phase3CreateHazard"; }, kMinute));
    ASSERT_TRUE(run.StepUntil([] { return NestedState() == "Phase3Idle"; }, kMinute));
    EXPECT_NEAR(down.mPosition.y, downStart.y + 2.5f, 0.05f);
    EXPECT_NEAR(right.mPosition.x, rightStart.x - 2.5f, 0.05f);
    ASSERT_TRUE(run.StepUntil([] { return NestedState() == "Phase3RemoveHazard"; }, kMinute));
    EXPECT_FALSE(Player().mOther.mIsDead) << "the pushes passed the player by";
    ASSERT_TRUE(run.StepUntil([] { return NestedState() == "Phase3Idle"; }, kMinute));
    EXPECT_NEAR(down.mPosition.y, downStart.y, 0.05f);
    EXPECT_NEAR(right.mPosition.x, rightStart.x, 0.05f);
    ASSERT_TRUE(TheBoss().mVulnerable);
    ASSERT_TRUE(WalkTo(run, -6.0f));
    run.Steps(30);

    // A real dash by the pad: stick right, right trigger held until the charge fires.
    Input::mControllerPresent = true;
    const float aimRight[6] = {1, 0, 0, 0, -1, 1};
    const unsigned char none[14] = {};
    Input::ApplyControllerState(aimRight, 6, none, 14);
    ASSERT_TRUE(run.StepUntil([] { return Player().mFire.mIsDashing; }, 2 * 60));
    const float rest[6] = {0, 0, 0, 0, -1, -1};
    Input::ApplyControllerState(rest, 6, none, 14);
    ASSERT_TRUE(run.StepUntil([] { return Current(Hands()) == "Dying"; }, 60));
    EXPECT_TRUE(Player().mIsLocked);

    // Boss, hands and black mass sink while trembling; the camera glides to the fade.
    const float bossStart = boss->GetComponent<Transform>()->mPosition.y;
    run.Steps(5 * 60);
    EXPECT_NEAR(boss->GetComponent<Transform>()->mPosition.y, bossStart - 10, 0.6f);
    Sprite* fade = Find("ToFade")->GetComponent<Sprite>();
    TextBox* text = Find("Text")->GetComponent<TextBox>();
    EXPECT_EQ(fade->mColor.a, 0.0f);

    // Space before the fade is near opaque does nothing; afterwards it leaves for the credits.
    run.Steps(5 * 60 + 30);
    EXPECT_GT(fade->mColor.a, 0.1f);
    EXPECT_LT(fade->mColor.a, 0.9f);
    Key(GLFW_KEY_SPACE, true);
    run.Steps(1);
    Key(GLFW_KEY_SPACE, false);
    run.Steps(3 * 60);
    EXPECT_EQ(run.Level(), "BossFight");
    ASSERT_TRUE(run.StepUntil([&] { return text->mColor.a > 0.5f; }, 10 * 60));
    Key(GLFW_KEY_SPACE, true);
    run.Steps(1);
    Key(GLFW_KEY_SPACE, false);
    ASSERT_TRUE(run.StepUntil([&] { return run.Level() == "credits"; }, 5 * 60));
    EXPECT_FALSE(fs::exists(SaveFilePath())) << "the way to the credits is not saved";
}
