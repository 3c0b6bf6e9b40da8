#pragma once
// The whole game played in-process, the way its run loop plays it: the session over a private copy of
// the built resources (the save in a private Documents folder), one level after another, each frame in
// RunFrame's order without the limiter's wait, so minutes of play take seconds. Every level is opened
// with srand(route::kRouteSeed) called just before, as the levels' routes expect. Input goes only
// through the window's installed callbacks (route::Driver), so the game's cut-offs drop it as they
// drop a player's.
//
// Frames are not drawn (drawing changes no game state, and the software renderer is slow), except
// the ones photographed: with TOVI_PLAYTHROUGH_SHOT=<folder> set, the first visit to a level writes
// <folder>/<level>.png at a chosen frame of it (TOVI_PLAYTHROUGH_SHOT_FRAMES="level=frame,..." moves
// those moments).
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Math.h"
#include "game/routes/Route.h"
#include "support/TestSupport.h"

class GameObject;

namespace playthrough {

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens a level as the run loop does (its registry, then the level).
    void Open(const std::string& level);
    // One frame of the current level. Returns whether the level goes on (no request was written).
    bool Frame();
    // Frames until `done` holds after one, the level ends, or `budget` frames of the level have run
    // since it opened; whether `done` came to hold.
    template <class Done>
    bool FramesUntil(Done done, int budget) {
        while (mLevelFrame < budget) {
            const bool goesOn = Frame();
            if (done()) return true;
            if (!goesOn) return false;
        }
        return false;
    }
    // Frames until the level has run `levelFrame` frames since it opened; whether it still goes on.
    bool RunTo(int levelFrame);
    // Ends the level on its pending request as the run loop does: unload, then for a load the named
    // level's registry and the level, for a restart the same level again; a request written during the
    // open is followed at once. Returns false once the session has quit.
    bool Follow();

    // Plays `route` from the level's current frame. A route ends when the level requests another one;
    // an exit still fading when the table runs out gets a few more frames without input. Returns
    // whether the level requested another one within `budget` frames of the level; otherwise
    // `failure` says where the player was stopped.
    bool PlayRoute(const route::Route& route, int budget, std::string& failure);

    // The window pixel at which the menu cursor of the named object's menu shows that object (through
    // the camera the live "Cursor" maps the mouse with).
    Vec2 ScreenOf(const std::string& name) const;
    // Moves the mouse onto the named button, waits for its hover and clicks it; false (with the
    // reason) when there is no such button or the hover did not come within `budget` frames of the
    // level.
    bool Click(const std::string& name, int budget, std::string& failure);
    // Click, then waits for the level request it makes, within the same budget.
    bool ClickOn(const std::string& name, int budget, std::string& failure);
    // A key pressed, held for `frames` frames (at least the one that sees it triggered), released, and
    // one frame that sees the release (unless the level ended).
    void Tap(int key, int frames = 2);

    // "level "v_1", frame 120 (run frame 900), player at (3.20, 1.10)": for failure messages.
    std::string Where() const;
    // The keys and mouse buttons the game's input table still holds down; empty when none.
    static std::string HeldInput();
    // The "Level" the save file names; empty without a save.
    static std::string SavedLevel();
    static GameObject* Find(const std::string& name);

    const std::string& Level() const;
    int LevelFrame() const { return mLevelFrame; }
    int RunFrames() const { return mRunFrames; }
    // The levels opened, in order (restarts included).
    const std::vector<std::string>& Opened() const { return mOpened; }
    route::Driver& Input() { return *mDriver; }
    testsupport::TempWorkspace& Workspace() { return *mWorkspace; }
    // The frame of a level at which its picture is taken (when pictures are asked for).
    void SetShotFrame(const std::string& level, int frame) { mShotFrames[level] = frame; }

private:
    // Draws the current state into the back buffer and writes it as <folder>/<level>.png.
    void Shoot(const std::string& level);

    std::filesystem::path mShotFolder;  // empty: no pictures
    std::map<std::string, int> mShotFrames;
    std::set<std::string> mShot;
    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    std::unique_ptr<route::Driver> mDriver;
    std::vector<std::string> mOpened;
    int mLevelFrame = 0;
    int mRunFrames = 0;
    bool mQuit = false;
};

}  // namespace playthrough
