/*
 * Compares the shipped content files with one another and with the types the game's code
 * registers, and describes each broken rule in a line of text. Each check takes the same read-only
 * ContentTree, walks its documents by object, by nested value or by state machine, and returns its
 * Faults; an empty list means the rule holds. The checks share no state and can run in any order.
 * Some paths are relative to "resources", so the working directory must be the folder that
 * contains it.
 */
#include "ContentChecks.h"

#include <json/value.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "graphics/TileCollision.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace contentcheck {

namespace {

// Types that only code creates, so no data names them.
const std::map<std::string, std::string> kMadeByCode = {
    {"Beam", "the laser worm makes its beam"},
    {"FrogIddle", "the frog builds its own machine"},
    {"FrogAttack", "the frog builds its own machine"},
};

// The names this test binary's own sources (tests/game) register, the fixtures' recorders: not game
// types. Other test binaries' stand-ins (core's own PlayerMovement) are not linked here.
std::set<std::string> RegisteredByTests(const std::string& macro) {
    std::set<std::string> names;
    // The bracket is part of the search text, so the calls further down that pass the bare macro
    // name as a string do not match themselves. This is a plain text search: a comment that spells
    // the macro with its bracket and a name would count as a registration.
    const std::string opening = macro + "(";
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOVI_SOURCE_DIR) / "tests" / "game")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string text = testsupport::ReadFile(entry.path());
        for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
            const std::size_t begin = at + opening.size();
            const std::size_t end = text.find(')', begin);
            // The name is whatever stands between the brackets, taken literally. An opening
            // without a closing bracket is ignored.
            if (end != std::string::npos) names.insert(text.substr(begin, end - begin));
        }
    }
    return names;
}

// Call this only after Has returned true. In the list form "mComponents" is an array, which
// jsoncpp does not let a caller index by name; in the object form a missing key simply yields
// null.
const Json::Value& ValueOf(const Json::Value& object, const char* component) {
    return object["mComponents"][component]["value"];
}
// False for the list form of "mComponents" as well, so the checks that ask through here pass over
// such objects.
bool Has(const Json::Value& object, const char* component) {
    return object["mComponents"].isObject() && object["mComponents"].isMember(component);
}

// Every state machine in an object's components (nested ones too), with its place.
void ForEachMachine(const ObjectVisit& visit,
                    const std::function<void(const Json::Value& machine, const std::string& where)>& f) {
    ForEachValue(visit.mObject["mComponents"], "", [&](const Json::Value& value, const std::string& path) {
        // Either key is enough to recognise a machine. Asking for both would hide a machine
        // without an initial state from CheckInitialStates, which exists to report it.
        if (value.isObject() && (value.isMember("mRegisteredStates") || value.isMember("pInitialState")))
            f(value, visit.mWhere + " " + path);
    });
}

// Registries are left out because CheckResourceNames reads them separately. The pointers lead into
// the tree, so the tree must outlive the result.
std::vector<const Document*> AllDocuments(const ContentTree& tree) {
    std::vector<const Document*> all;
    for (const auto* kind : {&tree.Levels(), &tree.Archetypes(), &tree.Animations(), &tree.Properties()})
        for (const Document& document : *kind) all.push_back(&document);
    return all;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Works in both directions. Names used in the data are collected first, then compared with the
// registered ones: a used name without a type is a fault, and so is a registered type that no data
// uses, unless kMadeByCode lists it.
Faults CheckTypeCoverage(const ContentTree& tree) {
    Faults faults;
    std::map<std::string, std::string> usedComponents, usedStates;  // name -> first place
    tree.ForEachObject([&](const ObjectVisit& visit) {
        const Json::Value& components = visit.mObject["mComponents"];
        if (components.isObject()) {
            // In this form each component's key repeats its "name", and the two must agree. The
            // usage is recorded under "name", so a mismatch gives one fault here and may give
            // another in the comparison below.
            for (const std::string& key : components.getMemberNames()) {
                const std::string name = components[key]["name"].asString();
                if (name != key)
                    faults.push_back(visit.mWhere + ": the component under " + Quoted(key) + " is named " +
                                     Quoted(name) + " (they must be equal)");
                // emplace keeps the entry already there, so the place reported for a name is the
                // first one met.
                usedComponents.emplace(name, visit.mWhere);
            }
        } else {
            // The list form the reader also takes: no keys to compare with.
            for (const Json::Value& component : components)
                usedComponents.emplace(component["name"].asString(), visit.mWhere);
        }
        ForEachMachine(visit, [&](const Json::Value& machine, const std::string& where) {
            for (const Json::Value& state : machine["mRegisteredStates"])
                usedStates.emplace(state["name"].asString(), where);
        });
    });

    auto compare = [&](const char* kind, const std::set<std::string>& registered,
                       const std::map<std::string, std::string>& used) {
        for (const auto& [name, where] : used)
            if (!registered.count(name))
                faults.push_back(std::string(kind) + " " + Quoted(name) + " (first in " + where +
                                 ") has no registered type: the game drops it at load");
        // A type that only code creates needs an entry in kMadeByCode, with its reason, or it is
        // reported here.
        for (const std::string& name : registered)
            if (!used.count(name) && !kMadeByCode.count(name))
                faults.push_back(std::string(kind) + " " + Quoted(name) +
                                 " is registered but no shipped level or archetype uses it");
    };
    // Types registered by the fixtures are taken out, since no shipped file uses them and they
    // would be reported as unused. A fixture type must therefore not share a game type's name: the
    // game's type would be taken out too, and its uses reported as unregistered.
    const std::set<std::string> testComponents = RegisteredByTests("TOVI_REGISTER_COMPONENT");
    std::set<std::string> components;
    // The registry holds what is linked into this test binary, so a game type that is not linked
    // in counts as unregistered.
    for (const auto& entry : ObjectManager::GetInstance()->mBuilders)
        if (!testComponents.count(entry.first.mName)) components.insert(entry.first.mName);
    compare("component", components, usedComponents);
    const std::set<std::string> testStates = RegisteredByTests("TOVI_REGISTER_STATE");
    std::set<std::string> states;
    for (const auto& entry : GetStateBuilders())
        if (!testStates.count(entry.first)) states.insert(entry.first);
    compare("state", states, usedStates);
    return faults;
}

Faults CheckInitialStates(const ContentTree& tree) {
    Faults faults;
    tree.ForEachObject([&](const ObjectVisit& visit) {
        ForEachMachine(visit, [&](const Json::Value& machine, const std::string& where) {
            // Collected for the message, so that a misspelt initial state can be compared with the
            // names that do exist.
            std::string names;
            bool found = false;
            // A missing key is null and reads as an empty string, so an absent and an empty name
            // are handled as the same case below.
            const std::string initial = machine["pInitialState"].asString();
            for (const Json::Value& state : machine["mRegisteredStates"]) {
                names += (names.empty() ? "" : ", ") + state["name"].asString();
                found = found || state["name"].asString() == initial;
            }
            if (initial.empty())
                faults.push_back(where +
                                 ": the machine names no \"pInitialState\" (every request is swallowed)");
            else if (!found)
                faults.push_back(where + ": \"pInitialState\" " + Quoted(initial) +
                                 " is not one of its states (" + names + ")");
        });
    });
    return faults;
}

// Four separate rules: names used in documents, keys listed in registries, the two companion files
// of each level, and file names that occur more than once.
Faults CheckResourceNames(const ContentTree& tree) {
    Faults faults;
    for (const Document* document : AllDocuments(tree)) {
        ForEachValue(document->mRoot, "", [&](const Json::Value& value, const std::string& path) {
            if (!value.isObject() || !value.isMember("mPathName")) return;
            const std::string name = BareName(value["mPathName"].asString());
            if (name.empty()) {
                faults.push_back(document->mName + " " + path + ": \"mPathName\" names no file");
            } else if (!tree.IsRegistered(name)) {
                // A name with a fallback is still a fault, because the game would show or play
                // something other than what the data asks for. The message tells the two outcomes
                // apart.
                const std::string fallback = DefaultResourceFor(name);
                faults.push_back(document->mName + " " + path + ": " + Quoted(name) +
                                 " is not in the tree (" +
                                 (fallback.empty() ? "no default: the game stops"
                                                   : "it falls back to " + Quoted(fallback)) +
                                 ")");
            }
        });
    }
    // A registry entry whose file is not registered is skipped at level open.
    for (const Document& registry : tree.Registries())
        for (const Json::Value& entry : registry.mRoot["mResources"])
            if (!tree.IsRegistered(entry["Key"].asString()))
                faults.push_back(registry.mName + ": " + Quoted(entry["Key"].asString()) +
                                 " is not in the tree");
    // The session opens a level's registry and property file by path, not by name.
    for (const Document& level : tree.Levels()) {
        // For "v_1.level" the stem is "v_1", so the files wanted are resources/registry/v_1.reg
        // and resources/properties/v_1.property.
        const std::string stem = fs::path(level.mName).stem().string();
        for (const fs::path& file : {fs::path("resources") / "registry" / (stem + ".reg"),
                                     fs::path("resources") / "properties" / (stem + ".property")})
            if (!fs::is_regular_file(file))
                faults.push_back(level.mName + ": " + file.string() + " is missing");
    }
    for (const auto& [name, paths] : tree.Files()) {
        // Resources are looked up by file name without the folder, so two files of the same name
        // in different folders compete. Names starting with a dot are exempt.
        if (paths.size() < 2 || name[0] == '.') continue;
        std::string list;
        for (const fs::path& path : paths) list += (list.empty() ? "" : ", ") + path.string();
        faults.push_back(Quoted(name) + " is found " + std::to_string(paths.size()) + " times (" + list +
                         "): the game uses only one");
    }
    return faults;
}

// Runs in two passes. The first gathers the ids of all levels and reports bad or repeated ones;
// the second checks references. They cannot be merged, because a reference may point to an object
// further on, and an archetype may point into a level not yet read.
Faults CheckObjectIds(const ContentTree& tree) {
    Faults faults;
    std::set<Json::UInt> levelObjectIds;                                 // of every level, for the archetypes
    std::map<std::string, std::map<Json::UInt, std::string>> objectsOf;  // level -> id -> object
    for (const Document& level : tree.Levels()) {
        std::set<Json::UInt> pathMap;
        for (const Json::Value& id : level.mRoot["mPathMap"]) pathMap.insert(id.asUInt());
        std::map<Json::UInt, std::string>& objects = objectsOf[level.mName];
        ContentTree::ForEachObjectOf(level, [&](const ObjectVisit& visit) {
            const Json::Value& idValue = visit.mObject["mId"];
            // A missing, negative or non-numeric id becomes 0, and is then reported unless the
            // level's "mPathMap" lists 0.
            const Json::UInt id = idValue.isUInt() ? idValue.asUInt() : 0;
            if (!pathMap.count(id))
                faults.push_back(visit.mWhere + ": \"mId\" " + std::to_string(id) +
                                 " is not in \"mPathMap\"");
            // When the id is taken, emplace changes nothing and returns the entry already there,
            // which gives the message the first owner's place.
            auto [existing, added] = objects.emplace(id, visit.mWhere);
            if (!added)
                faults.push_back(visit.mWhere + ": \"mId\" " + std::to_string(id) + " is also " +
                                 existing->second + "'s");
            levelObjectIds.insert(id);
        });
    }
    // The second argument selects the rule. With a map, a reference must lead to an object of that
    // same level; with null, used for archetypes, an id found in any level is accepted.
    auto checkReferences = [&](const Document& document, const std::map<Json::UInt, std::string>* objects) {
        ContentTree::ForEachObjectOf(document, [&](const ObjectVisit& visit) {
            ForEachValue(
                visit.mObject["mComponents"], "", [&](const Json::Value& value, const std::string& path) {
                    // {"mPath": {"mPath": id}}: a member named like the reference holds one.
                    if (!value.isObject() || !value.isMember("mPath") || value["mPath"].isObject()) return;
                    const Json::Value& target = value["mPath"];
                    if (!target.isUInt()) {
                        faults.push_back(visit.mWhere + " " + path + ": \"mPath\" is not an id");
                        return;
                    }
                    const Json::UInt id = target.asUInt();
                    if (id == 0) return;  // how an unset reference is written
                    if (objects ? !objects->count(id) : !levelObjectIds.count(id))
                        faults.push_back(visit.mWhere + " " + path + ": {\"mPath\": " + std::to_string(id) +
                                         "} leads to no object of " + (objects ? "the level" : "any level"));
                });
        });
    };
    for (const Document& level : tree.Levels()) checkReferences(level, &objectsOf[level.mName]);
    for (const Document& archetype : tree.Archetypes()) checkReferences(archetype, nullptr);
    return faults;
}

// Asks only that the value is written as a boolean, not that it is true. A forgotten key would
// read as false and quietly leave the object dead, inactive or invisible, so a deliberate false
// has to be stated. A number such as 1 does not count.
Faults CheckBooleansStated(const ContentTree& tree) {
    Faults faults;
    tree.ForEachObject([&](const ObjectVisit& visit) {
        for (const char* key : {"mIsAlive", "mIsActive"})
            if (!visit.mObject[key].isBool())
                faults.push_back(visit.mWhere + ": " + Quoted(key) + " is not stated (absent reads false)");
        for (const char* component : {"Sprite", "TextBox"})
            if (Has(visit.mObject, component) && !ValueOf(visit.mObject, component)["mIsVisible"].isBool())
                faults.push_back(visit.mWhere + ": the " + component +
                                 "'s \"mIsVisible\" is not stated (absent reads false)");
    });
    for (const Document& animation : tree.Animations())
        if (!animation.mRoot["Texture"]["mIsVisible"].isBool())
            faults.push_back(animation.mName + ": the \"Texture\" section's \"mIsVisible\" is not stated");
    return faults;
}

Faults CheckTexts(const ContentTree& tree) {
    Faults faults;
    for (const Document* document : AllDocuments(tree)) {
        ForEachValue(document->mRoot, "", [&](const Json::Value& value, const std::string& path) {
            if (!value.isString()) return;
            const std::string text = value.asString();
            // Goes byte by byte, since a glyph outside ASCII takes several bytes in UTF-8: an e
            // with an acute accent is reported as character 195, its first byte. Being unsigned
            // keeps such a byte from showing as a negative number. The letter z (122) passes,
            // while an opening brace (123) and a tab (9) do not.
            for (unsigned char c : text) {
                if (c == '\n' || (c >= 32 && c <= 122)) continue;
                faults.push_back(document->mName + " " + path + ": character " + std::to_string(c) + " in " +
                                 Quoted(text) + " (the fonts bake ASCII 32 to 122 only)");
                // One fault for each string is enough; the message already quotes the whole text.
                break;
            }
        });
    }
    return faults;
}

// Covers what the other checks cannot find by reading data: file names and sheet divisions written
// in the code itself. The lists here are copies, so a name or count changed in the code has to be
// changed here as well.
Faults CheckLiteralNames(const ContentTree& tree) {
    Faults faults;
    // The engine's defaults, then the names the game's code asks for.
    // clang-format off
    const char* const names[] = {
        "e_error.png", "e_default.png", "e_default_n.png", "e_default_s.png", "t_default_d.png",
        "t_default_b.png", "t_default_t.txt", "a_load_screen.png", "ui_cursor.png", "e_default.mp3",
        "Roboto-Medium.ttf", "Default.arc",
        "a_tovi_idle2.png", "Forest 1.png", "Cave 1.png", "Meadow 1.png",
        "LASER mitad en vertical con espaciado coloreado.png", "LASER COMIENZO coloreado.png",
        "LASER FINAL pintado.png", "Enchanted Land.ttf", "tovi.anim", "frog_iddle.anim", "frog_attack.anim",
        "spirit_idle.anim", "spirit_charge.anim", "spirit_attack.anim", "LaserWormIdle.anim",
        "LaserWormAttack.anim", "LaserWormCooldown.anim",
        "sfx_menu_tick_1.wav", "sfx_menu_tick_2.wav", "sfx_menu_start.wav", "checkpoint.wav", "Tovi_power.wav",
        "Collectible.wav", "Die.wav", "FireCharge.wav", "FireDash.wav", "EnteringBubble.wav",
        "ExitingBubble.wav", "StepOnConcrete.wav", "InEarth.wav", "Wind.mp3", "Geyser.wav",
        "sfx_wood_broken.wav", "sfx_frog_spit.wav", "Screamer.wav", "Wings.wav", "sfx_wasp_fly.wav",
        "sfx_boar_squeak.wav", "BearRoar.wav", "BearRun.wav", "BearImpact.wav", "boss_scream_1.wav",
        "boss_scream_2.wav", "boss_scream_3.wav", "sfx_boss_ground_punch.wav"};
    // clang-format on
    for (const char* name : names)
        if (!tree.IsRegistered(name)) faults.push_back(Quoted(name) + " is not in the tree");
    // The sheets the code cuts by a count of its own.
    struct Sheet {
        const char* mName;
        unsigned mColumns;
        unsigned mRows;
    };
    const Sheet sheets[] = {{"a_load_screen.png", 10, 1},
                            {"a_tovi_idle2.png", 9, 1},
                            {"LASER mitad en vertical con espaciado coloreado.png", 1, 3},
                            {"LASER COMIENZO coloreado.png", 3, 1},
                            {"LASER FINAL pintado.png", 3, 1}};
    for (const Sheet& sheet : sheets) {
        // Each sheet is also in the list of names above, so a missing one has been reported
        // already.
        if (!tree.IsRegistered(sheet.mName)) continue;
        unsigned width = 0, height = 0;
        if (!PngSize(tree.PathsOf(sheet.mName).front(), width, height)) {
            faults.push_back(Quoted(sheet.mName) + " is not a PNG");
        } else if (width % sheet.mColumns != 0 || height % sheet.mRows != 0) {
            faults.push_back(Quoted(sheet.mName) + " is " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels: not " + std::to_string(sheet.mColumns) +
                             " columns of " + std::to_string(sheet.mRows) + " rows");
        }
    }
    // The code's own fall-backs in the design: data names its archetypes and textures instead.
    for (const char* name : {"default.arc", "default.png", "error.png"})
        if (tree.IsRegistered(name))
            faults.push_back(Quoted(name) + " is shipped: data must name its own file");

    for (const Document& animation : tree.Animations()) {
        // The animator opens "resources/metadata/" + the name, wherever the file was registered.
        for (const fs::path& path : tree.PathsOf(animation.mName))
            if (path.parent_path() != fs::path("resources") / "metadata")
                faults.push_back(Quoted(animation.mName) + " lies outside resources/metadata (" +
                                 path.string() + ")");
        const Json::Value& anim = animation.mRoot["Anim"];
        // An absent count reads as 0, which makes each frame below a fault and is caught again
        // before the division.
        const unsigned columns = anim["mColumns"].asUInt();
        float length = 0.0f;
        for (const Json::Value& frame : anim["mFrames"]) {
            length += frame["mTime"].asFloat();
            // Frames are numbered from 0, so with 4 columns the last valid one is 3.
            if (frame["mFrame"].asUInt() >= columns)
                faults.push_back(animation.mName + ": frame " + frame["mFrame"].asString() + " of " +
                                 std::to_string(columns) + " columns");
        }
        const std::string sheet = BareName(animation.mRoot["Texture"]["pTexture"]["mPathName"].asString());
        unsigned width = 0, height = 0;
        // Zero columns is tested first because the remainder by zero is undefined. A sheet that is
        // not in the tree is passed over here, as CheckResourceNames reports it.
        if (columns == 0 || (tree.IsRegistered(sheet) &&
                             PngSize(tree.PathsOf(sheet).front(), width, height) && width % columns != 0))
            faults.push_back(animation.mName + ": " + std::to_string(columns) + " columns do not divide " +
                             Quoted(sheet) + " (" + std::to_string(width) + " pixels wide)");
        if ((animation.mName == "spirit_attack.anim" || animation.mName == "LaserWormAttack.anim") &&
            anim["mIsLooping"].asBool())
            faults.push_back(animation.mName +
                             ": an attack animation loops (its state waits for the last frame)");
        // The small margin allows for rounding in the sum: frame times meant to add up to exactly
        // 0.4 may come out slightly below it as floats.
        if (animation.mName == "frog_attack.anim" && length < 0.4f - 1e-4f)
            faults.push_back(animation.mName + ": lasts " + std::to_string(length) +
                             " s, shorter than the 0.4 s before the frog's shot leaves");
    }
    return faults;
}

namespace {

// The player's JSON with what may differ between levels taken out: the position, and the ids (each
// level numbers its own objects), and the root's sibling (the level's next object).
Json::Value PlayerWithoutPlace(Json::Value player) {
    // The parameter is a copy, so removing members leaves the tree's document as it was.
    player.removeMember("pSibling");
    player["mComponents"]["Transform"]["value"].removeMember("mPosition");
    // A std::function because the lambda has to call itself, which it could not do through an auto
    // variable.
    std::function<void(Json::Value&)> dropIds = [&](Json::Value& object) {
        // Siblings are followed in the loop and children by recursion, until a link is not an
        // object. Indexing a non-const value creates a missing member as null, so afterwards an
        // absent link and one written as null compare equal.
        for (Json::Value* current = &object; current->isObject(); current = &(*current)["pSibling"]) {
            current->removeMember("mId");
            dropIds((*current)["pFirstChild"]);
        }
    };
    dropIds(player);
    return player;
}

// The first place where two values differ, as a key path; empty when they are equal.
std::string FirstDifference(const Json::Value& a, const Json::Value& b, const std::string& path) {
    // The stored type counts, not only the value: 1 in one file and 1.0 in the other are an
    // integer and a real, and are reported as different.
    if (a.type() != b.type()) return path.empty() ? "/" : path;
    if (a.isObject()) {
        // Keys from both sides are needed to notice one that only the second has. The set sorts
        // them, so the first difference is the first by key name, not by position in the file.
        std::set<std::string> keys;
        for (const std::string& key : a.getMemberNames()) keys.insert(key);
        for (const std::string& key : b.getMemberNames()) keys.insert(key);
        for (const std::string& key : keys) {
            // In the messages "here" means the second value, b, which is the copy being checked
            // against the model a.
            if (!a.isMember(key) || !b.isMember(key))
                return path + "/" + key + (a.isMember(key) ? " (absent here)" : " (only here)");
            const std::string difference = FirstDifference(a[key], b[key], path + "/" + key);
            if (!difference.empty()) return difference;
        }
        return "";
    }
    if (a.isArray()) {
        // Arrays of different lengths are not compared entry by entry: one inserted entry would
        // make those after it look changed. The count given is b's.
        if (a.size() != b.size()) return path + " (" + std::to_string(b.size()) + " entries)";
        for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
            const std::string difference = FirstDifference(a[i], b[i], path + "/" + std::to_string(i));
            if (!difference.empty()) return difference;
        }
        return "";
    }
    return a == b ? "" : path + " (" + b.toStyledString().substr(0, 40) + ")";
}

}  // namespace

// Takes the first object named "Player" from each level, strips what may differ, and compares each
// copy with one model. Levels without a player are skipped, and only the first difference in a
// copy is reported, so repairing one may reveal the next.
Faults CheckPlayerCopies(const ContentTree& tree) {
    Faults faults;
    std::vector<std::pair<std::string, Json::Value>> players;  // level, player without its place
    for (const Document& level : tree.Levels()) {
        const Json::Value* player = nullptr;
        ContentTree::ForEachObjectOf(level, [&](const ObjectVisit& visit) {
            if (!player && visit.mObject["mName"].asString() == "Player") player = &visit.mObject;
        });
        if (!player) continue;
        // The first level with a player is the model the others are compared with.
        auto entry = std::make_pair(level.mName, PlayerWithoutPlace(*player));
        // This level goes to the front wherever the tree lists it, so it is the model whenever it
        // has a player; otherwise the first level found with one serves.
        if (level.mName == "v_1.level")
            players.insert(players.begin(), entry);
        else
            players.push_back(entry);
    }
    // Starts after the model. With no player or just one there is nothing to compare, and the loop
    // does not run.
    for (std::size_t i = 1; i < players.size(); ++i) {
        std::string difference = FirstDifference(players[0].second, players[i].second, "");
        // The first line of a styled value is enough to show it.
        difference = difference.substr(0, difference.find('\n'));
        if (!difference.empty())
            faults.push_back(players[i].first + ": \"Player\" differs from " + players[0].first + "'s at " +
                             difference);
    }
    return faults;
}

Faults CheckIndexes(const ContentTree& tree) {
    Faults faults;
    // The end is exclusive: with 3, the values 0, 1 and 2 pass and 3 is a fault. Callers must have
    // checked the component with Has first.
    auto inRange = [&](const ObjectVisit& visit, const char* component, const char* key, int end) {
        const Json::Value& value = ValueOf(visit.mObject, component)[key];
        if (value.isNull()) return;  // reads 0
        if (!value.isInt() || value.asInt() < 0 || value.asInt() >= end)
            faults.push_back(visit.mWhere + ": " + component + " " + Quoted(key) + " " +
                             value.toStyledString().substr(0, value.toStyledString().find('\n')) +
                             " is not 0 to " + std::to_string(end - 1));
    };
    for (const auto* kind : {&tree.Levels(), &tree.Archetypes()}) {
        for (const Document& document : *kind) {
            // Found in a walk of its own before the indexes are checked, because a MenuTab may
            // come earlier in the document than the MenuBackGround that sets its range.
            int tabs = -1;  // the document's menu's tab count; -1 without a MenuBackGround
            ContentTree::ForEachObjectOf(document, [&](const ObjectVisit& visit) {
                if (Has(visit.mObject, "MenuBackGround"))
                    tabs = static_cast<int>(ValueOf(visit.mObject, "MenuBackGround")["mTabs"].size());
            });
            ContentTree::ForEachObjectOf(document, [&](const ObjectVisit& visit) {
                if (Has(visit.mObject, "Collectible")) {
                    inRange(visit, "Collectible", "mLevel", 3);
                    inRange(visit, "Collectible", "mNum", 3);
                }
                if (Has(visit.mObject, "Tab")) inRange(visit, "Tab", "mLevel", 3);
                if (Has(visit.mObject, "CollectibleDisplay")) inRange(visit, "CollectibleDisplay", "mNum", 3);
                if (Has(visit.mObject, "MenuTab")) {
                    // -1 means no menu background was found, which is a different fault from a
                    // background with no tabs: that one gives 0, and then any stated index is out
                    // of range.
                    if (tabs < 0)
                        faults.push_back(visit.mWhere + ": a MenuTab without a MenuBackGround in its file");
                    else
                        inRange(visit, "MenuTab", "mTab", tabs);
                }
            });
        }
    }
    return faults;
}

// Gathers the tile set pictures, then checks for each that its collision grid exists, cuts the
// picture into square cells and has a value for each cell.
Faults CheckTileSets(const ContentTree& tree) {
    Faults faults;
    std::set<std::string> tileSets;
    // Pictures are also found by name, so a tile set that no map uses yet is checked too. The
    // prefix and the ending take 8 characters together; a longer name has at least one between
    // them, as in "t_x_d.png". The set merges these with the ones the maps name.
    for (const auto& [name, paths] : tree.Files())
        if (name.size() > 8 && name.compare(0, 2, "t_") == 0 &&
            name.compare(name.size() - 6, 6, "_d.png") == 0)
            tileSets.insert(name);
    tree.ForEachObject([&](const ObjectVisit& visit) {
        if (Has(visit.mObject, "TileMap")) {
            const std::string name =
                BareName(ValueOf(visit.mObject, "TileMap")["mTileSet"]["mPathName"].asString());
            if (!name.empty()) tileSets.insert(name);
        }
    });
    for (const std::string& tileSet : tileSets) {
        const std::string collision = TileCollisionNameOf(tileSet);
        if (!tree.IsRegistered(tileSet) || !tree.IsRegistered(collision)) {
            faults.push_back(Quoted(tileSet) + ": " + Quoted(collision) +
                             " is not in the tree (the default's grid is used)");
            // Without both files there is nothing to measure, and front() below needs a registered
            // path.
            continue;
        }
        std::ifstream in(tree.PathsOf(collision).front(), std::ios::binary);
        const TileCollisionFile grid = ReadTileCollision(in);
        // The reader stops quietly at the first value it cannot read: count them the same way.
        std::istringstream again(testsupport::ReadFile(tree.PathsOf(collision).front()));
        // Starts at -2 so that the column and row counts at the head of the file do not count as
        // cells. A 4 x 3 grid needs 14 numbers in the file, which leaves 12 here.
        long long values = -2;  // the header's two
        // After each number get() drops one character, the separator, so that the next read can
        // start at a digit. The loop ends at the end of the text or at the first thing that is not
        // a number.
        for (int value = 0; again >> value; again.get()) ++values;
        unsigned width = 0, height = 0;
        if (!PngSize(tree.PathsOf(tileSet).front(), width, height)) {
            faults.push_back(Quoted(tileSet) + " is not a PNG");
            continue;
        }
        const std::string sizes = std::to_string(grid.mColumns) + " x " + std::to_string(grid.mRows) +
                                  " grid of " + Quoted(collision) + " on the " + std::to_string(width) +
                                  " x " + std::to_string(height) + " picture " + Quoted(tileSet);
        // The grid's sizes must be tested first, since a zero would be divided by next. A 128 x 64
        // picture with 8 x 4 cells gives 16 by 16 pixels and passes; with 8 x 2 it divides evenly
        // but gives 16 by 32, which is a fault.
        if (grid.mColumns <= 0 || grid.mRows <= 0 || width % grid.mColumns != 0 || height % grid.mRows != 0 ||
            width / grid.mColumns != height / grid.mRows)
            faults.push_back("the " + sizes + " does not cut square cells");
        else if (values < static_cast<long long>(grid.mColumns) * grid.mRows)
            faults.push_back("the " + sizes + ": " + std::to_string(values) + " values for " +
                             std::to_string(grid.mColumns * grid.mRows) + " cells");
    }
    return faults;
}

}  // namespace contentcheck
