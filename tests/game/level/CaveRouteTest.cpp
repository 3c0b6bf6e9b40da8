// The cave played from its first frame to the exit by its scripted route, opened fresh as the
// whole-game play-through opens it: the earth power taken, the cave's three collectibles found, no
// death on the way.
#include <glad/gl.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/routes/Route.h"
#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "GadgetSession.h"

namespace {

// The frame callback returns false at this count, so a route that gets stuck still ends: 60 * 60 *
// 3 is 10800 steps, three minutes at sixty steps a second.
constexpr int kFrameBudget = 60 * 60 * 3;

// Finds the player by name on each call instead of keeping a pointer, because opening a level
// replaces its objects. Without a player it returns (-1000, -1000), which shows up as such in the
// failure messages.
Vec2 PlayerAt() {
    GameObject* player = gadgettest::SessionRun::Find("Player");
    return player ? player->GetComponent<Transform>()->mPosition : Vec2{-1000, -1000};
}

TEST(CaveRoute, PlaysTheCaveFromItsFirstFrameToTheMeadowWithTheEarthAndEveryCollectible) {
    gadgettest::SessionRun run;
    run.DrawEvery(8);
    // The checkpoint record and the table are globals that outlive a test. They must be cleared
    // before the level opens, since a collectible already marked as found is gone at Start.
    CheckpointFlag = false;
    for (auto& level : CollectedTable)
        for (bool& found : level) found = false;
    // Seeded before opening, so that numbers drawn while the level loads are the same on each run
    // too.
    std::srand(route::kRouteSeed);
    run.Open("cave");

    route::Driver driver(Window::GetInstance()->mHandle);
    const bool trace = std::getenv("TOVI_ROUTE_TRACE") != nullptr;
    bool earth = false;
    float lastCheckpoint = -1000;
    int restartFrame = -1;
    Vec2 restartAt{0, 0};
    int frame = 0;
    // Each call steps the game once and returns whether to go on.
    const int played = route::Play(route::CaveRoute(), driver, [&] {
        // Read before the step, because a restart inside it would already have moved the player
        // away from the place of death.
        const Vec2 before = PlayerAt();
        run.Step();
        ++frame;
        if (run.Level() != "cave") return false;
        // A second opening while the level is still the cave means it was restarted. Only the
        // first restart is kept.
        if (run.Opened().size() > 1 && restartFrame < 0) {
            restartFrame = frame;
            restartAt = before;
        }
        // Latched, so one frame with the power is enough.
        earth = earth || SessionManager::GetInstance()->mProperties.Earth;
        if (CheckpointFlag) lastCheckpoint = CheckpointPosition.x;
        if (trace && frame % 10 == 0) {
            const Vec2 p = PlayerAt();
            std::printf("frame %d player (%.2f, %.2f) earth %d\n", frame, p.x, p.y, earth ? 1 : 0);
        }
        return frame < kFrameBudget;
    });

    const Vec2 end = PlayerAt();
    EXPECT_EQ(restartFrame, -1) << "the player died at frame " << restartFrame << " at (" << restartAt.x
                                << ", " << restartAt.y << ")";
    // Asserted before the checks below, which would only add noise if the exit was never reached.
    ASSERT_EQ(run.Level(), "meadow") << "the route ended at frame " << played << " without the exit; the player at ("
                                     << end.x << ", " << end.y << ")";
    EXPECT_LE(played, kFrameBudget);
    EXPECT_TRUE(earth) << "the earth power was never taken";
    EXPECT_FLOAT_EQ(lastCheckpoint, 104.0f) << "the last checkpoint on the way was not taken";
    // Row 1 holds the cave's three entries.
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(CollectedTable[1][n]) << "collectible " << n << " missed";
}

}  // namespace
