/*
 * Shows or hides one collectible's picture for the current page. Start and the page events both
 * set mCurrentPage and end in Show, which looks up the collected table by page and mNum and takes
 * the page's texture from m_collectibles. Nothing polls the table, so a collectible found later
 * appears only at the next Show.
 */
#include "game/menus/CollectibleDisplay.h"

#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(CollectibleDisplay);
TOVI_REQUIRE_COMPONENTS(CollectibleDisplay, "Sprite");

namespace {
bool IsPage(int page) { return page >= 0 && page < 3; }
}  // namespace

CollectibleImage::CollectibleImage() {
    mCollectible = ResourceManager::GetInstance()->GetResource("e_default.png");
}

void CollectibleDisplay::Initialize() { SubscribeHandler(pOwner, this, &CollectibleDisplay::OnPageChange); }

void CollectibleDisplay::Start() {
    mCurrentPage = 0;
    Show();
}

void CollectibleDisplay::OnPageChange(PageChange* event) {
    mCurrentPage = event->mPage;
    Show();
}

void CollectibleDisplay::Show() {
    Sprite* sprite = pOwner->GetComponent<Sprite>();
    if (!sprite) {
        ReportOnce("CollectibleDisplay of \"" + pOwner->mName + "\": has no Sprite; it shows nothing");
        return;
    }
    // Both indexes are checked before the table is read, since mPage is taken from the event as it
    // comes and page 3 would already lie past the end.
    if (!IsPage(mCurrentPage) || mNum > 2) {
        ReportOnce("CollectibleDisplay of \"" + pOwner->mName + "\": page " + std::to_string(mCurrentPage) +
                   ", collectible " + std::to_string(mNum) + " is outside the table; hidden");
        sprite->mIsVisible = false;
        return;
    }
    if (CollectedTable[mCurrentPage][mNum]) {
        sprite->mIsVisible = true;
        sprite->pTexture = m_collectibles[mCurrentPage].mCollectible;
        sprite->RefreshSize();
    } else {
        sprite->mIsVisible = false;
    }
}
