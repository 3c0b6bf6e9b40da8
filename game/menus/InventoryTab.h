#pragma once
// The inventory's page picture: "Forest 1.png", "Cave 1.png" or "Meadow 1.png" for pages 0 to 2. It
// follows every PageChange and sends one for the bumpers (wrapping over the three pages). A page
// outside 0..2 is a fatal data error (only a Tab's "mLevel" can ask for one).
#include <string>

#include "core/Component.h"

struct ControllerButtonTriggered;
struct PageChange;

class InventoryTab : public Component {
public:
    static RTTI sRTTI;
    explicit InventoryTab(GameObject* owner) : Component(owner) {}

    // "Dummy" as an integer, read always; nothing uses it.
    TOVI_SERIALIZE(InventoryTab, Dummy)

    // Subscribes to PageChange and ControllerButtonTriggered.
    void Initialize() override;

    // The page's picture; throws Exception (code 1) for a page outside 0..2.
    void OnPageChange(PageChange* event);
    void OnControllerButton(ControllerButtonTriggered* event);

    // The picture of a page, empty outside 0..2.
    static std::string PagePicture(int page);

    int Dummy = 0;
    int mCurrentPage = 0;
};
