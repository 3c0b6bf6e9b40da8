/*
 * Broadcasts a page change when the left button is pressed while the cursor object touches this
 * one. The two contact handlers keep mIsHovered current and OnMouseButton reads it; contacts with
 * objects of other names change nothing.
 */
#include "game/menus/Tab.h"

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "game/menus/MenuEvents.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Tab);
TOVI_REQUIRE_COMPONENTS(Tab, "Collider");

void Tab::ToJson(Json::Value& out) { WriteMember(out, "mLevel", mLevel); }

// An absent or empty value leaves mLevel as it was, so a new tab keeps page 0.
void Tab::FromJson(const Json::Value& in) {
    const Json::Value& level = LookUpMember(in, "mLevel");
    if (!level.empty()) mLevel = level.asInt();
}

void Tab::Initialize() {
    SubscribeHandler(pOwner, this, &Tab::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &Tab::OnMouseButton);
    SubscribeHandler(pOwner, this, &Tab::OnCollisionEnded);
}

void Tab::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mName == "Cursor") mIsHovered = true;
}

void Tab::OnCollisionEnded(CollisionEnded* event) {
    if (event->pOther && event->pOther->mName == "Cursor") mIsHovered = false;
}

void Tab::OnMouseButton(MouseButtonTriggered* event) {
    if (event->mButton != 0 || !mIsHovered) return;
    PageChange change(mLevel);
    EventManager::GetInstance()->Broadcast(&change);
}
