#pragma once
// Owns every game object: creates them, reads a level into a fresh set of them, instances archetypes,
// defers deletion to Cleanup, finds objects by name and deletes everything at level unload. Also holds
// the component builder map and the id map through which ObjectPath members refer to objects.
//
// Level file: {"mPathMap": [ids of every object of the level], "mActiveVec": [root objects, each in
// the GameObject JSON form, children nested]}. An archetype (".arc") is one object in that form.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Builder.h"
#include "core/RTTI.h"
#include "core/Serializable.h"

class GameObject;
struct Resource;

class ObjectManager : public Serializable {
public:
    using PathMap = std::map<std::uint64_t, GameObject*>;

    static ObjectManager* GetInstance();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;
    // Deletes every object that is left and every builder.
    ~ObjectManager() override;

    // Writes the level form: the root objects and one id (the low 32 bits of its address) per object.
    void ToJson(Json::Value& out) override;
    // Reads a level: prepares the ids, deletes the previous level's objects, reads the roots (their
    // children and siblings appended as they are read), enters the first ids' count of objects in the
    // id map, and adds the two cursor objects.
    void FromJson(const Json::Value& in) override;

    // A new object with the defaults, appended to mActiveVec; not in the id map.
    GameObject* CreateObject();
    // A new object tree read from an archetype resource, then started (children and siblings before
    // their object). Null when the resource is not an archetype.
    GameObject* Instantiate(Resource* archetype);
    // Marks one object dead and queues it for deletion (GameObject::Destroy does the whole subtree).
    // Clears its id-map entry when that entry points at it. A second call before the clean-up does
    // nothing.
    void Destroy(GameObject* object);
    // Removes the dead objects from mActiveVec and deletes the queued ones, in the order of
    // destruction. Objects destroyed by handlers run during the deletions wait for the next clean-up.
    void Cleanup();
    // The first alive object of that name in creation order, or null.
    GameObject* FindObjectByName(const std::string& name) const;
    // Level unload: every object is taken out of mActiveVec and the id map, then deleted, one after
    // another, so a Shutdown looking objects up never reaches one already deleted.
    void DestroyAll();
    // The builder registered under the record's type name, or null.
    BaseBuilder* GetBuilder(const RTTI& type) const;
    // Whether the pointer is one of the objects in mActiveVec and alive: for pointers kept across
    // frames to objects that may have died.
    bool IsAlive(const GameObject* object) const;

    // The loading screen shown while a level is read or unloaded (graphics layer; unset hooks do
    // nothing): prepare runs once at the start of a level read; draw is asked for at the start of the
    // read, before every id and created root, after every read root and after every deleted object,
    // and runs when LoadingPacer admits it (deletions ask nothing while the session quits).
    static void SetLoadingScreenHooks(std::function<void()> prepare, std::function<void()> draw);
    std::function<void()> mLoadLoadingScreen;
    std::function<void()> mDrawLoadingScreen;

    std::map<RTTI, BaseBuilder*> mBuilders;
    PathMap mPathMap;
    std::vector<GameObject*> mActiveVec;
    std::vector<GameObject*> mDestroyedVec;
    // Objects that died without being destroyed (read with "mIsAlive" false, or flagged by hand):
    // out of mActiveVec after a clean-up but still referenced by their tree links; deleted at unload.
    std::vector<GameObject*> mDeadVec;

private:
    ObjectManager();
    void DrawLoadingScreen();
    void AddCursorObjects();
    void DeleteObject(GameObject* object);
};

// A reference to another object of the level by its saved id, JSON {"mPath": id}, bound to an entry
// of the manager's id map (entries of a std::map never move).
class ObjectPath : public Serializable {
public:
    void ToJson(Json::Value& out) override;
    // Binds to the entry of "mPath" when the id map has one; otherwise keeps the current binding.
    void FromJson(const Json::Value& in) override;

    // The referenced object: null when unbound, while the level is still being read, and after the
    // object was destroyed.
    GameObject* Get() const { return pEntry ? pEntry->second : nullptr; }

    ObjectManager::PathMap::value_type* pEntry = nullptr;
};
