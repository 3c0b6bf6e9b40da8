#include "core/Component.h"

#include "core/EventManager.h"
#include "core/UpdateList.h"

Component::Component(GameObject* owner) : pOwner(owner), pUpdateList(UpdateList::GetInstance()) {}

Component::~Component() {
    if (!pDeathEvent) return;
    // Unfiltered: while the game is paused an ordinary broadcast would not reach objects off the
    // menu layer, and a handler bound to this component would survive it there.
    Event* death = pDeathEvent;
    pDeathEvent = nullptr;
    EventManager::GetInstance()->BroadcastUnfiltered(death);
    delete death;
}

void Component::JoinUpdateList() { pUpdateList->Add(this); }

void Component::LeaveUpdateList() { pUpdateList->Remove(this); }
