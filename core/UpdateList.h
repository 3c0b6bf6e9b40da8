#pragma once
// The components updated every frame, in the order they joined. Holds raw pointers and owns nothing:
// a component that joins must leave (Shutdown) before it is destroyed.
#include <typeinfo>
#include <vector>

class Component;

class UpdateList {
public:
    static UpdateList* GetInstance();

    // Appends; no duplicate check.
    void Add(Component* component);
    // Removes every entry of the component: a component listed twice must not leave a dangling entry
    // behind when it is destroyed.
    void Remove(Component* component);
    // The per-frame pass: the player's controller first, whatever the pause and its object's activity,
    // then every listed component of an alive and active object (only layer 9 while paused).
    void Update();

    bool mIsPaused = false;
    std::vector<Component*> mEntries;

private:
    UpdateList() = default;
    // The run-time type registered as "PlayerMovement", or null when no such component is linked.
    const std::type_info* PlayerMovementType();
    const std::type_info* pPlayerMovementType = nullptr;
    bool mLookedUpPlayerMovement = false;
};
