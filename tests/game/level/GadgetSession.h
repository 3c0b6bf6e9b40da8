#pragma once
// Plays shipped levels through the real session on a private copy of the built resources, frame by
// frame and unthrottled: each frame runs the session's own steps and then its end-of-frame work with
// the limiter's deadline already past, so a minute of game time takes seconds. Level changes are
// followed the way the run loop follows them. The save goes to a private Documents folder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"

class GameObject;

namespace gadgettest {

class SessionRun {
public:
    // Brings the session up over a copy of the built resources (sound on the loopback output);
    // `prepare` may edit the copy (probes, stand-in levels) before the resources are scanned.
    explicit SessionRun(const std::function<void(testsupport::TempWorkspace&)>& prepare = {});
    ~SessionRun();

    // Opens a level as the run loop does (its registry, then the level).
    void Open(const std::string& level);
    // One frame; when it ends with a level request, the level is unloaded and the next one opened
    // (a quit request unloads and stops). Returns false once the session has quit.
    bool Step();
    // Steps until the predicate holds after a frame, or the frame count runs out; returns whether it
    // held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Steps(int frames);
    // Draws the picture only every n-th frame (1: every frame). Drawing changes no game state, and a
    // long scene then runs in a fraction of the time.
    void DrawEvery(int n) { mDrawEvery = n > 0 ? n : 1; }

    // The level being played.
    const std::string& Level() const;
    // The levels opened, in order, the first one included.
    const std::vector<std::string>& Opened() const { return mOpened; }
    int Frame() const { return mFrame; }
    static GameObject* Find(const std::string& name);
    testsupport::TempWorkspace& Workspace() { return *mWorkspace; }

private:
    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    std::vector<std::string> mOpened;
    int mFrame = 0;
    int mDrawEvery = 1;
    bool mQuit = false;
};

}  // namespace gadgettest
