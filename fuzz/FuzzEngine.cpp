#include "FuzzEngine.h"

#include <json/value.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;

namespace {
fs::path& Workspace() {
    static fs::path sRoot;
    return sRoot;
}

void RemoveWorkspace() {
    std::error_code ec;
    if (!Workspace().empty()) fs::remove_all(Workspace(), ec);
}

// Swallows what the engine says on std::cerr; sanitizer and libFuzzer reports do not go through it.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};
}  // namespace

namespace fuzz {
void EnterWorkspace() {
    if (!Workspace().empty()) return;
    char pattern[] = "/tmp/tovi-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    Workspace() = pattern;
    // Registered before any singleton exists, so it runs after their destructors.
    std::atexit(RemoveWorkspace);
    fs::copy(fs::path(TOVI_OUTPUT_DIR) / "resources", Workspace() / "resources", fs::copy_options::recursive);
    fs::create_directories(Workspace() / "Documents");
    fs::current_path(Workspace());
    setenv("XDG_DOCUMENTS_DIR", (Workspace() / "Documents").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Never destroyed: the standard streams flush through it at the very end of the process.
    static NullBuffer* const sNull = new NullBuffer;
    std::cerr.rdbuf(sNull);
}

void StartEngine() {
    static const bool sStarted = [] {
        EnterWorkspace();
        SessionManager::GetInstance();
        // Nothing is shown: a load's frames would only slow each input down.
        ObjectManager::SetLoadingScreenHooks(nullptr, nullptr);
        ResourceManager::SetLoadingScreenHooks(nullptr, nullptr);
        return true;
    }();
    (void)sStarted;
}

void StartResources() {
    static const bool sStarted = [] {
        EnterWorkspace();
        ResourceManager::GetInstance()->ScanResources();
        return true;
    }();
    (void)sStarted;
}

void ExpectCleanErrors(const std::function<void()>& read) {
    try {
        read();
    } catch (const Exception&) {
    } catch (const Json::Exception&) {
    }
    FileContext::ClearFailedFile();
}

void EndLevel() {
    SessionManager::GetInstance()->UnloadLevel();
    ObjectManager::GetInstance()->mPathMap.clear();
    SessionManager::GetInstance()->mRequest = Continue;
}

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}  // namespace fuzz
