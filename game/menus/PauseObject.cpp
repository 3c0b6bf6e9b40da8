/*
 * Opens and closes a menu on Escape or controller button 7 and flips the session's pause along
 * with it. Both handlers lead into TogglePause, where mIsOpen picks between opening and closing.
 */
#include "game/menus/PauseObject.h"

#include <GLFW/glfw3.h>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/SessionManager.h"
#include "game/menus/MenuCreator.h"
#include "game/menus/MenuEvents.h"

TOVI_REGISTER_COMPONENT(PauseObject);

namespace {
constexpr int kPadStart = 7;
}

void PauseObject::Initialize() {
    mPauseMenu = menus::DefaultArchetype();
    SubscribeHandler(pOwner, this, &PauseObject::OnKey);
    SubscribeHandler(pOwner, this, &PauseObject::OnControllerButton);
}

void PauseObject::Shutdown() {
    if (mIsOpen) TogglePause();
}

void PauseObject::TogglePause() {
    if (mIsOpen) {
        menus::CloseMenu(pMenu);
        pMenu = nullptr;
        mIsOpen = false;
    } else {
        // Set before OpenMenu and the broadcast, so a listener of Created already finds mIsOpen
        // true.
        mIsOpen = true;
        pMenu = menus::OpenMenu(mPauseMenu, pOwner);
        Created event;
        EventManager::GetInstance()->Broadcast(&event);
    }
    // This flips a state rather than setting one, so it has to run exactly once per opening and
    // once per closing.
    SessionManager::GetInstance()->TogglePause();
}

void PauseObject::OnKey(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_ESCAPE && menus::CreatorMayToggle(mIsOpen)) TogglePause();
}

void PauseObject::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == kPadStart && menus::CreatorMayToggle(mIsOpen)) TogglePause();
}
