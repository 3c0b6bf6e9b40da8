#pragma once
// Scripted input that plays a shipped level from its first frame to its exit, as a player would.
// A route is a table of steps; each step holds a set of keys (and maybe the left mouse button at a
// cursor position) for a number of 1/60 s frames. Runs are deterministic when the level is opened
// fresh with `srand(kRouteSeed)` called just before, so a route recorded in a level's own test
// replays unchanged inside the whole-game play-through.
#include <functional>
#include <vector>

struct GLFWwindow;

namespace route {

constexpr unsigned kRouteSeed = 1;

struct Step {
    int frames = 0;
    std::vector<int> keys;       // GLFW key names held during the step; every other key is up
    bool leftButton = false;     // held during the step (the fire dash charges while it is held)
    double cursorX = 960;        // cursor in window pixels, top-left origin
    double cursorY = 540;
};
using Route = std::vector<Step>;

// Feeds input through the callbacks the window has installed at that moment, never into Input
// directly, so a cut-off keyboard (a walk-in, an exit, a cutscene) drops presses as it would a
// player's.
class Driver {
public:
    explicit Driver(GLFWwindow* window) : mWindow(window) {}
    // Sends only the changes that make the held keys, the button and the cursor those of `step`.
    void Hold(const Step& step);
    void ReleaseAll();
    void Key(int key, bool down);
    void MoveCursor(double x, double y);
    void Button(bool down);

private:
    GLFWwindow* mWindow;
    std::vector<int> mHeld;
    bool mButton = false;
    double mCursorX = -1, mCursorY = -1;
};

// Plays the route's steps in order. `frame` runs one game frame and returns false once the level
// has ended (a request other than continuing); the route stops there. Returns the frames played.
int Play(const Route& route, Driver& driver, const std::function<bool()>& frame);

// The shipped levels' routes, each from the level's first frame to its exit trigger.
const Route& V1Route();
const Route& CaveRoute();
const Route& MeadowRoute();
const Route& BossFightRoute();

}  // namespace route
