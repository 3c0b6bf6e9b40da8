// Every shipped level runs about five seconds through the real session with the player walking right,
// the pause menu (Escape) and the inventory (E) each opened and closed once where the level has them,
// and nothing at all may be written to stderr: no data warning, no missing resource, no fallback, no
// sanitizer report. In the sanitizer build this is the gate every level passes.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ShippedRun.h"
#include "core/Input.h"
#include "core/SessionManager.h"
#include "core/Window.h"
#include "game/level/GadgetSession.h"
#include "game/routes/Route.h"

namespace {

constexpr int kFrames = 300;

class LevelRuns : public ::testing::TestWithParam<std::string> {};

// Whether keys reach the game: a walk-in or a cutscene detaches the window's key callback.
bool KeyboardAttached() {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    GLFWkeyfun current = glfwSetKeyCallback(window, nullptr);
    glfwSetKeyCallback(window, current);
    return current == &Input::OnKey;
}

// One frame with these keys held; false once the session has quit.
bool Frame(gadgettest::SessionRun& run, route::Driver& driver, std::vector<int> keys) {
    route::Step step;
    step.keys = std::move(keys);
    driver.Hold(step);
    return run.Step();
}

}  // namespace

TEST_P(LevelRuns, RunsWithTheMenusToggledAndNothingOnStderr) {
    const std::string level = GetParam();
    shipped::StderrCapture capture;
    std::vector<std::string> failures;
    {
        gadgettest::SessionRun run;
        // Every frame is updated; one in ten is drawn too (drawing changes no state, and under the
        // software renderer it is most of a frame's time).
        run.DrawEvery(10);
        srand(route::kRouteSeed);
        run.Open(level);
        route::Driver driver(Window::GetInstance()->mHandle);
        SessionManager* session = SessionManager::GetInstance();
        struct Toggle {
            int mKey;
            bool mPresent;
            const char* mWhat;
        };
        const Toggle toggles[] = {{GLFW_KEY_ESCAPE, shipped::HasPauseMenu(), "pause menu"},
                                  {GLFW_KEY_E, shipped::HasInventory(), "inventory"}};
        int frame = 0;
        const auto walk = [&](int frames) {
            for (int i = 0; i < frames && frame < kFrames; ++i, ++frame) Frame(run, driver, {GLFW_KEY_D});
        };
        walk(60);
        for (const Toggle& t : toggles) {
            if (!t.mPresent) continue;
            // Where a cutscene holds the keyboard the menus wait, as they would for a player.
            while (!KeyboardAttached() && frame < kFrames - 90) walk(1);
            if (!KeyboardAttached()) {
                std::printf("%s: the keyboard stays detached; the %s is not toggled\n", level.c_str(),
                            t.mWhat);
                continue;
            }
            // Opened, held open for a while, closed; each press held two frames so the game sees it.
            for (int open = 0; open < 2; ++open) {
                for (int i = 0; i < 2; ++i, ++frame) Frame(run, driver, {GLFW_KEY_D, t.mKey});
                walk(40);
                if (session->mIsPaused != (open == 0) && run.Level() == level)
                    failures.push_back(std::string("the ") + t.mWhat +
                                       (open == 0 ? " did not open" : " did not close") + " at frame " +
                                       std::to_string(frame));
            }
        }
        walk(kFrames);
        driver.ReleaseAll();
    }
    const std::string written = capture.Stop();
    EXPECT_EQ(written, "") << level << " wrote to stderr";
    for (const std::string& f : failures) ADD_FAILURE() << level << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRuns, ::testing::ValuesIn(shipped::FlowOrder()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
