/*
 * Recounts the set flags of the shared collected table on each update and writes the total over
 * nine into the object's text box, so a new find needs no event to show up.
 */
#include "game/menus/CollectibleFinalText.h"

#include "core/GameObject.h"
#include "core/SaveGame.h"
#include "graphics/TextBox.h"

TOVI_REGISTER_COMPONENT(CollectibleFinalText);

void CollectibleFinalText::Initialize() { JoinUpdateList(); }

void CollectibleFinalText::Shutdown() { LeaveUpdateList(); }

int CollectibleFinalText::FoundCount() {
    int found = 0;
    for (const auto& row : CollectedTable)
        for (bool flag : row)
            if (flag) ++found;
    return found;
}

void CollectibleFinalText::Update() {
    if (TextBox* text = GameObject::AddComponent<TextBox>(pOwner))
        text->mText = std::to_string(FoundCount()) + "/9";
}
