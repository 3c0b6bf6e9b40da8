#include "core/platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#ifdef _WIN32
// Links against shell32 and ole32.
#include <io.h>
#include <shlobj.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

#ifndef _WIN32
namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of one "XDG_DOCUMENTS_DIR=..." line of user-dirs.dirs, or empty when the line is another
// one or does not parse. The file is a shell fragment; xdg-user-dirs writes each folder as
// NAME="$HOME/rest" or NAME="/absolute", escaping '"', '\', '$' and '`' with a backslash. We read that
// form and nothing looser: an unescaped '$' or '`' would be a shell expansion we cannot perform, and a
// relative value has no folder it is relative to.
fs::path ParseDocumentsLine(const std::string& line, const std::string& home) {
    static const std::string kName = "XDG_DOCUMENTS_DIR=\"";
    static const std::string kHome = "$HOME";
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, kName.size(), kName) != 0) return {};
    at += kName.size();

    std::string path;
    const std::size_t afterHome = at + kHome.size();
    if (line.compare(at, kHome.size(), kHome) == 0 && afterHome < line.size() &&
        (line[afterHome] == '/' || line[afterHome] == '"')) {
        if (home.empty()) return {};
        path = home;
        at = afterHome;
    } else if (at >= line.size() || line[at] != '/') {
        return {};
    }

    bool closed = false;
    for (; at < line.size() && !closed; ++at) {
        const char c = line[at];
        if (c == '"') {
            closed = true;
        } else if (c == '\\') {
            if (++at == line.size()) return {};
            path += line[at];
        } else if (c == '$' || c == '`') {
            return {};
        } else {
            path += c;
        }
    }
    if (!closed) return {};
    // After the value: nothing, or blanks and then a comment (a '#' right after the quote would still
    // belong to the word in the shell).
    const std::size_t rest = line.find_first_not_of(" \t\r", at);
    if (rest != std::string::npos && (rest == at || line[rest] != '#')) return {};

    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return fs::path(path);
}

// The documents folder the desktop's user-dirs.dirs names; empty when the file is missing, unreadable
// or has no usable line. Of several lines the last usable one holds, as when the shell sources it.
fs::path UserDirsDocuments(const std::string& home) {
    // A relative $XDG_CONFIG_HOME is invalid by the base-directory rules and is ignored like an unset one.
    fs::path config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config.is_relative()) {
        if (home.empty()) return {};
        config = fs::path(home) / ".config";
    }
    std::ifstream in(config / "user-dirs.dirs");
    fs::path found;
    std::string line;
    while (std::getline(in, line)) {
        fs::path value = ParseDocumentsLine(line, home);
        if (!value.empty()) found = std::move(value);
    }
    return found;
}
}  // namespace
#endif

fs::path DocumentsFolder() {
#ifdef _WIN32
    PWSTR wide = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &wide))) folder = fs::path(wide);
    CoTaskMemFree(wide);
    return folder;
#else
    // The environment first, so that tests and players can point the save anywhere; then the folder the
    // desktop names (localised: "Dokumente", "Documentos"), so the game does not make an English
    // "Documents" beside it.
    const std::string xdg = Environment("XDG_DOCUMENTS_DIR");
    if (!xdg.empty()) return fs::path(xdg);
    const std::string home = Environment("HOME");
    fs::path desktop = UserDirsDocuments(home);
    if (!desktop.empty()) return desktop;
    if (!home.empty()) return fs::path(home) / "Documents";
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

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, bool* opened) {
    bytes.clear();
    // In one piece rather than a character at a time through the stream buffer.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (opened) *opened = static_cast<bool>(in);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        bytes.clear();
        return false;
    }
    return true;
}

MappedFile::MappedFile(const std::string& path) {
#ifndef _WIN32
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info;
    // A folder opens too, but holds no bytes to read.
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && info.st_size == 0) {
        mIsOpen = true;
    } else if (regular) {
        void* mapping = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                             MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapping != MAP_FAILED) {
            pMapping = mapping;
            mData = static_cast<const unsigned char*>(mapping);
            mSize = static_cast<std::size_t>(info.st_size);
            mIsOpen = true;
        }
    }
    close(fd);
    if (mIsOpen || !regular) return;
#endif
    if (!ReadWholeFile(path, mBuffer)) return;
    mIsOpen = true;
    mData = mBuffer.data();
    mSize = mBuffer.size();
}

MappedFile::~MappedFile() {
#ifndef _WIN32
    if (pMapping) munmap(pMapping, mSize);
#endif
}

}  // namespace platform
