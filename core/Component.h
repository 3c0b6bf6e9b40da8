#pragma once
// The base of every behaviour of a game object, the four intermediate bases the engine knows, and the
// registration that lets data create a component by its type name.
//
// Registering a component type (one line in the type's own .cpp, at namespace scope):
//
//     // Sprite.h, inside the class:   static RTTI sRTTI;
//     TOVI_REGISTER_COMPONENT(Sprite);                     // RTTI Sprite::sRTTI =
//     RegisterComponent<Sprite>("Sprite"); TOVI_REQUIRE_COMPONENTS(Sprite, "Transform");        // optional,
//     after the registration
//
// The registrations are static initialisers; they survive linking only because every subsystem
// library is linked whole-archive (cmake/Tovi.cmake). A type registered under a name already taken is
// ignored (the first builder stays).
//
// Life cycle: built by its builder with its owner -> inserted into the object -> Initialize (once)
// -> FromJson (when read from data) -> Start -> Update every frame while listed (JoinUpdateList) and
// its object is alive and active -> Shutdown (leave lists here) -> destroyed.
#include <string>

#include "core/Builder.h"
#include "core/Event.h"
#include "core/Math.h"
#include "core/ObjectManager.h"
#include "core/RTTI.h"
#include "core/RequiredComponentRegistry.h"
#include "core/Serializable.h"

class GameObject;
class UpdateList;
class Camera;
struct Resource;

class Component : public Serializable {
public:
    explicit Component(GameObject* owner);
    // Broadcasts and destroys pDeathEvent when the component ever subscribed (after the derived
    // destructor has run). Does not leave any list: that is Shutdown's job.
    ~Component() override;

    void ToJson(Json::Value& out) override = 0;
    void FromJson(const Json::Value& in) override = 0;
    // Once, after the component was created and attached (for an object read from data: after all of
    // its components exist, in type-name order, before any reads its values).
    virtual void Initialize() = 0;
    virtual void Start() {}
    virtual void Update() {}
    virtual void Shutdown() {}
    virtual bool UsesResource(Resource* /*resource*/) { return false; }

    // UpdateList::Add / UpdateList::Remove with this component.
    void JoinUpdateList();
    void LeaveUpdateList();

    GameObject* pOwner;
    UpdateList* pUpdateList;
    Event* pDeathEvent = nullptr;  // this component's ComponentDeath<T>, made at its first subscription
};

// A drawable: the graphics manager sorts by mOrder and calls Draw for every camera of its layer.
class Renderizable : public Component {
public:
    using Component::Component;
    virtual void Draw(const Mat4& projection, const Mat4& view, Camera* camera) = 0;

    int mOrder = 0;
};

// A menu entry.
class Selectable : public Component {
public:
    using Component::Component;
    virtual void Select() {}
    virtual void Deselect() {}
    virtual void Press() {}
};

// Marker bases.
class Enemy : public Component {
public:
    using Component::Component;
};
class AllBoss : public Component {
public:
    using Component::Component;
};

// Makes T's type record and puts a Builder<T> under it into the object manager's builder map (the
// first registration of a name wins). The result becomes T::sRTTI.
template <class T>
RTTI RegisterComponent(const std::string& typeName) {
    RTTI record(typeName, &typeid(T));
    ObjectManager* manager = ObjectManager::GetInstance();
    if (manager->mBuilders.find(record) == manager->mBuilders.end())
        manager->mBuilders.emplace(record, new Builder<T>());
    return record;
}

// Records T's required-component list (blanks removed, split at commas) under T's registered name.
// Must run after RegisterComponent<T> (same .cpp, later line).
template <class T>
bool RegisterRequiredComponents(const char* list) {
    RequiredComponentRegistry::GetInstance()->Record(T::sRTTI.mName, list);
    return true;
}

#define TOVI_REGISTER_COMPONENT(T) RTTI T::sRTTI = RegisterComponent<T>(#T)
#define TOVI_REQUIRE_COMPONENTS(T, list) \
    [[maybe_unused]] static const bool kRequiredComponentsOf##T = RegisterRequiredComponents<T>(list)
