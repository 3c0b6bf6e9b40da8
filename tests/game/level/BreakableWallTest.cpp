// Breakable walls: only a dashing player breaks them, with the breaking sound once.
#include <GLFW/glfw3.h>

#include <cmath>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "audio/AudioManager.h"
#include "core/Input.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/level/BreakableWall.h"
#include "game/level/TimedDestructor.h"
#include "game/player/PlayerMovement.h"

using namespace gadgettest;

namespace {

using BreakableWallTest = GadgetTest;

TEST_F(BreakableWallTest, ADashBreaksItWithOneSoundAndWalkingDoesNot) {
    GameObject* wall = MakeObject("LogWall");
    TimedDestructor* destructor = GameObject::AddComponent<TimedDestructor>(wall);
    GameObject::AddComponent<BreakableWall>(wall);
    GameObject* player = MakePlayer();
    PlayerMovement* movement = player->GetComponent<PlayerMovement>();
    AudioManager* audio = AudioManager::GetInstance();

    for (int i = 0; i < 5; ++i) Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_FALSE(destructor->mDestroying);
    EXPECT_FALSE(audio->pSoundChannel);

    // A dashing object that is not the player (tag 4) does nothing either.
    GameObject* other = MakeBody("Boulder", 0);
    Touch<CollisionPersisted>(wall, other, 0);
    EXPECT_FALSE(destructor->mDestroying);

    movement->mFire.mIsDashing = true;
    Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_TRUE(destructor->mDestroying);
    const snd::Channel first = audio->pSoundChannel;
    EXPECT_TRUE(first);
    EXPECT_TRUE(ResourceManager::GetInstance()->Find("sfx_wood_broken.wav")->mIsLoaded);
    for (int i = 0; i < 5; ++i) Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_EQ(audio->pSoundChannel, first);  // not played again
}

TEST_F(BreakableWallTest, WithoutATimedDestructorADashDoesNothing) {
    GameObject* wall = MakeObject("PaintedWall");
    GameObject::AddComponent<BreakableWall>(wall);
    GameObject* player = MakePlayer();
    player->GetComponent<PlayerMovement>()->mFire.mIsDashing = true;
    Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_FALSE(AudioManager::GetInstance()->pSoundChannel);
    EXPECT_TRUE(wall->mIsAlive);
}

}  // namespace

namespace {

// The window pixel at which the camera shows a world point (the inverse of Camera::ScreenToWorld on
// the 1920 x 1080 screen of the tests).
Vec2 ScreenOf(Vec2 world, const Transform& camera) {
    const Vec2 s = camera.mSize;
    return {(world.x - camera.mPosition.x) * 128.0f / (s.x * s.x) + 960.0f,
            540.0f - (world.y - camera.mPosition.y) * 128.0f / (s.y * s.y)};
}

// The forest through the session: walking into the log wall does nothing; a charged dash into it
// plays the breaking sound once and the wall goes mAnimTime later.
TEST(BreakableWallInV1, ADashBreaksTheWallWithOneSoundAndWalkingDoesNot) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("v_1");
    run.Steps(70);  // past the fade-in
    // As after the fire-dash shrine.
    SessionManager::GetInstance()->mProperties.FireDash = true;
    GameObject* wall = run.Find("LogWall");
    ASSERT_NE(wall, nullptr);
    TimedDestructor* destructor = wall->GetComponent<TimedDestructor>();
    ASSERT_NE(destructor, nullptr);
    GameObject* player = run.Find("Player");
    PlayerMovement* movement = player->GetComponent<PlayerMovement>();
    AudioManager* audio = AudioManager::GetInstance();

    // Walk left into it for a second.
    Input::OnKey(nullptr, GLFW_KEY_A, 0, GLFW_PRESS, 0);
    run.Steps(90);
    Input::OnKey(nullptr, GLFW_KEY_A, 0, GLFW_RELEASE, 0);
    run.Steps(5);
    EXPECT_FALSE(destructor->mDestroying);
    const Vec2 wallAt = wall->GetComponent<Transform>()->mPosition;
    EXPECT_LT(std::fabs(player->GetComponent<Transform>()->mPosition.x - wallAt.x), 1.5f);

    // Aim at a point left of the wall, charge (a full charge dashes by itself), release.
    const Transform& camera = *run.Find("CameraPlayer")->GetComponent<Transform>();
    const Vec2 aim = ScreenOf({wallAt.x - 4.0f, player->GetComponent<Transform>()->mPosition.y}, camera);
    snd::Channel last = audio->pSoundChannel;
    int sounds = 0;
    auto countSounds = [&] {
        if (audio->pSoundChannel != last) {
            ++sounds;
            last = audio->pSoundChannel;
        }
    };
    Input::OnCursorPos(nullptr, aim.x, aim.y);
    Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    bool dashed = false;
    ASSERT_TRUE(run.StepUntil(
        [&] {
            countSounds();
            dashed = dashed || movement->mFire.mIsDashing;
            if (run.Frame() % 20 == 0) Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
            return destructor->mDestroying;
        },
        90));
    EXPECT_TRUE(dashed);
    const int triggered = run.Frame();
    const float animTime = destructor->mAnimTime;  // the wall and its components go below
    ASSERT_TRUE(run.StepUntil(
        [&] {
            countSounds();
            return run.Find("LogWall") == nullptr;
        },
        120));
    EXPECT_EQ(sounds, 1);
    // mAnimTime by the float sum of sixtieths, counted from the frame after the trigger.
    int frames = 0;
    for (float t = 0; t < animTime; t += 1.0f / 60.0f) ++frames;
    EXPECT_EQ(run.Frame() - triggered, frames);
}

}  // namespace
