/*
 * Looks at the open level and at the process running it. The menu checks search the object
 * manager's active list. The capture swaps descriptor 2 for a temporary file until it is stopped,
 * and the memory figures come from the kernel or the allocator.
 */
#include "ShippedRun.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (gcc ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/GameObject.h"
#include "core/ObjectManager.h"

namespace shipped {

const std::vector<std::string>& FlowOrder() {
    static const std::vector<std::string> kLevels = {"intro",         "v_1",       "cave",   "meadow",
                                                     "ardo_cutscene", "BossFight", "credits"};
    return kLevels;
}

namespace {
bool AnyObjectHas(const char* component) {
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->GetComponentByName(component)) return true;
    return false;
}
}  // namespace

bool HasPauseMenu() { return AnyObjectHas("PauseObject"); }
bool HasInventory() { return AnyObjectHas("InventoryCreator"); }

StderrCapture::StderrCapture() {
    char path[] = "/tmp/tovi-stderr-XXXXXX";
    const int file = mkstemp(path);
    if (file < 0) return;
    mPath = path;
    // Text buffered so far must reach the old target before descriptor 2 changes hands.
    std::cerr.flush();
    std::fflush(stderr);
    mSaved = dup(2);
    dup2(file, 2);
    // Descriptor 2 now keeps the file open, so this one is spare.
    close(file);
}

StderrCapture::~StderrCapture() { Stop(); }

std::string StderrCapture::Stop() {
    // Negative when nothing was redirected or the capture has already ended, so the destructor is
    // harmless after an explicit Stop.
    if (mSaved < 0) return {};
    std::cerr.flush();
    std::fflush(stderr);
    dup2(mSaved, 2);
    close(mSaved);
    mSaved = -1;
    std::ifstream in(mPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(mPath.c_str());
    return text.str();
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // "VmRSS:" is six characters; atol skips the blanks after it and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

long HeapKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are counted apart from those in the arenas.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

}  // namespace shipped
