#pragma once
// One tab of a menu's tab strip: a left click while the object named "Cursor" touches it asks the
// MenuBackGround to show tab mTab.
#include "core/Component.h"

struct CollisionEnded;
struct CollisionStarted;
struct MouseButtonTriggered;

class MenuTab : public Component {
public:
    static RTTI sRTTI;
    explicit MenuTab(GameObject* owner) : Component(owner) {}

    // "mTab" as an unsigned integer, read always (absent is 0).
    TOVI_SERIALIZE(MenuTab, mTab)

    // Subscribes to the cursor's contacts and the mouse trigger.
    void Initialize() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnMouseButton(MouseButtonTriggered* event);
    void OnCollisionEnded(CollisionEnded* event);

    unsigned mTab = 0;
    bool mIsHovered = false;
};
