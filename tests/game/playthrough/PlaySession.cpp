/*
 * Runs the game one frame at a time and reports how far it got. Open starts a first level, and
 * everything that plays it (RunTo, Tap, Click, PlayRoute) advances through Frame, which counts the
 * frame and then runs it. Once the session holds a request other than Continue, Frame refuses to
 * run until Follow has unloaded the level and opened what was asked for. Budgets and targets are
 * compared with mLevelFrame, so they count from the level's opening and not from the call.
 */
#include "PlaySession.h"

#include <glad/gl.h>
// After glad, which must come before any other GL header.
#include <GLFW/glfw3.h>
#include <json/json.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "audio/sound/System.h"
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "game/level/NextLevel.h"
#include "game/menus/Button.h"
#include "game/menus/Cursor.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"

namespace fs = std::filesystem;

namespace playthrough {

namespace {

SessionManager* Session() { return SessionManager::GetInstance(); }

// "v_1=1200,cave=900" into the table.
void ReadShotFrames(const char* text, std::map<std::string, int>& frames) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        // Text that is no number gives 0, and as Frame counts from 1, such a level gets no
        // picture. An entry for a level already in the table replaces its frame.
        frames[item.substr(0, eq)] = std::atoi(item.c_str() + eq + 1);
    }
}

std::string Format(Vec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
    return text;
}

// Tells a route that stopped during the exit's fade from one that never started the exit.
bool IsExiting() {
    NextLevel* exit = GameObject::GetComponent<NextLevel>(Game::Find("NextLevel"));
    return exit && exit->mIsExiting;
}

}  // namespace

Game::Game() {
    // Resolved now: the workspace makes its own folder the working directory.
    if (const char* folder = std::getenv("TOVI_PLAYTHROUGH_SHOT")) {
        mShotFolder = fs::absolute(folder);
        fs::create_directories(mShotFolder);
    }
    // The title with the menu faded in; the cutscene's orbs; the credits' first slide with the count.
    mShotFrames = {{"intro", 100}, {"ardo_cutscene", 60 * 20}, {"credits", 150}};
    // Read after the defaults, so "intro=50" moves that one picture and leaves the others where
    // they were.
    if (const char* frames = std::getenv("TOVI_PLAYTHROUGH_SHOT_FRAMES")) ReadShotFrames(frames, mShotFrames);
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    Session();
    mDriver = std::make_unique<route::Driver>(Window::GetInstance()->mHandle);
}

Game::~Game() {
    // After a quit, Follow has already unloaded the level, so it must not be unloaded again.
    // Otherwise the level goes first, while the workspace it was opened from still exists.
    if (!mQuit) Session()->UnloadLevel();
    mDriver.reset();
    mWorkspace.reset();
}

// Writes the request by hand, as a level's exit would. It unloads nothing, so moving on from an
// open level is Follow's work.
void Game::Open(const std::string& level) {
    SessionManager* session = Session();
    session->mLevelName = level;
    session->mRequest = Load;
    srand(route::kRouteSeed);
    session->OpenRequestedLevel();
    mOpened.push_back(level);
    mLevelFrame = 0;
}

bool Game::Frame() {
    SessionManager* session = Session();
    // A refused frame leaves both counters alone, so LevelFrame still tells how long the ended
    // level ran.
    if (mQuit || session->mRequest != Continue) return false;
    ++mLevelFrame;
    ++mRunFrames;
    // Named before the frame: an exit in it already names the next level.
    const std::string level = session->mLevelName;
    const auto shot = mShotFrames.find(level);
    // A level opened again, by a restart or a later visit, is not photographed twice.
    const bool shoot = !mShotFolder.empty() && shot != mShotFrames.end() && shot->second == mLevelFrame &&
                       !mShot.count(level);
    testsupport::RunFrameUnthrottled(false);
    if (shoot) Shoot(level);
    // False here still means a frame was run and counted: the one that wrote the request.
    return session->mRequest == Continue;
}

bool Game::Follow() {
    SessionManager* session = Session();
    while (!mQuit && session->mRequest != Continue) {
        // Copied before the unload, so the test for Quit does not depend on what unloading does to
        // the session.
        const int request = session->mRequest;
        session->UnloadLevel();
        if (request == Quit) {
            mQuit = true;
            break;
        }
        // As the game's own loop opens it, files decoding ahead included.
        srand(route::kRouteSeed);
        session->OpenRequestedLevel();
        // Read after the opening. A restart adds the same name again, so a death in "v_1" shows as
        // "v_1", "v_1".
        mOpened.push_back(session->mLevelName);
        mLevelFrame = 0;
    }
    return !mQuit;
}

bool Game::PlayRoute(const route::Route& steps, int budget, std::string& failure) {
    const std::string level = Level();
    int length = 0;
    for (const route::Step& step : steps) length += step.frames;
    // Without a chosen frame the picture is taken halfway: steps of 70 and 50 frames started at
    // frame 0 give frame 60. The max keeps a one-frame route from choosing the current frame,
    // which has already passed.
    if (!mShotFrames.count(level)) mShotFrames[level] = mLevelFrame + std::max(1, length / 2);

    // A driver of its own, as in a run of the level alone: it sends the first step's cursor whatever
    // the last level left.
    route::Driver driver(Window::GetInstance()->mHandle);
    bool overBudget = false;
    route::Play(steps, driver, [&] {
        // Checked before the frame, so a budget of 200 stops with the level at exactly frame 200.
        // The flag tells this stop from one made by a request.
        if (mLevelFrame >= budget) {
            overBudget = true;
            return false;
        }
        return Frame();
    });
    // The table ended with the exit's fade still running: it finishes without input.
    if (Session()->mRequest == Continue && !overBudget && IsExiting())
        RunTo(std::min(budget, mLevelFrame + 60 * 5));
    const int request = Session()->mRequest;
    // Only a Load counts as reaching the exit. `failure` is left untouched in that case.
    if (request == Load) return true;
    std::stringstream why;
    why << "the route (" << length << " frames) did not reach the exit of \"" << level << "\"";
    if (request == Restart)
        why << ": the level restarts (the player died)";
    else if (request == Quit)
        why << ": the game quit";
    else if (overBudget)
        why << " within the budget of " << budget << " frames";
    why << (IsExiting() ? "; its exit had started" : "; the exit never started") << "; stopped at "
        << Where();
    failure = why.str();
    return false;
}

Vec2 Game::ScreenOf(const std::string& name) const {
    GameObject* object = Find(name);
    const Cursor* cursor = GameObject::GetComponent<Cursor>(Find("Cursor"));
    // The point (-1, -1) stands for "cannot be told"; Click then fails on the hover and prints it.
    if (!object || !cursor || !cursor->pCamera) return {-1, -1};
    const Transform* eye = cursor->pCamera->pOwner->GetComponent<Transform>();
    if (!eye) return {-1, -1};
    const Vec2 p = object->GetComponent<Transform>()->GetWorldPosition();
    int fw = 1920, fh = 1080;
    glfwGetFramebufferSize(Window::GetInstance()->mHandle, &fw, &fh);
    // The inverse of the cursor's mapping (Cursor::MapMouse).
    const Vec2 s = eye->mSize;
    const float x =
        ((p.x - eye->mPosition.x) / (s.x * s.x / 128.0f) + 960.0f) * static_cast<float>(fw) / 1920.0f;
    const float y =
        (540.0f - (p.y - eye->mPosition.y) / (s.y * s.y / 128.0f)) * static_cast<float>(fh) / 1080.0f;
    return {x, y};
}

bool Game::Click(const std::string& name, int budget, std::string& failure) {
    const Button* button = GameObject::GetComponent<Button>(Find(name));
    if (!button) {
        failure = "no button \"" + name + "\" at " + Where();
        return false;
    }
    const Vec2 pixel = ScreenOf(name);
    mDriver->MoveCursor(pixel.x, pixel.y);
    // The hover is tested after a frame has run, so the game has had a frame to see the moved
    // cursor.
    if (!FramesUntil([&] { return button->mIsHovered; }, budget)) {
        failure = "the cursor at " + Format(pixel) + " never hovered \"" + name + "\"; " + Where();
        return false;
    }
    // The press is seen triggered in one frame, the release in the next (unless the press ended the
    // level).
    mDriver->Button(true);
    const bool goesOn = Frame();
    mDriver->Button(false);
    if (goesOn) Frame();
    return true;
}

bool Game::ClickOn(const std::string& name, int budget, std::string& failure) {
    if (!Click(name, budget, failure)) return false;
    // The request may already have come in Click's own frames, which are not held to the budget;
    // waiting first would miss it if they used the budget up.
    if (Session()->mRequest != Continue ||
        FramesUntil([] { return Session()->mRequest != Continue; }, budget))
        return true;
    failure = "clicking \"" + name + "\" requested no level; " + Where();
    return false;
}

bool Game::RunTo(int levelFrame) {
    // A target already passed runs no frame, and the result then only tells whether a request is
    // pending.
    while (mLevelFrame < levelFrame)
        if (!Frame()) return false;
    return !mQuit && Session()->mRequest == Continue;
}

void Game::Tap(int key, int frames) {
    mDriver->Key(key, true);
    bool goesOn = true;
    for (int i = 0; i < std::max(frames, 1) && goesOn; ++i) goesOn = Frame();
    // Sent even when the level ended during the hold, so the driver does not keep the key down
    // into the next level.
    mDriver->Key(key, false);
    // The release gets a frame of its own, so that a press right after is a new one.
    if (goesOn) Frame();
}

// Once an exit has asked for a level, the name given is the next level's, while the frame counts
// are still those of the one just played.
std::string Game::Where() const {
    std::stringstream where;
    where << "level \"" << Level() << "\", frame " << mLevelFrame << " (run frame " << mRunFrames << "), ";
    const Transform* player = GameObject::GetComponent<Transform>(Find("Player"));
    if (player)
        where << "player at " << Format(player->mPosition);
    else
        where << "no player";
    return where.str();
}

std::string Game::HeldInput() {
    std::string held;
    // Reads the game's table, not what the driver sent, so a release the game dropped shows up
    // here. D and the left button held give "key 68, mouse button 0".
    for (const auto& [key, state] : Input::mKeys)
        if (state.current != GLFW_RELEASE) held += (held.empty() ? "key " : ", key ") + std::to_string(key);
    for (const auto& [button, state] : Input::mMouseButtons)
        if (state.current != GLFW_RELEASE)
            held += (held.empty() ? "mouse button " : ", mouse button ") + std::to_string(button);
    return held;
}

std::string Game::SavedLevel() {
    const std::string text = testsupport::ReadFile(SaveFilePath());
    Json::Value save;
    std::string errors;
    std::istringstream in(text);
    // A missing, empty or unreadable save gives the same empty answer as one without a "Level".
    if (text.empty() || !Json::parseFromStream(Json::CharReaderBuilder(), in, &save, &errors)) return "";
    return save["Level"].asString();
}

GameObject* Game::Find(const std::string& name) {
    return ObjectManager::GetInstance()->FindObjectByName(name);
}

const std::string& Game::Level() const { return Session()->mLevelName; }

void Game::Shoot(const std::string& level) {
    // Marked before anything can fail, so a picture that could not be written is not tried again.
    mShot.insert(level);
    int width = 0, height = 0;
    glfwGetFramebufferSize(Window::GetInstance()->mHandle, &width, &height);
    if (width <= 0 || height <= 0) return;
    // Without the mouse pointer, as a screen grab leaves it out.
    bool* pointer = Input::GetCursorVisibilityFlag();
    const bool pointerShown = pointer && *pointer;
    if (pointer) *pointer = false;
    // Frame ran without drawing, so the state is drawn now and read from the back buffer before a
    // swap. The pointer's flag belongs to the game and is put back right after.
    GraphicsManager::GetInstance()->Render();
    if (pointer) *pointer = pointerShown;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The picture as the screen shows it: opaque, top row first.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // OpenGL hands over the bottom row first, while a PNG starts with the top one.
    stbi_flip_vertically_on_write(1);
    const std::string file = (mShotFolder / (level + ".png")).string();
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4))
        std::fprintf(stderr, "play-through: could not write %s\n", file.c_str());
    else
        std::printf("play-through: %s at %s\n", file.c_str(), Where().c_str());
}

}  // namespace playthrough
