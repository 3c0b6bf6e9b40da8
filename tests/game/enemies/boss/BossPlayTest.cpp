// The shipped boss fight won by scripted input through the real player: "BossFight" opened fresh as
// the whole-game play-through opens it, played by route::BossFightRoute() through the window's own
// callbacks, frame by frame as the session runs it (nothing drawn: drawing changes no game state and
// costs most of the time under the software renderer).
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/Hand.h"
#include "game/enemies/boss/HandPhases.h"
#include "game/level/GadgetSession.h"
#include "game/player/PlayerMovement.h"
#include "game/routes/Route.h"
#include "graphics/Sprite.h"

namespace {

constexpr int kFrameBudget = 6300;  // the route reaches the credits in about 6000 frames

std::string NameOf(const StateMachine& machine) {
    return machine.pCurrentState ? machine.pCurrentState->GetName() : "none";
}

GameObject* Find(const char* name) { return ObjectManager::GetInstance()->FindObjectByName(name); }

// Where the fight stands: the hand machine's phase with its nested state, the boss's state.
struct FightState {
    std::string mPhase;
    std::string mNested;
    std::string mBoss;
};

FightState Read() {
    FightState state{"?", "", "?"};
    GameObject* controller = Find("HandController");
    Hand* hand = controller ? controller->GetComponent<Hand>() : nullptr;
    if (hand) {
        state.mPhase = NameOf(hand->SMHandBehaviour);
        State* current = hand->SMHandBehaviour.pCurrentState;
        if (auto* p1 = dynamic_cast<Phase1Hand*>(current)) state.mNested = NameOf(p1->SMHand1Behaviour);
        if (auto* p2 = dynamic_cast<Phase2Hand*>(current)) state.mNested = NameOf(p2->SMHand2Behaviour);
        if (auto* p3 = dynamic_cast<Phase3Hand*>(current)) state.mNested = NameOf(p3->SMHand3Behaviour);
    }
    GameObject* boss = Find("Boss");
    if (Boss* component = boss ? boss->GetComponent<Boss>() : nullptr)
        state.mBoss = NameOf(component->SMBossBehaviour);
    return state;
}

std::string Describe(int frame) {
    const FightState state = Read();
    std::ostringstream out;
    out << "frame " << frame << ", hands " << state.mPhase;
    if (!state.mNested.empty()) out << "/" << state.mNested;
    out << ", boss " << state.mBoss << ", player ";
    GameObject* player = Find("Player");
    if (Transform* at = player ? player->GetComponent<Transform>() : nullptr)
        out << "at (" << at->mPosition.x << ", " << at->mPosition.y << ")";
    else
        out << "missing";
    return out.str();
}

}  // namespace

TEST(BossPlay, TheRouteWinsTheFightWithBothPowersAndLeavesForTheCredits) {
    gadgettest::SessionRun run;
    srand(route::kRouteSeed);
    run.Open("BossFight");
    run.DrawEvery(kFrameBudget * 2);

    std::vector<std::string> phases;  // the hand machine's states in the order they came
    std::string changes;              // where each of them began
    bool tookFire = false, tookWater = false;
    float bossStartY = 0, bossLowestY = 0, fadeAlpha = 0;
    std::string death, last;
    int frame = 0;
    route::Driver driver(Window::GetInstance()->mHandle);
    const int played = route::Play(route::BossFightRoute(), driver, [&] {
        run.Step();
        ++frame;
        if (run.Level() != "BossFight" || frame > kFrameBudget) return false;
        if (run.Opened().size() > 1) {
            // A restart reopens the level: the player died (the death itself was caught below).
            if (death.empty()) death = "the level restarted after " + last;
            return false;
        }
        last = Describe(frame);
        if (GameObject* boss = Find("Boss")) {
            const float y = boss->GetComponent<Transform>()->mPosition.y;
            if (frame == 1) bossStartY = bossLowestY = y;
            bossLowestY = std::min(bossLowestY, y);
        }
        if (GameObject* fade = Find("ToFade")) fadeAlpha = fade->GetComponent<Sprite>()->mColor.a;
        const FightState state = Read();
        if (phases.empty() || phases.back() != state.mPhase) {
            phases.push_back(state.mPhase);
            changes += "\n  " + last;
        }
        GameObject* player = Find("Player");
        PlayerMovement* movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
        if (movement && movement->pLevelProperties) {
            tookFire = tookFire || movement->pLevelProperties->FireDash;
            tookWater = tookWater || movement->pLevelProperties->Bubble;
        }
        if (movement && movement->mOther.mIsDead && death.empty()) death = "the player died at " + last;
        return true;
    });

    EXPECT_EQ(death, "") << "the player must never die";
    const std::vector<std::string> expected = {"Phase1Hand", "HandsAppearing", "Phase1Hand",
                                               "Phase2Hand", "Phase3Hand",     "Dying"};
    EXPECT_EQ(phases, expected) << "the phases began at:" << changes << "\nlast seen: " << last;
    EXPECT_TRUE(tookFire) << "the fire orb was not taken; last seen: " << last;
    EXPECT_TRUE(tookWater) << "the water orb was not taken; last seen: " << last;
    // The boss sinks its 20 units (give or take the tremble) and the screen has faded before Space
    // is taken.
    EXPECT_LT(bossLowestY, bossStartY - 19.0f) << "last seen: " << last;
    EXPECT_GE(fadeAlpha, 0.95f) << "last seen: " << last;
    EXPECT_EQ(run.Level(), "credits") << "after " << played << " frames; last seen: " << last;
    EXPECT_LE(played, kFrameBudget) << "last seen: " << last;
    EXPECT_EQ(run.Opened(), (std::vector<std::string>{"BossFight", "credits"}));
}
