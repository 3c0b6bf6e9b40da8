/*
 * Gives a test its own folder by changing process-wide state, the working directory and one
 * environment variable, and steps the session singleton one frame per call. Relative paths in the
 * code under test resolve inside the workspace while it lives, so nested workspaces must end in
 * reverse order of creation.
 */
#include "support/TestSupport.h"

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "core/EngineService.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/UpdateList.h"

namespace fs = std::filesystem;

namespace testsupport {

TempWorkspace::TempWorkspace(const fs::path& resourcesSource) {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "tovi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    mRoot = pattern;
    // The copy comes before the directory change because a relative source is resolved against the
    // caller's directory.
    if (!resourcesSource.empty())
        fs::copy(resourcesSource, mRoot / "resources", fs::copy_options::recursive);
    else
        fs::create_directories(mRoot / "resources");
    mPreviousCwd = fs::current_path();
    fs::current_path(mRoot);
    setenv("XDG_DOCUMENTS_DIR", (mRoot / "Documents").c_str(), 1);
}

TempWorkspace::~TempWorkspace() {
    std::error_code ec;
    // The error_code overloads keep a failed cleanup from throwing out of the destructor.
    fs::current_path(mPreviousCwd, ec);
    fs::remove_all(mRoot, ec);
}

void TempWorkspace::WriteFile(const fs::path& relative, const std::string& text) const {
    fs::path p = mRoot / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

fs::path BuiltResources() { return TOVI_RESOURCES_DIR; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void RunFrameUnthrottled(bool draw) {
    SessionManager* session = SessionManager::GetInstance();
    if (Input::IsKeyTriggered(GLFW_KEY_R) && Input::IsKeyHeld(GLFW_KEY_LEFT_CONTROL))
        session->mRequest = Restart;
    session->mFrameStart = MonotonicNanoseconds();
    Input::DispatchEvents();
    session->pObjectManager->Cleanup();
    session->pUpdateList->Update();
    session->pObjectManager->Cleanup();
    for (ServiceSlot slot : {ServiceSlot::Physics, ServiceSlot::Audio, ServiceSlot::Graphics}) {
        if (slot == ServiceSlot::Graphics && !draw) continue;
        // An empty slot is skipped, so a test may run without that service.
        if (EngineService* service = EngineServices::Get(slot)) service->OnFrame();
    }
    // One second in nanoseconds, far more than a 1/60 s frame of about 16.7 million.
    session->mFrameStart -= 1'000'000'000;  // the deadline is past: EndFrame does not wait
    session->EndFrame();
}

}  // namespace testsupport
