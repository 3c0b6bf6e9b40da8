// The shipped menu archetypes on the built resources, opened by their creators the way a level with a
// player opens them: the pause menu's four entries, the inventory's pages and collectibles, the help.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "MenuFixture.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/menus/Button.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/CollectibleDisplay.h"
#include "game/menus/InventoryTab.h"
#include "game/menus/MenuBackGround.h"
#include "game/menus/MenuEvents.h"
#include "game/menus/UIArrow.h"
#include "graphics/Camera.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

namespace menutest {
namespace {

// Works on the real archetypes: only the level that opens them is made up. The tests press the
// keys and look up the resulting objects by name.
class ShippedMenusTest : public MenuTest {
public:
    // A level of a bare player whose first child carries the pause menu's creator, and the inventory's
    // creator: what every level with a player has.
    void WriteFiles(testsupport::TempWorkspace& workspace) override {
        // A 0 in place of a child or sibling ends that chain. The player is on layer 5, while the
        // two creators sit on layer 9, the layer the menus themselves are on.
        const std::string level = R"({"mPathMap": [1, 2, 3], "mActiveVec": [
            {"mName": "Player", "mIsAlive": true, "mIsActive": true, "mLayer": 5, "mId": 1, "pSibling": 0,
             "mComponents": {"Transform": {"name": "Transform", "value": {}}},
             "pFirstChild": {"mName": "PlayerPause", "mIsAlive": true, "mIsActive": true, "mLayer": 9, "mId": 2,
                "pFirstChild": 0, "pSibling": 0, "mComponents": {"PauseObject": {"name": "PauseObject",
                "value": {"mPauseMenu": {"mPathName": "resources/archetypes/PauseMenu.arc"}}}}}},
            {"mName": "InventoryOpener", "mIsAlive": true, "mIsActive": true, "mLayer": 9, "mId": 3,
             "pFirstChild": 0, "pSibling": 0, "mComponents": {"InventoryCreator": {"name": "InventoryCreator",
                "value": {"mArchetype": {"mPathName": "resources/archetypes/Inventory.arc"}}}}}]})";
        workspace.WriteFile("resources/levels/menus_shipped.level", level);
        // The level and its registry share a name, since the set-up below uses one string for
        // both. The registry lists nothing of its own.
        workspace.WriteFile("resources/registry/menus_shipped.reg", R"({"mResources": []})");
    }
    void SetUp() override {
        // The base comes first because it creates the session used below. The level's name must be
        // set before OpenLevel, which takes no argument, and the frame lets the new objects run
        // once before a test presses a key.
        MenuTest::SetUp();
        pSession->mLevelName = "menus_shipped";
        ResourceManager::GetInstance()->LoadRegistry("menus_shipped");
        pSession->OpenLevel();
        Frame();
    }
};

TEST_F(ShippedMenusTest, ThePauseMenusEntriesResumeRestartGoToTheMenuAndQuit) {
    // Each row gives what the click must leave behind: the request, the level's name and whether
    // the session is still paused. Only Resume ends the pause by itself; the other three post a
    // request and leave the menu open.
    const struct {
        const char* entry;
        int request;
        const char* level;
        bool paused;
    } cases[] = {{"Resume", 0, "menus_shipped", false},
                 {"Restart", -2, "menus_shipped", true},
                 {"Menu", 1, "intro", true},
                 {"Exit", -1, "menus_shipped", true}};
    for (const auto& c : cases) {
        // Clears the request of the row before, so that the value checked later can only come from
        // this row's click.
        pSession->mRequest = 0;
        Key(GLFW_KEY_ESCAPE);
        ASSERT_NE(Find("PauseMenu"), nullptr) << c.entry;
        ASSERT_TRUE(pSession->mIsPaused);
        // The menu's own camera, cursor, director and an arrow point per entry.
        EXPECT_NE(Find("PauseMenu")->GetComponent<Camera>(), nullptr);
        EXPECT_EQ(Find("ButtonDirector")->GetComponent<ButtonDirector>()->mButtonAction.size(), 4u);
        EXPECT_EQ(Find("Arrow")->GetComponent<UIArrow>()->mPositions.size(), 4u);
        // The menu is named as well, because the entry's place on the screen depends on that
        // menu's own camera. The hover is asserted next, since a click without it would test
        // nothing.
        PointAt(c.entry, "PauseMenu");
        ASSERT_TRUE(Find(c.entry)->GetComponent<Button>()->mIsHovered) << c.entry;
        Click();
        EXPECT_EQ(pSession->mRequest, c.request) << c.entry;
        EXPECT_EQ(pSession->mLevelName, c.level) << c.entry;
        EXPECT_EQ(pSession->mIsPaused, c.paused) << c.entry;
        // Only for a menu that is still open: after Resume, another Escape would open the pause
        // menu again.
        if (c.paused) Key(GLFW_KEY_ESCAPE);
        // Gives the clean-up a chance to remove the closed menu before it is looked for.
        Frame();
        EXPECT_FALSE(pSession->mIsPaused) << c.entry;
        EXPECT_EQ(Find("PauseMenu"), nullptr) << c.entry;
        // The Menu entry changed the name to "intro", and the next row expects to start from this
        // level.
        pSession->mLevelName = "menus_shipped";
    }
}

TEST_F(ShippedMenusTest, TheInventoryShowsTheTablePageByPageAndEscapeWaitsMeanwhile) {
    // The first index is the page, the second the item on it: one find in the forest and two in
    // the cave. The table is filled before the inventory is opened, which shows it.
    CollectedTable[0][2] = true;
    CollectedTable[1][0] = true;
    CollectedTable[1][1] = true;
    Key(GLFW_KEY_E);
    ASSERT_NE(Find("Inventory"), nullptr);
    ASSERT_TRUE(pSession->mIsPaused);
    // Looks the item up again at each call and expects it to exist with a Sprite. The same three
    // objects serve every page.
    const auto visible = [](const char* item) { return Find(item)->GetComponent<Sprite>()->mIsVisible; };
    EXPECT_EQ(Find("InventoryPage")->GetComponent<Sprite>()->pTexture->mPathName,
              "resources/textures/Forest 1.png");
    EXPECT_FALSE(visible("Item0"));
    EXPECT_FALSE(visible("Item1"));
    EXPECT_TRUE(visible("Item2"));
    // The count covers all pages, not the one shown: one in the forest and two in the cave, out of
    // nine.
    EXPECT_EQ(Find("FoundCount")->GetComponent<TextBox>()->mText, "3/9");
    const std::string forest = Find("ItemLines")->GetComponent<TextBox>()->mText;
    // Three line breaks although only one item of this page was found, so the text keeps its
    // height whatever has been collected. Only the found item's name may appear in it.
    EXPECT_EQ(std::count(forest.begin(), forest.end(), '\n'), 3);
    EXPECT_NE(forest.find("Red cap mushroom"), std::string::npos) << forest;
    EXPECT_EQ(forest.find("Acorn"), std::string::npos) << forest;

    // Changing the page must refresh everything together: the background, which items are visible,
    // their pictures and the list of names.
    PointAt("TabCave", "Inventory");
    Click();
    EXPECT_EQ(Find("InventoryPage")->GetComponent<Sprite>()->pTexture->mPathName,
              "resources/textures/Cave 1.png");
    EXPECT_TRUE(visible("Item0"));
    EXPECT_TRUE(visible("Item1"));
    EXPECT_FALSE(visible("Item2"));
    // The object is the one from the first page, now showing the picture of item 1 on page 1.
    EXPECT_EQ(Find("Item1")->GetComponent<Sprite>()->pTexture->mPathName,
              "resources/textures/ui_item_1_1.png");
    const std::string cave = Find("ItemLines")->GetComponent<TextBox>()->mText;
    EXPECT_NE(cave.find("Singing crystal"), std::string::npos) << cave;
    EXPECT_EQ(cave.find("Glowing stone"), std::string::npos) << cave;

    // Escape (the pause menu's key) does nothing while the inventory holds the pause.
    Key(GLFW_KEY_ESCAPE);
    EXPECT_EQ(Find("PauseMenu"), nullptr);
    EXPECT_NE(Find("Inventory"), nullptr);
    // The key that opened the inventory also closes it. The extra frame runs the clean-up before
    // the lookup.
    Key(GLFW_KEY_E);
    Frame();
    EXPECT_EQ(Find("Inventory"), nullptr);
    EXPECT_FALSE(pSession->mIsPaused);
}

TEST_F(ShippedMenusTest, TheHelpMenuOpensWithTheKeyboardTabAndItsContent) {
    // Made directly from its archetype, without a creator, so the test itself has to send the
    // Created event further down.
    GameObject* help = ObjectManager::GetInstance()->Instantiate(
        ResourceManager::GetInstance()->GetResource("HelpMenu.arc"));
    ASSERT_NE(help, nullptr);
    MenuBackGround* background = Find("HelpBackground")->GetComponent<MenuBackGround>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->mTabs.size(), 2u);
    Created created;
    // The help's text is looked for only after this event, which makes the background put up the
    // content of its first tab as a child of the menu.
    Broadcast(created);
    ASSERT_NE(Find("HelpKeys"), nullptr);
    EXPECT_EQ(Find("HelpKeys")->pParent, help);
    const std::string text = Find("HelpKeys")->GetComponent<TextBox>()->mText;
    for (char c : text)
        EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 122)) << "character " << static_cast<int>(c);
    EXPECT_EQ(Find("ButtonDirector"), nullptr);  // the main menu's stays the only one
}

// Every object of a JSON tree (children and siblings followed), in reading order.
void EachObject(const Json::Value& object, const std::function<void(const Json::Value&)>& visit) {
    // Ends the recursion at a 0 as well as at a missing key, since reading an absent member of a
    // const Json::Value gives null and adds nothing.
    if (!object.isObject()) return;
    visit(object);
    EachObject(object["pFirstChild"], visit);
    EachObject(object["pSibling"], visit);
}

Json::Value ReadJson(const std::filesystem::path& path) {
    std::istringstream text(testsupport::ReadFile(path));
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
    // function that returns one. After a failure the caller goes on with whatever was parsed.
    EXPECT_TRUE(Json::parseFromStream(builder, text, &root, &errors)) << path << ": " << errors;
    return root;
}

// A plain TEST without the fixture: it reads the built files as JSON and needs no session or
// window.
TEST(ShippedMenuData, MenusKeepToTheirLayerAndRegionAndTheirTextsToTheFontsCharacters) {
    const std::filesystem::path resources = testsupport::BuiltResources();
    // An x of 0 marks the tab contents, which are placed under a menu and are not asked for a
    // camera. The three menus lie 1000 units apart, which keeps each one out of the others' view.
    const struct {
        const char* file;
        float x, y;  // the menu's camera
    } menus[] = {{"PauseMenu.arc", 3000, 3000},
                 {"Inventory.arc", 4000, 3000},
                 {"HelpMenu.arc", 5000, 3000},
                 {"HelpTab0.arc", 0, 0},
                 {"HelpTab1.arc", 0, 0}};
    std::vector<std::string> texts;
    // Gathers the text of TextBoxes and the item names of CollectibleText. An object without the
    // latter yields null, and looping over null does nothing, so no check for its presence is
    // needed.
    const auto collectText = [&texts](const Json::Value& object) {
        for (const Json::Value& component : object["mComponents"])
            if (component["name"] == "TextBox") texts.push_back(component["value"]["mText"].asString());
        const Json::Value& lines = object["mComponents"]["CollectibleText"]["value"];
        for (const char* page : {"mForest", "mCave", "mMeadow"})
            for (const Json::Value& line : lines[page]) texts.push_back(line.asString());
    };
    for (const auto& menu : menus) {
        const Json::Value root = ReadJson(resources / "archetypes" / menu.file);
        EachObject(root, [&](const Json::Value& object) {
            EXPECT_EQ(object["mLayer"].asInt(), 9) << menu.file << ": " << object["mName"].asString();
            collectText(object);
        });
        if (menu.x != 0) {
            const Json::Value& eye = root["mComponents"]["Transform"]["value"]["mPosition"];
            EXPECT_TRUE(root["mComponents"].isMember("Camera")) << menu.file;
            EXPECT_EQ(eye["x"].asFloat(), menu.x) << menu.file;
            EXPECT_EQ(eye["y"].asFloat(), menu.y) << menu.file;
        }
    }
    // The first level only adds its texts to the list; its objects are not held to the menus'
    // layer.
    const Json::Value intro = ReadJson(resources / "levels/intro.level");
    for (const Json::Value& root : intro["mActiveVec"]) EachObject(root, collectText);
    // Without this an empty list, say after a changed key, would let the loop below pass without
    // checking anything.
    EXPECT_GT(texts.size(), 20u);
    for (const std::string& text : texts)
        for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 122)) << "\"" << text << "\"";
}

}  // namespace
}  // namespace menutest
