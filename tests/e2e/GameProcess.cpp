/*
 * Launches a copied build as a child process, waits for it and cleans up after it, and finds or
 * closes a window through the X server. The constructor makes the copy in a temporary folder,
 * Start forks, WaitForExit collects the exit code, and the destructor ends what still runs and
 * deletes the folder. mPid ties these together: it is positive only from Start until the process
 * has been collected. The window functions do not use the class; each opens and closes its own X
 * connection.
 */
#include "GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace e2e {

GameProcess::GameProcess() {
    std::string pattern = (fs::temp_directory_path() / "tovi-e2e-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string and
    // holds the real folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    mFolder = fs::path(pattern) / "bin";
    fs::copy(TOVI_OUTPUT_DIR, mFolder, fs::copy_options::recursive);
}

GameProcess::~GameProcess() {
    if (mPid > 0) {
        // SIGKILL cannot be ignored, and the blocking wait ensures the process is gone before its
        // folder is deleted.
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
    std::error_code ec;
    // The error code overload reports a failure without throwing, which a destructor must not do.
    fs::remove_all(mFolder.parent_path(), ec);
}

void GameProcess::Start() {
    const std::string exe = (mFolder / "Tovi").string();
    const std::string err = (mFolder.parent_path() / "stderr.txt").string();
    const std::string docs = (mFolder.parent_path() / "Documents").string();
    mPid = fork();
    if (mPid == 0) {
        // Started from elsewhere: the game must find its resources beside itself.
        if (chdir("/") != 0) _exit(126);
        int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output
        // inherited from the test process; 127 then arrives as the exit code.
        _exit(127);
    }
}

bool GameProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            // A process ended by a signal gets 128 plus the signal's number, so SIGKILL (9) gives
            // 137 and cannot pass for a clean 0.
            mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // The id may be reused once the process is collected, so the destructor must not
            // signal it.
            mPid = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string GameProcess::Stderr() const { return testsupport::ReadFile(mFolder.parent_path() / "stderr.txt"); }

namespace {
Window FindByName(Display* display, Window root, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, root, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return root;
    }
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        // The search goes down the whole tree because a window manager may wrap the game's window
        // in a frame of its own.
        for (unsigned i = 0; i < count && !found; ++i) found = FindByName(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}
}  // namespace

unsigned long WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const auto end = std::chrono::steady_clock::now() + timeout;
    Window found = 0;
    while (!found && std::chrono::steady_clock::now() < end) {
        found = FindByName(display, DefaultRootWindow(display), title);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    return found;
}

bool SendClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status ok = XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests, so the event is pushed out before the connection closes. A true
    // result means it was sent, not that the window obeyed.
    XFlush(display);
    XCloseDisplay(display);
    return ok != 0;
}

}  // namespace e2e
