/*
 * Keeps a position in the entry list and moves it for the stick, the D-pad or a cursor touch, all
 * ending in SelectAt, which deselects the old entry, works out both neighbours and looks the new
 * object up by name. Pressed buttons come back as ButtonEvents, which OnButton sorts by action
 * kind into DoAction, a resize or a load. Pointers found in Start or on selection are read through
 * Current, Arrow and Controls, which give null once the owning object is gone.
 */
#include "game/menus/ButtonDirector.h"

#include <GLFW/glfw3.h>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "game/menus/MenuEvents.h"
#include "game/menus/PauseObject.h"
#include "game/menus/UIArrow.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(ButtonDirector);

namespace {
// Controller buttons in the game's layout.
constexpr int kPadB = 1;
constexpr int kPadUp = 10;
constexpr int kPadDown = 12;
}  // namespace

void ButtonDirector::ToJson(Json::Value& out) {
    WriteMembers(out, GetMemberNames(), MemberRefs());
    // An empty list is written as an empty array rather than null, like any other list of pairs.
    if (mButtonAction.empty()) out["mButtonAction"] = Json::Value(Json::arrayValue);
}

void ButtonDirector::FromJson(const Json::Value& in) {
    const Json::Value& list = LookUpMember(in, "mButtonAction");
    // Clearing first makes a second load replace the list instead of adding to it; a value that is
    // neither array nor object leaves it empty.
    mButtonAction.clear();
    if (list.isArray() || list.isObject())
        for (const Json::Value& element : list) {
            std::pair<std::string, std::string> entry;
            ReadValue(entry, element);
            mButtonAction.push_back(std::move(entry));
        }
    ReadMember(in, "mInterval", mInterval);
    ReadMember(in, "mControlsPath", mControlsPath);
    ReadMember(in, "mArrowPath", mArrowPath);
}

void ButtonDirector::Initialize() {
    SubscribeHandler(pOwner, this, &ButtonDirector::OnButton);
    SubscribeHandler(pOwner, this, &ButtonDirector::OnControllerButton);
    SubscribeHandler(pOwner, this, &ButtonDirector::OnKey);
    JoinUpdateList();
}

void ButtonDirector::Start() {
    ObjectManager* objects = ObjectManager::GetInstance();
    if (GameObject* picture = mControlsPath.Get()) {
        pControls = picture->GetComponent<Sprite>();
        pControlsOwner = picture;
    }
    if (GameObject* arrow = objects->FindObjectByName(mArrowPath)) {
        pArrow = arrow->GetComponent<UIArrow>();
        pArrowOwner = arrow;
    }
    // An empty mArrowPath means a menu without an arrow and passes silently; only a name that
    // leads to no UIArrow is reported.
    if (!mArrowPath.empty() && !pArrow)
        ReportOnce("ButtonDirector of \"" + pOwner->mName + "\": no live object \"" + mArrowPath +
                   "\" with a UIArrow; the menu has no arrow");
}

void ButtonDirector::Shutdown() { LeaveUpdateList(); }

Selectable* ButtonDirector::Current() const {
    // Liveness is asked of the owner's pointer because pCurrent itself may dangle once its object
    // is gone and must not be followed to find out.
    if (!pCurrent || !ObjectManager::GetInstance()->IsAlive(pCurrentOwner)) return nullptr;
    return pCurrent;
}

UIArrow* ButtonDirector::Arrow() const {
    return pArrow && ObjectManager::GetInstance()->IsAlive(pArrowOwner) ? pArrow : nullptr;
}

Sprite* ButtonDirector::Controls() const {
    return pControls && ObjectManager::GetInstance()->IsAlive(pControlsOwner) ? pControls : nullptr;
}

void ButtonDirector::Update() {
    const float stick = Input::mControllerPresent ? Input::GetAxis(1) : 0.0f;

    if (Sprite* controls = Controls()) {
        // Steps of 0.1 per update make the fade take about ten updates, a sixth of a second at the
        // 1/60 s frame used below.
        float& alpha = controls->mColor.a;
        if (mShowControls) {
            if (alpha < 1.0f) alpha += 0.1f;
        } else if (alpha > 0.0f) {
            alpha -= 0.1f;
        }
    }

    // The first step of a push comes at once (the timer rests at the interval), then one every
    // interval while the stick stays pushed.
    if (stick > 0.5f) {
        // With mInterval 1, the first pushed frame brings the timer to 1 + 1/60, steps and leaves
        // 1/60; the next step comes about 59 frames later. Subtracting the interval instead of
        // zeroing keeps that remainder. Swinging straight to the other side does not refill the
        // timer; only a pass through the middle zone does.
        mRepeatTimer += 1.0f / 60.0f;
        if (mRepeatTimer >= mInterval) {
            mRepeatTimer -= mInterval;
            SelectPrevious();
        }
    } else if (stick < -0.5f) {
        mRepeatTimer += 1.0f / 60.0f;
        if (mRepeatTimer >= mInterval) {
            mRepeatTimer -= mInterval;
            SelectNext();
        }
    } else {
        mRepeatTimer = mInterval;
    }
}

void ButtonDirector::SelectAt(int position) {
    if (Selectable* current = Current()) current->Deselect();
    pCurrent = nullptr;
    pCurrentOwner = nullptr;
    const int n = Count();
    mCurrentIndex = position;
    // With 4 entries, position 3 gives next 0 and previous 2; position 0 gives previous (0 - 1 +
    // 4) % 4 = 3. Adding n matters because -1 % 4 is -1 in C++. n must not be zero, which the
    // callers ensure through HasEntries.
    mNext = (position + 1) % n;
    mPrevious = (position - 1 + n) % n;
    const std::string& name = mButtonAction[static_cast<std::size_t>(position)].first;
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName(name);
    Selectable* entry = object ? object->GetSelectable() : nullptr;
    if (!entry) {
        ReportOnce("ButtonDirector of \"" + pOwner->mName + "\": entry \"" + name +
                   (object ? "\" has no menu entry component" : "\" has no live object") +
                   "; nothing selected");
        return;
    }
    // The entry becomes current even if its Select does nothing, as a disabled Button's does, so
    // navigation goes on from it.
    pCurrent = entry;
    pCurrentOwner = object;
    entry->Select();
}

bool ButtonDirector::HasEntries() const {
    if (Count() > 0) return true;
    ReportOnce("ButtonDirector of \"" + pOwner->mName + "\": \"mButtonAction\" is empty; nothing to select");
    return false;
}

void ButtonDirector::SelectNext() {
    if (!HasEntries()) return;
    UIArrow* arrow = Arrow();
    if (mCurrentIndex >= 0) {
        if (arrow) {
            // The number of arrow points may differ from the number of entries, so the arrow wraps
            // on its own count: with 3 points, 2 goes to 0.
            int index = arrow->mIndex + 1;
            if (index >= arrow->PointCount()) index = 0;
            arrow->PointAt(index);
        }
        SelectAt(mNext);
    } else {
        SelectAt(0);
        if (arrow) arrow->PointAt(0);
    }
}

void ButtonDirector::SelectPrevious() {
    if (!HasEntries()) return;
    UIArrow* arrow = Arrow();
    // The count is checked because wrapping back on an arrow without points would give index -1.
    if (arrow && arrow->PointCount() > 0) {
        int index = arrow->mIndex - 1;
        if (index < 0) index = arrow->PointCount() - 1;
        arrow->PointAt(index);
    }
    SelectAt(mCurrentIndex >= 0 ? mPrevious : Count() - 1);
}

void ButtonDirector::SelectByName(const std::string& name) {
    if (!HasEntries()) return;
    for (int i = 0; i < Count(); ++i)
        if (mButtonAction[static_cast<std::size_t>(i)].first == name) {
            // Here the arrow takes the list position itself, so its points have to be in list
            // order to sit beside the entry touched. For a name listed twice the first one wins.
            if (UIArrow* arrow = Arrow()) arrow->PointAt(i);
            SelectAt(i);
            return;
        }
    ReportOnce("ButtonDirector of \"" + pOwner->mName + "\": \"" + name +
               "\" is not listed in \"mButtonAction\"; hovering it selects nothing");
}

void ButtonDirector::DeselectAll() {
    if (Selectable* current = Current()) current->Deselect();
    pCurrent = nullptr;
    pCurrentOwner = nullptr;
    // mNext and mPrevious keep their old values, but -1 here makes the next step start from an end
    // of the list instead of using them.
    mCurrentIndex = -1;
    if (UIArrow* arrow = Arrow()) arrow->PointAt(-1);
}

void ButtonDirector::ToggleControls() {
    mShowControls = !mShowControls;
    ActivationEvent event;
    EventManager::GetInstance()->Broadcast(&event);
}

// Callers check mShowControls first: broadcasting with the picture already hidden would flip
// enabled buttons off while nothing is shown.
void ButtonDirector::HideControls() {
    mShowControls = false;
    ActivationEvent event;
    EventManager::GetInstance()->Broadcast(&event);
}

void ButtonDirector::DoAction(const std::string& name) {
    SessionManager* session = SessionManager::GetInstance();
    if (name.empty()) return;
    // The fixed names are tried before the list, so an entry listed as "Restart" never reaches the
    // level beside it.
    if (name == "Exit") {
        session->mRequest = static_cast<int>(LevelRequest::Quit);
        return;
    }
    if (name == "Resume") {
        GameObject* player = ObjectManager::GetInstance()->FindObjectByName("Player");
        PauseObject* pause = GameObject::GetComponent<PauseObject>(player ? player->pFirstChild : nullptr);
        if (pause)
            pause->TogglePause();
        else
            ReportOnce(
                "ButtonDirector: \"Resume\" found no PauseObject on the first child of a live \"Player\"");
        return;
    }
    if (name == "Restart") {
        session->mRequest = static_cast<int>(LevelRequest::Restart);
        return;
    }
    if (name == "Controls") {
        ToggleControls();
        return;
    }
    for (const auto& entry : mButtonAction) {
        if (entry.first != name) continue;
        if (name == "New") {
            AudioManager::GetInstance()->PlaySound("sfx_menu_start.wav", 1.0f);
            // A new game starts from the first level's own spawn with nothing collected: the records
            // of a game played earlier in this run would otherwise carry over. The save stays.
            CheckpointFlag = false;
            CheckpointPosition = Vec2{0, 0};
            for (auto& row : CollectedTable)
                for (bool& found : row) found = false;
        }
        session->RequestLevel(entry.second.c_str());
        return;
    }
    ReportOnce("ButtonDirector of \"" + pOwner->mName + "\": button \"" + name +
               "\" names no action and is not listed in \"mButtonAction\"; nothing done");
}

// Reads only the leading digits and takes the height from the table: "1280x720" gives 1280, hence
// 1280 by 720, while "1281" matches nothing. width and height are written only on success.
bool ButtonDirector::ParseWindowSize(const std::string& name, int& width, int& height) {
    if (name.empty() || name[0] < '0' || name[0] > '9') return false;
    long value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Stopping above 100000 keeps a long run of digits from overflowing: the largest value
        // that can arise before this check is 100000 * 10 + 9.
        if (value > 100000) return false;
    }
    struct Size {
        int w, h;
    };
    static const Size kSizes[] = {{960, 540}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};
    for (const Size& size : kSizes)
        if (value == size.w) {
            width = size.w;
            height = size.h;
            return true;
        }
    return false;
}

void ButtonDirector::OnButton(ButtonEvent* event) {
    // Any int may be cast here, since the enum's underlying type is int; an unknown kind reaches
    // default and does nothing.
    switch (static_cast<ButtonAction>(event->action)) {
        case ButtonAction::Named:
            DoAction(event->name);
            break;
        case ButtonAction::WindowSize: {
            int width = 0;
            int height = 0;
            if (ParseWindowSize(event->name, width, height))
                GraphicsManager::GetInstance()->SetWindowSize(IVec2{width, height});
            break;
        }
        case ButtonAction::ContinueGame:
            LoadGame();
            break;
        default:
            break;
    }
}

void ButtonDirector::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == kPadDown)
        SelectNext();
    else if (event->mButton == kPadUp)
        SelectPrevious();
    else if (event->mButton == kPadB && mShowControls)
        HideControls();
}

void ButtonDirector::OnKey(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_ESCAPE && mShowControls) HideControls();
}
