#include "core/ObjectManager.h"

#include <algorithm>
#include <iostream>

#include "core/Component.h"
#include "core/EngineService.h"
#include "core/EventManager.h"
#include "core/FileContext.h"
#include "core/GameObject.h"
#include "core/LoadingPacer.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"

namespace {
std::uint32_t AddressId(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer) & 0xFFFFFFFFu);
}

// The engine's cursor objects need the game's Sprite, Cursor and Camera, which the core reaches only
// by type name: get-or-add with Initialize, as AddComponent<T> does.
Component* AddComponentNamed(GameObject* object, const char* typeName) {
    if (Component* existing = object->GetComponentByName(typeName)) return existing;
    Component* component = object->AddComponentByName(typeName);
    if (component) component->Initialize();
    return component;
}

// Start of a new archetype tree: children, then siblings, then the object's own components in
// type-name order (one that a Start adds is started in the same pass when its name sorts later).
void StartTree(GameObject* object) {
    if (object->pFirstChild) StartTree(object->pFirstChild);
    if (object->pSibling) StartTree(object->pSibling);
    auto& components = object->mComponents;
    for (auto it = components.begin(); it != components.end();) {
        const RTTI key = it->first;
        if (it->second) it->second->Start();
        it = components.upper_bound(key);  // a Start may have added or removed components
    }
}
}  // namespace

ObjectManager* ObjectManager::GetInstance() {
    static ObjectManager sManager;
    return &sManager;
}

ObjectManager::ObjectManager() {
    // Objects deleted by this manager's destructor use the bus and the update list: created first,
    // they are destroyed after it.
    EventManager::GetInstance();
    UpdateList::GetInstance();
}

ObjectManager::~ObjectManager() {
    mDrawLoadingScreen = nullptr;
    DestroyAll();
    for (auto& entry : mBuilders) delete entry.second;
    mBuilders.clear();
}

void ObjectManager::SetLoadingScreenHooks(std::function<void()> prepare, std::function<void()> draw) {
    ObjectManager* manager = GetInstance();
    manager->mLoadLoadingScreen = std::move(prepare);
    manager->mDrawLoadingScreen = std::move(draw);
}

void ObjectManager::DrawLoadingScreen() {
    LoadingPacer::Request(mDrawLoadingScreen);
}

GameObject* ObjectManager::CreateObject() {
    GameObject* object = new GameObject();
    mActiveVec.push_back(object);
    return object;
}

void ObjectManager::Destroy(GameObject* object) {
    if (!object || object->mIsQueuedForDeletion) return;
    object->mIsAlive = false;
    object->mIsQueuedForDeletion = true;
    mDestroyedVec.push_back(object);
    // Only an entry that points at this object: a spawned copy carries the id of its archetype's
    // file, which may be the key of a level object that lives on.
    auto entry = mPathMap.find(object->mId);
    if (entry != mPathMap.end() && entry->second == object) entry->second = nullptr;
}

void ObjectManager::Cleanup() {
    std::vector<GameObject*> kept;
    kept.reserve(mActiveVec.size());
    for (GameObject* object : mActiveVec) {
        if (object->mIsAlive && !object->mIsQueuedForDeletion)
            kept.push_back(object);
        else if (!object->mIsQueuedForDeletion)
            mDeadVec.push_back(object);  // dead but never destroyed: children may still link to it
    }
    mActiveVec.swap(kept);

    std::vector<GameObject*> queue;
    queue.swap(mDestroyedVec);
    for (GameObject* object : queue) {
        // A dead object set aside earlier may have been destroyed with its parent since.
        auto dead = std::find(mDeadVec.begin(), mDeadVec.end(), object);
        if (dead != mDeadVec.end()) mDeadVec.erase(dead);
        // Unlinked first: an object destroyed on its own (ObjectManager::Destroy) may still have a
        // parent or children, which must not keep pointing at it.
        DeleteObject(object);
    }
}

GameObject* ObjectManager::FindObjectByName(const std::string& name) const {
    for (GameObject* object : mActiveVec)
        if (object->mIsAlive && object->mName == name) return object;
    return nullptr;
}

bool ObjectManager::IsAlive(const GameObject* object) const {
    if (!object) return false;
    return std::find(mActiveVec.begin(), mActiveVec.end(), object) != mActiveVec.end() && object->mIsAlive;
}

void ObjectManager::DeleteObject(GameObject* object) {
    while (GameObject* child = object->pFirstChild) {
        object->pFirstChild = child->pSibling;
        child->pParent = nullptr;
        child->pSibling = nullptr;
    }
    object->DetachFromParent();
    auto entry = mPathMap.find(object->mId);
    if (entry != mPathMap.end() && entry->second == object) entry->second = nullptr;
    auto queued = std::find(mDestroyedVec.begin(), mDestroyedVec.end(), object);
    if (queued != mDestroyedVec.end()) mDestroyedVec.erase(queued);
    delete object;
}

void ObjectManager::DestroyAll() {
    // No loading screen while quitting. The session is only asked when there is a screen to draw,
    // so a program without one never creates it here.
    const bool drawing = mDrawLoadingScreen && SessionManager::GetInstance()->mRequest != Quit;
    // One object at a time, out of the list before it is deleted: its components' Shutdown may look
    // other objects up by name and must find only objects not yet deleted. Objects created by a
    // Shutdown join the list and go in the same unload.
    while (!mActiveVec.empty()) {
        GameObject* object = mActiveVec.front();
        mActiveVec.erase(mActiveVec.begin());
        DeleteObject(object);
        if (drawing) LoadingPacer::Request(mDrawLoadingScreen);
    }
    std::vector<GameObject*> dead;
    dead.swap(mDeadVec);
    for (GameObject* object : dead) DeleteObject(object);
    mDestroyedVec.clear();
    // Every object of the level is gone: no entry may hand one out to a later level or an archetype.
    // Entries stay (a level being read has already prepared its own).
    for (auto& entry : mPathMap) entry.second = nullptr;
}

BaseBuilder* ObjectManager::GetBuilder(const RTTI& type) const {
    auto found = mBuilders.find(type);
    return found == mBuilders.end() ? nullptr : found->second;
}

GameObject* ObjectManager::Instantiate(Resource* archetype) {
    if (!archetype) {
        std::cerr << "Instantiate: no archetype resource given\n";
        return nullptr;
    }
    if (archetype->mKind != ResourceKind::Archetype) return nullptr;
    if (!archetype->mData) archetype->Load();
    if (!archetype->mData) {
        std::cerr << archetype->mPathName << ": archetype has no parsed document; nothing instanced\n";
        return nullptr;
    }
    GameObject* object = CreateObject();
    {
        // Errors in the archetype's data name its file, not whatever was being read when it was asked for.
        FileContext context(archetype->mPathName);
        object->FromJson(*static_cast<const Json::Value*>(archetype->mData));
    }
    StartTree(object);
    return object;
}

void ObjectManager::ToJson(Json::Value& out) {
    out = Json::Value(Json::objectValue);
    Json::Value& roots = out["mActiveVec"];
    roots = Json::Value(Json::arrayValue);
    for (GameObject* object : mActiveVec)
        if (!object->pParent) object->ToJson(roots.append(Json::Value()));
    Json::Value& ids = out["mPathMap"];
    ids = Json::Value(Json::arrayValue);
    for (GameObject* object : mActiveVec) ids.append(static_cast<Json::UInt>(AddressId(object)));
}

void ObjectManager::FromJson(const Json::Value& in) {
    if (mLoadLoadingScreen) mLoadLoadingScreen();
    DrawLoadingScreen();

    const Json::Value& ids = LookUpMember(in, "mPathMap");
    const Json::ArrayIndex idCount = ids.size();
    {
        ReadScope member("mPathMap");
        if (ids.isObject() && idCount != 0) ThrowDataError("an array of ids", ids);
        for (Json::ArrayIndex i = 0; i < idCount; ++i) {
            DrawLoadingScreen();
            ReadScope element(static_cast<std::size_t>(i));
            unsigned id = 0;
            ReadValue(id, ids[i]);
            mPathMap[id] = nullptr;
        }
    }

    const Json::Value& roots = LookUpMember(in, "mActiveVec");
    const Json::ArrayIndex rootCount = roots.size();
    if (roots.isObject() && rootCount != 0) {
        ReadScope member("mActiveVec");
        ThrowDataError("an array of objects", roots);
    }
    DestroyAll();
    for (Json::ArrayIndex i = 0; i < rootCount; ++i) {
        DrawLoadingScreen();
        CreateObject();
    }
    for (Json::ArrayIndex i = 0; i < rootCount; ++i) {
        mActiveVec[i]->FromJson(roots[i]);
        DrawLoadingScreen();
    }
    // The first idCount objects in creation order (roots, then nested objects in reading order).
    for (Json::ArrayIndex i = 0; i < idCount && i < mActiveVec.size(); ++i)
        mPathMap[mActiveVec[i]->mId] = mActiveVec[i];

    AddCursorObjects();
}

void ObjectManager::AddCursorObjects() {
    GameObject* cursor = CreateObject();
    cursor->mName = "___CustomCursor___";
    cursor->mLayer = 9;
    GameObject::AddComponent<Transform>(cursor);
    if (auto* sprite = dynamic_cast<Renderizable*>(AddComponentNamed(cursor, "Sprite")))
        sprite->mOrder = 30000;
    AddComponentNamed(cursor, "Cursor");
    // The cursor texture; the menus layer puts it on the Sprite (the core cannot see Sprite).
    ResourceManager* resources = ResourceManager::GetInstance();
    if (resources->IsRegistered("ui_cursor.png")) resources->Load("ui_cursor.png");

    GameObject* cursorCamera = CreateObject();
    cursorCamera->mName = "___CursorCam___";
    cursorCamera->mLayer = 9;
    GameObject::AddComponent<Transform>(cursorCamera)->mPosition = {1000, 1000};
    AddComponentNamed(cursorCamera, "Camera");

    // The menus layer gives the Sprite its texture and size, hands the camera to the Cursor and makes
    // the Sprite the input's cursor sprite.
    if (EngineService* menus = EngineServices::Get(ServiceSlot::Menus))
        menus->OnCursorObjectsAdded(cursor, cursorCamera);
}

// ---- ObjectPath -------------------------------------------------------------------------------------

void ObjectPath::ToJson(Json::Value& out) {
    GameObject* object = Get();
    out["mPath"] = static_cast<Json::UInt>(object ? AddressId(object) : 0u);
}

void ObjectPath::FromJson(const Json::Value& in) {
    unsigned id = 0;
    ReadMember(in, "mPath", id);
    ObjectManager::PathMap& map = ObjectManager::GetInstance()->mPathMap;
    auto entry = map.find(id);
    if (entry != map.end()) {
        pEntry = &*entry;
    } else if (id != 0) {
        // 0 is how an unset reference is written; any other id is a reference that leads nowhere.
        ReadScope member("mPath");
        WarnAtCurrentPlace("no object has the id " + std::to_string(id) +
                           " (it is not in \"mPathMap\"); the reference is not set");
    }
}
