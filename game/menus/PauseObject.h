#pragma once
// The pause menu's creator, on the first child of "Player": Escape or Start opens the pause menu and
// pauses, pressed again (or "Resume") it closes the menu and resumes. Leaving the level with the menu
// open closes it, so the next level starts unpaused. The key rule is the creators' (MenuCreator.h).
#include "core/Component.h"
#include "core/Resource.h"

class GameObject;
struct ControllerButtonTriggered;
struct KeyTriggered;

class PauseObject : public Component {
public:
    static RTTI sRTTI;
    explicit PauseObject(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(PauseObject, mPauseMenu)

    // "Default.arc" as the archetype; subscribes to both triggers.
    void Initialize() override;
    // An open menu is closed, which gives the pause back.
    void Shutdown() override;
    bool UsesResource(Resource* resource) override { return resource == mPauseMenu; }

    // The menu closes or opens (announcing Created to every listener, the pause not yet on), then the
    // session's pause toggles.
    void TogglePause();

    void OnKey(KeyTriggered* event);
    void OnControllerButton(ControllerButtonTriggered* event);

    Resource* mPauseMenu = nullptr;
    bool mIsOpen = false;
    GameObject* pMenu = nullptr;
};
