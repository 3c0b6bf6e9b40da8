#pragma once
// Runs the real game executable the way a player starts it, from a private copy of the build's output
// folder, and talks to its window from outside through the X server.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace e2e {

class GameProcess {
public:
    // Copies the build's output folder (the executable and its resources) into a temporary folder.
    GameProcess();
    ~GameProcess();

    const std::filesystem::path& Folder() const { return mFolder; }
    // Starts the copy's executable from another working folder; stderr goes to a file.
    void Start();
    // Waits for the process to end; false on timeout. The exit code is then ExitCode().
    bool WaitForExit(std::chrono::milliseconds timeout);
    int ExitCode() const { return mExitCode; }
    std::string Stderr() const;
    bool Running() const { return mPid > 0; }

private:
    std::filesystem::path mFolder;
    pid_t mPid = -1;
    int mExitCode = -1;
};

// The X window titled exactly `title`, waiting up to the timeout; 0 when none appeared.
unsigned long WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
// Asks the window to close the way a window manager does (WM_DELETE_WINDOW).
bool SendClose(unsigned long window);

}  // namespace e2e
