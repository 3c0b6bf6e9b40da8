#pragma once
// The one director of a menu screen (on the object named "ButtonDirector"): the screen's entries in
// navigation order, the selected one, controller navigation with the stick's repeat, the menu arrow
// beside the selected entry, the controls picture, and what a pressed button asks for.
//
// Entries select themselves through it when the menu cursor touches them; the D-pad and the left
// stick step through the list. A ButtonEvent carries out the button's action: 0 a named action
// (DoAction), 1 a window size read from the button's name, 2 continue from the save.
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/ObjectManager.h"

class Selectable;
class Sprite;
class UIArrow;
struct ButtonEvent;
struct ControllerButtonTriggered;
struct KeyTriggered;

// The action kinds of a Button's "mActionType".
enum class ButtonAction : int { Named = 0, WindowSize = 1, ContinueGame = 2 };

class ButtonDirector : public Component {
public:
    static RTTI sRTTI;
    explicit ButtonDirector(GameObject* owner) : Component(owner) {}

    // "mButtonAction" [{"First": entry name, "Second": level}], "mInterval" (seconds),
    // "mControlsPath" {"mPath": id}, "mArrowPath" (object name). The list is read element by element
    // (an object's members count as its elements).
    TOVI_MEMBERS(ButtonDirector, mButtonAction, mInterval, mControlsPath, mArrowPath)

    // Subscribes to ButtonEvent, ControllerButtonTriggered and KeyTriggered; joins the update list.
    void Initialize() override;
    // Finds the controls picture and the arrow.
    void Start() override;
    // The controls fade and the stick navigation.
    void Update() override;
    void Shutdown() override;

    // Controller navigation: the entry after (before) the selected one, wrapping; with none selected,
    // the first (last). The arrow steps along its own points.
    void SelectNext();
    void SelectPrevious();
    // The entry listed under that name becomes the selected one (the cursor touched it).
    void SelectByName(const std::string& name);
    // No entry is selected any more; the arrow hides.
    void DeselectAll();
    // Shows or hides the controls picture; every button flips its enabled state.
    void ToggleControls();
    // The named actions: "Exit", "Resume", "Restart", "Controls", or a listed entry's level.
    void DoAction(const std::string& name);

    // The width a size button's name asks for and the matching height; false for any other name.
    static bool ParseWindowSize(const std::string& name, int& width, int& height);

    void OnButton(ButtonEvent* event);
    void OnControllerButton(ControllerButtonTriggered* event);
    void OnKey(KeyTriggered* event);

    // The selected entry's Selectable, while its object lives.
    Selectable* Current() const;

    std::vector<std::pair<std::string, std::string>> mButtonAction;
    float mInterval = 1.0f;
    ObjectPath mControlsPath;
    std::string mArrowPath;

    Selectable* pCurrent = nullptr;
    // Positions in mButtonAction of the entries after and before the selected one.
    int mNext = 0;
    int mPrevious = 0;
    Sprite* pControls = nullptr;
    UIArrow* pArrow = nullptr;
    float mRepeatTimer = 0.0f;
    bool mShowControls = false;

private:
    // Deselects the current entry, then selects the entry at that position of a list that has entries
    // (the position counts as selected even when its object is missing, so navigation steps past it).
    void SelectAt(int position);
    void HideControls();
    // Whether the list has entries; an empty one is reported once.
    bool HasEntries() const;
    UIArrow* Arrow() const;
    Sprite* Controls() const;
    int Count() const { return static_cast<int>(mButtonAction.size()); }

    // The position of the selection, -1 when none.
    int mCurrentIndex = -1;
    // The objects of the pointers kept across frames, checked alive before every use.
    GameObject* pCurrentOwner = nullptr;
    GameObject* pControlsOwner = nullptr;
    GameObject* pArrowOwner = nullptr;
};
