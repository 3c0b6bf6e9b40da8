/*
 * Builds the text of one inventory page by checking each line's index against the shared collected
 * table. Start fetches the text box and writes the current page; later page changes go through the
 * same Write. The table is read only at those moments, so a page already on display does not
 * follow a change in the table.
 */
#include "game/menus/CollectibleText.h"

#include "core/Exception.h"
#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ReportOnce.h"
#include "graphics/TextBox.h"

TOVI_REGISTER_COMPONENT(CollectibleText);
TOVI_REQUIRE_COMPONENTS(CollectibleText, "TextBox");

namespace {
bool IsPage(int page) { return page >= 0 && page < 3; }

bool Found(int page, std::size_t number) {
    // The range checks must stand first: && stops at the first false one, so the table is not
    // indexed outside 0 to 2.
    return IsPage(page) && number < 3 && CollectedTable[page][number];
}
}  // namespace

void CollectibleText::Initialize() {
    SubscribeHandler(pOwner, this, &CollectibleText::OnPageChange);
    JoinUpdateList();
}

void CollectibleText::Start() {
    LeaveUpdateList();
    pTextBox = pOwner->GetComponent<TextBox>();
    Write(mCurrentPage);
}

void CollectibleText::Shutdown() { LeaveUpdateList(); }

std::string CollectibleText::PageText(int page, const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Found(page, i)) {
            text += lines[i];
            continue;
        }
        // Masks char by char: "ab\nc" becomes two dots, a line break and one dot. A character
        // stored as several bytes gives several dots.
        for (char c : lines[i]) text += c == '\n' ? '\n' : '.';
    }
    return text;
}

void CollectibleText::Write(int page) {
    if (!pTextBox) {
        ReportOnce("CollectibleText of \"" + pOwner->mName + "\": has no TextBox; it writes nothing");
        return;
    }
    // The index is not checked here; OnPageChange rejects a page outside 0 to 2 before it calls
    // this.
    const std::vector<std::string>* pages[3] = {&mForest, &mCave, &mMeadow};
    if (pages[page]->size() > 3)
        ReportOnce("CollectibleText of \"" + pOwner->mName + "\": page " + std::to_string(page) + " has " +
                   std::to_string(pages[page]->size()) +
                   " lines for 3 collectibles; the extra lines stay masked");
    pTextBox->mText = PageText(page, *pages[page]);
}

void CollectibleText::OnPageChange(PageChange* event) {
    const int page = event->mPage;
    if (page == mCurrentPage) return;
    if (!IsPage(page))
        throw Exception("CollectibleText of \"" + pOwner->mName + "\": page " + std::to_string(page) +
                            " does not exist (the inventory has pages 0, 1 and 2)",
                        1);
    mCurrentPage = page;
    if (pTextBox) pTextBox->mText.clear();
    Write(page);
}
