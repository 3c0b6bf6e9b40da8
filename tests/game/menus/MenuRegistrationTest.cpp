// Level data creates the menu components by name and reads their members by key: every type is
// registered under its name and lists its keys in the order the data is written in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectManager.h"
#include "core/RTTI.h"
#include "game/menus/Button.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/CheckBox.h"
#include "game/menus/CollectibleDisplay.h"
#include "game/menus/CollectibleFinalText.h"
#include "game/menus/CollectibleText.h"
#include "game/menus/InventoryCreator.h"
#include "game/menus/InventoryTab.h"
#include "game/menus/MenuBackGround.h"
#include "game/menus/MenuCreator.h"
#include "game/menus/MenuTab.h"
#include "game/menus/PauseObject.h"
#include "game/menus/Slider.h"
#include "game/menus/Tab.h"
#include "game/menus/UIArrow.h"

namespace {

// Turns a component's static key list into a plain vector, so that one comparison checks the
// count, the spelling and the order of the keys.
template <class T>
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    const MemberNames& names = T::GetMemberNames();
    for (std::size_t i = 0; i < names.Count(); ++i) keys.push_back(names[i]);
    return keys;
}

using Keys_t = std::vector<std::string>;

TEST(MenuRegistration, EveryMenuTypeIsBuiltByItsNameAndListsItsKeysInOrder) {
    // Each row holds what can be asked of a type at run time: its RTTI object, the name it must
    // carry and the keys it must list.
    const struct {
        const RTTI& type;
        const char* name;
        Keys_t keys;
    } cases[] = {
        {Button::sRTTI,
         "Button",
         {"mReactedObjectName", "pIdleTexture", "pHoveredTexture", "pClickedTexture", "mActionType"}},
        {ButtonDirector::sRTTI,
         "ButtonDirector",
         {"mButtonAction", "mInterval", "mControlsPath", "mArrowPath"}},
        {UIArrow::sRTTI, "UIArrow", {"mObjects"}},
        {CheckBox::sRTTI,
         "CheckBox",
         {"pCheckedTex", "pUncheckedTex", "mHoveredColor", "mReactedObjectName"}},
        {Slider::sRTTI, "Slider", {"mReactingObject"}},
        {MenuCreator::sRTTI, "MenuCreator", {"mArchetype"}},
        {PauseObject::sRTTI, "PauseObject", {"mPauseMenu"}},
        {MenuTab::sRTTI, "MenuTab", {"mTab"}},
        {MenuBackGround::sRTTI, "MenuBackGround", {"mTabs"}},
        {InventoryCreator::sRTTI, "InventoryCreator", {"mArchetype"}},
        {Tab::sRTTI, "Tab", {"mLevel"}},
        {InventoryTab::sRTTI, "InventoryTab", {"Dummy"}},
        {CollectibleDisplay::sRTTI, "CollectibleDisplay", {"mNum", "m_collectibles"}},
        {CollectibleText::sRTTI, "CollectibleText", {"mForest", "mCave", "mMeadow"}},
        {CollectibleFinalText::sRTTI, "CollectibleFinalText", {"dummy"}},
    };
    // Keys needs its type at compile time and a table row holds only a reference to an RTTI, so
    // the key lists sit in a second array. Entry n here must belong to the same type as row n
    // above, because the index in the loop is the only link between them; a type added to one
    // array needs its entry at the same place in the other.
    const Keys_t lists[] = {Keys<Button>(),
                            Keys<ButtonDirector>(),
                            Keys<UIArrow>(),
                            Keys<CheckBox>(),
                            Keys<Slider>(),
                            Keys<MenuCreator>(),
                            Keys<PauseObject>(),
                            Keys<MenuTab>(),
                            Keys<MenuBackGround>(),
                            Keys<InventoryCreator>(),
                            Keys<Tab>(),
                            Keys<InventoryTab>(),
                            Keys<CollectibleDisplay>(),
                            Keys<CollectibleText>(),
                            Keys<CollectibleFinalText>()};
    std::size_t i = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.mName, c.name);
        // The builder is looked up with a temporary RTTI made from the name alone, the way a name
        // read from data would be, and not with the type's own static object.
        EXPECT_NE(ObjectManager::GetInstance()->GetBuilder(RTTI(c.name, nullptr)), nullptr) << c.name;
        EXPECT_EQ(lists[i++], c.keys) << c.name;
    }
    // These two stand outside the table, so only their keys are checked, not their names or
    // builders.
    EXPECT_EQ(Keys<Image>(), (Keys_t{"mImage", "mArch"}));
    EXPECT_EQ(Keys<CollectibleImage>(), (Keys_t{"mCollectible"}));
}

}  // namespace
