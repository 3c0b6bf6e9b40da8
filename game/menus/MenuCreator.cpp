/*
 * Opens a menu archetype and closes it again on a key or controller button, and holds the helpers
 * that other creators share. A press passes CreatorMayToggle, then Toggle switches the pause,
 * flips the open flag and creates or destroys the menu object.
 */
#include "game/menus/MenuCreator.h"

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ReportOnce.h"

TOVI_REGISTER_COMPONENT(MenuCreator);

namespace menus {

// A closed creator (false) seeing a paused session (true) gets false: something else holds the
// pause, and toggling would resume the game under it.
bool CreatorMayToggle(bool isOpen) { return isOpen == SessionManager::GetInstance()->mIsPaused; }

Resource* DefaultArchetype() {
    ResourceManager* resources = ResourceManager::GetInstance();
    // Load comes before the lookup so that the archetype is registered under its name when
    // GetResource asks for it.
    resources->Load("Default.arc");
    return resources->GetResource("Default.arc");
}

GameObject* OpenMenu(Resource* archetype, const GameObject* creator) {
    GameObject* menu = ObjectManager::GetInstance()->Instantiate(archetype);
    if (!menu)
        ReportOnce("\"" + creator->mName + "\": the archetype \"" + (archetype ? archetype->mPathName : "") +
                   "\" gives no object; no menu opens");
    return menu;
}

void CloseMenu(GameObject* menu) {
    // The creator's pointer can outlive the menu, since other code may destroy the object first;
    // the liveness check prevents a second Destroy.
    if (menu && ObjectManager::GetInstance()->IsAlive(menu)) GameObject::Destroy(menu);
}

}  // namespace menus

void MenuCreator::Initialize() {
    mArchetype = menus::DefaultArchetype();
    SubscribeHandler(pOwner, this, &MenuCreator::OnKey);
    SubscribeHandler(pOwner, this, &MenuCreator::OnControllerButton);
}

void MenuCreator::Toggle() {
    SessionManager::GetInstance()->TogglePause();
    mIsOpen = !mIsOpen;
    if (mIsOpen) {
        pMenu = menus::OpenMenu(mArchetype, pOwner);
        // Announced only after the menu is instantiated, so that a MenuBackGround inside it can
        // react by adding its content.
        Created event;
        EventManager::GetInstance()->Broadcast(&event);
    } else {
        menus::CloseMenu(pMenu);
        pMenu = nullptr;
    }
}

void MenuCreator::OnKey(KeyTriggered* event) {
    if (event->mKey == mKey && menus::CreatorMayToggle(mIsOpen)) Toggle();
}

void MenuCreator::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == mButton && menus::CreatorMayToggle(mIsOpen)) Toggle();
}
