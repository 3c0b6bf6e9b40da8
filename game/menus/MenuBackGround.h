#pragma once
// The background of a menu's tab strip: one picture and one content archetype per tab. The content
// of the tab shown is instantiated next to the background (a child of the background's parent), so it
// goes with the menu. The bumpers step through the tabs, wrapping; a MenuTab click picks one.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Resource.h"

class GameObject;
struct ControllerButtonTriggered;
struct Created;

struct TabChange;

// One tab of a MenuBackGround.
class Image : public Serializable {
public:
    // "e_default.png" and "Default.arc" (through the resource manager).
    Image();
    TOVI_SERIALIZE(Image, mImage, mArch)

    Resource* mImage = nullptr;  // the background picture of the tab
    Resource* mArch = nullptr;   // the content archetype of the tab
};

class MenuBackGround : public Component {
public:
    static RTTI sRTTI;
    explicit MenuBackGround(GameObject* owner) : Component(owner) {}

    // "mTabs": an array of {"mImage", "mArch"}; reading resizes the list to the value's element count.
    TOVI_MEMBERS(MenuBackGround, mTabs)

    // Subscribes to TabChange, ControllerButtonTriggered and Created.
    void Initialize() override;

    // The menu has just opened: the content of the tab shown.
    void OnCreated(Created* event);
    // Another tab: its picture and its content in place of the old content.
    void OnTabChange(TabChange* event);
    // Right bumper: the next tab; left bumper: the previous one (both wrap).
    void OnControllerButton(ControllerButtonTriggered* event);

    std::vector<Image> mTabs;
    unsigned mCurrentTab = 0;
    GameObject* pContent = nullptr;

private:
    // The background's parent, null (reported once) when it has none.
    GameObject* Parent() const;
    void AddContent(std::uint32_t tab, GameObject* parent);
};
