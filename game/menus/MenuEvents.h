#pragma once
// The events the menus send one another. All are built on the sender's stack and broadcast, so while
// the game is paused only objects on the menu layer (9) receive them.
#include <cstdint>
#include <string>

#include "core/Event.h"

// A button was pressed: its object's name (copied at the press) and its action kind.
struct ButtonEvent : Event {
    ButtonEvent(std::string buttonName = {}, int buttonAction = 0)
        : name(std::move(buttonName)), action(buttonAction) {}
    std::string name;
    int action;
};

// The controls picture opened or closed: every button flips its enabled state.
struct ActivationEvent : Event {};

// A menu's tab strip is to show tab mTab.
struct TabChange : Event {
    explicit TabChange(std::uint32_t tab = 0) : mTab(tab) {}
    std::uint32_t mTab;
};

// A menu has just been instantiated by its creator.
struct Created : Event {};

// The inventory is to show page mPage (0 forest, 1 cave, 2 meadow).
struct PageChange : Event {
    explicit PageChange(std::int32_t page = 0) : mPage(page) {}
    std::int32_t mPage;
};
