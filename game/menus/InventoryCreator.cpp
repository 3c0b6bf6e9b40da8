/*
 * Opens and closes the inventory from a key or a controller button; both handlers go through
 * Toggle, which changes the session's pause and the open flag together.
 */
#include "game/menus/InventoryCreator.h"

#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/SessionManager.h"
#include "game/menus/MenuCreator.h"

TOVI_REGISTER_COMPONENT(InventoryCreator);

namespace {
constexpr int kPadBack = 6;
}

void InventoryCreator::Initialize() {
    mArchetype = menus::DefaultArchetype();
    SubscribeHandler(pOwner, this, &InventoryCreator::OnKey);
    SubscribeHandler(pOwner, this, &InventoryCreator::OnControllerButton);
}

void InventoryCreator::Toggle() {
    SessionManager::GetInstance()->TogglePause();
    // The flag flips even if OpenMenu then returns null, so the next accepted press still ends the
    // pause; CloseMenu accepts the null pointer.
    mIsOpen = !mIsOpen;
    if (mIsOpen) {
        pMenu = menus::OpenMenu(mArchetype, pOwner);
    } else {
        menus::CloseMenu(pMenu);
        pMenu = nullptr;
    }
}

void InventoryCreator::OnKey(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_E && menus::CreatorMayToggle(mIsOpen)) Toggle();
}

void InventoryCreator::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == kPadBack && menus::CreatorMayToggle(mIsOpen)) Toggle();
}
