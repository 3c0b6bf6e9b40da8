// The forest level played through the session, frame by frame without the limiter's wait: the
// player (the real controller, real physics) is set beside each level-flow object. The exit blackens
// the screen, opens "cave" and leaves a save the loader accepts; a checkpoint then a death zone
// reopens the level at the checkpoint without the fade-in; a collectible is marked, announced and
// stays gone after a restart; the keeper talks.
// clang-format off
// glad before GLFW: glad refuses a GL header included ahead of it.
#include <glad/gl.h>
#include <GLFW/glfw3.h>
// clang-format on
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "audio/AudioEmitter.h"
#include "audio/sound/System.h"
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "game/level/CameraMovement.h"
#include "game/level/DialogDirector.h"
#include "game/level/Fades.h"
#include "game/level/NextLevel.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"
#include "graphics/TextBox.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

// Drives the real SessionManager by hand: Open loads a level, Step runs single frames,
// StepUntilRequest waits for the level to ask for a change, and Switch carries that change out.
// The tests move the player and feed keys between steps, then read components, the progress
// globals and the save file. Nothing is drawn while stepping, so a test that needs pixels asks
// CentreBrightness for them.
class LevelFlowSession : public ::testing::Test {
protected:
    // The checkpoint and collectible records are globals that outlive a test, so they are cleared
    // before Open: a checkpoint flag left set would make the level skip its fade-in. The loopback
    // output is chosen first, ahead of anything that could open a sound device, and the fixed seed
    // makes each run draw the same random numbers.
    void SetUp() override {
        snd::System::defaultConfig().mOutput = snd::Output::Loopback;
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        std::srand(1);
        CheckpointFlag = false;
        CheckpointPosition = {0, 0};
        std::memset(CollectedTable, 0, sizeof CollectedTable);
        mSession = SessionManager::GetInstance();
        Open("v_1");
    }
    // The level is unloaded while the workspace it was opened from still exists; the workspace
    // goes last.
    void TearDown() override {
        mSession->UnloadLevel();
        mWorkspace.reset();
    }

    void Open(const std::string& level) {
        mSession->mLevelName = level;
        ResourceManager::GetInstance()->LoadRegistry(level);
        mSession->mRequest = 0;
        mSession->OpenLevel();
    }
    // One frame in the session's order, without waiting out its budget and without drawing.
    void Step(int frames = 1) {
        // The second Cleanup removes what the update destroyed before physics runs. An object
        // destroyed by the physics or audio service is still listed when Step returns and goes in
        // the next Step, so tests allow a few frames after a contact. The delta time is set to the
        // nominal frame time, which keeps frame counts independent of the machine's speed.
        for (int i = 0; i < frames; ++i) {
            Input::DispatchEvents();
            ObjectManager::GetInstance()->Cleanup();
            UpdateList::GetInstance()->Update();
            ObjectManager::GetInstance()->Cleanup();
            if (EngineService* physics = EngineServices::Get(ServiceSlot::Physics)) physics->OnFrame();
            if (EngineService* audio = EngineServices::Get(ServiceSlot::Audio)) audio->OnFrame();
            mSession->mDeltaTime = mSession->mFrameTime;
            Input::Update();
            glfwPollEvents();
        }
    }
    // Frames until a level change is requested (at most limit); the count.
    int StepUntilRequest(int limit) {
        // Returns limit when no request came, and also when one came in the very last frame, so
        // callers check mRequest as well as the count.
        int frames = 0;
        while (mSession->mRequest == 0 && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    // What the run loop does between two levels.
    void Switch() {
        // The request is copied before the unload and decides what is loaded next. With -2, a
        // restart, the level name and registry stay as they are; any other value loads the
        // registry of mLevelName, or of "intro" when the name is empty. It is cleared before
        // OpenLevel, so a request made during opening is not wiped here.
        const int request = mSession->mRequest;
        mSession->UnloadLevel();
        if (request != -2) {
            if (mSession->mLevelName.empty()) mSession->mLevelName = "intro";
            ResourceManager::GetInstance()->LoadRegistry(mSession->mLevelName);
        }
        mSession->mRequest = 0;
        mSession->OpenLevel();
    }
    // Past the level's fade-in and walk-in.
    void SettleIn() { Step(70); }

    static GameObject* Find(const std::string& name) {
        return ObjectManager::GetInstance()->FindObjectByName(name);
    }
    static Vec2 PositionOf(const std::string& name) {
        GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return Transform::GetWorldPosition(GameObject::GetComponent<Transform>(object));
    }
    // The player put at a point, at rest.
    static void PutPlayer(Vec2 at) {
        // Clearing the velocity keeps the speed of an earlier fall or walk from carrying the
        // player off the new place. A failed assertion here leaves only this helper, not the
        // calling test.
        GameObject* player = Find("Player");
        ASSERT_NE(player, nullptr);
        player->GetComponent<Transform>()->mPosition = at;
        player->GetComponent<RigidBody>()->mVelocity = {0, 0};
    }
    static void Key(int key, int action) { Input::OnKey(nullptr, key, 0, action, 0); }
    // Press and release each get a frame of their own, so two taps of the same key in a row count
    // as two presses. One tap therefore costs two frames.
    static void Tap(LevelFlowSession* self, int key) {
        Key(key, GLFW_PRESS);
        self->Step();
        Key(key, GLFW_RELEASE);
        self->Step();
    }
    static int Count(const std::string& name) {
        int n = 0;
        // Objects destroyed but not yet cleaned up are still in the list, hence the mIsAlive test.
        for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            n += object->mIsAlive && object->mName == name;
        return n;
    }
    static int Fades() {
        int n = 0;
        for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            n += object->mIsAlive && (object->GetComponent<FadeIn>() || object->GetComponent<FadeOut>());
        return n;
    }
    static int CentreBrightness() {
        // Step never draws, so the picture is rendered here and read from the back buffer, without
        // a swap. The pixel is the centre of a 1920 by 1080 view. The result adds red, green and
        // blue, from 0 to 765, and leaves alpha out; a sum below 6 is an average below 2 per
        // channel.
        GraphicsManager::GetInstance()->Render();
        unsigned char c[4] = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(960, 540, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, c);
        return c[0] + c[1] + c[2];
    }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    SessionManager* mSession = nullptr;
};

TEST_F(LevelFlowSession, TheExitBlackensTheScreenOpensTheCaveAndSavesIt) {
    EXPECT_EQ(Fades(), 1) << "the level fades in";
    SettleIn();
    EXPECT_EQ(Fades(), 0);
    const int lit = CentreBrightness();
    EXPECT_GT(lit, 30);

    PutPlayer(PositionOf("NextLevel"));
    Step(2);
    NextLevel* exit = Find("NextLevel")->GetComponent<NextLevel>();
    ASSERT_TRUE(exit->mIsExiting);
    EXPECT_TRUE(mSession->mProperties.Inmortal);
    const int frames = StepUntilRequest(400);
    // At 60 frames a second 121 frames are just over two seconds. The limit of 400 only stops the
    // loop if the exit never finishes.
    EXPECT_LE(frames, 121);
    EXPECT_EQ(mSession->mRequest, 1);
    EXPECT_EQ(mSession->mLevelName, "cave");
    EXPECT_LT(CentreBrightness(), 6) << "black at the end of the exit";

    Switch();
    EXPECT_EQ(mSession->mLevelName, "cave");
    EXPECT_NE(Find("Player"), nullptr);
    EXPECT_NE(Find("NextLevel"), nullptr);
    EXPECT_FALSE(mSession->mProperties.Inmortal);
    EXPECT_EQ(Fades(), 1) << "the cave fades in too";
    // Read before the first step in the cave, so it is the place the walk-in starts from.
    const float entered = Find("Player")->GetComponent<Transform>()->mPosition.x;
    Step(90);
    const Vec2 walked = Find("Player")->GetComponent<Transform>()->mPosition;
    EXPECT_GT(walked.x, entered + 1.0f) << "walked in";
    EXPECT_GT(walked.y, 0.0f) << "standing on the cave's floor";

    std::string level;
    int request = 0;
    ASSERT_TRUE(LoadGameFrom(SaveFilePath(), level, request));
    EXPECT_EQ(level, "cave");
    EXPECT_FALSE(CheckpointFlag);
    const Json::Value save = [] {
        Json::Value root;
        std::istringstream in(testsupport::ReadFile(SaveFilePath()));
        in >> root;
        return root;
    }();
    // jsoncpp gives null for an absent key and null reads as false, so the key must match the one
    // in the save, odd spelling included.
    EXPECT_FALSE(save["Checpoint"].asBool());
}

TEST_F(LevelFlowSession, ACheckpointThenADeathZoneReopenTheLevelAtTheCheckpoint) {
    SettleIn();
    const Vec2 checkpoint = Find("CheckPoint 2")->GetComponent<Transform>()->mPosition;
    PutPlayer(checkpoint);
    Step(3);
    ASSERT_TRUE(CheckpointFlag);
    // Exact comparison works because the stored position is the checkpoint's own, not one measured
    // from the moving player.
    EXPECT_EQ(CheckpointPosition.x, checkpoint.x);
    EXPECT_EQ(CheckpointPosition.y, checkpoint.y);

    PutPlayer(PositionOf("Thorns"));
    // The count is not needed: the assertion on mRequest tells a restart from a timeout, which
    // would leave 0.
    StepUntilRequest(600);
    ASSERT_EQ(mSession->mRequest, -2) << "the death restarts the level";
    Switch();
    EXPECT_EQ(Fades(), 0) << "no fade-in from a checkpoint";
    // Player and camera are read before any step, while neither physics nor the follow movement
    // has shifted them, so exact equality holds.
    const Vec2 player = Find("Player")->GetComponent<Transform>()->mPosition;
    EXPECT_EQ(player.x, checkpoint.x);
    EXPECT_EQ(player.y, checkpoint.y);
    const Vec2 camera = Find("CameraPlayer")->GetComponent<Transform>()->mPosition;
    EXPECT_EQ(camera.x, checkpoint.x) << "the follow camera starts there too";
    EXPECT_EQ(camera.y, checkpoint.y);
    std::string level;
    int request = 0;
    ASSERT_TRUE(LoadGameFrom(SaveFilePath(), level, request));
    EXPECT_EQ(level, "v_1");
    EXPECT_TRUE(CheckpointFlag);
}

TEST_F(LevelFlowSession, ACollectibleIsMarkedAnnouncedAndStaysGoneAfterARestart) {
    SettleIn();
    PutPlayer(PositionOf("Collectible 1"));
    Step(3);
    // The second index is the collectible's number, the first belongs to the level: "Collectible
    // 1" of this level is entry [0][1].
    EXPECT_TRUE(CollectedTable[0][1]);
    EXPECT_EQ(Find("Collectible 1"), nullptr);
    EXPECT_EQ(Count("CollectibleNotification"), 1);
    Step(60);
    EXPECT_EQ(Count("CollectibleNotification"), 1) << "still showing";

    // Asks for a restart directly, without a death. Switch leaves CollectedTable alone, so the
    // mark outlives the reload; the untouched "Collectible 0" shows that only marked ones stay
    // away.
    mSession->mRequest = -2;
    Switch();
    EXPECT_EQ(Find("Collectible 1"), nullptr);
    EXPECT_NE(Find("Collectible 0"), nullptr);
    EXPECT_FALSE(CollectedTable[0][0]);
}

TEST_F(LevelFlowSession, TheKeeperTalksWithVoicesAndLocksTheCameraUntilAnotherKey) {
    SettleIn();
    const Vec2 keeper = PositionOf("Keeper");
    // The player arrives from the left and still faces right after the walk-in, so a place left of
    // the keeper has him looking at the keeper, which the prompt needs.
    PutPlayer({keeper.x - 1.5f, keeper.y});
    Step(5);
    DialogDirector* dialog = Find("Keeper")->GetComponent<DialogDirector>();
    InteractiveButton* prompt = Find("Keeper")->GetComponent<InteractiveButton>();
    ASSERT_TRUE(prompt->mInRange) << "beside the keeper, facing him";
    EXPECT_TRUE(Find("Player")->GetComponent<PlayerMovement>()->mInTalkZone);

    Tap(this, GLFW_KEY_F);
    ASSERT_TRUE(dialog->mIsOpen);
    ASSERT_NE(dialog->pTextBox, nullptr);
    EXPECT_EQ(dialog->pTextBox->mText, dialog->mDialogs[0]);
    EXPECT_TRUE(Find("CameraPlayer")->GetComponent<CameraMovement>()->mLocked);
    // A copy of the channel, kept to compare with the emitter's channel once the next line has
    // started.
    const snd::Channel firstVoice = prompt->pEmitter->pChannel;
    EXPECT_TRUE(firstVoice);

    Tap(this, GLFW_KEY_F);  // completes the typing
    // One letter short of the whole text is accepted. The text must not be empty, or the unsigned
    // subtraction would wrap round to a huge number.
    EXPECT_GE(dialog->pTextBox->mShownLetters, dialog->pTextBox->mText.size() - 1);
    // The press that completes the typing does not advance; the next one does.
    EXPECT_EQ(dialog->mLine, 0u);
    Tap(this, GLFW_KEY_F);
    EXPECT_EQ(dialog->mLine, 1u);
    EXPECT_EQ(dialog->pTextBox->mText, dialog->mDialogs[1]);
    EXPECT_NE(prompt->pEmitter->pChannel, firstVoice) << "a new line, a new voice";

    Tap(this, GLFW_KEY_S);
    EXPECT_FALSE(dialog->mIsOpen);
    EXPECT_FALSE(Find("CameraPlayer")->GetComponent<CameraMovement>()->mLocked);
}

}  // namespace
