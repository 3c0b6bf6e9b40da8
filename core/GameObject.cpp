#include "core/GameObject.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/ReadContext.h"

GameObject::~GameObject() {
    for (auto& entry : mComponents)
        if (entry.second) entry.second->Shutdown();
    DeleteComponents();
    EventManager* events = EventManager::GetInstance();
    for (const std::type_index& type : mEventHandlers.Types()) {
        std::vector<Listener*>& list = events->mListeners[type];
        auto found = std::find(list.begin(), list.end(), static_cast<Listener*>(this));
        if (found != list.end()) list.erase(found);
    }
    mEventHandlers.Clear();
}

void GameObject::DeleteComponents() {
    // Taken out of the map first: a component's death event runs handlers while the rest are deleted.
    std::map<RTTI, Component*> components;
    components.swap(mComponents);
    for (auto& entry : components) delete entry.second;
}

void GameObject::OnEvent(Event* event) {
    if (mIsAlive) mEventHandlers.Handle(event);
}

void GameObject::OnComponentDeath(const void* component) {
    mEventHandlers.RemoveHandlersOf(component);
    EventManager* events = EventManager::GetInstance();
    for (const std::type_index& type : mEventHandlers.Types()) {
        if (!mEventHandlers.IsEmpty(type)) continue;
        std::vector<Listener*>& list = events->mListeners[type];
        auto found = std::find(list.begin(), list.end(), static_cast<Listener*>(this));
        if (found != list.end()) list.erase(found);
    }
}

// ---- Components -------------------------------------------------------------------------------------

Component* GameObject::GetComponentByName(const std::string& typeName) const {
    for (const auto& entry : mComponents)
        if (entry.first.mName == typeName) return entry.second;
    return nullptr;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    if (Component* existing = GetComponentByName(typeName)) return existing;
    ObjectManager* manager = ObjectManager::GetInstance();
    for (const auto& entry : manager->mBuilders)
        if (entry.first.mName == typeName) {
            Component* component = entry.second->Create(this);
            mComponents[entry.first] = component;
            return component;
        }
    return nullptr;
}

void GameObject::RemoveComponentByName(const std::string& typeName) {
    Component* component = GetComponentByName(typeName);
    if (!component) return;
    component->Shutdown();
    // Out of the map before the deletion, whose death event may run handlers that look it up.
    for (auto it = mComponents.begin(); it != mComponents.end(); ++it)
        if (it->second == component) {
            mComponents.erase(it);
            break;
        }
    delete component;
}

Selectable* GameObject::GetSelectable() const {
    for (const auto& entry : mComponents)
        if (Selectable* selectable = dynamic_cast<Selectable*>(entry.second)) return selectable;
    return nullptr;
}

// ---- Tree -------------------------------------------------------------------------------------------

void GameObject::AddChild(GameObject* parent, GameObject* child) {
    if (child->pParent) child->DetachFromParent();
    if (!parent->pFirstChild) {
        parent->pFirstChild = child;
    } else {
        GameObject* last = parent->pFirstChild;
        while (last->pSibling) last = last->pSibling;
        last->pSibling = child;
    }
    child->pParent = parent;
}

void GameObject::DetachFromParent() {
    if (!pParent || !pParent->pFirstChild) return;
    if (pParent->pFirstChild == this) {
        pParent->pFirstChild = pSibling;
    } else {
        GameObject* link = pParent->pFirstChild;
        while (link->pSibling && link->pSibling != this) link = link->pSibling;
        if (link->pSibling != this) return;  // not in its parent's chain: keeps its pParent
        link->pSibling = pSibling;
    }
    pParent = nullptr;
    pSibling = nullptr;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->mIsQueuedForDeletion) return;
    for (GameObject* child = object->pFirstChild; child;) {
        GameObject* next = child->pSibling;  // taken before the child unlinks itself
        Destroy(child);
        child = next;
    }
    object->DetachFromParent();
    ObjectManager::GetInstance()->Destroy(object);
}

// ---- JSON -------------------------------------------------------------------------------------------

void GameObject::ToJson(Json::Value& out) {
    out = Json::Value(Json::objectValue);
    out["mTag"] = mTag;
    out["mName"] = mName;
    out["mIsAlive"] = mIsAlive;
    out["mIsActive"] = mIsActive;
    out["mLayer"] = mLayer;
    out["mArchetype"] = mArchetype;
    // The id is the object's address (low 32 bits), as the manager's "mPathMap" and ObjectPath write it.
    out["mId"] = static_cast<Json::UInt>(reinterpret_cast<std::uintptr_t>(this) & 0xFFFFFFFFu);
    if (pFirstChild)
        pFirstChild->ToJson(out["pFirstChild"]);
    else
        out["pFirstChild"] = 0;
    if (pSibling)
        pSibling->ToJson(out["pSibling"]);
    else
        out["pSibling"] = 0;
    Json::Value& components = out["mComponents"];
    components = Json::Value(Json::objectValue);
    for (auto& entry : mComponents) {
        Json::Value& slot = components[entry.first.mName];
        if (!entry.second) {
            slot = 0;
            continue;
        }
        slot["name"] = entry.first.mName;
        Json::Value value;
        entry.second->ToJson(value);
        slot["value"] = std::move(value);
    }
}

namespace {
// 0 and false stand for "no object"; so, naturally, does an absent or null link.
bool IsNoLink(const Json::Value& link) {
    if (link.isNull()) return true;
    if (link.isBool()) return !link.asBool();
    if (link.isNumeric()) return link.asDouble() == 0.0;
    return false;
}
}  // namespace

void GameObject::ReadLink(const Json::Value& in, const char* key, bool asChild) {
    const Json::Value& link = LookUpMember(in, key);
    if (IsNoLink(link)) return;
    if (!link.isObject()) {
        ReadScope member(key);
        throw Exception(AtCurrentPlace("expected an object or 0, found " + DescribeFound(link)), 5);
    }
    GameObject* linked = asChild ? pFirstChild : pSibling;
    if (!linked) {
        linked = ObjectManager::GetInstance()->CreateObject();
        if (asChild)
            AddChild(this, linked);
        else if (pParent)
            AddChild(pParent, linked);  // this object is its parent's last child: linked becomes pSibling
        // A sibling of a root has no chain to join: it stays a root of its own.
    }
    // Until the linked object's own name is read, its place is the link it was reached through.
    ReadScope member(key);
    linked->FromJson(link);
}

namespace {
std::vector<std::string> BuilderNames() {
    std::vector<std::string> names;
    for (const auto& entry : ObjectManager::GetInstance()->mBuilders) names.push_back(entry.first.mName);
    return names;
}

// A hand-written reader may still call the library's conversions itself; its complaint is given the
// component's place instead of the library's own words.
void ReadComponentValue(Component* component, const Json::Value& value) {
    try {
        component->FromJson(value);
    } catch (const DataError&) {
        throw;
    } catch (const Json::LogicError& error) {
        RethrowAtCurrentPlace(error);
    }
}
}  // namespace

void GameObject::FromJson(const Json::Value& in) {
    // Name and archetype first: every error further down names them.
    ReadMember(in, "mName", mName);
    ReadMember(in, "mArchetype", mArchetype);
    ReadScope object(readcontext::FrameKind::Object, mName, &mArchetype);
    const Json::Value& tag = LookUpMember(in, "mTag");
    if (!tag.empty()) ReadMember(in, "mTag", mTag);
    const Json::Value& layer = LookUpMember(in, "mLayer");
    if (!layer.empty()) ReadMember(in, "mLayer", mLayer);
    ReadMember(in, "mIsAlive", mIsAlive);
    ReadMember(in, "mIsActive", mIsActive);
    unsigned id = 0;
    ReadMember(in, "mId", id);
    mId = id;

    // Children (and, through them, their siblings) are read completely before this object's
    // components are replaced.
    ReadLink(in, "pFirstChild", true);
    ReadLink(in, "pSibling", false);

    for (auto& entry : mComponents)
        if (entry.second) entry.second->Shutdown();
    DeleteComponents();

    // Creation: every component first, remembering each entry (a repeated name reads twice).
    const Json::Value& list = LookUpMember(in, "mComponents");
    if (!list.isNull() && !list.isObject() && !list.isArray()) {
        ReadScope member("mComponents");
        throw Exception(
            AtCurrentPlace("expected an object or an array of components, found " + DescribeFound(list)), 5);
    }
    std::vector<std::pair<std::string, const Json::Value*>> entries;
    std::vector<std::pair<std::string, Component*>> created;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const Json::Value& entry = *it;
        if (!entry.isObject() || !entry["name"].isString()) {
            ReadScope member("mComponents");
            const std::string problem = "expected a component {\"name\": string, \"value\": ...}, found " +
                                        (entry.isObject() ? std::string("an object without a \"name\" string")
                                                          : DescribeFound(entry));
            if (list.isObject()) {
                const std::string key = it.name();
                ReadScope element(key.c_str());
                throw Exception(AtCurrentPlace(problem), 5);
            }
            ReadScope element(static_cast<std::size_t>(it.index()));
            throw Exception(AtCurrentPlace(problem), 5);
        }
        const std::string name = entry["name"].asString();
        const bool existed = GetComponentByName(name) != nullptr;
        Component* component = AddComponentByName(name);
        if (!component) {
            // No builder of that name: the entry and its value are skipped.
            ReadScope scope(readcontext::FrameKind::Component, name);
            WarnAtCurrentPlace("no component of that name is registered (the closest is \"" +
                               ClosestName(name, BuilderNames()) + "\"); skipped");
            continue;
        }
        if (!existed) created.emplace_back(name, component);
        entries.emplace_back(name, &entry);
    }

    // Initialization, in type-name order; a component another Initialize already added through
    // AddComponent<T> was initialised there.
    std::sort(created.begin(), created.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& each : created)
        if (GetComponentByName(each.first) == each.second) {
            ReadScope scope(readcontext::FrameKind::Component, each.first);
            each.second->Initialize();
        }

    // Values, in entry order.
    for (const auto& each : entries)
        if (Component* component = GetComponentByName(each.first)) {
            ReadScope scope(readcontext::FrameKind::Component, each.first);
            ReadComponentValue(component, LookUpMember(*each.second, "value"));
        }
}
