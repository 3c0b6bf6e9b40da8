#include "core/platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef _WIN32
// Links against shell32 and ole32.
#include <io.h>
#include <shlobj.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

fs::path DocumentsFolder() {
#ifdef _WIN32
    PWSTR wide = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &wide))) folder = fs::path(wide);
    CoTaskMemFree(wide);
    return folder;
#else
    const char* xdg = std::getenv("XDG_DOCUMENTS_DIR");
    if (xdg && *xdg) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / "Documents";
    return {};
#endif
}

namespace {
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}
}  // namespace

bool WriteFileAtomically(const fs::path& target, const std::string& text, std::string& error,
                         const std::function<void()>& beforeRename) {
    // Same folder as the target, so the rename never crosses file systems and stays atomic.
    fs::path temp = target;
    temp += ".tmp";
#ifdef _WIN32
    std::FILE* file = _wfopen(temp.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(temp.c_str(), "wb");
#endif
    if (!file) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && FlushToDisk(file);
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
        error = "cannot write " + temp.string() + ": " + std::strerror(written ? errno : writeErrno);
        fs::remove(temp, ec);
        return false;
    }
    if (beforeRename) beforeRename();
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace platform
