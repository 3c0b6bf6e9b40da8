#pragma once
// The event bus and the handler side of game objects.
//
// Delivery is synchronous and keyed by the event's most-derived run-time type: a handler registered
// for a base type (Event, CollisionEvent) is never called. Game objects are the only listeners; each
// owns a MultipleHandler that maps event types to the MemberHandlers components bound on it. The usual
// entry point is SubscribeHandler<T, E> (core/GameObject.h), which also arranges that the handlers
// of a component go when the component dies (ComponentDeath<T>).
#include <cstddef>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/Event.h"

class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnEvent(Event* event) = 0;
};

class Handler {
public:
    virtual ~Handler() = default;
    virtual void Handle(Event* event) = 0;
    // The object whose member function the handler calls, as an address; null when it has none.
    virtual const void* OwnerAddress() const { return nullptr; }
};

// Announces that a component of type T is being destroyed. Owned by the component (its pDeathEvent)
// and broadcast by the Component destructor, when T's own members are already gone: receivers use
// pComponent only as an identity.
template <class T>
struct ComponentDeath : public Event {
    explicit ComponentDeath(T* component = nullptr) : pComponent(component) {}
    T* pComponent;
};

// Calls one member function of one object for event type E.
template <class Owner, class E>
class MemberHandler : public Handler {
public:
    using Callback = void (Owner::*)(E*);
    MemberHandler(Owner* owner, Callback callback) : pOwner(owner), mCallback(callback) {}

    void Handle(Event* event) override { (pOwner->*mCallback)(static_cast<E*>(event)); }
    const void* OwnerAddress() const override { return pOwner; }

    Owner* pOwner;
    Callback mCallback;
};

// The handler table of one game object: event type -> handlers in insertion order; owns its handlers.
//
// Handlers may be removed while the table is dispatching (a handler that unsubscribes itself or a
// sibling, a component that dies inside a handler). A removed handler is never called after its
// removal and is not freed while the dispatch runs: during a dispatch its slot is emptied instead of
// erased and the handler is deleted when the outermost dispatch of this table returns.
class MultipleHandler : public Handler {
public:
    MultipleHandler() = default;
    MultipleHandler(const MultipleHandler&) = delete;
    MultipleHandler& operator=(const MultipleHandler&) = delete;
    ~MultipleHandler() override;

    // Calls the handlers of the event's run-time type that were in its list when the call began.
    void Handle(Event* event) override;

    // Appends a MemberHandler<Owner, E> unless the list of E already holds one of exactly that type.
    template <class Owner, class E>
    void AddMemberHandler(Owner* owner, typename MemberHandler<Owner, E>::Callback callback) {
        std::vector<Handler*>& list = mHandlers[std::type_index(typeid(E))];
        for (Handler* handler : list)
            if (handler && typeid(*handler) == typeid(MemberHandler<Owner, E>)) return;
        list.push_back(new MemberHandler<Owner, E>(owner, callback));
    }

    // Removes and destroys the first handler of exactly type MemberHandler<Owner, E>.
    template <class Owner, class E>
    void RemoveMemberHandler() {
        std::vector<Handler*>& list = mHandlers[std::type_index(typeid(E))];
        for (std::size_t i = 0; i < list.size(); ++i) {
            Handler* handler = list[i];
            if (handler && typeid(*handler) == typeid(MemberHandler<Owner, E>)) {
                Discard(list, i);
                return;
            }
        }
    }

    // Removes and destroys every handler bound to the owner, in every list; the lists stay.
    void RemoveHandlersOf(const void* owner);
    // Destroys every handler and empties the table.
    void Clear();

    // Whether the list of the type holds no (live) handler; a type never used counts as empty.
    bool IsEmpty(const std::type_index& type) const;
    // The types the table has a list for, in table order.
    std::vector<std::type_index> Types() const;

    std::map<std::type_index, std::vector<Handler*>> mHandlers;

private:
    void Discard(std::vector<Handler*>& list, std::size_t position);
    void Compact();

    int mDispatchDepth = 0;
    std::vector<Handler*> mRetired;  // removed during a dispatch, freed after it
};

class EventManager {
public:
    static EventManager* GetInstance();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Appends the listener to the type's list unless it is already there.
    void Subscribe(Listener* listener, const std::type_info& type);
    // Removes the listener's first occurrence from the type's list; nothing when absent.
    void Unsubscribe(Listener* listener, const std::type_info& type);

    // Every listener of the event's run-time type, walked by position against the current length, so
    // listeners subscribed during the walk are reached too. While mIsPaused, game objects off layer 9
    // are skipped (read afresh for each listener); other listeners always receive.
    void Broadcast(Event* event);
    // As Broadcast but without the pause filter: the death of a component must reach every object
    // holding a handler bound to it, paused or not.
    void BroadcastUnfiltered(Event* event);
    // The target alone, if it is subscribed to the event's run-time type; no pause filter.
    void SendTo(Listener* target, Event* event);

    // The listeners of a type, in subscription order (created empty on first look-up).
    std::vector<Listener*>& ListenersOf(const std::type_info& type);

    bool mIsPaused = false;
    std::map<std::type_index, std::vector<Listener*>> mListeners;

private:
    EventManager() = default;
    void Deliver(Event* event, bool filtered);
};
