#pragma once
// Helpers for tests that run the shipped levels one after another through the real session: the
// levels in the game's order, which menus a level has, what was written to stderr, and the resident
// memory of the process.
#include <string>
#include <vector>

namespace shipped {

// Every shipped level, in the order the game plays them.
const std::vector<std::string>& FlowOrder();

// Whether an object of the open level carries the pause menu's opener (Escape) or the inventory's (E).
bool HasPauseMenu();
bool HasInventory();

// Sends everything the process writes to file descriptor 2 (std::cerr, stdio, libraries, sanitizer
// reports that do not end the process) to a private file from construction until Stop, which returns it.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    std::string Stop();

private:
    int mSaved = -1;
    std::string mPath;
};

// The process's resident set size in kilobytes ("VmRSS" of /proc/self/status).
long ResidentKilobytes();
// The bytes the program holds allocated on the heap, in kilobytes (the sanitizer's allocator count in
// the sanitizer build, glibc's otherwise): unlike the resident size, free memory the allocator keeps
// does not count, so a slow growth here is memory the program holds.
long HeapKilobytes();

}  // namespace shipped
