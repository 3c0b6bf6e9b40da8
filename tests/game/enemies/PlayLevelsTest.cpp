// The cave (to the foot of its ledge) and the meadow's enemies passed with scripted keys, through the
// session and the real player controller, and a death by an enemy that starts the level again at the
// checkpoint.
#include <glad/gl.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "game/support/ViewPicture.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/Bear.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"

using namespace enemytest;

namespace {

class PlayLevelsTest : public EnemyTest {
protected:
    void Key(int key, bool down) { Input::OnKey(nullptr, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0); }
    // One frame as the session plays it; a restart request reopens the level as the session's loop
    // does. Returns false once another level was requested.
    bool Play() {
        SessionManager* session = SessionManager::GetInstance();
        Frame();
        if (session->mRequest == Restart) {
            ++mRestarts;
            session->UnloadLevel();
            session->mRequest = Continue;
            session->OpenLevel();
        }
        return session->mRequest == Continue;
    }
    // Frames until the predicate holds; false when the level ended or the limit passed first.
    bool PlayUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!Play()) return done();
        }
        return done();
    }
    Vec2 PlayerAt() {
        GameObject* player = Find("Player");
        return player ? player->GetComponent<Transform>()->mPosition : Vec2{-1000, -1000};
    }
    // The exit's walk-in holds the walk key for its second while the keyboard is cut off.
    void WalkIn() {
        for (int i = 0; i < 90; ++i) Play();
    }
    void Jump(int frames) {
        Key(GLFW_KEY_W, true);
        for (int i = 0; i < frames; ++i) Play();
        Key(GLFW_KEY_W, false);
    }
    // With TOVI_PLAY_SHOT set, a picture of the view is written as <value>_<level>_<n>.png.
    void Shot(const std::string& level) {
        const char* stem = std::getenv("TOVI_PLAY_SHOT");
        if (!stem) return;
        gametest::WriteViewPicture(std::string(stem) + "_" + level + "_" + std::to_string(mShots++) + ".png");
    }
    int mRestarts = 0;
    int mShots = 0;
};

// Walking on from spawn, jumping where a step or the far side of a gap stops the walk, passes every
// enemy of the cave unharmed, takes the earth power in the chamber and digs through the plug to the foot
// of the ledge; the dash up the ledge and the way to the exit are the cave's route's (tests/game/routes).
TEST_F(PlayLevelsTest, TheCaveFromSpawnPastEveryEnemyThroughTheChamberToTheLedge) {
    OpenLevel("cave");
    WalkIn();
    Key(GLFW_KEY_D, true);
    float furthest = PlayerAt().x;
    int frame = 0;
    bool digging = false;
    float stalledAt = PlayerAt().x;
    int stalled = 0;
    int jumpHeld = 0;
    const bool there = PlayUntil(
        [&] {
            furthest = std::max(furthest, PlayerAt().x);
            if (++frame % 150 == 0) Shot("cave");
            // The earth plug past the chamber is dug through.
            if (!digging && PlayerAt().x > 204.0f) {
                digging = true;
                Key(GLFW_KEY_SPACE, true);
            }
            // Stopped by a step or a gap's far side: a held jump up and over it.
            if (jumpHeld > 0 && --jumpHeld == 0) Key(GLFW_KEY_W, false);
            if (PlayerAt().x > stalledAt + 0.05f) {
                stalledAt = PlayerAt().x;
                stalled = 0;
            } else if (++stalled == 10 && !digging) {
                Key(GLFW_KEY_W, true);
                jumpHeld = 16;
                stalled = 0;
            }
            return PlayerAt().x > 216.0f;
        },
        60 * 90);
    Key(GLFW_KEY_W, false);
    Key(GLFW_KEY_SPACE, false);
    Key(GLFW_KEY_D, false);
    std::printf("cave: furthest x %.2f, restarts %d\n", furthest, mRestarts);
    EXPECT_TRUE(there) << "the ledge was not reached; furthest x " << furthest;
    EXPECT_EQ(mRestarts, 0);
    EXPECT_TRUE(SessionManager::GetInstance()->mProperties.Earth) << "the earth power was walked past";
    EXPECT_EQ(SessionManager::GetInstance()->mLevelName, "cave");
}

TEST_F(PlayLevelsTest, TheSpiritsBallKillsAndTheCaveStartsAgainAtTheLastCheckpoint) {
    OpenLevel("cave");
    WalkIn();
    // Through the first checkpoint, then on past the screamer's gaps and stand still under the
    // spirit's path until its ball comes.
    const Vec2 checkpoint = Find("CheckPoint1")->GetComponent<Transform>()->mPosition;
    Find("Player")->GetComponent<Transform>()->mPosition = {-5.5f, 4.2f};
    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(PlayUntil([&] { return CheckpointFlag && CheckpointPosition.x == checkpoint.x; }, 60 * 2))
        << PlayerAt().x;
    Find("Player")->GetComponent<Transform>()->mPosition = {48, 4.2f};
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x > 50.5f; }, 60 * 2)) << PlayerAt().x;
    Key(GLFW_KEY_D, false);
    EXPECT_FLOAT_EQ(CheckpointPosition.x, checkpoint.x);
    ASSERT_TRUE(PlayUntil([&] { return mRestarts == 1; }, 60 * 12))
        << "the ball never hit; x " << PlayerAt().x;
    Play();
    EXPECT_FLOAT_EQ(PlayerAt().x, checkpoint.x) << "started again at the checkpoint";
    EXPECT_EQ(SessionManager::GetInstance()->mLevelName, "cave");
}

TEST_F(PlayLevelsTest, TheBearsChargeKillsAndTheMeadowStartsAgainAtTheLastCheckpoint) {
    OpenLevel("meadow");
    WalkIn();
    // Through the third checkpoint, then into the bear's sight on its ground, and wait.
    Find("Player")->GetComponent<Transform>()->mPosition = {28.5f, 1.2f};
    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(PlayUntil([&] { return CheckpointFlag; }, 60 * 3)) << PlayerAt().x;
    Key(GLFW_KEY_D, false);
    const Vec2 checkpoint = Find("CheckPoint3")->GetComponent<Transform>()->mPosition;
    Find("Player")->GetComponent<Transform>()->mPosition = {44, 1.2f};
    ASSERT_TRUE(PlayUntil([&] { return mRestarts == 1; }, 60 * 8)) << "the bear never reached the player";
    Play();
    EXPECT_FLOAT_EQ(PlayerAt().x, checkpoint.x) << "started again at the checkpoint";
}

// From the top of the cliff (the bubble's part of the meadow lies before it), past the enemies into
// the village; the whole level, elder and boulder included, is played by its route.
TEST_F(PlayLevelsTest, TheMeadowPastTheMothTheWaspAndTheBearIntoTheVillage) {
    OpenLevel("meadow");
    WalkIn();
    Find("Player")->GetComponent<Transform>()->mPosition = {-12, 0.9f};
    Play();
    GameObject* bearObject = Find("Bear");
    ASSERT_NE(bearObject, nullptr);
    StateMachine& bear = bearObject->GetComponent<Bear>()->SMBearBehavior;
    Key(GLFW_KEY_D, true);
    // Over the low wall into the bear's ground.
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x > 31.5f; }, 60 * 15)) << "x " << PlayerAt().x;
    Jump(18);
    // On until the bear sees the player and roars.
    ASSERT_TRUE(PlayUntil([&] { return Current(bear) == "BearRoaring"; }, 60 * 6)) << "x " << PlayerAt().x;
    Shot("meadow");
    Key(GLFW_KEY_D, false);
    // Back onto the ledge while it roars; it charges under the ledge into the wall.
    // (The ledge spans x 38.5 to 41.5 at height 2.3 to 2.8: the jump starts beside it.)
    Key(GLFW_KEY_A, true);
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x < 42.6f; }, 60 * 2)) << "x " << PlayerAt().x;
    Jump(18);
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x < 40.0f; }, 60));
    Key(GLFW_KEY_A, false);
    ASSERT_TRUE(PlayUntil([&] { return Current(bear) == "BearStuned"; }, 60 * 4)) << Current(bear);
    Shot("meadow");
    EXPECT_GT(PlayerAt().y, 2.8f) << "waiting on the ledge";
    // Down while it is stunned, past it to the step, up, and on to the exit.
    Key(GLFW_KEY_D, true);
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x > 56.5f; }, 60 * 6)) << "x " << PlayerAt().x;
    Jump(18);
    // On into the village as far as the boulder, which stays until the elder's gift is taken.
    ASSERT_TRUE(PlayUntil([&] { return PlayerAt().x > 80.0f; }, 60 * 6)) << "x " << PlayerAt().x;
    Key(GLFW_KEY_D, false);
    std::printf("meadow: x %.2f, restarts %d, bear %s\n", PlayerAt().x, mRestarts, Current(bear).c_str());
    EXPECT_EQ(mRestarts, 0);
    EXPECT_NE(Find("NoExit"), nullptr);
}

}  // namespace
