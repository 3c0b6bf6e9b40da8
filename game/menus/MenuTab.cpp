/*
 * Turns a click on a tab into a TabChange broadcast. The contact handlers keep mIsHovered up to
 * date for the object named "Cursor", and the mouse handler reads that flag to decide whether the
 * click was meant for this tab.
 */
#include "game/menus/MenuTab.h"

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "game/menus/MenuEvents.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(MenuTab);
TOVI_REQUIRE_COMPONENTS(MenuTab, "Collider");

void MenuTab::Initialize() {
    SubscribeHandler(pOwner, this, &MenuTab::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &MenuTab::OnMouseButton);
    SubscribeHandler(pOwner, this, &MenuTab::OnCollisionEnded);
}

void MenuTab::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mName == "Cursor") mIsHovered = true;
}

void MenuTab::OnCollisionEnded(CollisionEnded* event) {
    if (event->pOther && event->pOther->mName == "Cursor") mIsHovered = false;
}

void MenuTab::OnMouseButton(MouseButtonTriggered* event) {
    // Button 0 is the left one in GLFW. Every MenuTab that receives the click runs this test, so
    // the hover flag is what singles out the tab under the cursor.
    if (event->mButton != 0 || !mIsHovered) return;
    TabChange change(mTab);
    EventManager::GetInstance()->Broadcast(&change);
}
