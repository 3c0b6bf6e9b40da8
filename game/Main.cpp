// The game's entry point. Arguments are ignored: the game is configured by its data alone.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/FileContext.h"
#include "core/SessionManager.h"

namespace {
// The resources tree lies beside the executable, and every data path is relative to it, so the game
// works from its own folder whatever folder it was started from.
void EnterExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) std::filesystem::current_path(exe.parent_path(), ec);
}

[[noreturn]] void Fail(const std::string& line) {
    std::cerr << "Tovi: " << line << std::endl;
    // Leave without running the singletons' destructors: after a failed start-up they may hold a
    // half-built window or GL state, and tearing that down must not turn a clear message into a crash.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
}  // namespace

#ifdef _WIN32
#include <windows.h>
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
#else
int main() {
#endif
    EnterExecutableFolder();
    try {
        SessionManager::GetInstance("Game name")->Run();
    } catch (...) {
        Fail(DescribeCurrentException());
    }
    return 0;
}
