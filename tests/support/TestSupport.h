#pragma once
// Shared helpers for tests: a private copy of a resources tree to work in, and a private Documents
// folder, so that no test touches the build's resources or the user's home.
#include <filesystem>
#include <string>

namespace testsupport {

// Creates a fresh temporary folder, copies the given resources tree into "<tmp>/resources" (or makes
// an empty one when source is empty), makes "<tmp>" the working directory and points
// XDG_DOCUMENTS_DIR at "<tmp>/Documents". Restores the working directory and removes the folder on
// destruction.
class TempWorkspace {
public:
    explicit TempWorkspace(const std::filesystem::path& resourcesSource = {});
    ~TempWorkspace();
    TempWorkspace(const TempWorkspace&) = delete;
    TempWorkspace& operator=(const TempWorkspace&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path Resources() const { return mRoot / "resources"; }
    // Writes text to a file below the workspace root, creating folders as needed.
    void WriteFile(const std::filesystem::path& relative, const std::string& text) const;

private:
    std::filesystem::path mRoot;
    std::filesystem::path mPreviousCwd;
};

// The resources tree the build produced (copied JSON/GLSL, generated images and sounds, the font).
std::filesystem::path BuiltResources();
std::string ReadFile(const std::filesystem::path& path);

// The session's frame in RunFrame's order (Ctrl+R included), without the limiter's wait at its end,
// so scripted runs go as fast as the machine allows while every timer still sees 1/60 s. Drawing is
// left out unless asked for: gameplay does not depend on it, and under software GL it is most of
// the cost.
void RunFrameUnthrottled(bool draw);

}  // namespace testsupport
