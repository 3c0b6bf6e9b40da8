#pragma once
// The shipped content as the game reads it, for the static checks: the files of a resources tree by
// bare name, and its levels, archetypes and animation metadata parsed with the engine's own reader.
#include <json/value.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace contentcheck {

using Faults = std::vector<std::string>;

struct Document {
    std::string mName;  // bare file name, e.g. "v_1.level"
    Json::Value mRoot;
};

// One game object of a level or an archetype, with where it sits for messages.
struct ObjectVisit {
    const Document& mDocument;
    const Json::Value& mObject;
    std::string mWhere;  // file and object name, e.g. v_1.level: "Player"
};

class ContentTree {
public:
    // Reads the tree "resources" below the working directory, as the game would find it there: the
    // resource manager scans it, and every .level, .arc, .anim, .reg and .property in it
    // is parsed.
    ContentTree();

    // Whether the resource manager registered that bare file name.
    bool IsRegistered(const std::string& fileName) const;
    // Every path below "resources" whose file name is fileName (the engine keeps only the first).
    const std::vector<std::filesystem::path>& PathsOf(const std::string& fileName) const;
    const std::map<std::string, std::vector<std::filesystem::path>>& Files() const { return mFiles; }

    const std::vector<Document>& Levels() const { return mLevels; }
    const std::vector<Document>& Archetypes() const { return mArchetypes; }
    const std::vector<Document>& Animations() const { return mAnimations; }
    const std::vector<Document>& Registries() const { return mRegistries; }
    const std::vector<Document>& Properties() const { return mProperties; }
    // Files that could not be read; the checks see them as absent.
    const Faults& ReadFaults() const { return mReadFaults; }

    // Every object of every level and archetype: roots, their children and their children's siblings.
    void ForEachObject(const std::function<void(const ObjectVisit&)>& f) const;
    // The objects of one document.
    static void ForEachObjectOf(const Document& document, const std::function<void(const ObjectVisit&)>& f);

private:
    std::map<std::string, std::vector<std::filesystem::path>> mFiles;
    std::vector<Document> mLevels;
    std::vector<Document> mArchetypes;
    std::vector<Document> mAnimations;
    std::vector<Document> mRegistries;
    std::vector<Document> mProperties;
    Faults mReadFaults;
};

// Calls f on every value of the document below value (objects' members and arrays' elements, at any
// depth), with a path of keys and indexes for messages.
void ForEachValue(const Json::Value& value, const std::string& path,
                  const std::function<void(const Json::Value& value, const std::string& path)>& f);

// The bare file name of a resource path ("resources/textures/a.png" -> "a.png"), as the resource
// manager resolves it.
std::string BareName(const std::string& path);

// Width and height of a PNG file from its header; false when the file is not a PNG.
bool PngSize(const std::filesystem::path& file, unsigned& width, unsigned& height);

}  // namespace contentcheck
