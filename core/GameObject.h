#pragma once
// A named entity of a level: tag, layer, alive and active flags, a place in a tree of objects, at most
// one component per type (keyed by type name) and a handler table through which its components
// receive events.
//
// Ownership: the object manager owns every object (children included); an object owns its
// components and its handler table. Destruction is deferred: GameObject::Destroy marks the subtree
// dead at once and ObjectManager::Cleanup deletes it later.
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>

#include "core/Component.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/RTTI.h"
#include "core/Serializable.h"

class GameObject : public Serializable, public Listener {
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Shuts every component down (type-name order), deletes them, unsubscribes from every event type
    // of the handler table and clears it. Does not touch the tree links.
    ~GameObject() override;

    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // Forwards to mEventHandlers while the object is alive (activity plays no part).
    void OnEvent(Event* event) override;

    // The object's T component, or null (also for a null object).
    template <class T>
    static T* GetComponent(const GameObject* object) {
        if (!object) return nullptr;
        auto found = object->mComponents.find(T::sRTTI);
        return found == object->mComponents.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    T* GetComponent() const {
        return GetComponent<T>(this);
    }

    // The object's T component; when missing, a new one from T's builder, inserted and initialised.
    template <class T>
    static T* AddComponent(GameObject* object) {
        ObjectManager::GetInstance();
        if (T* existing = GetComponent<T>(object)) return existing;
        BaseBuilder* builder = ObjectManager::GetInstance()->GetBuilder(T::sRTTI);
        if (!builder) return nullptr;
        T* component = static_cast<T*>(builder->Create(object));
        object->mComponents[T::sRTTI] = component;
        component->Initialize();
        return component;
    }
    template <class T>
    T* AddComponent() {
        return AddComponent<T>(this);
    }

    // If the object has a T: its Shutdown, then it is deleted and leaves the component map.
    template <class T>
    void RemoveComponent() {
        RemoveComponentByName(T::sRTTI.mName);
    }
    void RemoveComponentByName(const std::string& typeName);

    // By type name (used by data reading): the component, or null.
    Component* GetComponentByName(const std::string& typeName) const;
    // The existing component of that type name; else a new one from that name's builder, inserted but
    // not initialised; null when no builder has the name.
    Component* AddComponentByName(const std::string& typeName);
    // The first component, in component order, that is a Selectable; null when none.
    Selectable* GetSelectable() const;

    // Appends the child to the parent's chain, detaching it from any former parent first.
    static void AddChild(GameObject* parent, GameObject* child);
    // Unlinks the object from its parent's chain; its pParent and pSibling become null.
    void DetachFromParent();
    // Destroys the object and its subtree (children first, in chain order); deletion is deferred to
    // the next ObjectManager::Cleanup. An object already destroyed is left alone.
    static void Destroy(GameObject* object);
    void Destroy() { Destroy(this); }

    // Drops every handler bound to the dead component (given by its address) and unsubscribes the
    // object from the event types left without handlers.
    void OnComponentDeath(const void* component);
    template <class T>
    void OnComponentDeathEvent(ComponentDeath<T>* event) {
        OnComponentDeath(event->pComponent);
    }

    int mTag = 4;  // 0 marks the player
    std::string mName = "Object";
    std::string mArchetype;
    GameObject* pParent = nullptr;
    bool mIsAlive = true;
    bool mIsActive = true;
    int mLayer = 5;         // 9 is the menu layer
    std::uint64_t mId = 0;  // key in the object manager's id map; at most 32 bits
    GameObject* pFirstChild = nullptr;
    GameObject* pSibling = nullptr;
    std::map<RTTI, Component*> mComponents;
    MultipleHandler mEventHandlers;

    // Set by Destroy: the object waits in the manager's queue for deletion.
    bool mIsQueuedForDeletion = false;

private:
    void ReadLink(const Json::Value& value, const char* key, bool asChild);
    void DeleteComponents();
};

// Subscribes the object to E and to ComponentDeath<T>, binds the component's callback for E and the
// object's death handler for T into the object's table. Also makes the component's death event on
// its first subscription, so no handler bound to it can outlive it. Idempotent.
template <class T, class E>
void SubscribeHandler(GameObject* object, T* component, void (T::*callback)(E*)) {
    if (!component->pDeathEvent) component->pDeathEvent = new ComponentDeath<T>(component);
    EventManager* events = EventManager::GetInstance();
    events->Subscribe(object, typeid(E));
    events->Subscribe(object, typeid(ComponentDeath<T>));
    object->mEventHandlers.template AddMemberHandler<T, E>(component, callback);
    object->mEventHandlers.template AddMemberHandler<GameObject, ComponentDeath<T>>(
        object, &GameObject::OnComponentDeathEvent<T>);
}

// Removes the component type's handler for E from the object; unsubscribes the object from E when
// no handler for E is left on it.
template <class T, class E>
void UnsubscribeHandler(GameObject* object, T* /*component*/) {
    object->mEventHandlers.template RemoveMemberHandler<T, E>();
    if (object->mEventHandlers.IsEmpty(std::type_index(typeid(E))))
        EventManager::GetInstance()->Unsubscribe(object, typeid(E));
}
