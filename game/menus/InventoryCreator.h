#pragma once
// The inventory's creator: E or Back opens the inventory archetype and pauses, pressed again it
// closes it and resumes. The key rule is the creators' (MenuCreator.h); no Created is announced.
#include "core/Component.h"
#include "core/Resource.h"

class GameObject;
struct ControllerButtonTriggered;
struct KeyTriggered;

class InventoryCreator : public Component {
public:
    static RTTI sRTTI;
    explicit InventoryCreator(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(InventoryCreator, mArchetype)

    // "Default.arc" as the archetype; subscribes to both triggers.
    void Initialize() override;

    // Pause first, then the inventory opens or closes.
    void Toggle();

    void OnKey(KeyTriggered* event);
    void OnControllerButton(ControllerButtonTriggered* event);

    Resource* mArchetype = nullptr;
    bool mIsOpen = false;
    GameObject* pMenu = nullptr;
};
