#pragma once
// The few operating-system services the core needs that the standard library does not give: where the
// user's documents live, and replacing a file so that a crash never leaves it half written.
#include <filesystem>
#include <functional>
#include <string>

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

}  // namespace platform
