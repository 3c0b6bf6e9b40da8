#include "core/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <system_error>
#include <vector>

#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/LoadingPacer.h"
#include "core/ReadContext.h"
#include "core/platform/Platform.h"

namespace fs = std::filesystem;

namespace {
// Loaded right after the scan, in this order.
const char* const kPreloaded[] = {"e_default.png", "e_default_s.png", "e_default_n.png", "e_error.png",
                                  "e_default.mp3", "t_default_d.png", "t_default_b.png", "Roboto-Medium.ttf"};
// A registry never unloads the texture the loading screen is drawn with while that registry loads.
const char* const kLoadingScreenTexture = "a_load_screen.png";

std::string ExtensionOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

// Every quoted string of a JSON text that ends in an extension, cut to its file name: what a level,
// property file or archetype can name a resource by. Escapes are skipped over, not decoded; a name
// with one simply matches nothing.
std::vector<std::string> QuotedFileNames(const std::vector<unsigned char>& text) {
    std::vector<std::string> names;
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; ++at) {
        if (text[at] != '"') continue;
        const std::size_t start = ++at;
        while (at < size && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        if (at >= size) break;
        std::string quoted(text.begin() + static_cast<std::ptrdiff_t>(start),
                           text.begin() + static_cast<std::ptrdiff_t>(at));
        const std::size_t slash = quoted.find_last_of('/');
        if (slash != std::string::npos) quoted.erase(0, slash + 1);
        if (quoted.find('.') != std::string::npos) names.push_back(std::move(quoted));
    }
    return names;
}
}  // namespace

std::string DefaultResourceFor(const std::string& fileName) {
    const std::string extension = ExtensionOf(fileName);
    if (extension == ".png" || extension == ".jpg") return "e_error.png";
    if (extension == ".mp3" || extension == ".wav") return "e_default.mp3";
    if (extension == ".txt") return "t_default_t.txt";
    if (extension == ".ttf") return "Roboto-Medium.ttf";
    if (extension == ".arc") return "Default.arc";
    return {};
}

ResourceManager::Hooks& ResourceManager::GetHooks() {
    static Hooks sHooks;
    return sHooks;
}

ResourceManager::ResourceManager() {
    // The hooks must outlive the manager, whose destructor still asks them (the pinned music).
    GetHooks();
}

ResourceManager* ResourceManager::GetInstance() {
    static ResourceManager sManager;
    return &sManager;
}

ResourceManager::~ResourceManager() {
    for (auto& entry : mResources) entry.second.Unload();
}

void ResourceManager::SetLoader(ResourceKind kind, Resource::LoadFn load, Resource::UnloadFn unload) {
    GetHooks().mLoaders[static_cast<int>(kind)] = {std::move(load), std::move(unload)};
}

void ResourceManager::SetPinnedCheck(PinnedFn isPinned) { GetHooks().mIsPinned = std::move(isPinned); }

void ResourceManager::SetLoadingScreenHooks(std::function<void()> prepare, std::function<void()> draw) {
    GetHooks().mPrepareLoadingScreen = std::move(prepare);
    GetHooks().mDrawLoadingScreen = std::move(draw);
}

void ResourceManager::SetPrefetcher(ResourceKind kind, PrefetchFn start, std::function<void()> discard) {
    GetHooks().mPrefetchers[static_cast<int>(kind)] = {std::move(start), std::move(discard)};
}

void ResourceManager::Prefetch(const std::vector<std::string>& dataFiles) { Prefetch({}, dataFiles); }

void ResourceManager::PrefetchDefaults() { Prefetch({std::begin(kPreloaded), std::end(kPreloaded)}, {}); }

void ResourceManager::Prefetch(const std::vector<std::string>& names, const std::vector<std::string>& dataFiles) {
    const Hooks& hooks = GetHooks();
    std::vector<std::string> paths[8];
    std::set<std::string> seen;
    std::vector<std::string> files = dataFiles;
    auto add = [&](const std::string& name) {
        if (!seen.insert(name).second) return;
        const Resource* resource = Find(name);
        if (!resource) return;
        // An archetype's own files are as good as the level's; each is read once.
        if (resource->mKind == ResourceKind::Archetype) files.push_back(resource->mPathName);
        const int kind = static_cast<int>(resource->mKind);
        if (!resource->mIsLoaded && hooks.mPrefetchers[kind].first) paths[kind].push_back(resource->mPathName);
    };
    for (const std::string& name : names) add(name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<unsigned char> text;
        if (!platform::ReadWholeFile(files[i], text)) continue;
        for (const std::string& name : QuotedFileNames(text)) add(name);
    }
    for (int kind = 0; kind < 8; ++kind)
        if (!paths[kind].empty()) hooks.mPrefetchers[kind].first(paths[kind]);
}

void ResourceManager::EndPrefetch() {
    // Last kind first: a font's thread hands its atlas to the textures' prefetcher.
    const Hooks& hooks = GetHooks();
    for (int kind = 7; kind >= 0; --kind)
        if (hooks.mPrefetchers[kind].second) hooks.mPrefetchers[kind].second();
}

void ResourceManager::Init() {
    ScanResources();
    LoadDefaults();
}

void ResourceManager::LoadDefaults() {
    for (const char* name : kPreloaded) Load(name);
}

void ResourceManager::ScanResources() {
    std::vector<std::string> folders{"resources"};
    // The list grows while it is walked: breadth-first.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::string folder = folders[i];
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        if (ec) continue;  // a folder that cannot be listed is skipped
        std::vector<fs::directory_entry> entries;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            entries.push_back(*it);
        }
        // The platform lists entries in no fixed order; sorting makes the scan, and so which of two
        // same-named files wins, the same on every machine.
        std::sort(entries.begin(), entries.end(),
                  [](const fs::directory_entry& a, const fs::directory_entry& b) {
                      return a.path().filename().string() < b.path().filename().string();
                  });
        for (const fs::directory_entry& entry : entries) {
            const std::string name = entry.path().filename().string();
            if (name.empty() || name[0] == '.') continue;
            if (entry.is_directory(ec))
                folders.push_back(folder + "/" + name);
            else
                Register(name, folder + "/");
        }
    }
}

void ResourceManager::Register(const std::string& fileName, const std::string& folder) {
    mResources.try_emplace(fileName, fileName, folder);
}

Resource* ResourceManager::Find(const std::string& fileName) {
    auto it = mResources.find(fileName);
    return it == mResources.end() ? nullptr : &it->second;
}

Resource* ResourceManager::GetResource(const std::string& fileName) {
    if (Resource* resource = Find(fileName)) {
        if (resource->mIsLoaded) return resource;
        try {
            resource->Load();
            return resource;
        } catch (const Exception& e) {
            // Recovered by the default below; say once what went wrong, since the default hides it.
            std::cerr << "Tovi: " << DescribeFatalError(e.mMessage) << " (using the default instead)"
                      << std::endl;
        } catch (const std::exception& e) {
            std::cerr << "Tovi: " << DescribeFatalError(e.what()) << " (using the default instead)"
                      << std::endl;
        }
        FileContext::ClearFailedFile();
    }
    const std::string fallback = DefaultResourceFor(fileName);
    if (fallback.empty()) {
        const std::string extension = ExtensionOf(fileName);
        throw Exception("no resource named \"" + fileName + "\" is registered, and " +
                            (extension.empty() ? std::string("a name without an extension")
                                               : "the extension \"" + extension + "\"") +
                            " has no default",
                        4);
    }
    Resource* resource = Find(fallback);
    if (!resource)
        throw Exception(
            "no resource named \"" + fileName + "\" is registered, nor its default \"" + fallback + "\"", 4);
    // A name with a typo would otherwise show the default without a word; a failed load said so above.
    if (!Find(fileName))
        WarnAtCurrentPlace("no resource named \"" + fileName + "\" is registered; using \"" + fallback +
                           "\"");
    resource->Load();
    return resource;
}

void ResourceManager::Load(const std::string& fileName) {
    if (Resource* resource = Find(fileName)) resource->Load();
}

void ResourceManager::LoadRegistry(const std::string& levelName) {
    const std::string path = "resources/registry/" + levelName + ".reg";
    FileContext context(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("cannot open the registry file", 4);
    in >> *this;
}

void ResourceManager::ToJson(Json::Value& out) {
    out["mResources"] = Json::Value();
    Json::Value& list = out["mResources"];
    for (auto& entry : mResources) {
        Json::Value item;
        item["Key"] = entry.first;
        entry.second.ToJson(item["Value"]);
        list.append(item);
    }
}

void ResourceManager::FromJson(const Json::Value& in) {
    const Json::Value& list = LookUpMember(in, "mResources");
    ReadScope listScope("mResources");
    // An object with members cannot be taken by index.
    if (list.isObject() && !list.empty()) ThrowDataError("an array", list);
    const Json::ArrayIndex count = list.isArray() ? list.size() : 0;
    if (GetHooks().mPrepareLoadingScreen) GetHooks().mPrepareLoadingScreen();
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        LoadingPacer::Request(GetHooks().mDrawLoadingScreen);
        ReadScope entryScope(static_cast<std::size_t>(i));
        const Json::Value& entry = list[i];
        std::string key;
        ReadMember(entry, "Key", key);
        Resource* resource = Find(key);
        if (!resource) continue;
        const Json::Value& value = LookUpMember(entry, "Value");
        ReadScope valueScope("Value");
        const Json::Value& loaded = LookUpMember(value, "mIsLoaded");
        if (!loaded.isBool()) continue;
        if (loaded.asBool())
            resource->Load();
        else if (resource->mIsLoaded && key != kLoadingScreenTexture)
            resource->Unload();
    }
}
