#pragma once
// The registry of every file under "resources": each is registered by its bare file name at start-up
// without being read, loaded the first time it is asked for, and loaded ahead or unloaded per level by
// the level's registry file.
//
// Loading textures, sounds and fonts belongs to the layers above the core (graphics, audio), so each of
// those layers installs its kind's loader from a static initialiser:
//
//     namespace { const bool kTextureLoader = (ResourceManager::SetLoader(ResourceKind::Texture,
//                                              &LoadTexture, &UnloadTexture), true); }
//
// Until a layer has installed one, a Texture, Sound or Font resource loads its file's bytes into a
// std::vector<char> (mData) and nothing else. Archetypes are parsed by the core itself; the other
// kinds are only marked loaded. The installed functions live outside the manager, so installing them
// early does not create the manager (which must come after the window, the graphics and the audio so
// that it is destroyed, unloading everything, before they are).
#include <json/value.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Resource.h"
#include "core/Serializable.h"

class ResourceManager : public Serializable {
public:
    // Answers whether a loaded resource must stay loaded when asked to unload (the audio layer: the
    // sound that is the current music's).
    using PinnedFn = std::function<bool(const Resource& resource)>;

    TOVI_MEMBER_LIST(mResources)

    static ResourceManager* GetInstance();
    // Unloads every loaded resource.
    ~ResourceManager() override;

    // Installs the load and unload functions of a kind; a later call replaces an earlier one. Null
    // functions restore the core's own behaviour.
    static void SetLoader(ResourceKind kind, Resource::LoadFn load, Resource::UnloadFn unload);
    // Asked before a Sound resource is unloaded (Resource::Unload); null pins nothing.
    static void SetPinnedCheck(PinnedFn isPinned);
    // The loading screen shown while a registry loads ahead: prepare runs once before the entries,
    // draw is asked for before every entry and runs when LoadingPacer admits it (graphics layer; unset
    // hooks do nothing).
    static void SetLoadingScreenHooks(std::function<void()> prepare, std::function<void()> draw);
    // Lets a kind's layer prepare files on other threads before their loads ask for them (see
    // Prefetcher.h): `start` gets the paths of registered resources of that kind that are not loaded,
    // `discard` drops what it prepared and was not taken.
    using PrefetchFn = std::function<void(const std::vector<std::string>& paths)>;
    static void SetPrefetcher(ResourceKind kind, PrefetchFn start, std::function<void()> discard);

    // Scans the tree, then loads the preloaded defaults (those registered).
    void Init();
    // Only the second half, for a tree scanned just before.
    void LoadDefaults();
    // Registers every file under "resources" breadth-first: the folder itself, then its subfolders in
    // name order, then theirs. Names beginning with '.' are skipped (files and folders). Of two files of
    // the same name the one found first stays registered.
    void ScanResources();
    // Adds fileName (found in folder, which ends in '/') unless that name is registered already.
    void Register(const std::string& fileName, const std::string& folder);
    // The resource of that name, loaded; a name that is not registered, or whose loading failed, gives
    // the loaded default of its extension ("e_error.png", "e_default.mp3", "t_default_t.txt",
    // "Roboto-Medium.ttf", "Default.arc"). Throws Exception when there is no default for the name or
    // the default is not registered.
    Resource* GetResource(const std::string& fileName);
    // Loads a registered resource; does nothing for a name that is not registered (no default).
    void Load(const std::string& fileName);
    // The registered resource of that name, not loaded by this call; null when not registered.
    Resource* Find(const std::string& fileName);
    bool IsRegistered(const std::string& fileName) const { return mResources.count(fileName) != 0; }
    // Applies "resources/registry/<levelName>.reg". A registry that is missing or not valid JSON throws.
    void LoadRegistry(const std::string& levelName);
    // Hands the layers' prefetchers the registered, not loaded resources named in these data files
    // (quoted file names, as "mPathName" and registry keys hold them), and in the archetypes they
    // name, in the order they appear. A file that cannot be read is skipped: its load reports it.
    void Prefetch(const std::vector<std::string>& dataFiles);
    // The same for the defaults Init loads (the tree must have been scanned).
    void PrefetchDefaults();
    // Drops whatever the prefetchers prepared and no load took.
    void EndPrefetch();

    // The registry form: {"mResources": [{"Key": file name, "Value": {"mPathName", "mIsLoaded"}}, ...]}
    // for every registered resource in name order.
    void ToJson(Json::Value& out) override;
    // Applies a registry document: each entry whose "Key" is registered and whose "Value"."mIsLoaded" is
    // a boolean loads (true) or unloads (false) that resource; anything else is skipped. The loading
    // screen texture "a_load_screen.png" is never unloaded by a registry.
    void FromJson(const Json::Value& in) override;

    // File name to resource, ordered byte-wise. Entries are never removed.
    std::map<std::string, Resource> mResources;

private:
    friend struct Resource;
    void Prefetch(const std::vector<std::string>& names, const std::vector<std::string>& dataFiles);
    // What the layers installed; kept apart from the manager so that installing does not create it.
    struct Hooks {
        std::pair<Resource::LoadFn, Resource::UnloadFn> mLoaders[8];
        PinnedFn mIsPinned;
        std::function<void()> mPrepareLoadingScreen;
        std::function<void()> mDrawLoadingScreen;
        std::pair<PrefetchFn, std::function<void()>> mPrefetchers[8];
    };
    static Hooks& GetHooks();

    ResourceManager();
};

// The default resource for a name by its extension; empty when its extension has none.
std::string DefaultResourceFor(const std::string& fileName);
