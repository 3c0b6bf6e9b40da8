// Plays the forest level "v_1" as the session runs it: opened from a copy of the built resources,
// driven frame by frame through RunFrame (every frame 1/60 s), with keys and the mouse fed between
// frames through the input callbacks (a press arrives triggered, then held). Each test plays one
// stretch of the way from the spawn to the cave mouth, starting where the one before ends, so that
// together they walk the level: the steps, the moving platform, the log walls closing the tunnel under
// the hill, the patrolling earth block up to the cliff, the dash along the last run and the cave mouth.
// Every frame the player's position, velocity and shapes must stay finite. (The whole way in one go,
// with every pick-up, is the route's test.)
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/State.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/Platform.h"
#include "game/level/SimplePatrol.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class V1Play : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        mSession = SessionManager::GetInstance();
        // As the session's Run opens a level: its registry, then the level itself.
        mSession->mLevelName = "v_1";
        ResourceManager::GetInstance()->LoadRegistry("v_1");
        mSession->mRequest = Continue;
        mSession->OpenLevel();
        // The window opens full screen; a small window keeps the software renderer's frames short.
        // (The graphics manager believes itself windowed at first, so the first toggle goes full
        // screen and the second back to a window.)
        GraphicsManager* graphics = GraphicsManager::GetInstance();
        graphics->ToggleFullscreen();
        graphics->ToggleFullscreen();
        graphics->SetWindowSize({480, 270});
        glfwPollEvents();

        ObjectManager* objects = ObjectManager::GetInstance();
        mPlayer = objects->FindObjectByName("Player");
        ASSERT_NE(mPlayer, nullptr);
        mMovement = mPlayer->GetComponent<PlayerMovement>();
        mBody = mPlayer->GetComponent<RigidBody>();
        mTransform = mPlayer->GetComponent<Transform>();
        mCollider = mPlayer->GetComponent<Collider>();
        ASSERT_NE(mMovement, nullptr);
        ASSERT_NE(mBody, nullptr);
        ASSERT_NE(mCollider, nullptr);
        GameObject* camera = objects->FindObjectByName("CameraPlayer");
        ASSERT_NE(camera, nullptr);
        mCamera = camera->GetComponent<Transform>();
    }
    void TearDown() override {
        for (int key : {GLFW_KEY_A, GLFW_KEY_D, GLFW_KEY_W, GLFW_KEY_S, GLFW_KEY_SPACE, GLFW_KEY_LEFT_SHIFT})
            Input::OnKey(nullptr, key, 0, GLFW_RELEASE, 0);
        Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
        mSession->UnloadLevel();
        mWorkspace.reset();
    }

    // Puts the player at the start of a stretch, at rest.
    void PlaceAt(float x, float y) {
        mTransform->mPosition = {x, y};
        mBody->mVelocity = {0, 0};
    }
    static void Press(int key) { Input::OnKey(nullptr, key, 0, GLFW_PRESS, 0); }
    static void Release(int key) { Input::OnKey(nullptr, key, 0, GLFW_RELEASE, 0); }

    void Frame() {
        mSession->RunFrame();
        ++mFrames;
        ASSERT_TRUE(Finite(mTransform->mPosition)) << "frame " << mFrames;
        ASSERT_TRUE(Finite(mBody->mVelocity)) << "frame " << mFrames;
        for (const ColliderMesh* mesh : mCollider->mColliders) {
            ASSERT_TRUE(Finite(mesh->mPosition)) << "frame " << mFrames << " shape " << mesh->mIndex;
            ASSERT_TRUE(Finite(mesh->GetWorldSize())) << "frame " << mFrames << " shape " << mesh->mIndex;
        }
        ASSERT_EQ(mSession->mRequest, Continue) << "frame " << mFrames;
    }
    // Runs frames until done() holds, at most `budget` of them; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget && !done(); ++i) {
            Frame();
            if (HasFatalFailure()) return false;
        }
        return done();
    }
    void Run(int frames) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) Frame();
    }
    // A jump: W down (triggered in the next frame, then held) for `hold` frames.
    void Jump(int hold) {
        Press(GLFW_KEY_W);
        Run(hold);
        Release(GLFW_KEY_W);
    }
    std::string StateName() const {
        ::State* state = mMovement->mAnimationStates.pCurrentState;
        return state ? state->GetName() : "";
    }
    Vec2 Position() const { return mTransform->mPosition; }
    bool Grounded() const { return mMovement->mJump.mIsGrounded; }
    // Puts the cursor on a world point, through the follow camera, at the window's own size.
    void AimAt(Vec2 aim) {
        const Vec2 c = mCamera->mPosition, s = mCamera->mSize;
        const float world = s.x * s.x / 128.0f;
        int width = 0, height = 0;
        glfwGetWindowSize(Window::GetInstance()->mHandle, &width, &height);
        Input::OnCursorPos(nullptr, ((aim.x - c.x) / world + 960.0f) * width / 1920.0f,
                           (540.0f - (aim.y - c.y) / (s.y * s.y / 128.0f)) * height / 1080.0f);
    }
    // Charges the dash for `frames` and lets it go.
    void Dash(int frames) {
        Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
        Run(frames);
        Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    SessionManager* mSession = nullptr;
    GameObject* mPlayer = nullptr;
    PlayerMovement* mMovement = nullptr;
    RigidBody* mBody = nullptr;
    Transform* mTransform = nullptr;
    Collider* mCollider = nullptr;
    Transform* mCamera = nullptr;
    int mFrames = 0;
};

// From the spawn up the two steps and down again to the edge of the pit; the camera follows and the
// woods scroll by their shares of its movement.
TEST_F(V1Play, WalksAndJumpsUpTheStepsWithTheCameraAndTheLayersFollowing) {
    GameObject* farWoods = ObjectManager::GetInstance()->FindObjectByName("FarWoods");
    ASSERT_NE(farWoods, nullptr);
    Transform* layer = farWoods->GetComponent<Transform>();
    const Vec2 layerStart = layer->mPosition;
    const Vec2 cameraStart = mCamera->mPosition;

    // The player starts falling and lands on the meadow.
    ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 120));
    Run(20);
    EXPECT_EQ(StateName(), "PlayerIdle");

    Press(GLFW_KEY_D);
    Run(5);
    EXPECT_EQ(StateName(), "PlayerRun");
    EXPECT_TRUE(mMovement->mMovement.mIsWalking);
    // The first step (1 unit) stops the walk at its foot until a jump clears it.
    ASSERT_TRUE(RunUntil([&] { return !mMovement->mMovement.mCanMoveRight; }, 600));
    EXPECT_NEAR(Position().x, 14.5f - 0.24f, 0.15f);
    Jump(6);
    EXPECT_EQ(StateName(), "PlayerJump");
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > 1.5f; }, 120)) << Position().y;
    // While the camera moves, the far woods follow it by their intensity times the camera's step of
    // the frame before (the layer updates before the camera).
    const float intensity = -0.8f;
    Vec2 cameraBefore = mCamera->mPosition;
    Frame();
    const Vec2 cameraStep = {mCamera->mPosition.x - cameraBefore.x, mCamera->mPosition.y - cameraBefore.y};
    const Vec2 layerBefore = layer->mPosition;
    Frame();
    EXPECT_GT(cameraStep.x, 0.01f);
    EXPECT_NEAR(layer->mPosition.x - layerBefore.x, -intensity * cameraStep.x, 1e-4f);
    EXPECT_NEAR(layer->mPosition.y - layerBefore.y, -0.25f * intensity * cameraStep.y, 1e-4f);
    // The second step, then down the far side to the pit's edge.
    ASSERT_TRUE(RunUntil([&] { return !mMovement->mMovement.mCanMoveRight; }, 300));
    Jump(12);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > 2.5f; }, 120)) << Position().y;
    ASSERT_TRUE(RunUntil([&] { return Position().x > 31.0f; }, 600));
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);
    Release(GLFW_KEY_D);
    Run(60);
    EXPECT_TRUE(Grounded());
    EXPECT_FALSE(mMovement->mMovement.mIsWalking);

    // The camera has come along, leading on the right.
    EXPECT_NEAR(mCamera->mPosition.x, Position().x, 3.0f);
    EXPECT_GT(mCamera->mPosition.x, cameraStart.x + 25.0f);
    EXPECT_GT(layer->mPosition.x - layerStart.x, 0.7f * (mCamera->mPosition.x - cameraStart.x));
}

// Across the pit on the moving platform: it sinks under the player, carries him to the far side and
// rises again when he has jumped off.
TEST_F(V1Play, RidesTheSinkingPlatformAcrossThePit) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName("Platform");
    ASSERT_NE(object, nullptr);
    Platform* platform = object->GetComponent<Platform>();
    ASSERT_NE(platform, nullptr);
    Transform* raft = object->GetComponent<Transform>();
    const float restY = raft->mPosition.y;
    PlaceAt(33.0f, 0.85f);

    // Jump when the platform comes back towards this side, so that it is under the player on landing.
    ASSERT_TRUE(RunUntil([&] { return platform->mDirection.x < 0 && raft->mPosition.x < 37.6f; }, 900));
    EXPECT_TRUE(Grounded());
    Press(GLFW_KEY_D);
    Jump(8);
    ASSERT_TRUE(RunUntil([&] { return Position().x > raft->mPosition.x - 0.6f || platform->mPlayerOn; }, 60));
    Release(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return platform->mPlayerOn; }, 60)) << Position().x << " " << raft->mPosition.x;
    const float landedY = raft->mPosition.y;
    Run(70);
    // It has sunk half its sink distance in its sink time, and stays there while he stands on it.
    EXPECT_TRUE(platform->mFullySunk);
    EXPECT_NEAR(raft->mPosition.y, landedY - 0.5f, 0.05f);
    EXPECT_TRUE(Grounded());
    // Carried: after the turn at the near end he goes along with it towards the far side.
    const float offset = Position().x - raft->mPosition.x;
    ASSERT_TRUE(RunUntil([&] { return platform->mDirection.x > 0 && raft->mPosition.x > 43.8f; }, 600));
    EXPECT_NEAR(Position().x - raft->mPosition.x, offset, 0.3f);
    EXPECT_TRUE(platform->mPlayerOn);
    EXPECT_NEAR(raft->mPosition.y, landedY - 0.5f, 0.05f);

    Press(GLFW_KEY_D);
    Jump(10);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().x > 46.8f; }, 120)) << Position().x;
    Release(GLFW_KEY_D);
    EXPECT_FALSE(platform->mPlayerOn);
    Run(10);
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);
    // Back up to where it rode before anyone stood on it.
    Run(80);
    EXPECT_TRUE(platform->mAtRest);
    EXPECT_NEAR(raft->mPosition.y, restY, 0.05f);
}

// No dead end: a player who misses the platform climbs out of the pit by its step on the near side.
TEST_F(V1Play, OutOfThePitByItsStep) {
    PlaceAt(40.0f, -1.5f);
    ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 120));
    EXPECT_NEAR(Position().y, -2.2f, 0.1f);
    Press(GLFW_KEY_A);
    ASSERT_TRUE(RunUntil([&] { return !mMovement->mMovement.mCanMoveLeft; }, 600));
    Jump(6);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > -1.5f; }, 120)) << Position().y;
    Release(GLFW_KEY_A);
    Run(20);
    Press(GLFW_KEY_A);
    Jump(20);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > 0.5f; }, 120)) << Position().y;
    Release(GLFW_KEY_A);
    EXPECT_LT(Position().x, 33.5f);
}

// Under the hill: a stack of log walls closes the tunnel, too high to jump. The walk stops at the
// bottom log; the dash (taken at the shrine on the way) breaks its way through and the player walks on
// beneath what is left hanging, out at the far end.
TEST_F(V1Play, DashesThroughTheBottomLogAndWalksOnThroughTheTunnel) {
    mSession->mProperties.FireDash = true;
    ObjectManager* objects = ObjectManager::GetInstance();
    ASSERT_NE(objects->FindObjectByName("TunnelLog 0"), nullptr);
    PlaceAt(52.0f, 0.85f);
    Run(10);
    // The logs are not ground: the side sensor does not see them, the body simply stops.
    Press(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 54.3f; }, 120));
    Run(30);
    Release(GLFW_KEY_D);
    EXPECT_LT(Position().x, 54.8f);
    Run(20);
    EXPECT_LT(Position().x, 54.8f) << "the logs hold without the dash";

    AimAt({Position().x + 4.0f, Position().y});
    Dash(12);
    ASSERT_TRUE(RunUntil([&] { return objects->FindObjectByName("TunnelLog 0") == nullptr; }, 90));
    // A dash breaks what it touches; the top log, out of its reach, stays.
    EXPECT_NE(objects->FindObjectByName("TunnelLog 2"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && !mMovement->mFire.mIsDashing; }, 120));
    Press(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 64.0f; }, 300)) << Position().x;
    Release(GLFW_KEY_D);
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);
}

// Up the step, onto the patrolling earth block, up with it to the cliff. Standing on the block needs no
// power.
TEST_F(V1Play, RidesTheEarthBlockUpTheCliff) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName("EarthBlock");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<SimplePatrol>(), nullptr);
    Transform* block = object->GetComponent<Transform>();
    const float lowest = block->mPosition.y;
    PlaceAt(65.5f, 0.85f);
    Run(5);
    Press(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return !mMovement->mMovement.mCanMoveRight; }, 60));
    Jump(8);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > 1.5f && Position().x > 67.2f; }, 120));
    Release(GLFW_KEY_D);
    Run(30);
    EXPECT_LT(Position().x, 69.5f);

    // On the block when it is down, then up with it.
    ASSERT_TRUE(RunUntil([&] { return block->mPosition.y < lowest + 0.2f; }, 300));
    Press(GLFW_KEY_D);
    Jump(12);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 69.6f; }, 60));
    Release(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().y > block->mPosition.y; }, 120))
        << Position().x << " " << Position().y << " " << block->mPosition.y;
    ASSERT_TRUE(RunUntil([&] { return block->mPosition.y > lowest + 2.8f; }, 300));
    EXPECT_NEAR(Position().y, block->mPosition.y + 0.9f, 0.15f);
    Press(GLFW_KEY_D);
    Jump(10);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && Position().x > 72.4f && Position().y > 5.5f; }, 120))
        << Position().x << " " << Position().y;
    Release(GLFW_KEY_D);
    Run(10);
    EXPECT_NEAR(Position().y, 5.8f, 0.1f);
}

// Past the wall the mushroom bounces over, a dash along the last run (aimed with the mouse), then on
// towards the cave as far as the ledge that the boar below makes the way over.
TEST_F(V1Play, DashesAlongTheLastRunPastTheMushroomWall) {
    // The fire dash was taken at the shrine on the way here.
    mSession->mProperties.FireDash = true;
    PlaceAt(153.0f, 0.85f);
    Run(10);
    Press(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 158.0f; }, 900)) << Position().x;
    Release(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Grounded() && !mMovement->mMovement.mIsWalking; }, 120));
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);

    // Aim four units to the right.
    ASSERT_NE(mCamera->pOwner->GetComponent<Camera>(), nullptr);
    AimAt({Position().x + 4.0f, Position().y});
    const float startX = Position().x;
    Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Frame();
    EXPECT_TRUE(mMovement->mFire.mIsCharging);
    EXPECT_EQ(StateName(), "PlayerChargeFire");
    Run(12);
    Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    ASSERT_TRUE(RunUntil([&] { return mMovement->mFire.mIsDashing; }, 3));
    Frame();
    EXPECT_EQ(StateName(), "PlayerFire");
    EXPECT_GT(mMovement->mFire.mDirection.x, 0.99f);
    EXPECT_GT(mBody->mVelocity.x, 15.0f);
    ASSERT_TRUE(RunUntil([&] { return !mMovement->mFire.mIsDashing; }, 60));
    EXPECT_GT(Position().x, startX + 3.0f);
    ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 120));

    Press(GLFW_KEY_D);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 180.0f; }, 900)) << Position().x;
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);
    EXPECT_TRUE(Grounded());
}

// Standing still, the player shows the idle variant once its time has come, its wider cells keeping
// every shape's size in the world; then killed, he lies still in the dying pose and the level
// restarts once "deathTime" has passed, counted by the game's own float sum of frame times.
TEST_F(V1Play, IdlesIntoTheVariantThenDiesAndTheLevelRestartsAfterTheDeathTime) {
    ASSERT_TRUE(RunUntil([&] { return StateName() == "PlayerIdle"; }, 200));
    Sprite* sprite = mPlayer->GetComponent<Sprite>();
    ASSERT_NE(sprite, nullptr);
    Resource* variant = ResourceManager::GetInstance()->Find("a_tovi_idle2.png");
    std::vector<Vec2> sizes;
    for (const ColliderMesh* mesh : mCollider->mColliders) sizes.push_back(mesh->GetWorldSize());
    ASSERT_TRUE(RunUntil([&] { return sprite->pTexture == variant; }, 5 * 60 + 10));
    EXPECT_EQ(StateName(), "PlayerIdle");
    for (const ColliderMesh* mesh : mCollider->mColliders) {
        EXPECT_NEAR(mesh->GetWorldSize().x, sizes[mesh->mIndex].x, 1e-4f) << mesh->mIndex;
        EXPECT_NEAR(mesh->GetWorldSize().y, sizes[mesh->mIndex].y, 1e-4f) << mesh->mIndex;
    }

    int frames = 0;
    for (float timer = 0; timer < mMovement->mOther.deathTime; timer += mSession->mDeltaTime) ++frames;
    PlayerDeath death;
    EventManager::GetInstance()->SendTo(mPlayer, &death);
    EXPECT_TRUE(mMovement->mOther.mIsDead);
    const Vec2 at = Position();
    for (int i = 1; i < frames; ++i) {
        mSession->RunFrame();
        ASSERT_EQ(mSession->mRequest, Continue) << "frame " << i;
    }
    EXPECT_EQ(StateName(), "PlayerDie");
    EXPECT_NEAR(Position().x, at.x, 1e-3f);
    EXPECT_NEAR(Position().y, at.y, 1e-3f);
    mSession->RunFrame();
    EXPECT_EQ(mSession->mRequest, Restart);
}
}  // namespace
