/*
 * Replays timed D-key states into Input one step at a time, with mTimer measuring the current
 * step.
 */
#include "game/level/AutoMover.h"

#include <GLFW/glfw3.h>

#include "core/Input.h"
#include "core/Window.h"
#include "game/level/WindowHooks.h"

TOVI_REGISTER_COMPONENT(AutoMover);

void AutoMover::Initialize() {
    pWindow = Window::GetInstance()->mHandle;
    WindowHooks::DetachInputCallbacks(pWindow);
    Input::mControllerLocked = true;
    JoinUpdateList();
}

void AutoMover::Update() {
    mTimer += 1.0f / 60.0f;
    if (mStep >= mMovementsToMake.size()) return;
    if (mTimer >= mMovementsToMake[mStep].second) {
        // The remainder carries over so lengths do not drift: a 0.51 s step ends at about 0.517 s
        // and the next starts at about 0.007 s.
        mTimer -= mMovementsToMake[mStep].second;
        ++mStep;
    }
    if (mStep < mMovementsToMake.size())
        Input::OnKey(pWindow, GLFW_KEY_D, 0, mMovementsToMake[mStep].first ? GLFW_PRESS : GLFW_RELEASE, 0);
}

void AutoMover::Shutdown() {
    LeaveUpdateList();
    WindowHooks::RestoreInputCallbacks(pWindow);
    Input::mControllerLocked = false;
}
