#pragma once
// The creators open a menu archetype on a key or controller button and close it again, toggling the
// session's pause: MenuCreator (any menu, Escape / Start), PauseObject (the pause menu, which
// "Resume" closes) and InventoryCreator (the inventory, E / Back).
//
// They share one rule: a press toggles only when the creator's open flag equals the session's pause
// flag (open while paused closes, closed while running opens), so while one creator's menu holds the
// pause the others ignore their keys.
#include "core/Component.h"
#include "core/Resource.h"

class GameObject;
struct ControllerButtonTriggered;
struct KeyTriggered;

namespace menus {

// The shared rule: whether a creator with that open flag may toggle now.
bool CreatorMayToggle(bool isOpen);
// The archetype default every creator starts with: "Default.arc", loaded.
Resource* DefaultArchetype();
// A new menu from the archetype; null (reported once, naming the object that asked) when the
// archetype gives no object.
GameObject* OpenMenu(Resource* archetype, const GameObject* creator);
// Destroys the menu object (with its tree) when it is still alive; a menu that never came, or is
// already gone, is left alone.
void CloseMenu(GameObject* menu);

}  // namespace menus

class MenuCreator : public Component {
public:
    static RTTI sRTTI;
    explicit MenuCreator(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(MenuCreator, mArchetype)

    // "Default.arc" as the archetype; subscribes to both triggers.
    void Initialize() override;

    // Pause first, then the menu opens (and Created is announced, to layer 9 only) or closes.
    void Toggle();

    void OnKey(KeyTriggered* event);
    void OnControllerButton(ControllerButtonTriggered* event);

    Resource* mArchetype = nullptr;
    int mKey = 256;   // GLFW_KEY_ESCAPE
    int mButton = 7;  // Start
    bool mIsOpen = false;
    GameObject* pMenu = nullptr;
};
