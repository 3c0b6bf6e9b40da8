// The forest played from its first frame to the cave mouth by the scripted route, the same table the
// whole-game play-through replays: opened fresh (no checkpoint, nothing collected), with the random
// helper seeded as the route expects. On the way the player takes the fire dash at the shrine, picks up
// the level's three collectibles and passes both checkpoints, and never dies.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "GadgetSession.h"
#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/player/PlayerMovement.h"
#include "game/routes/Route.h"

namespace {

std::string At(const Vec2& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

TEST(V1Route, PlaysTheForestFromItsFirstFrameToTheCaveWithTheDashAllCollectiblesAndBothCheckpoints) {
    // A player who knows the level needs one to three minutes; the budget leaves room for the exit's
    // fade.
    constexpr int kBudget = 3 * 60 * 60;
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    srand(route::kRouteSeed);
    run.Open("v_1");
    SessionManager* session = SessionManager::GetInstance();

    std::vector<Vec2> checkpoints;
    bool dashTaken = false;
    int frames = 0;
    Vec2 last{0, 0};
    std::string death;
    auto frame = [&] {
        run.Step();
        ++frames;
        if (run.Opened().size() != 1) return false;
        GameObject* player = run.Find("Player");
        if (!player) return true;
        last = player->GetComponent<Transform>()->mPosition;
        if (session->mProperties.FireDash) dashTaken = true;
        if (CheckPointActive && (checkpoints.empty() || !(checkpoints.back() == CheckPointPosition)))
            checkpoints.push_back(CheckPointPosition);
        PlayerMovement* movement = player->GetComponent<PlayerMovement>();
        if (death.empty() && movement && movement->mOther.mIsDead)
            death = "died at frame " + std::to_string(frames) + " at " + At(last);
        return death.empty() && frames < kBudget;
    };
    route::Driver driver(Window::GetInstance()->mHandle);
    route::Play(route::V1Route(), driver, frame);

    ASSERT_TRUE(death.empty()) << death;
    ASSERT_EQ(run.Opened().size(), 2u) << "the level did not end: at frame " << frames << " the player is at "
                                       << At(last);
    EXPECT_EQ(run.Opened()[1], "cave") << "the level ended with a restart at frame " << frames << ", at "
                                       << At(last);
    EXPECT_LT(frames, kBudget);
    EXPECT_GT(frames, 60 * 60) << "shorter than a minute";
    EXPECT_TRUE(dashTaken) << "the fire dash was not taken";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(CollectedTable[0][i]) << "collectible " << i;
    EXPECT_EQ(checkpoints.size(), 2u);
}

}  // namespace
