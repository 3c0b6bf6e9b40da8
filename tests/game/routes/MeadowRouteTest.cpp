// The meadow played by its route from a fresh start: the bubble orb, the winds over the chasm, the
// geysers up the cliff, the moth, the wasp and the bear, the elder's gift that moves the boulder, the
// three collectibles, and out to the stone circle without a death.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/StateMachine.h"
#include "core/Window.h"
#include "game/enemies/Bear.h"
#include "game/level/DialogDirector.h"
#include "graphics/Sprite.h"
#include "game/player/PlayerMovement.h"
#include "game/routes/Route.h"
#include "game/level/GadgetSession.h"
#include "physics/RigidBody.h"

namespace {

// Builds the one-line state used in the trace and in failure messages. A flag's word appears only
// while it is set, and the elder and bear parts only while those objects can be found, so a
// missing word can also mean a missing object.
std::string PlayerState() {
    GameObject* player = gadgettest::SessionRun::Find("Player");
    if (!player) return "no player";
    const Vec2 at = player->GetComponent<Transform>()->mPosition;
    const PlayerMovement* pm = player->GetComponent<PlayerMovement>();
    std::ostringstream out;
    out << "(" << at.x << ", " << at.y << ")";
    if (pm) out << (pm->mIsLocked ? " locked" : "") << (pm->mOther.mPoweringUp ? " power" : "") << (pm->mWater.mInWater ? " bubble" : "") << (pm->mJump.mIsGrounded ? " grounded" : "");
    if (GameObject* elder = gadgettest::SessionRun::Find("Elder")) {
        out << (elder->GetComponent<InteractiveButton>()->mInRange ? " inrange" : "")
            << (elder->GetComponent<DialogDirector>()->mIsOpen ? " open" : "")
            << (player->GetComponent<Sprite>()->mFlipX ? " flip" : "");
    }
    if (GameObject* bear = gadgettest::SessionRun::Find("Bear")) {
        const StateMachine& machine = bear->GetComponent<Bear>()->SMBearBehavior;
        if (machine.pCurrentState) out << " bear " << machine.pCurrentState->GetName();
    }
    return out.str();
}

TEST(MeadowRoute, FromAFreshStartThroughEveryPowerAndCollectibleToTheStoneCircle) {
    gadgettest::SessionRun run;
    run.DrawEvery(30);
    // These globals are cleared before the level opens; a collectible left marked by an earlier
    // run in the same process would satisfy the last check without being picked up.
    for (auto& level : CollectedTable)
        for (bool& taken : level) taken = false;
    CheckpointFlag = false;
    std::srand(route::kRouteSeed);
    run.Open("meadow");
    route::Driver driver(SessionManager::GetInstance()->pWindow->mHandle);
    int frame = 0;
    const bool trace = std::getenv("TOVI_ROUTE_TRACE") != nullptr;
    std::string lastPlace;
    bool bubbleTaken = false, earthThrown = false, boulderGone = false;
    const int played = route::Play(route::MeadowRoute(), driver, [&] {
        ++frame;
        run.Step();
        // This check has to come before the lookups below: once another level is loaded,
        // BubblePower and NoExit could be missing simply because they belong to the meadow, and
        // would count as taken and moved.
        if (run.Level() != "meadow" || run.Opened().size() > 1) return false;
        lastPlace = PlayerState();
        // Each flag latches once true. The bubble orb and the boulder are judged by absence, but
        // the earth orb by presence, since it exists only between the elder's talk and the pickup.
        bubbleTaken = bubbleTaken || !run.Find("BubblePower");
        earthThrown = earthThrown || run.Find("EarthPower");
        boulderGone = boulderGone || !run.Find("NoExit");
        if (trace && frame % 5 == 0) std::printf("frame %d %s%s\n", frame, lastPlace.c_str(), run.Find("BubblePower") ? " orb" : "");
        if (trace && run.Find("EarthPower") && frame % 5 == 0) std::printf("  earth at (%g, %g)\n", run.Find("EarthPower")->GetComponent<Transform>()->mPosition.x, run.Find("EarthPower")->GetComponent<Transform>()->mPosition.y);
        return true;
    });
    // The frame number includes the frame that ended the run, while the position is from the frame
    // before it: an exit seen in frame 5000 is reported with the place from 4999.
    const std::string where = "frame " + std::to_string(played) + ", player at " + lastPlace;
    // Two entries are the meadow itself and one exit request. This must be an ASSERT, because the
    // next line reads the second entry.
    ASSERT_EQ(run.Opened().size(), 2u) << "the level did not end once; " << where;
    EXPECT_EQ(run.Opened()[1], "ardo_cutscene") << where;
    // 60 frames a second for 180 seconds: at most 10800 frames.
    EXPECT_LE(played, 60 * 180) << where;
    EXPECT_TRUE(bubbleTaken) << where;
    EXPECT_TRUE(earthThrown) << where;
    EXPECT_TRUE(boulderGone) << where;
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(CollectedTable[2][n]) << "collectible " << n << "; " << where;
}

}  // namespace
