/*
 * Events travel in two steps. The EventManager looks up the listeners subscribed to the event's
 * run-time type and calls OnEvent on them; a living game object passes the event on to its
 * MultipleHandler, which calls the handlers bound to that same type. Handlers may send further
 * events, so dispatches nest. The handler table therefore counts its depth and puts off erasing
 * and deleting until the depth is back at zero, while the listener lists change at once.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/GameObject.h"

// ---- MultipleHandler --------------------------------------------------------------------------------

MultipleHandler::~MultipleHandler() { Clear(); }

void MultipleHandler::Handle(Event* event) {
    // A type not seen before gets an empty list here, which Types() reports from then on. The
    // reference survives a handler adding a list for another type, because std::map does not move
    // its elements.
    std::vector<Handler*>& list = mHandlers[std::type_index(typeid(*event))];
    // The count at entry: handlers appended meanwhile wait for the next event. Slots of handlers
    // removed meanwhile are emptied, never erased, until the outermost dispatch ends, so positions
    // stay put and a removed handler is neither called nor freed while one of its calls runs.
    const std::size_t count = list.size();
    ++mDispatchDepth;
    try {
        for (std::size_t i = 0; i < count && i < list.size(); ++i)
            if (Handler* handler = list[i]) handler->Handle(event);
    } catch (...) {
        // The depth must come down on a throw as well, or later removals would be retired and
        // never freed.
        if (--mDispatchDepth == 0) Compact();
        throw;
    }
    if (--mDispatchDepth == 0) Compact();
}

// With the list A, B, C, removing B during a dispatch leaves A, null, C, so C is still reached at
// position 2; outside one the list becomes A, C and B is deleted immediately.
void MultipleHandler::Discard(std::vector<Handler*>& list, std::size_t position) {
    Handler* handler = list[position];
    if (mDispatchDepth > 0) {
        list[position] = nullptr;
        mRetired.push_back(handler);
    } else {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        delete handler;
    }
}

void MultipleHandler::Compact() {
    for (auto& entry : mHandlers) {
        std::vector<Handler*>& list = entry.second;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    std::vector<Handler*> retired;
    retired.swap(mRetired);
    for (Handler* handler : retired) delete handler;
}

void MultipleHandler::RemoveHandlersOf(const void* owner) {
    for (auto& entry : mHandlers) {
        std::vector<Handler*>& list = entry.second;
        for (std::size_t i = 0; i < list.size();) {
            if (list[i] && list[i]->OwnerAddress() == owner) {
                const std::size_t before = list.size();
                Discard(list, i);
                if (list.size() == before) ++i;  // emptied in place during a dispatch
            } else {
                ++i;
            }
        }
    }
}

void MultipleHandler::Clear() {
    for (auto& entry : mHandlers)
        for (Handler* handler : entry.second) {
            if (!handler) continue;
            if (mDispatchDepth > 0)
                mRetired.push_back(handler);
            else
                delete handler;
        }
    mHandlers.clear();
    if (mDispatchDepth == 0) {
        for (Handler* handler : mRetired) delete handler;
        mRetired.clear();
    }
}

bool MultipleHandler::IsEmpty(const std::type_index& type) const {
    auto found = mHandlers.find(type);
    if (found == mHandlers.end()) return true;
    // Emptied slots do not count, so GameObject::OnComponentDeath can unsubscribe the object from
    // a type even while the table is dispatching.
    for (Handler* handler : found->second)
        if (handler) return false;
    return true;
}

std::vector<std::type_index> MultipleHandler::Types() const {
    // A copy, including types whose lists are empty; game objects walk it to find the listener
    // lists they may have to leave.
    std::vector<std::type_index> types;
    types.reserve(mHandlers.size());
    for (const auto& entry : mHandlers) types.push_back(entry.first);
    return types;
}

// ---- EventManager -----------------------------------------------------------------------------------

EventManager* EventManager::GetInstance() {
    static EventManager sManager;
    return &sManager;
}

std::vector<Listener*>& EventManager::ListenersOf(const std::type_info& type) {
    return mListeners[std::type_index(type)];
}

void EventManager::Subscribe(Listener* listener, const std::type_info& type) {
    std::vector<Listener*>& list = ListenersOf(type);
    // A listener entered twice would receive each broadcast twice.
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void EventManager::Unsubscribe(Listener* listener, const std::type_info& type) {
    std::vector<Listener*>& list = ListenersOf(type);
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

void EventManager::Broadcast(Event* event) { Deliver(event, true); }

void EventManager::BroadcastUnfiltered(Event* event) { Deliver(event, false); }

void EventManager::Deliver(Event* event, bool filtered) {
    // The list may reallocate when a handler subscribes a listener, so the loop indexes it and
    // holds no iterator.
    std::vector<Listener*>& list = ListenersOf(typeid(*event));
    // By position against the current length: listeners subscribed by a handler are reached by this
    // same broadcast; one removed shifts the later ones down (the one moving into its place is missed).
    for (std::size_t i = 0; i < list.size(); ++i) {
        Listener* listener = list[i];
        if (filtered && mIsPaused) {
            const GameObject* object = dynamic_cast<const GameObject*>(listener);
            // The cast gives null for a listener that is not a game object, which therefore passes
            // the filter.
            if (object && object->mLayer != 9) continue;
        }
        listener->OnEvent(event);
    }
}

void EventManager::SendTo(Listener* target, Event* event) {
    std::vector<Listener*>& list = ListenersOf(typeid(*event));
    // The pointer is only compared until it is found, so an unsubscribed target is never
    // dereferenced.
    if (std::find(list.begin(), list.end(), target) != list.end()) target->OnEvent(event);
}
