/*
 * Turns a file name into a kind, loads and frees the object behind it, and resolves resource
 * references in JSON to registered entries. Load takes the function a layer installed for the
 * kind, or else a built-in one, and keeps the matching unload function beside the data for Unload
 * to call. FromJson goes through the ResourceManager, which owns the entries, so members naming
 * the same registered file share one Resource and its loaded state.
 */
#include "core/Resource.h"

#include <json/reader.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/ReadContext.h"
#include "core/ResourceManager.h"

ResourceKind KindOfFileName(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return ResourceKind::Other;
    const std::string extension = fileName.substr(dot);
    if (extension == ".png" || extension == ".jpg") return ResourceKind::Texture;
    if (extension == ".mp3" || extension == ".wav") return ResourceKind::Sound;
    if (extension == ".reg") return ResourceKind::Registry;
    if (extension == ".level") return ResourceKind::Level;
    if (extension == ".arc") return ResourceKind::Archetype;
    if (extension == ".anim") return ResourceKind::Animation;
    if (extension == ".ttf") return ResourceKind::Font;
    return ResourceKind::Other;
}

namespace {
// Until the graphics or audio layer installs its loader, a texture, sound or font is just its bytes.
void* LoadBytes(const Resource& resource) {
    std::ifstream in(resource.mPathName, std::ios::binary);
    auto bytes = std::make_unique<std::vector<char>>();
    // A file that cannot be opened gives an empty vector, not an error, so mData is still non-null
    // and has to be freed.
    if (in) bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.release();
}
void UnloadBytes(void* data) { delete static_cast<std::vector<char>*>(data); }

void* LoadArchetype(const Resource& resource) {
    FileContext context(resource.mPathName);
    std::ifstream in(resource.mPathName, std::ios::binary);
    if (!in) throw Exception("cannot open the archetype file", 4);
    // Held by unique_ptr so that the throw on a parse error frees the document; on success release
    // passes ownership to mData, and UnloadArchetype deletes it.
    auto document = std::make_unique<Json::Value>();
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!Json::parseFromStream(reader, in, document.get(), &errors))
        throw Exception(DescribeSyntaxError(errors), 4);
    return document.release();
}
void UnloadArchetype(void* data) { delete static_cast<Json::Value*>(data); }
}  // namespace

TOVI_MEMBERS_IO(Resource)

Resource::Resource(const std::string& fileName, const std::string& folder)
    : mPathName(folder + fileName), mKind(KindOfFileName(fileName)) {}

void Resource::Load() {
    if (mIsLoaded) return;
    const ResourceManager::Hooks& hooks = ResourceManager::GetHooks();
    // The slots follow the enum values 0 to 7, so a Font looks in slot 6. An empty load function
    // there selects the built-in handling.
    const auto& installed = hooks.mLoaders[static_cast<int>(mKind)];
    Resource::LoadFn load;
    Resource::UnloadFn unload;
    if (installed.first) {
        load = installed.first;
        unload = installed.second;
    } else {
        switch (mKind) {
            case ResourceKind::Texture:
            case ResourceKind::Sound:
            case ResourceKind::Font:
                load = &LoadBytes;
                unload = &UnloadBytes;
                break;
            case ResourceKind::Archetype:
                load = &LoadArchetype;
                unload = &UnloadArchetype;
                break;
            default:
                break;  // marked loaded only
        }
    }
    // A throw here leaves mIsLoaded false and mUnload empty, so the next Load starts afresh.
    if (load) mData = load(*this);
    mUnload = unload;
    mIsLoaded = true;
}

void Resource::Unload() {
    if (!mIsLoaded) return;
    if (mKind == ResourceKind::Sound) {
        const ResourceManager::PinnedFn& isPinned = ResourceManager::GetHooks().mIsPinned;
        // Returning here keeps mIsLoaded true along with the data, so a later Load does nothing.
        if (isPinned && isPinned(*this)) return;
    }
    // mUnload is empty for kinds that are only marked loaded, and calling an empty std::function
    // would throw.
    if (mData && mUnload) mUnload(mData);
    mData = nullptr;
    mUnload = nullptr;
    mIsLoaded = false;
}

void FromJson(Resource*& member, const Json::Value& value) {
    // A null reference is written as the integer 0; it reads back as "no change", like a null value.
    if (value.empty() || (value.isNumeric() && value.asDouble() == 0.0)) return;
    if (!value.isObject())
        throw Exception(AtCurrentPlace("expected a resource reference {\"mPathName\": ...} or 0, found " +
                                       DescribeFound(value)),
                        4);
    std::string path;
    ReadMember(value, "mPathName", path);
    // The registry is keyed by bare file name, so folders are dropped: "resources/img/a.png" looks
    // up "a.png".
    const std::size_t slash = path.find_last_of("/\\");
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    ResourceManager* manager = ResourceManager::GetInstance();
    // Loaded here first, outside the look-up's fall-back: a registered file that fails to load through a
    // reference in data is a fatal error, not a silent default.
    if (Resource* registered = manager->Find(fileName)) registered->Load();
    member = manager->GetResource(fileName);
}
