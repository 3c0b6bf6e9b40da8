/*
 * Shows the picture of the current inventory page and steps through the pages with the controller
 * bumpers. A bumper press does not touch the picture itself: it broadcasts the wanted page, and
 * the picture changes when OnPageChange receives that event, the same route a request from another
 * sender takes.
 */
#include "game/menus/InventoryTab.h"

#include "core/EventManager.h"
#include "core/Exception.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(InventoryTab);
TOVI_REQUIRE_COMPONENTS(InventoryTab, "Sprite");

namespace {
constexpr int kPadLeftBumper = 4;
constexpr int kPadRightBumper = 5;
}  // namespace

std::string InventoryTab::PagePicture(int page) {
    switch (page) {
        case 0:
            return "Forest 1.png";
        case 1:
            return "Cave 1.png";
        case 2:
            return "Meadow 1.png";
        default:
            return {};
    }
}

void InventoryTab::Initialize() {
    SubscribeHandler(pOwner, this, &InventoryTab::OnPageChange);
    SubscribeHandler(pOwner, this, &InventoryTab::OnControllerButton);
}

void InventoryTab::OnPageChange(PageChange* event) {
    const int page = event->mPage;
    if (page == mCurrentPage) return;
    const std::string picture = PagePicture(page);
    // An empty name marks a page that does not exist. Throwing before mCurrentPage is assigned
    // keeps the old page number valid for the bumper arithmetic.
    if (picture.empty())
        throw Exception("InventoryTab of \"" + pOwner->mName + "\": page " + std::to_string(page) +
                            " does not exist (the inventory has pages 0, 1 and 2)",
                        1);
    mCurrentPage = page;
    if (Sprite* sprite = pOwner->GetComponent<Sprite>())
        sprite->SetTexture(picture);
    else
        ReportOnce("InventoryTab of \"" + pOwner->mName +
                   "\": has no Sprite; the page picture does not change");
}

void InventoryTab::OnControllerButton(ControllerButtonTriggered* event) {
    int page = 0;
    // On page 2 the right bumper computes 3, which fails the test and gives 0; on page 0 the left
    // one computes -1 and gives 2.
    if (event->mButton == kPadRightBumper)
        page = mCurrentPage + 1 < 3 ? mCurrentPage + 1 : 0;
    else if (event->mButton == kPadLeftBumper)
        page = mCurrentPage - 1 >= 0 ? mCurrentPage - 1 : 2;
    else
        return;
    PageChange change(page);
    EventManager::GetInstance()->Broadcast(&change);
}
