// The whole game from the main menu: "New" with the mouse, every level played by its route (the
// cutscene walks the player by itself), the credits skipped with Space, and back in the menu
// "Continue" opening the saved level. The runs check the order of the levels, the frame budgets, the
// powers and collectibles taken, the save at each step, and that no key is still held when a level
// opens (a release the game dropped while an exit had cut the keyboard off).
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySession.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/level/NextLevel.h"
#include "game/level/PowerUp.h"
#include "graphics/TextBox.h"

namespace playthrough {
namespace {

// A level takes a player who knows it one to three minutes; a route gets four.
constexpr int kLevelBudget = 60 * 60 * 4;
// The cutscene's exit is timed (82 s) and fades for 2 s.
constexpr int kCutsceneBudget = 60 * 95;
// The menu's click, the credits' skip and its fade.
constexpr int kMenuBudget = 60 * 10;

struct Leg {
    const char* level;
    const char* routeName;
    const route::Route& (*route)();
    const char* next;
    int area;  // its row of the collected table; -1: none
    // The powers the player has when the level ends: its property file's and the power-ups'.
    bool fireDash, earth, bubble;
};
const Leg kLegs[] = {
    {"v_1", "route::V1Route()", &route::V1Route, "cave", 0, true, false, false},
    {"cave", "route::CaveRoute()", &route::CaveRoute, "meadow", 1, true, true, false},
    {"meadow", "route::MeadowRoute()", &route::MeadowRoute, "ardo_cutscene", 2, true, true, true},
    {"BossFight", "route::BossFightRoute()", &route::BossFightRoute, "credits", -1, true, true, true},
};

// The power-ups still lying in the level, with where they are.
std::string PowerUpsLeft() {
    std::string left;
    for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->GetComponent<PowerUp>()) {
            const Transform* t = object->GetComponent<Transform>();
            left += " \"" + object->mName + "\"";
            if (t) left += " at x " + std::to_string(t->GetWorldPosition().x);
        }
    return left;
}

std::string CollectiblesMissing(int area) {
    std::string missing;
    for (int n = 0; n < 3; ++n)
        if (!CollectedTable[area][n]) missing += " " + std::to_string(n);
    return missing;
}

// After a level's last frame, before it is unloaded.
void ExpectLevelEnd(const Leg& leg, const Game& game) {
    const LevelProperties& powers = SessionManager::GetInstance()->mProperties;
    EXPECT_EQ(powers.FireDash, leg.fireDash) << "fire dash at the end of " << game.Where();
    EXPECT_EQ(powers.Earth, leg.earth) << "earth at the end of " << game.Where();
    EXPECT_EQ(powers.Bubble, leg.bubble) << "bubble at the end of " << game.Where();
    EXPECT_EQ(PowerUpsLeft(), "") << "power-ups not taken in " << game.Where();
    if (leg.area >= 0) {
        EXPECT_EQ(CollectiblesMissing(leg.area), "")
            << "collectibles (\"mNum\") not taken in \"" << leg.level << "\" (\"mLevel\" " << leg.area << ")";
    }
    EXPECT_EQ(game.Level(), leg.next) << "the exit of \"" << leg.level << "\" asked for another level";
}

// Follows the pending request into `level`: it must be the one opened, with no input held over.
void FollowInto(Game& game, const std::string& level) {
    ASSERT_TRUE(game.Follow());
    ASSERT_EQ(game.Level(), level) << "levels opened so far: " << ::testing::PrintToString(game.Opened());
    EXPECT_EQ(Game::HeldInput(), "") << "still held when \"" << level << "\" opened";
}

// The player can act once the level's fade-in and walk-in are over.
bool PlayerFree() {
    const NextLevel* exit = GameObject::GetComponent<NextLevel>(Game::Find("NextLevel"));
    return exit && !exit->mIsFadingIn && !exit->mWalkingIn;
}

// intro -> "New" -> v_1, with progress left over from an earlier game that "New" must forget.
void StartNewGame(Game& game) {
    game.Open("intro");
    CheckpointFlag = true;
    CheckpointPosition = Vec2{99, 99};
    CollectedTable[0][0] = CollectedTable[1][2] = CollectedTable[2][1] = true;
    std::string failure;
    ASSERT_TRUE(game.RunTo(120)) << "intro ended by itself";
    ASSERT_TRUE(game.ClickOn("New", kMenuBudget, failure)) << failure;
    ASSERT_NO_FATAL_FAILURE(FollowInto(game, "v_1"));
    EXPECT_FALSE(CheckpointFlag);
    EXPECT_EQ(CheckpointPosition, (Vec2{0, 0}));
    for (int area = 0; area < 3; ++area) EXPECT_EQ(CollectiblesMissing(area), " 0 1 2") << "area " << area;
}

// The cutscene needs no input: its mover walks the player, its timed exit opens the boss fight.
void WatchCutscene(Game& game) {
    ASSERT_EQ(game.Level(), "ardo_cutscene");
    ASSERT_FALSE(game.RunTo(kCutsceneBudget))
        << "the cutscene did not end within " << kCutsceneBudget << " frames; " << game.Where();
    ASSERT_NO_FATAL_FAILURE(FollowInto(game, "BossFight"));
}

// The credits with the count of collectibles, skipped with Space, then the menu's "Continue".
void SkipCreditsAndContinue(Game& game, const std::string& count) {
    ASSERT_EQ(game.Level(), "credits");
    ASSERT_TRUE(game.RunTo(200)) << "the credits ended before the skip";
    const TextBox* found = GameObject::GetComponent<TextBox>(Game::Find("FoundCount"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->mText, count);
    game.Tap(GLFW_KEY_SPACE);
    ASSERT_FALSE(game.RunTo(200 + 60 * 4)) << "Space did not end the credits; " << game.Where();
    ASSERT_NO_FATAL_FAILURE(FollowInto(game, "intro"));
    EXPECT_EQ(Game::SavedLevel(), "ardo_cutscene") << "skipping the credits changed the save";

    std::string failure;
    ASSERT_TRUE(game.RunTo(60)) << "intro ended by itself";
    ASSERT_TRUE(game.ClickOn("Continue", kMenuBudget, failure)) << failure;
    ASSERT_NO_FATAL_FAILURE(FollowInto(game, "ardo_cutscene"));
    EXPECT_FALSE(CheckpointFlag);
    ASSERT_TRUE(game.RunTo(60)) << "the cutscene ended at once";
}

TEST(PlayThrough, NewEveryLevelByItsRouteTheCreditsAndContinue) {
    for (const Leg& leg : kLegs) {
        if (leg.route().empty())
            GTEST_SKIP() << leg.routeName << " has no steps yet: the play-through needs every level's route";
    }

    Game game;
    ASSERT_NO_FATAL_FAILURE(StartNewGame(game));
    for (const Leg& leg : kLegs) {
        if (std::string(leg.level) == "BossFight") {
            ASSERT_NO_FATAL_FAILURE(WatchCutscene(game));
        }
        ASSERT_EQ(game.Level(), leg.level);
        std::string failure;
        ASSERT_TRUE(game.PlayRoute(leg.route(), kLevelBudget, failure)) << failure;
        std::printf("play-through: \"%s\" left after %d frames\n", leg.level, game.LevelFrame());
        ExpectLevelEnd(leg, game);
        if (std::string(leg.level) == "meadow") {
            EXPECT_EQ(Game::SavedLevel(), "ardo_cutscene") << "the meadow's exit saves the cutscene";
        }
        ASSERT_NO_FATAL_FAILURE(FollowInto(game, leg.next));
    }
    ASSERT_NO_FATAL_FAILURE(SkipCreditsAndContinue(game, "9/9"));

    const std::vector<std::string> order = {"intro",     "v_1",     "cave",  "meadow",       "ardo_cutscene",
                                            "BossFight", "credits", "intro", "ardo_cutscene"};
    EXPECT_EQ(game.Opened(), order) << "a level was restarted (a death) or skipped on the way";
    std::printf("play-through: %d frames (%.1f minutes of play)\n", game.RunFrames(),
                game.RunFrames() / 3600.0);
}

// The same way without the routes, each level left with Ctrl+N as soon as the player is free: the
// order, the saves, the cutscene, the credits and "Continue" as above. Ctrl+N leaves both keys held
// while the exit has the keyboard cut off, so their releases never reach the game.
TEST(PlayThrough, EveryLevelLeftWithCtrlNKeepsTheOrderAndTheSaveAndNoKeyHeld) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(StartNewGame(game));
    const struct {
        const char* level;
        const char* next;
        const char* saved;  // the save's level after the exit
    } legs[] = {{"v_1", "cave", "cave"},
                {"cave", "meadow", "meadow"},
                {"meadow", "ardo_cutscene", "ardo_cutscene"},
                {"BossFight", "credits", "ardo_cutscene"}};
    for (const auto& leg : legs) {
        if (std::string(leg.level) == "BossFight") {
            ASSERT_NO_FATAL_FAILURE(WatchCutscene(game));
        }
        ASSERT_EQ(game.Level(), leg.level);
        ASSERT_TRUE(game.FramesUntil(PlayerFree, 60 * 5)) << "the player was never free; " << game.Where();
        game.Input().Key(GLFW_KEY_LEFT_CONTROL, true);
        game.Frame();
        game.Input().Key(GLFW_KEY_N, true);
        ASSERT_FALSE(game.RunTo(game.LevelFrame() + 60 * 4))
            << "Ctrl+N did not end the level; " << game.Where();
        game.Input().ReleaseAll();
        EXPECT_EQ(game.Level(), leg.next);
        EXPECT_EQ(Game::SavedLevel(), leg.saved) << "after " << leg.level;
        ASSERT_NO_FATAL_FAILURE(FollowInto(game, leg.next));
    }
    ASSERT_NO_FATAL_FAILURE(SkipCreditsAndContinue(game, "0/9"));
    const std::vector<std::string> order = {"intro",     "v_1",     "cave",  "meadow",       "ardo_cutscene",
                                            "BossFight", "credits", "intro", "ardo_cutscene"};
    EXPECT_EQ(game.Opened(), order);
    std::printf("play-through with Ctrl+N: %d frames (%.1f minutes of play)\n", game.RunFrames(),
                game.RunFrames() / 3600.0);
}

// How a route's end is judged, on the first level with small tables: one that reaches the exit (by
// Ctrl+N, its last step still holding both keys when the level ends), one that runs out short of it,
// one stopped by the budget, and one ended by a restart. A failure names the level, the frame and the
// player's position.
TEST(PlayThrough, ARouteReachesTheExitOrFailsSayingWhereThePlayerStopped) {
    const route::Route ctrlN = {
        {70, {}}, {2, {GLFW_KEY_LEFT_CONTROL}}, {300, {GLFW_KEY_LEFT_CONTROL, GLFW_KEY_N}}};
    const route::Route shortWalk = {{70, {}}, {50, {GLFW_KEY_D}}};
    const route::Route longWalk = {{70, {}}, {600, {GLFW_KEY_D}}};
    // Ctrl+R restarts the level as a death does.
    const route::Route restart = {
        {70, {}}, {2, {GLFW_KEY_LEFT_CONTROL}}, {2, {GLFW_KEY_LEFT_CONTROL, GLFW_KEY_R}}};
    const struct {
        const route::Route* steps;
        int budget;
        bool reached;
        std::vector<std::string> said;
    } cases[] = {
        {&ctrlN, kLevelBudget, true, {}},
        {&shortWalk,
         kLevelBudget,
         false,
         {"route (120 frames) did not reach the exit of \"v_1\"", "the exit never started",
          "level \"v_1\", frame 120 ", "player at ("}},
        {&longWalk, 200, false, {"within the budget of 200 frames", "level \"v_1\", frame 200 "}},
        {&restart, kLevelBudget, false, {"the level restarts (the player died)", "level \"v_1\", frame 73 "}},
    };
    for (const auto& c : cases) {
        Game game;
        game.Open("v_1");
        std::string failure;
        EXPECT_EQ(game.PlayRoute(*c.steps, c.budget, failure), c.reached) << failure;
        for (const std::string& part : c.said) EXPECT_NE(failure.find(part), std::string::npos) << failure;
        if (c.reached) {
            ASSERT_NO_FATAL_FAILURE(FollowInto(game, "cave"));
        }
    }
}

}  // namespace
}  // namespace playthrough
