#pragma once
// The few operating-system services the core needs that the standard library does not give: where the
// user's documents live, replacing a file so that a crash never leaves it half written, and reading a
// file's bytes without copying them.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The user's documents folder; empty when the system names none.
// Linux and other POSIX systems: $XDG_DOCUMENTS_DIR when set and not empty; else the XDG_DOCUMENTS_DIR
// line of $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/user-dirs.dirs) as xdg-user-dirs writes it,
// "$HOME/..." or an absolute path in double quotes; else $HOME/Documents. A file that cannot be read
// or a line that does not parse falls through to the next rule without a word.
// Windows: the Documents known folder.
std::filesystem::path DocumentsFolder();

// Replaces target with text: writes a temporary file in target's folder, flushes it to the disk, then
// renames it over target, so that at any moment target holds either its old or its new content.
// beforeRename, when set, runs between the flush and the rename (a test uses it to die there).
// Returns false and fills error when any step fails; target is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& text, std::string& error,
                         const std::function<void()>& beforeRename = {});

// The whole file in one read. False when it cannot be opened or read, with `bytes` empty; `opened`,
// when given, tells the two apart.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, bool* opened = nullptr);

// A whole file's bytes, read-only, for as long as the object lives. Where the system can, they are the
// file cache's own pages mapped in (no copy, and no fault per page as a fresh buffer of megabytes would
// take); elsewhere they are read into a buffer. An empty file is open with no bytes.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool IsOpen() const { return mIsOpen; }
    const unsigned char* Data() const { return mData; }
    std::size_t Size() const { return mSize; }

private:
    bool mIsOpen = false;
    const unsigned char* mData = nullptr;
    std::size_t mSize = 0;
    void* pMapping = nullptr;
    std::vector<unsigned char> mBuffer;  // when the bytes could not be mapped
};

}  // namespace platform
