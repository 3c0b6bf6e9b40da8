/*
 * Swaps a menu background's picture and content object as tabs change. Created brings in the
 * content of the current tab, while a TabChange replaces both picture and content. The bumpers
 * only broadcast a TabChange, so they and a clicked tab end in the same handler. mCurrentTab, the
 * sprite's picture and pContent describe one tab and have to change together.
 */
#include "game/menus/MenuBackGround.h"

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "game/menus/MenuCreator.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(MenuBackGround);
TOVI_REQUIRE_COMPONENTS(MenuBackGround, "Sprite");

namespace {
constexpr int kPadLeftBumper = 4;
constexpr int kPadRightBumper = 5;
}  // namespace

Image::Image() {
    ResourceManager* resources = ResourceManager::GetInstance();
    mImage = resources->GetResource("e_default.png");
    mArch = resources->GetResource("Default.arc");
}

void MenuBackGround::ToJson(Json::Value& out) {
    Json::Value& tabs = out["mTabs"];
    tabs = Json::Value(Json::arrayValue);
    for (Image& tab : mTabs) tab.ToJson(tabs.append(Json::Value()));
}

void MenuBackGround::FromJson(const Json::Value& in) { ReadVector(LookUpMember(in, "mTabs"), mTabs); }

void MenuBackGround::Initialize() {
    SubscribeHandler(pOwner, this, &MenuBackGround::OnTabChange);
    SubscribeHandler(pOwner, this, &MenuBackGround::OnControllerButton);
    SubscribeHandler(pOwner, this, &MenuBackGround::OnCreated);
}

GameObject* MenuBackGround::Parent() const {
    if (!pOwner->pParent)
        ReportOnce("MenuBackGround of \"" + pOwner->mName +
                   "\": has no parent to hold the tab's content; no content");
    return pOwner->pParent;
}

void MenuBackGround::AddContent(std::uint32_t tab, GameObject* parent) {
    pContent = menus::OpenMenu(mTabs[tab].mArch, pOwner);
    // An archetype that gives no object leaves pContent null; nothing is attached then, and a
    // later CloseMenu has nothing to do.
    if (pContent) GameObject::AddChild(parent, pContent);
}

void MenuBackGround::OnCreated(Created* /*event*/) {
    if (mTabs.empty()) return;
    // Reading can resize mTabs without adjusting mCurrentTab, so the index is checked before
    // AddContent uses it.
    if (mCurrentTab >= mTabs.size()) return;
    if (GameObject* parent = Parent()) AddContent(mCurrentTab, parent);
}

void MenuBackGround::OnTabChange(TabChange* event) {
    const std::uint32_t tab = event->mTab;
    // Asking for the tab already shown stops here, so its content is not destroyed and built
    // again.
    if (tab == mCurrentTab) return;
    if (tab >= mTabs.size()) {
        ReportOnce("MenuBackGround of \"" + pOwner->mName + "\": tab " + std::to_string(tab) +
                   " asked for, but it has " + std::to_string(mTabs.size()) + "; nothing changes");
        return;
    }
    // Sprite and parent are both looked up before anything changes, so if either is missing the
    // tab number, picture and content stay as they were.
    Sprite* sprite = pOwner->GetComponent<Sprite>();
    GameObject* parent = Parent();
    if (!sprite) ReportOnce("MenuBackGround of \"" + pOwner->mName + "\": has no Sprite; tabs do not change");
    if (!sprite || !parent) return;

    mCurrentTab = tab;
    sprite->pTexture = mTabs[tab].mImage;
    sprite->RefreshSize();
    // pContent holds a single object, so the old content is closed before AddContent overwrites
    // the pointer; otherwise it would stay in the menu beside the new one.
    menus::CloseMenu(pContent);
    pContent = nullptr;
    AddContent(tab, parent);
}

void MenuBackGround::OnControllerButton(ControllerButtonTriggered* event) {
    const std::uint32_t n = static_cast<std::uint32_t>(mTabs.size());
    std::uint32_t tab = 0;
    // With three tabs, right from tab 2 gives 0 and left from tab 0 gives 2. Testing for above 0
    // before subtracting matters because the index is unsigned.
    if (event->mButton == kPadRightBumper)
        tab = mCurrentTab + 1 < n ? mCurrentTab + 1 : 0;
    else if (event->mButton == kPadLeftBumper)
        tab = mCurrentTab > 0 ? mCurrentTab - 1 : n - 1;
    else
        return;
    TabChange change(tab);
    EventManager::GetInstance()->Broadcast(&change);
}
