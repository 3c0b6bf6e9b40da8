/*
 * Converts the progress globals and a level name to one JSON document and back. Saving builds the
 * document in memory before handing it to the platform's atomic write. Loading passes the text
 * through an emptiness check, the parser and ProblemOf, and assigns the globals and the caller's
 * variables only after all three accept it. SaveGame and LoadGame add the standard path and the
 * session's fields around these two halves.
 */
#include "core/SaveGame.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <system_error>

#include "core/ReadContext.h"
#include "core/ResourceManager.h"
#include "core/Serializable.h"
#include "core/SessionManager.h"
#include "core/platform/Platform.h"

namespace fs = std::filesystem;

bool CheckPointActive = false;
Vec2 CheckPointPosition{0.0f, 0.0f};
bool CollectedTable[3][3] = {};

namespace {
// Null is accepted because an absent key reads as null, which asBool turns into false.
bool IsBoolLike(const Json::Value& v) { return v.isNull() || v.isBool() || v.isNumeric(); }
// The bound keeps the later narrowing to float in range: 1e39 is a valid JSON number but is
// refused here. A NaN fails the comparison too.
bool IsFloatOrAbsent(const Json::Value& v) {
    return v.isNull() || (v.isNumeric() && std::fabs(v.asDouble()) <= FLT_MAX);
}

std::string Expected(const std::string& member, const char* expected, const Json::Value& found) {
    return "member \"" + member + "\": expected " + expected + ", found " + DescribeFound(found);
}

// Why a parsed save cannot be used, in the words of every other data error; empty when it can. Checked
// whole before anything is applied, so a bad save never leaves the progress half restored.
std::string ProblemOf(const Json::Value& root) {
    // Has to come first: looking up a key in a value that is neither an object nor null is an
    // error in JsonCpp.
    if (!root.isObject()) return "expected an object, found " + DescribeFound(root);
    if (root.empty()) return "the save holds nothing";
    const Json::Value& level = root["Level"];
    if (!level.isNull() && !level.isString()) return Expected("Level", "a string", level);
    if (!IsBoolLike(root["Checpoint"])) return Expected("Checpoint", "a boolean", root["Checpoint"]);
    const Json::Value& spawn = root["SpawnPoint"];
    if (!spawn.isNull() && !spawn.isObject())
        return Expected("SpawnPoint", "an object {\"x\": number, \"y\": number}", spawn);
    for (const char* axis : {"x", "y"})
        if (!spawn.isNull() && !IsFloatOrAbsent(spawn[axis]))
            return Expected(std::string("SpawnPoint.") + axis, "a number from -3.4e38 to 3.4e38",
                            spawn[axis]);
    const Json::Value& table = root["Collectibles"];
    if (!table.isNull()) {
        if (!table.isArray()) return Expected("Collectibles", "an array of arrays of booleans", table);
        // Only the first three rows and columns are looked at. Indexing past the end of a const
        // array yields null, so a short table passes and its missing entries later read as not
        // collected; extra entries are ignored.
        for (Json::ArrayIndex i = 0; i < 3; ++i) {
            const Json::Value& row = table[i];
            const std::string rowName = "Collectibles[" + std::to_string(i) + "]";
            if (!row.isNull() && !row.isArray()) return Expected(rowName, "an array of booleans", row);
            for (Json::ArrayIndex j = 0; j < 3 && !row.isNull(); ++j)
                if (!IsBoolLike(row[j]))
                    return Expected(rowName + "[" + std::to_string(j) + "]", "a boolean", row[j]);
        }
    }
    // The name becomes part of a path: only a plain name of a level the game has.
    const std::string name = level.asString();
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return "the saved level name \"" + name + "\" is not a plain name";
    // An absent or empty name is checked as "intro.level", but LoadGameFrom still hands the empty
    // name itself to its caller.
    const std::string levelFile = (name.empty() ? std::string("intro") : name) + ".level";
    // The level files must already be registered when a save is loaded, or even a good save is
    // refused here.
    if (!ResourceManager::GetInstance()->IsRegistered(levelFile))
        return "the saved level \"" + name + "\" does not exist (no \"" + levelFile + "\")";
    return {};
}

void Report(const fs::path& file, const std::string& problem) {
    std::cerr << "Tovi: " << file.string() << ": " << problem << std::endl;
}
}  // namespace

fs::path SaveFilePath() {
    const fs::path documents = platform::DocumentsFolder();
    // Without this test the result would be the relative path "Tovi/Tovi.sav", which depends on
    // the working directory.
    if (documents.empty()) return {};
    return documents / "Tovi" / "Tovi.sav";
}

void WriteCollectedRow(const bool row[3], Json::Value& target) {
    // Clears whatever the target held; the first append then turns the null value into an array.
    target = Json::Value();
    for (int j = 0; j < 3; ++j) target.append(row[j]);
}

void WriteCollectedTable(Json::Value& target) {
    target = Json::Value();
    // append returns a reference to the element it added, so each row is filled in place inside
    // the table.
    for (int i = 0; i < 3; ++i) WriteCollectedRow(CollectedTable[i], target.append(Json::Value()));
}

// Overwrites all nine flags: a null table, a missing row or a missing entry gives false. The types
// must have been checked before, since asBool throws on a string, for example.
void ReadCollectedTable(const Json::Value& value) {
    for (Json::ArrayIndex i = 0; i < 3; ++i)
        for (Json::ArrayIndex j = 0; j < 3; ++j) CollectedTable[i][j] = value[i][j].asBool();
}

bool SaveGameTo(const fs::path& file, const std::string& levelName) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);  // a failure shows when the file is written

    Json::Value root;
    root["Level"] = levelName;
    root["Checpoint"] = CheckPointActive;
    // The position is written even when the checkpoint flag is off.
    ToJson(CheckPointPosition, root["SpawnPoint"]);
    WriteCollectedTable(root["Collectibles"]);

    const Json::StreamWriterBuilder writer;
    std::string error;
    if (!platform::WriteFileAtomically(file, Json::writeString(writer, root), error)) {
        Report(file, "the game was not saved: " + error);
        return false;
    }
    return true;
}

bool LoadGameFrom(const fs::path& file, std::string& levelName, int& request) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Report(file, "there is no saved game");
        return false;
    }
    // The whole text is read first so that a blank file gets its own message instead of a syntax
    // error.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Report(file, "the save file is empty");
        return false;
    }
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        Report(file, DescribeSyntaxError(errors) + "; not loaded");
        return false;
    }
    // The last step that may refuse the file; below it the values are taken over without further
    // checks.
    const std::string problem = ProblemOf(root);
    if (!problem.empty()) {
        Report(file, problem + "; not loaded");
        return false;
    }

    const std::string name = root["Level"].asString();
    CheckPointActive = root["Checpoint"].asBool();
    // An absent "SpawnPoint", or an absent axis in it, leaves the current coordinate as it is,
    // whereas an absent flag or table resets to false.
    FromJson(CheckPointPosition, root["SpawnPoint"]);
    ReadCollectedTable(root["Collectibles"]);
    levelName = name;
    request = 1;
    return true;
}

void SaveGame() {
    const fs::path file = SaveFilePath();
    if (file.empty()) {
        std::cerr << "Tovi: the system names no documents folder; the game was not saved" << std::endl;
        return;
    }
    // The result can be ignored: SaveGameTo has already reported a failure.
    SaveGameTo(file, SessionManager::GetInstance()->mLevelName);
}

void LoadGame() {
    const fs::path file = SaveFilePath();
    if (file.empty()) {
        std::cerr << "Tovi: the system names no documents folder; there is no saved game" << std::endl;
        return;
    }
    SessionManager* session = SessionManager::GetInstance();
    // Both session fields are passed by reference, so a successful load writes straight into the
    // session and a refused one leaves them alone.
    LoadGameFrom(file, session->mLevelName, session->mRequest);
}
