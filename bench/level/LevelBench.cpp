// For every shipped level, in the game's order:
//   load level=<name> objects=<n> ours_ms=<x> parse_ms=<y> ratio=<x/y> first_ms=<z>
//     the level's registry, the read of its file and its start pass (the session's own steps), against
//     a bare JsonCpp parse of the same file; medians over several tours of the whole game, each level
//     opened after the one before it was unloaded, as the game does. Textures, fonts and sounds stay
//     loaded from one visit to the next unless a registry unloads them, and these loads follow one
//     another within 1/60 s, so they draw no loading-screen frame; first_ms is the run's first visit,
//     which decodes them and shows the loading screen.
//   frame level=<name> objects=<n> update_ms=<x> draw_ms=<y>
//     the median CPU time of the main thread per frame over 600 frames with the player walking right:
//     the update pass (input events, clean-ups, components, physics, audio) and GraphicsManager's
//     picture up to the swap. A level that ends or restarts within the frames is opened again.
// Needs a display (cmake/run-xvfb.sh -s 1920x1080x24 where there is none).
#include <glad/gl.h>
#include <json/reader.h>
#include <json/value.h>
#include <time.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/EngineService.h"
#include "core/FileContext.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "graphics/GraphicsManager.h"

namespace {

const char* const kLevels[] = {"intro", "v_1", "cave", "meadow", "ardo_cutscene", "BossFight", "credits"};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kTours = 5;
constexpr int kFrames = 600;

double WallMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Through the window's installed key callback, as a player's key arrives (a cut-off drops it).
void SendKey(int key, bool down) {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    GLFWkeyfun callback = glfwSetKeyCallback(window, nullptr);
    glfwSetKeyCallback(window, callback);
    if (callback) callback(window, key, glfwGetKeyScancode(key), down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

void Open(SessionManager* session, const std::string& level, bool registry) {
    session->mLevelName = level;
    if (registry) {
        FileContext context("resources/registry/" + level + ".reg");
        session->pResourceManager->LoadRegistry(level);
    }
    session->mRequest = Continue;
    session->OpenLevel();
}

double ParseMs(const std::string& level) {
    const auto start = std::chrono::steady_clock::now();
    std::ifstream in("resources/levels/" + level + ".level", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string document = text.str();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    reader->parse(document.data(), document.data() + document.size(), &value, &errors);
    return WallMs(start);
}

struct FrameCost {
    double mUpdate = 0, mDraw = 0;
};

// One frame in the session's order, without the limiter's wait; the swap is not counted.
FrameCost TimedFrame(SessionManager* session) {
    FrameCost cost;
    double t = ThreadCpuMs();
    session->mFrameStart = MonotonicNanoseconds();
    Input::DispatchEvents();
    session->pObjectManager->Cleanup();
    session->pUpdateList->Update();
    session->pObjectManager->Cleanup();
    for (ServiceSlot slot : {ServiceSlot::Physics, ServiceSlot::Audio})
        if (EngineService* service = EngineServices::Get(slot)) service->OnFrame();
    cost.mUpdate = ThreadCpuMs() - t;

    t = ThreadCpuMs();
    const Color& clear = Window::GetInstance()->mClearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    GraphicsManager::GetInstance()->Render();
    cost.mDraw = ThreadCpuMs() - t;
    glfwSwapBuffers(Window::GetInstance()->mHandle);

    session->mFrameStart -= 1'000'000'000;  // the deadline is past: EndFrame does not wait
    session->EndFrame();
    return cost;
}

}  // namespace

int main() {
    std::filesystem::current_path(TOVI_OUTPUT_DIR);
    // Checkpoints and exits save: never into the user's Documents.
    char documents[] = "/tmp/tovi-level-bench-XXXXXX";
    if (!mkdtemp(documents)) return 1;
    setenv("XDG_DOCUMENTS_DIR", documents, 1);
    setenv("ALSOFT_DRIVERS", "null", 0);

    SessionManager* session = SessionManager::GetInstance();
    std::vector<double> ours[kLevelCount], parse[kLevelCount];
    std::size_t objects[kLevelCount] = {};
    for (int tour = 0; tour < kTours; ++tour) {
        for (int i = 0; i < kLevelCount; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (tour == 0) {
                // The first, cold visit opens as the game opens a level: its files decode ahead.
                session->mLevelName = kLevels[i];
                session->mRequest = Load;
                session->OpenRequestedLevel();
            } else {
                Open(session, kLevels[i], true);
            }
            ours[i].push_back(WallMs(start));
            objects[i] = session->pObjectManager->mActiveVec.size();
            parse[i].push_back(ParseMs(kLevels[i]));
            session->UnloadLevel();
        }
    }
    for (int i = 0; i < kLevelCount; ++i) {
        const double o = Median(ours[i]), p = Median(parse[i]);
        std::printf("load level=%s objects=%zu ours_ms=%.2f parse_ms=%.2f ratio=%.2f first_ms=%.2f\n",
                    kLevels[i], objects[i], o, p, o / p, ours[i].front());
        std::fflush(stdout);
    }

    for (int i = 0; i < kLevelCount; ++i) {
        srand(1);
        Open(session, kLevels[i], true);
        const std::size_t count = session->pObjectManager->mActiveVec.size();
        std::vector<double> update, draw;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Held as a player holds it: a walk-in or a cutscene that cuts the keyboard off drops the
            // press, which is sent again once keys arrive.
            if (!Input::IsKeyHeld(GLFW_KEY_D)) SendKey(GLFW_KEY_D, true);
            const FrameCost cost = TimedFrame(session);
            update.push_back(cost.mUpdate);
            draw.push_back(cost.mDraw);
            if (session->mRequest != Continue) {
                // The level ended (or the player died): play it again from its start, untimed.
                SendKey(GLFW_KEY_D, false);
                session->UnloadLevel();
                Open(session, kLevels[i], false);
            }
        }
        SendKey(GLFW_KEY_D, false);
        session->UnloadLevel();
        std::printf("frame level=%s objects=%zu update_ms=%.3f draw_ms=%.3f\n", kLevels[i], count,
                    Median(update), Median(draw));
        std::fflush(stdout);
    }
    session->mRequest = Quit;
    std::filesystem::remove_all(documents);
    return 0;
}
