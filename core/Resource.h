#pragma once
// One file of the resources tree, registered under its bare file name at start-up and loaded on first
// use. The ResourceManager owns every Resource; a Resource* held anywhere points into its registry and
// stays valid for the whole run (unloading frees only mData).
#include <json/value.h>

#include <functional>
#include <string>

#include "core/Serializable.h"

// The kind follows from the text of the file name from its last '.' to its end, compared exactly
// (".PNG" is Other).
enum class ResourceKind : int {
    Texture = 0,    // ".png", ".jpg": mData is a TextureData* (graphics layer)
    Sound = 1,      // ".mp3", ".wav": mData is the sound layer's sound (audio layer)
    Registry = 2,   // ".reg": marked loaded only
    Level = 3,      // ".level": marked loaded only
    Archetype = 4,  // ".arc": mData is the parsed Json::Value*
    Animation = 5,  // ".anim": marked loaded only
    Font = 6,       // ".ttf": mData is the graphics layer's Font*
    Other = 7,      // every other extension, and a name without '.': marked loaded only
};

ResourceKind KindOfFileName(const std::string& fileName);

// The record behind a loaded texture.
struct TextureData {
    unsigned int mTextureId = 0;  // the OpenGL texture name (a GLuint)
    float mWorldWidth = 0.0f;     // the image's size in world units: pixels / 128
    float mWorldHeight = 0.0f;
};

struct Resource : public Serializable {
    // The loaded object of one kind: returns the new mData (may be null) for the resource being loaded.
    // May throw; the resource then stays unloaded.
    using LoadFn = std::function<void*(const Resource& resource)>;
    // Frees what the matching LoadFn returned (called with a non-null pointer only).
    using UnloadFn = std::function<void(void* data)>;

    // mPathName = folder + fileName (the folder ends in '/'); the kind comes from the file name.
    Resource(const std::string& fileName, const std::string& folder);
    // Frees nothing: the manager unloads every resource before its registry goes.
    ~Resource() override = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    TOVI_MEMBERS(Resource, mPathName, mIsLoaded)

    // Loads by kind unless already loaded, then marks the resource loaded.
    void Load();
    // Frees by kind and marks the resource not loaded, unless it is not loaded or it is pinned (the
    // sound of the current level music stays loaded).
    void Unload();

    // Folder and file name relative to the working directory, folders separated by '/'.
    std::string mPathName;
    ResourceKind mKind;
    void* mData = nullptr;
    bool mIsLoaded = false;

private:
    // The unload function that matches the loader that produced mData, so data loaded before a layer
    // installed its loader is still freed by the function that understands it.
    UnloadFn mUnload;
};

// Reads a resource reference {"mPathName": path, "mIsLoaded": flag} into a Resource* member:
// - an empty value (null, {} or []) or the integer 0 (how a null reference is written) leaves the
//   pointer unchanged;
// - otherwise the file name after the last '/' or '\' of "mPathName" is looked up: a registered one is
//   loaded (an error of that load is fatal), and the pointer becomes ResourceManager::GetResource of the
//   name, so a name that is not registered falls back to the default of its extension.
// Any other value (a string, another number) throws Exception.
void FromJson(Resource*& member, const Json::Value& value);
