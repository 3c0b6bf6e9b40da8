/*
 * Drives the session's level loop by hand. Open loads the first level, then each Step runs a frame
 * and acts on the request it leaves behind, unloading and reopening as needed. StepUntil and Steps
 * are built on Step, so a quit ends them early.
 */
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

SessionRun::SessionRun(const std::function<void(testsupport::TempWorkspace&)>& prepare)
    : mWorkspace(std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources())) {
    if (prepare) prepare(*mWorkspace);
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    SessionManager::GetInstance();
}

SessionRun::~SessionRun() {
    SessionManager* session = SessionManager::GetInstance();
    // After a quit, Step has already unloaded the level.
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
    // Cleared before OpenLevel, so a request raised during opening is not overwritten here.
    session->mRequest = Continue;
    session->OpenLevel();
    mOpened.push_back(level);
}

bool SessionRun::Step() {
    if (mQuit) return false;
    SessionManager* session = SessionManager::GetInstance();
    ++mFrame;
    // The counter goes up first: with DrawEvery(10), frames 10, 20 and so on are drawn. DrawEvery
    // keeps the divisor at 1 or more.
    testsupport::RunFrameUnthrottled(mFrame % mDrawEvery == 0);
    if (session->mRequest == Continue) return true;
    const int request = session->mRequest;
    session->UnloadLevel();
    if (request == Quit) {
        mQuit = true;
        return false;
    }
    // A restart reopens the same level on the registry already loaded, and still adds its name to
    // mOpened again.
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
        // The predicate is tested only after a frame that did not quit, so a maxFrames of 0
        // returns false without asking it.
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
