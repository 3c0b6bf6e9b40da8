#pragma once
// A page's lines of the inventory, each standing for one collectible of that page's level and masked
// with dots (line breaks kept) until that collectible is found. Follows the inventory's PageChange.
#include <string>
#include <vector>

#include "core/Component.h"

class TextBox;
struct PageChange;

class CollectibleText : public Component {
public:
    static RTTI sRTTI;
    explicit CollectibleText(GameObject* owner) : Component(owner) {}

    // "mForest", "mCave", "mMeadow": arrays of strings, line i standing for collectible i.
    TOVI_SERIALIZE(CollectibleText, mForest, mCave, mMeadow)

    // Subscribes to PageChange and joins the update list, so that a level open starts it too.
    void Initialize() override;
    // Leaves the update list; takes the TextBox and writes page 0.
    void Start() override;
    // Leaves the update list: a text that never started (its object inactive at the level open)
    // would otherwise stay listed after its deletion.
    void Shutdown() override;
    // Writes the new page; throws Exception (code 1) for a page outside 0..2.
    void OnPageChange(PageChange* event);

    // The text of page with these lines: found lines as written, the others as one '.' per character
    // with line breaks kept. Lines past the third stand for no collectible and stay masked.
    static std::string PageText(int page, const std::vector<std::string>& lines);

    TextBox* pTextBox = nullptr;
    std::vector<std::string> mForest;
    std::vector<std::string> mCave;
    std::vector<std::string> mMeadow;
    int mCurrentPage = 0;

private:
    void Write(int page);
};
