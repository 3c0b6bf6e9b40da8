// The soak: every shipped level opened in the game's order, round after round, about half a second
// each with the player walking right and the pause menu and the inventory opened and closed where the
// level has them. Nothing may be written to stderr, the sanitizer build reports any memory fault at
// once and any leak at exit, and the resident memory after the last round must stay within 5 % (or
// 4 MB, whichever is larger) of what it was after the first: a level change must give back what the
// level took. Prints the resident size (and the heap the program holds) after every round.
// TOVI_SOAK_ROUNDS sets the number of rounds.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Input.h"
#include "core/SessionManager.h"
#include "core/Window.h"
#include "game/level/GadgetSession.h"
#include "game/routes/Route.h"
#include "game/shipped/ShippedRun.h"

namespace {

constexpr int kFramesPerLevel = 30;

int Rounds() {
    const char* rounds = std::getenv("TOVI_SOAK_ROUNDS");
    return rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : 100;
}

bool KeyboardAttached() {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    GLFWkeyfun current = glfwSetKeyCallback(window, nullptr);
    glfwSetKeyCallback(window, current);
    return current == &Input::OnKey;
}

}  // namespace

TEST(Soak, EveryLevelRoundAfterRoundStaysCleanAndGivesItsMemoryBack) {
    const int rounds = Rounds();
    const auto start = std::chrono::steady_clock::now();
    shipped::StderrCapture capture;
    std::vector<long> resident;
    int toggles = 0;
    {
        gadgettest::SessionRun run;
        // Drawn once in ten frames: every level's picture is still drawn each round, at a fraction of
        // the software renderer's cost.
        run.DrawEvery(10);
        SessionManager* session = SessionManager::GetInstance();
        route::Driver driver(Window::GetInstance()->mHandle);
        bool open = false;
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& level : shipped::FlowOrder()) {
                if (open) session->UnloadLevel();
                srand(route::kRouteSeed);
                run.Open(level);
                open = true;
                const bool pause = shipped::HasPauseMenu(), inventory = shipped::HasInventory();
                for (int frame = 0; frame < kFramesPerLevel; ++frame) {
                    route::Step step;
                    step.keys = {GLFW_KEY_D};
                    // Each menu key goes down twice, eight frames apart, for two frames each time.
                    const int phase = frame % 16;
                    const int key = frame < 16 ? (pause ? GLFW_KEY_ESCAPE : 0) : (inventory ? GLFW_KEY_E : 0);
                    const bool press = key != 0 && (phase == 2 || phase == 3 || phase == 10 || phase == 11);
                    if (press && KeyboardAttached()) {
                        step.keys.push_back(key);
                        if (phase == 2 || phase == 10) ++toggles;
                    }
                    driver.Hold(step);
                    run.Step();
                }
                driver.ReleaseAll();
            }
            resident.push_back(shipped::ResidentKilobytes());
            std::printf("soak round %d resident_kb=%ld heap_kb=%ld\n", round + 1, resident.back(),
                        shipped::HeapKilobytes());
            std::fflush(stdout);
        }
    }
    const std::string written = capture.Stop();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak rounds=%d menu_toggles=%d seconds=%.1f\n", rounds, toggles, seconds);
    EXPECT_EQ(written, "");
    EXPECT_GT(toggles, 0);
    ASSERT_FALSE(resident.empty());
    const long first = resident.front(), last = resident.back();
    const long allowed = std::max(first / 20, 4L * 1024);
    EXPECT_LE(last - first, allowed) << "resident memory after round 1: " << first << " kB, after round "
                                     << resident.size() << ": " << last << " kB";
}
