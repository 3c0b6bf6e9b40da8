/*
 * Turns the resources folder below the working directory into lists that checks can query: the
 * constructor records each regular file by bare name and parses five kinds of JSON file into
 * documents. Later calls read those lists, except IsRegistered, which asks the shared
 * ResourceManager. Building another tree clears and rescans that manager, so an earlier tree's
 * answers can change: finish with one tree before building the next. The free functions below need
 * no tree.
 */
#include "ContentTree.h"

#include <json/value.h>

#include <algorithm>
#include <fstream>

#include "core/ResourceManager.h"
#include "core/Serializable.h"

namespace fs = std::filesystem;

namespace contentcheck {

namespace {

// Keeps the document the engine's reader parsed (comments allowed, as for every file the game reads).
struct WholeDocument : Serializable {
    Json::Value mRoot;
    void ToJson(Json::Value& out) override { out = mRoot; }
    void FromJson(const Json::Value& in) override { mRoot = in; }
};

// Visits a parent before its children, and its children before its next sibling. A missing key
// reads as JSON null, which is no object, so it ends the chain just as 0 does. Recursion goes only
// as deep as the nesting of children.
void WalkObjects(const Document& document, const Json::Value& object,
                 const std::function<void(const ObjectVisit&)>& f) {
    // Children and siblings are objects or 0; iterative along the sibling chain, which can be long.
    for (const Json::Value* current = &object; current->isObject(); current = &(*current)["pSibling"]) {
        f({document, *current, document.mName + ": \"" + (*current)["mName"].asString() + "\""});
        WalkObjects(document, (*current)["pFirstChild"], f);
    }
}

}  // namespace

ContentTree::ContentTree() {
    // A fresh scan of this tree: the manager keeps the first file of a name it ever registered.
    ResourceManager::GetInstance()->mResources.clear();
    ResourceManager::GetInstance()->ScanResources();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator("resources"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the documents, and the lines made from
    // them, in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        mFiles[name].push_back(file);
        const std::string extension = file.extension().string();
        std::vector<Document>* kind = extension == ".level"      ? &mLevels
                                      : extension == ".arc"      ? &mArchetypes
                                      : extension == ".anim"     ? &mAnimations
                                      : extension == ".reg"      ? &mRegistries
                                      : extension == ".property" ? &mProperties
                                                                 : nullptr;
        // Other kinds and dot files are still listed in mFiles, but not parsed.
        if (!kind || name[0] == '.') continue;
        std::ifstream in(file, std::ios::binary);
        WholeDocument document;
        try {
            in >> document;
        } catch (const std::exception& error) {
            mReadFaults.push_back(file.string() + ": " + error.what());
            continue;
        }
        kind->push_back({name, document.mRoot});
    }
}

bool ContentTree::IsRegistered(const std::string& fileName) const {
    return ResourceManager::GetInstance()->IsRegistered(fileName);
}

const std::vector<fs::path>& ContentTree::PathsOf(const std::string& fileName) const {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const std::vector<fs::path> kNone;
    auto found = mFiles.find(fileName);
    return found == mFiles.end() ? kNone : found->second;
}

void ContentTree::ForEachObject(const std::function<void(const ObjectVisit&)>& f) const {
    for (const Document& level : mLevels) ForEachObjectOf(level, f);
    for (const Document& archetype : mArchetypes) ForEachObjectOf(archetype, f);
}

void ContentTree::ForEachObjectOf(const Document& document,
                                  const std::function<void(const ObjectVisit&)>& f) {
    // The length test comes first because size() - 6 would wrap around for a shorter name.
    // "v_1.level" has 9 characters, so substr(3) gives ".level"; a level holds an array of roots,
    // any other document is itself the root object.
    if (document.mName.size() > 6 && document.mName.substr(document.mName.size() - 6) == ".level") {
        for (const Json::Value& root : document.mRoot["mActiveVec"]) WalkObjects(document, root, f);
    } else {
        WalkObjects(document, document.mRoot, f);
    }
}

void ForEachValue(const Json::Value& value, const std::string& path,
                  const std::function<void(const Json::Value&, const std::string&)>& f) {
    // The value itself is reported before its members, so a scalar or an empty container gets
    // exactly one call.
    f(value, path);
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) ForEachValue(value[key], path + "/" + key, f);
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            ForEachValue(value[i], path + "/" + std::to_string(i), f);
    }
}

std::string BareName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool PngSize(const fs::path& file, unsigned& width, unsigned& height) {
    // The signature, then the IHDR chunk: length, "IHDR", width and height as big-endian 32-bit.
    unsigned char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 24 bytes fails here, and width and height keep what the caller had in
    // them.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) || !std::equal(header + 12, header + 16, "IHDR"))
        return false;
    // The casts keep the shift by 24 out of the sign bit of int. Bytes 0, 0, 2, 0 give 2 * 256 =
    // 512.
    auto read32 = [&](int at) {
        return (unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) |
               (unsigned(header[at + 2]) << 8) | unsigned(header[at + 3]);
    };
    width = read32(16);
    height = read32(20);
    return true;
}

}  // namespace contentcheck
