// The shipped levels and archetypes against the level-flow authoring rules: exits name plain levels
// the game has, checkpoints are roots, triggers are static ghosts the player's group notifies, the
// booleans that default to true are written, dialog ranges lie within their lines, overlay archetypes
// are layer-9 roots with a Transform, dialog boxes type into a "Text" child, texts stay in ASCII 32
// to 122.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "physics/PhysicsManager.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

Json::Value ReadJson(const fs::path& file) {
    std::ifstream in(file);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &root, &errors)) << file << ": " << errors;
    return root;
}

// Every file of the built tree with that extension, by bare name.
std::vector<fs::path> FilesWith(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::BuiltResources()))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    return files;
}

bool Shipped(const std::string& fileName) {
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::BuiltResources()))
        if (entry.path().filename() == fileName) return true;
    return false;
}

struct Visit {
    const Json::Value& object;
    bool isRoot;
    std::string where;  // file and object name
};

// Calls f for the object and its whole tree (children and siblings).
void Walk(const Json::Value& object, bool isRoot, const std::string& file,
          const std::function<void(const Visit&)>& f) {
    if (!object.isObject()) return;
    f({object, isRoot, file + ": \"" + object["mName"].asString() + "\""});
    Walk(object["pFirstChild"], false, file, f);
    Walk(object["pSibling"], isRoot, file, f);
}

// Every object of every shipped level and archetype.
void ForEachObject(const std::function<void(const Visit&)>& f) {
    for (const fs::path& level : FilesWith(".level")) {
        const Json::Value root = ReadJson(level);
        for (const Json::Value& object : root["mActiveVec"]) Walk(object, true, level.filename().string(), f);
    }
    for (const fs::path& archetype : FilesWith(".arc"))
        Walk(ReadJson(archetype), true, archetype.filename().string(), f);
}

const Json::Value& Component(const Json::Value& object, const char* type) {
    return object["mComponents"][type]["value"];
}
bool Has(const Json::Value& object, const char* type) { return object["mComponents"].isMember(type); }

std::string FileOf(const Json::Value& reference) {
    const std::string path = reference["mPathName"].asString();
    return path.substr(path.find_last_of("/\\") + 1);
}

void ExpectPrintable(const std::string& text, const std::string& where) {
    for (char c : text)
        EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 122))
            << where << ": character " << static_cast<int>(c) << " in \"" << text << "\"";
}

TEST(LevelFlowContent, ExitsNameLevelsTheGameHasAndCheckpointsAreRoots) {
    // The game's levels in the order they are played; those not in this tree are built on their own.
    const std::set<std::string> flow = {"intro",         "v_1",       "cave",   "meadow",
                                        "ardo_cutscene", "BossFight", "credits"};
    int exits = 0;
    ForEachObject([&](const Visit& v) {
        if (Has(v.object, "NextLevel")) {
            ++exits;
            const Json::Value& exit = Component(v.object, "NextLevel");
            const std::string name = exit["mLevelName"].asString();
            EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << v.where;
            EXPECT_EQ(name.find(".."), std::string::npos) << v.where;
            EXPECT_TRUE(Shipped(name + ".level") || flow.count(name))
                << v.where << " leads to \"" << name << "\"";
            if (!Shipped(name + ".level"))
                std::cout << v.where << " leads to \"" << name << "\", built elsewhere\n";
            EXPECT_TRUE(exit.isMember("WalkOnExit")) << v.where << ": absent reads false";
            EXPECT_EQ(v.object["mName"].asString(), "NextLevel") << v.where;
        }
        if (Has(v.object, "CheckPoint")) {
            EXPECT_TRUE(v.isRoot) << v.where << ": a checkpoint under a parent saves its offset";
        }
        if (Has(v.object, "CameraAnimator")) {
            EXPECT_TRUE(Component(v.object, "CameraAnimator").isMember("deactivate")) << v.where;
            EXPECT_TRUE(Component(v.object, "CameraAnimator").isMember("actOnCollision")) << v.where;
        }
    });
    EXPECT_GE(exits, 1);
}

TEST(LevelFlowContent, TriggersAreStaticGhostsThePlayersGroupNotifies) {
    const auto& relations = PhysicsManager::GetInstance()->mRelations;
    ForEachObject([&](const Visit& v) {
        bool trigger = false;
        for (const char* type : {"NextLevel", "CheckPoint", "DeathZone", "TriggerNotification", "Collectible",
                                 "CameraAnimator", "InteractiveButton", "FadeSpider"})
            trigger = trigger || Has(v.object, type);
        if (!trigger || !Has(v.object, "Collider")) return;
        // The spirit's ball is a shot that kills through its DeathZone: it flies on a gravity-free body
        // and ends on its first solid contact, so its shape is solid and it has a body.
        if (Has(v.object, "SpiritBall")) return;
        // A thrown trigger (the boss's bubbles) moves by its body's velocity; its ghost shapes are never
        // pushed, so only gravity would make it fall.
        if (Has(v.object, "RigidBody")) {
            EXPECT_FALSE(Component(v.object, "RigidBody")["gravity"].asBool())
                << v.where << ": a trigger with a falling body";
        }
        for (const Json::Value& shape : Component(v.object, "Collider")["mColliders"]) {
            const int group = shape["mGroup"].isNull() ? 4 : shape["mGroup"].asInt();
            EXPECT_TRUE(shape["mGhost"].asBool()) << v.where;
            ASSERT_TRUE(group >= 0 && group < 9) << v.where;
            EXPECT_TRUE(relations[group][0] <= 1 && relations[0][group] <= 1)
                << v.where << ": group " << group;
        }
    });
}

TEST(LevelFlowContent, DialogsHaveTheirLinesAndTheirBoxTypesIntoAText) {
    int dialogs = 0;
    ForEachObject([&](const Visit& v) {
        if (Has(v.object, "TextBox"))
            ExpectPrintable(Component(v.object, "TextBox")["mText"].asString(), v.where);
        if (!Has(v.object, "DialogDirector")) return;
        ++dialogs;
        const Json::Value& director = Component(v.object, "DialogDirector");
        const Json::Value& lines = director["mDialogs"];
        for (const Json::Value& line : lines) ExpectPrintable(line.asString(), v.where);
        ASSERT_GE(director["mDialogRanges"].size(), 1u) << v.where;
        for (const Json::Value& range : director["mDialogRanges"]) {
            const unsigned first = range["First"].asUInt(), second = range["Second"].asUInt();
            EXPECT_LT(first, second) << v.where;
            EXPECT_LE(second, lines.size()) << v.where;
        }
        const std::string box = FileOf(director["mTextBox"]);
        std::vector<fs::path> found;
        for (const fs::path& file : FilesWith(".arc"))
            if (file.filename() == box) found.push_back(file);
        ASSERT_EQ(found.size(), 1u) << v.where << ": box \"" << box << "\"";
        const Json::Value panel = ReadJson(found[0]);
        EXPECT_TRUE(Has(panel, "Transform")) << box;
        const Json::Value& text = panel["pFirstChild"];
        EXPECT_EQ(text["mName"].asString(), "Text") << box << ": the first child types the lines";
        EXPECT_TRUE(Has(text, "TextBox")) << box;
        if (Has(v.object, "InteractiveButton")) {
            for (const Json::Value& voice : Component(v.object, "InteractiveButton")["mSounds"])
                EXPECT_TRUE(Shipped(FileOf(voice["mSound"]))) << v.where;
        }
    });
    EXPECT_GE(dialogs, 1);
}

TEST(LevelFlowContent, OverlayArchetypesAreLayerNineRootsWithATransform) {
    std::set<std::string> overlays = {"CollectibleNotification.arc"};
    ForEachObject([&](const Visit& v) {
        if (!Has(v.object, "TriggerNotification")) return;
        const Json::Value& trigger = Component(v.object, "TriggerNotification");
        overlays.insert(FileOf(trigger["mArchKey"]));
        if (trigger["mTuto"].asBool()) overlays.insert(FileOf(trigger["mArchCon"]));
    });
    for (const fs::path& file : FilesWith(".arc")) {
        if (!overlays.count(file.filename().string())) continue;
        overlays.erase(file.filename().string());
        const Json::Value root = ReadJson(file);
        EXPECT_EQ(root["mLayer"].asInt(), 9) << file.filename();
        EXPECT_TRUE(Has(root, "Transform")) << file.filename();
        EXPECT_TRUE(Has(root, "Notification")) << file.filename();
        Walk(root["pFirstChild"], false, file.filename().string(), [](const Visit& v) {
            EXPECT_EQ(v.object["mLayer"].asInt(), 9)
                << v.where << ": drawn by the overlay camera only on layer 9";
        });
    }
    EXPECT_TRUE(overlays.empty()) << "not shipped: " << *overlays.begin();
    const Json::Value message =
        ReadJson(testsupport::BuiltResources() / "archetypes" / "CollectibleNotification.arc");
    EXPECT_LT(Component(message, "Notification")["mVelocity"].asFloat(), 0.0f)
        << "it starts off-screen right";
    EXPECT_TRUE(Shipped("Enchanted Land.ttf"));
    for (const char* sound : {"Tovi_power.wav", "Collectible.wav", "checkpoint.wav"})
        EXPECT_TRUE(Shipped(sound)) << sound;
}

}  // namespace
