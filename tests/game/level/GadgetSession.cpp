#include "GadgetSession.h"

#include <GLFW/glfw3.h>

#include "audio/sound/System.h"
#include "core/EngineService.h"
#include "core/FileContext.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/UpdateList.h"

namespace gadgettest {

namespace {

void FrameSteps(SessionManager* session, bool draw) {
    // The session's frame, in RunFrame's order, without the limiter's wait at its end.
    if (Input::IsKeyTriggered(GLFW_KEY_R) && Input::IsKeyHeld(GLFW_KEY_LEFT_CONTROL)) session->mRequest = Restart;
    session->mFrameStart = MonotonicNanoseconds();
    Input::DispatchEvents();
    session->pObjectManager->Cleanup();
    session->pUpdateList->Update();
    session->pObjectManager->Cleanup();
    for (ServiceSlot slot : {ServiceSlot::Physics, ServiceSlot::Audio, ServiceSlot::Graphics}) {
        if (slot == ServiceSlot::Graphics && !draw) continue;
        if (EngineService* service = EngineServices::Get(slot)) service->OnFrame();
    }
    session->mFrameStart -= 1'000'000'000;  // the deadline is past: EndFrame does not wait
    session->EndFrame();
}

}  // namespace

SessionRun::SessionRun(const std::function<void(testsupport::TempWorkspace&)>& prepare)
    : mWorkspace(std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources())) {
    if (prepare) prepare(*mWorkspace);
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    SessionManager::GetInstance();
}

SessionRun::~SessionRun() {
    SessionManager* session = SessionManager::GetInstance();
    if (!mQuit) session->UnloadLevel();
    mWorkspace.reset();
}

void SessionRun::Open(const std::string& level) {
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = level;
    {
        FileContext context("resources/registry/" + level + ".reg");
        session->pResourceManager->LoadRegistry(level);
    }
    session->mRequest = Continue;
    session->OpenLevel();
    mOpened.push_back(level);
}

bool SessionRun::Step() {
    if (mQuit) return false;
    SessionManager* session = SessionManager::GetInstance();
    ++mFrame;
    FrameSteps(session, mFrame % mDrawEvery == 0);
    if (session->mRequest == Continue) return true;
    const int request = session->mRequest;
    session->UnloadLevel();
    if (request == Quit) {
        mQuit = true;
        return false;
    }
    if (request != Restart) {
        if (session->mLevelName.empty()) session->mLevelName = "intro";
        session->pResourceManager->LoadRegistry(session->mLevelName);
    }
    session->mRequest = Continue;
    session->OpenLevel();
    mOpened.push_back(session->mLevelName);
    return true;
}

bool SessionRun::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!Step()) return false;
        if (done()) return true;
    }
    return false;
}

void SessionRun::Steps(int frames) {
    for (int i = 0; i < frames && Step(); ++i) {
    }
}

const std::string& SessionRun::Level() const { return SessionManager::GetInstance()->mLevelName; }

GameObject* SessionRun::Find(const std::string& name) {
    return ObjectManager::GetInstance()->FindObjectByName(name);
}

}  // namespace gadgettest
