#include "core/SessionManager.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/Component.h"
#include "core/EngineService.h"
#include "core/EventManager.h"
#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/UpdateList.h"
#include "core/Window.h"

namespace {
EngineService* Service(ServiceSlot slot) { return EngineServices::Get(slot); }

// The files a level open reads that name resources: the level and its property file.
std::vector<std::string> LevelDataFiles(const std::string& levelName) {
    std::vector<std::string> files;
    if (const Resource* level = ResourceManager::GetInstance()->Find(levelName + ".level"))
        files.push_back(level->mPathName);
    files.push_back("resources/properties/" + levelName + ".property");
    return files;
}
}  // namespace

std::int64_t MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SessionManager* SessionManager::GetInstance(const char* levelStreamPath) {
    static SessionManager sSession(levelStreamPath);
    return &sSession;
}

SessionManager::SessionManager(const char*) {
    // The start-up order matters: audio's system object exists before anything else, the window and
    // its GL context before the graphics manager compiles its programs, and the audio system is
    // initialised before the defaults are loaded.
    EngineService* audio = Service(ServiceSlot::Audio);
    if (audio) audio->OnCreate();
    // Opening the window takes longest and needs nothing else, so meanwhile one thread scans the
    // resources tree and starts the defaults and the first level's files decoding (the game always
    // opens "intro" first), and another opens the sound device. Nothing else touches the resource
    // manager or the sound system until both are joined. (The resource manager is thus made first
    // and outlives the object manager and the graphics layer at exit; the window, which is never
    // closed, outlives them all.)
    pResourceManager = ResourceManager::GetInstance();
    std::future<void> filesStarted = std::async(std::launch::async, [this] {
        pResourceManager->ScanResources();
        pResourceManager->PrefetchDefaults();
        pResourceManager->Prefetch(LevelDataFiles("intro"));
    });
    std::future<void> audioStarted;
    if (audio) audioStarted = std::async(std::launch::async, [audio] { audio->OnInit(); });
    pWindow = Window::GetInstance();
    filesStarted.get();
    if (audioStarted.valid()) audioStarted.get();
    pObjectManager = ObjectManager::GetInstance();
    if (EngineService* graphics = Service(ServiceSlot::Graphics)) graphics->OnCreate();
    pUpdateList = UpdateList::GetInstance();
    if (EngineService* physics = Service(ServiceSlot::Physics)) physics->OnCreate();
    // The level stream is opened afresh by every level open; it starts closed. (It is not opened on
    // the constructor's text: a file of that name in the working folder would leave it open, and the
    // first level open would then fail.)
    pResourceManager->LoadDefaults();
    Input::InstallCallbacks(pWindow->mHandle);
    if (glfwJoystickIsGamepad(0) == GLFW_TRUE) Input::mControllerPresent = true;
}

SessionManager::~SessionManager() = default;

void SessionManager::ToJson(Json::Value& out) {
    WriteMember(out, "mLevelZone", mLevelZone);
    WriteMember(out, "mProperties", mProperties);
}

void SessionManager::FromJson(const Json::Value& in) {
    if (!LookUpMember(in, "mLevelZone").empty()) ReadMember(in, "mLevelZone", mLevelZone);
    ReadMember(in, "mProperties", mProperties);
}

void SessionManager::Run() {
    for (;;) {
        OpenRequestedLevel();
        // Tested before each frame, so a request written by a component's Start ends the level before
        // its first frame.
        while (mRequest == Continue) RunFrame();
        UnloadLevel();
        if (mRequest == Quit) break;
    }
    if (EngineService* audio = Service(ServiceSlot::Audio)) audio->OnQuit();
}

void SessionManager::OpenRequestedLevel() {
    if (mLevelName.empty()) mLevelName = "intro";
    // Started first, so the files decode while the registry loads and the level is read.
    pResourceManager->Prefetch(LevelDataFiles(mLevelName));
    if (mRequest != Restart) {
        FileContext context("resources/registry/" + mLevelName + ".reg");
        pResourceManager->LoadRegistry(mLevelName);
    }
    mRequest = Continue;
    OpenLevel();
}

void SessionManager::RunFrame() {
    // Ctrl+R: the left Control must already be held when R goes down.
    if (Input::IsKeyTriggered(GLFW_KEY_R) && Input::IsKeyHeld(GLFW_KEY_LEFT_CONTROL)) mRequest = Restart;
    mFrameStart = MonotonicNanoseconds();
    Input::DispatchEvents();
    pObjectManager->Cleanup();
    pUpdateList->Update();
    pObjectManager->Cleanup();
    if (EngineService* physics = Service(ServiceSlot::Physics)) physics->OnFrame();
    if (EngineService* audio = Service(ServiceSlot::Audio)) audio->OnFrame();
    if (EngineService* graphics = Service(ServiceSlot::Graphics)) graphics->OnFrame();
    EndFrame();
}

void SessionManager::EndFrame() {
    // A frame never starts less than 1/60 s after the previous one. Sleep until about a millisecond
    // before the end (sleeps overshoot by a fraction of that), then spin the rest, so the game does
    // not burn a core. A frame that ran long is not made up: every timer still advances by 1/60.
    const float budget = 1.0f / 60.0f;
    for (;;) {
        const float elapsed = static_cast<float>(MonotonicNanoseconds() - mFrameStart) * 1e-9f;
        if (elapsed > budget) break;
        const float remaining = budget - elapsed;
        if (remaining > 0.002f)
            std::this_thread::sleep_for(std::chrono::duration<float>(remaining - 0.001f));
    }
    mDeltaTime = mFrameTime;
    Input::Update();
    glfwPollEvents();
}

void SessionManager::OpenLevel() {
    const std::string path = pResourceManager->GetResource(mLevelName + ".level")->mPathName;
    mLevelStream.open(path);
    if (!mLevelStream.is_open()) throw Exception("Could not open level with name : " + path, 4);
    {
        FileContext context(path);
        mLevelStream >> *pObjectManager;
    }
    mLevelStream.close();
    mLevelStream.clear();

    LoadProperties(mLevelName);

    // Only the components listed now are started; those that join during the pass belong to
    // archetypes instanced by a Start, which start their own.
    const std::size_t count = pUpdateList->mEntries.size();
    for (std::size_t i = 0; i < count && i < pUpdateList->mEntries.size(); ++i) {
        Component* component = pUpdateList->mEntries[i];
        if (component->pOwner->mIsAlive && component->pOwner->mIsActive) component->Start();
    }
    if (EngineService* audio = Service(ServiceSlot::Audio)) audio->OnLevelStart();
    pResourceManager->EndPrefetch();
}

void SessionManager::UnloadLevel() {
    for (int slot = 0; slot < static_cast<int>(ServiceSlot::Count); ++slot)
        if (EngineService* service = Service(static_cast<ServiceSlot>(slot))) service->OnUnloadBegin();
    // The flag points into the cursor's sprite, and a Shutdown may still feed a key (a scripted walk
    // ending) after that sprite has been deleted in this unload.
    Input::SetCursorVisibilityFlag(nullptr);
    pObjectManager->DestroyAll();
    if (EngineService* graphics = Service(ServiceSlot::Graphics)) graphics->OnUnload();
    pUpdateList->mEntries.clear();
    if (EngineService* physics = Service(ServiceSlot::Physics)) physics->OnUnload();

    // The pause menu resumes the game from its own Shutdown. A level left while another menu held the
    // pause (the inventory open when the player died) would otherwise open the next level paused with
    // no menu to resume it, so the flags are cleared here, all four together.
    if (mIsPaused) {
        mIsPaused = false;
        pUpdateList->mIsPaused = false;
        if (EngineService* physics = Service(ServiceSlot::Physics)) physics->OnTogglePause(false);
        EventManager::GetInstance()->mIsPaused = false;
    }
}

void SessionManager::RequestLevel(const char* name) {
    mLevelName = name ? name : "";
    mRequest = Load;
}

void SessionManager::TogglePause() {
    const bool pausing = !mIsPaused;
    // The cursor's camera (menus layer) and the player's sound (audio layer) go first, then the flags.
    if (EngineService* menus = Service(ServiceSlot::Menus)) menus->OnTogglePause(pausing);
    if (EngineService* audio = Service(ServiceSlot::Audio)) audio->OnTogglePause(pausing);
    mIsPaused = !mIsPaused;
    pUpdateList->mIsPaused = mIsPaused;
    if (EngineService* physics = Service(ServiceSlot::Physics)) physics->OnTogglePause(mIsPaused);
    // The bus's flag is inverted on its own, not copied, even when it was out of step.
    EventManager* events = EventManager::GetInstance();
    events->mIsPaused = !events->mIsPaused;
}
