// The meadow played by its route from a fresh start: the bubble orb, the winds over the chasm, the
// geysers up the cliff, the moth, the wasp and the bear, the elder's gift that moves the boulder, the
// three collectibles, and out to the stone circle without a death. With TOVI_ROUTE_TRACE set, the
// player's place is printed every tenth frame (for re-timing the route after a change to the level);
// with TOVI_ROUTE_SHOT set, a picture of the view is written every five seconds as <value>_<n>.png.
#include <glad/gl.h>
#include <gtest/gtest.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/support/ViewPicture.h"
#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/GadgetSession.h"
#include "game/player/PlayerMovement.h"
#include "game/routes/Route.h"
#include "graphics/GraphicsManager.h"

namespace {

using gadgettest::SessionRun;

std::string PlayerPlace() {
    GameObject* player = SessionRun::Find("Player");
    if (!player) return "(no player)";
    const Vec2 at = player->GetComponent<Transform>()->mPosition;
    std::ostringstream out;
    out << "(" << at.x << ", " << at.y << ")";
    if (const PlayerMovement* pm = player->GetComponent<PlayerMovement>())
        out << (pm->mWater.mInWater ? " in the bubble" : "") << (pm->mJump.mIsGrounded ? " grounded" : "");
    return out.str();
}

void Shot(const char* stem, int n) {
    gametest::WriteViewPicture(std::string(stem) + "_" + std::to_string(n) + ".png");
}

TEST(MeadowRoute, FromAFreshStartThroughEveryPowerAndCollectibleToTheStoneCircle) {
    SessionRun run;
    run.DrawEvery(30);
    for (auto& level : CollectedTable)
        for (bool& taken : level) taken = false;
    CheckpointFlag = false;
    std::srand(route::kRouteSeed);
    run.Open("meadow");
    route::Driver driver(SessionManager::GetInstance()->pWindow->mHandle);

    const bool trace = std::getenv("TOVI_ROUTE_TRACE") != nullptr;
    const char* shots = std::getenv("TOVI_ROUTE_SHOT");
    int frame = 0;
    std::string place = PlayerPlace();
    bool bubbleTaken = false, earthThrown = false, earthTaken = false, boulderGone = false;
    const int played = route::Play(route::MeadowRoute(), driver, [&] {
        ++frame;
        run.Step();
        // Any level opened after the meadow (a restart included) ends the run.
        if (run.Opened().size() > 1) return false;
        place = PlayerPlace();
        bubbleTaken = bubbleTaken || !run.Find("BubblePower");
        const bool orb = run.Find("EarthPower") != nullptr;
        earthTaken = earthTaken || (earthThrown && !orb);
        earthThrown = earthThrown || orb;
        boulderGone = boulderGone || !run.Find("NoExit");
        if (trace && frame % 10 == 0) std::printf("frame %d %s\n", frame, place.c_str());
        if (shots && frame % 300 == 0) Shot(shots, frame / 300);
        return true;
    });
    const std::string where = "at frame " + std::to_string(played) + ", the player at " + place;
    ASSERT_EQ(run.Opened().size(), 2u) << "the meadow did not end " << where;
    EXPECT_EQ(run.Opened()[1], "ardo_cutscene") << "a restart or another level " << where;
    // A player who knows the level takes one to three minutes.
    EXPECT_GE(played, 60 * 60) << where;
    EXPECT_LE(played, 60 * 180) << where;
    EXPECT_TRUE(bubbleTaken) << where;
    EXPECT_TRUE(earthThrown) << where;
    EXPECT_TRUE(earthTaken) << where;
    EXPECT_TRUE(boulderGone) << where;
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(CollectedTable[2][n]) << "collectible " << n << " " << where;
}

}  // namespace
