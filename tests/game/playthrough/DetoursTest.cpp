// What a player may do beside the way the routes take, in the first level as the play-through opens
// it: a death that starts the level again at the checkpoint reached, and mid-level the pause menu
// left by "Resume" and the inventory opened and closed with E. Kept apart from the play-through so
// that its run stays exactly the routes.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "PlaySession.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/level/CheckPoint.h"
#include "game/level/NextLevel.h"
#include "game/player/PlayerMovement.h"
#include "physics/Collider.h"
#include "physics/ColliderMesh.h"
#include "physics/RigidBody.h"

namespace playthrough {
namespace {

Transform* PlayerTransform() { return GameObject::GetComponent<Transform>(Game::Find("Player")); }
bool Paused() { return SessionManager::GetInstance()->mIsPaused; }

// The first level opened as the play-through opens it, once the player is free to act.
class DetoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh game, as "New" leaves it, whatever ran before in this process.
        CheckpointFlag = false;
        CheckpointPosition = Vec2{0, 0};
        mGame.Open("v_1");
        ASSERT_TRUE(mGame.FramesUntil(
            [] {
                const NextLevel* exit = GameObject::GetComponent<NextLevel>(Game::Find("NextLevel"));
                return exit && !exit->mIsFadingIn && !exit->mWalkingIn;
            },
            60 * 5));
        ASSERT_NE(PlayerTransform(), nullptr);
    }
    // Puts the player at a point, at rest.
    static void Place(Vec2 at) {
        PlayerTransform()->mPosition = at;
        Game::Find("Player")->GetComponent<RigidBody>()->mVelocity = {0, 0};
    }
    // The object with component T whose position is the leftmost (of those right of `after`).
    template <class T>
    static GameObject* Leftmost(float after = -std::numeric_limits<float>::infinity()) {
        GameObject* best = nullptr;
        float bestX = std::numeric_limits<float>::infinity();
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
            if (!object->mIsAlive || !object->GetComponent<T>()) continue;
            const float x = Transform::GetWorldPosition(object->GetComponent<Transform>()).x;
            if (x > after && x < bestX) {
                best = object;
                bestX = x;
            }
        }
        return best;
    }
    // Walks right, holding D through the window's callbacks, for a number of frames.
    void Walk(int frames) {
        mGame.Input().Key(GLFW_KEY_D, true);
        mGame.RunTo(mGame.LevelFrame() + frames);
        mGame.Input().Key(GLFW_KEY_D, false);
    }

    Game mGame;
};

TEST_F(DetoursTest, ADeathStartsTheLevelAgainAtTheCheckpointReached) {
    GameObject* checkpoint = Leftmost<CheckPoint>();
    ASSERT_NE(checkpoint, nullptr);
    const Vec2 mark = checkpoint->GetComponent<Transform>()->mPosition;
    Place(mark);
    ASSERT_TRUE(mGame.FramesUntil([] { return CheckpointFlag; }, mGame.LevelFrame() + 60))
        << "the checkpoint \"" << checkpoint->mName << "\" was not reached; " << mGame.Where();
    EXPECT_EQ(CheckpointPosition, mark);
    EXPECT_EQ(Game::SavedLevel(), "v_1");

    // Into the first hazard of the level's own past the checkpoint (one that does not move).
    GameObject* hazard = nullptr;
    for (float after = mark.x; (hazard = Leftmost<DeathZone>(after)) && hazard->GetComponent<RigidBody>();)
        after = Transform::GetWorldPosition(hazard->GetComponent<Transform>()).x;
    ASSERT_NE(hazard, nullptr) << "no death zone past the checkpoint";
    const Collider* shapes = hazard->GetComponent<Collider>();
    ASSERT_TRUE(shapes && !shapes->mColliders.empty()) << hazard->mName;
    const Vec2 deadly = shapes->mColliders.front()->GetWorldCenter();
    Place(deadly);
    ASSERT_FALSE(mGame.RunTo(mGame.LevelFrame() + 60 * 5))
        << "the player at the death zone \"" << hazard->mName << "\" did not die; " << mGame.Where();
    ASSERT_EQ(SessionManager::GetInstance()->mRequest, Restart) << mGame.Where();
    ASSERT_TRUE(mGame.Follow());

    EXPECT_EQ(mGame.Opened(), (std::vector<std::string>{"v_1", "v_1"}));
    EXPECT_EQ(PlayerTransform()->mPosition, mark) << "started again at the checkpoint";
    const NextLevel* exit = GameObject::GetComponent<NextLevel>(Game::Find("NextLevel"));
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->mIsFadingIn) << "from a checkpoint the level opens without its fade-in";
    EXPECT_TRUE(CheckpointFlag);
    // And the player plays on from there.
    Walk(60);
    EXPECT_GT(PlayerTransform()->mPosition.x, mark.x + 1.0f) << mGame.Where();
    EXPECT_FALSE(GameObject::GetComponent<PlayerMovement>(Game::Find("Player"))->mOther.mIsDead);
}

TEST_F(DetoursTest, EscapeThenResumeAndETwiceMidLevelGiveTheGameBack) {
    Walk(90);
    const float walked = PlayerTransform()->mPosition.x;

    mGame.Tap(GLFW_KEY_ESCAPE);
    ASSERT_NE(Game::Find("PauseMenu"), nullptr) << "Escape opened no pause menu; " << mGame.Where();
    EXPECT_TRUE(Paused());
    std::string failure;
    ASSERT_TRUE(mGame.Click("Resume", mGame.LevelFrame() + 60 * 2, failure)) << failure;
    mGame.RunTo(mGame.LevelFrame() + 2);
    EXPECT_FALSE(Paused()) << "\"Resume\" left the game paused";
    EXPECT_EQ(Game::Find("PauseMenu"), nullptr);

    mGame.Tap(GLFW_KEY_E);
    ASSERT_NE(Game::Find("Inventory"), nullptr) << "E opened no inventory; " << mGame.Where();
    EXPECT_TRUE(Paused());
    mGame.Tap(GLFW_KEY_E);
    mGame.RunTo(mGame.LevelFrame() + 2);
    EXPECT_EQ(Game::Find("Inventory"), nullptr);
    EXPECT_FALSE(Paused());

    // The level goes on as before: the player walks on, the level is still the same one.
    Walk(60);
    EXPECT_GT(PlayerTransform()->mPosition.x, walked + 1.0f) << mGame.Where();
    EXPECT_EQ(mGame.Opened(), (std::vector<std::string>{"v_1"}));
    EXPECT_EQ(Game::HeldInput(), "");
}

}  // namespace
}  // namespace playthrough
