#pragma once
// One page tab of the inventory: a left click while the object named "Cursor" touches it turns the
// inventory to page mLevel.
#include "core/Component.h"

struct CollisionEnded;
struct CollisionStarted;
struct MouseButtonTriggered;

class Tab : public Component {
public:
    static RTTI sRTTI;
    explicit Tab(GameObject* owner) : Component(owner) {}

    // "mLevel" as an integer, read only when present and not empty.
    TOVI_MEMBERS(Tab, mLevel)

    // Subscribes to the cursor's contacts and the mouse trigger.
    void Initialize() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnMouseButton(MouseButtonTriggered* event);
    void OnCollisionEnded(CollisionEnded* event);

    int mLevel = 0;
    bool mIsHovered = false;
};
