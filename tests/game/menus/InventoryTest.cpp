// The inventory: page tabs and the page picture's wrap, the collected table shown as pictures,
// masked lines and the "n/9" count, and the text that must not stay listed once deleted.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/Exception.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/UpdateList.h"
#include "game/menus/CollectibleDisplay.h"
#include "game/menus/CollectibleFinalText.h"
#include "game/menus/CollectibleText.h"
#include "game/menus/InventoryTab.h"
#include "game/menus/MenuEvents.h"
#include "game/menus/Tab.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

namespace menutest {
namespace {

using InventoryTest = MenuTest;

// The object needs a Sprite with a texture set. The path that comes back is the full one,
// "resources/textures/" included, although SetTexture is given the bare file name.
std::string PictureOf(const GameObject* object) {
    return object->GetComponent<Sprite>()->pTexture->mPathName;
}

// The sprite is given the forest picture to match the page a new InventoryTab starts on, 0, so the
// first change of picture comes from a real turn of the page.
InventoryTab* MakePage() {
    GameObject* object = MenuTest::MakeObject("Page", {0, 0}, 9);
    GameObject::AddComponent<Sprite>(object)->SetTexture("Forest 1.png");
    return GameObject::AddComponent<InventoryTab>(object);
}

TEST_F(InventoryTest, TheBumpersTurnThePagesRoundAndThePictureFollows) {
    InventoryTab* page = MakePage();
    AddRecorder();
    // Button 5 goes forward and 4 back, both round the three pages: 2 forward gives 0, and 0 back
    // gives 2. Button 3 stands for the buttons that must change nothing.
    const struct {
        int button;
        int page;
        const char* picture;
    } steps[] = {{5, 1, "Cave 1.png"},   {5, 2, "Meadow 1.png"}, {5, 0, "Forest 1.png"},
                 {4, 2, "Meadow 1.png"}, {3, 2, "Meadow 1.png"}, {4, 1, "Cave 1.png"}};
    for (const auto& step : steps) {
        ControllerButtonTriggered pad(step.button);
        Broadcast(pad);
        EXPECT_EQ(page->mCurrentPage, step.page) << "button " << step.button;
        EXPECT_EQ(PictureOf(page->pOwner), std::string("resources/textures/") + step.picture);
    }
    // Six buttons but five page events: the press that turned no page must not announce one
    // either.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"page 1", "page 2", "page 0", "page 2", "page 1"}));
}

TEST_F(InventoryTest, ATabClickedWhileTheCursorTouchesItTurnsToItsPage) {
    InventoryTab* page = MakePage();
    GameObject* cursor = MakeCursor();
    // The forest tab leaves mLevel out to show that it defaults to 0.
    GameObject* forest = ReadObject(R"({"mName": "TabForest", "mIsAlive": true, "mIsActive": true,
        "mComponents": {"Tab": {"name": "Tab", "value": {}}}})");
    GameObject* meadow = ReadObject(R"({"mName": "TabMeadow", "mIsAlive": true, "mIsActive": true,
        "mComponents": {"Tab": {"name": "Tab", "value": {"mLevel": 2}}}})");
    EXPECT_EQ(forest->GetComponent<Tab>()->mLevel, 0);
    EXPECT_EQ(meadow->GetComponent<Tab>()->mLevel, 2);
    MouseButtonTriggered left(0);
    MouseButtonTriggered right(1);

    // A left click with no tab touched, then a right click on a touched one, must both leave page
    // 0; it takes the touch and the left button together to turn the page.
    Broadcast(left);
    EXPECT_EQ(page->mCurrentPage, 0);
    Touch(meadow, cursor);
    Broadcast(right);
    EXPECT_EQ(page->mCurrentPage, 0);
    Broadcast(left);
    EXPECT_EQ(page->mCurrentPage, 2);
    EXPECT_EQ(PictureOf(page->pOwner), "resources/textures/Meadow 1.png");
    // The cursor has to leave the meadow tab first, or that tab would still count as touched and
    // answer the next click too.
    Leave(meadow, cursor);
    Touch(forest, cursor);
    Broadcast(left);
    EXPECT_EQ(PictureOf(page->pOwner), "resources/textures/Forest 1.png");
    // The page already shown: the picture stays (a page 0 change on a fresh page changes nothing).
    page->pOwner->GetComponent<Sprite>()->SetTexture("ui_panel.png");
    Broadcast(left);
    EXPECT_EQ(PictureOf(page->pOwner), "resources/textures/ui_panel.png");
}

TEST_F(InventoryTest, APageOutsideTheThreeIsFatalNamingTheComponentAndThePage) {
    InventoryTab* page = MakePage();
    GameObject* text = MakeObject("Lines");
    GameObject::AddComponent<TextBox>(text);
    CollectibleText* lines = GameObject::AddComponent<CollectibleText>(text);
    // No frame runs in this test, so Start is called by hand.
    lines->Start();
    // The pages are 0 to 2, so 3 and -1 are the nearest wrong values on either side.
    for (int bad : {3, -1}) {
        PageChange change(bad);
        try {
            // The handlers are called directly, since a broadcast would reach both components and
            // not tell which of them threw.
            page->OnPageChange(&change);
            ADD_FAILURE() << "page " << bad << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.mCode, 1);
            const std::string message = e.mMessage;
            EXPECT_NE(message.find("InventoryTab"), std::string::npos) << message;
            EXPECT_NE(message.find("page " + std::to_string(bad)), std::string::npos) << message;
        }
        EXPECT_THROW(lines->OnPageChange(&change), Exception);
    }
    // A refused page leaves the current one as it was.
    EXPECT_EQ(page->mCurrentPage, 0);
}

TEST_F(InventoryTest, TheCollectedTableDecidesWhichPicturesShowOnEachPage) {
    // Three displays, one per collectible number, each with its three pages' pictures.
    std::vector<CollectibleDisplay*> displays;
    // The picture's name gives its place in the table, page first and number second: display 1
    // gets ui_item_0_1.png, ui_item_1_1.png and ui_item_2_1.png, so a mix-up of row and column
    // shows in the path.
    for (int n = 0; n < 3; ++n) {
        std::string pictures;
        for (int page = 0; page < 3; ++page)
            pictures += std::string(page ? ", " : "") + R"({"mCollectible": {"mPathName": "ui_item_)" +
                        std::to_string(page) + "_" + std::to_string(n) + R"(.png"}})";
        GameObject* object = ReadObject(R"({"mName": "Item", "mIsAlive": true, "mIsActive": true, "mLayer": 9,
            "mComponents": {"Sprite": {"name": "Sprite", "value": {"mIsVisible": true}},
            "CollectibleDisplay": {"name": "CollectibleDisplay", "value": {"mNum": )" +
                                        std::to_string(n) + R"(, "m_collectibles": [)" + pictures + "]}}}}");
        displays.push_back(object->GetComponent<CollectibleDisplay>());
    }
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> found;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"forest 0 and 2", {{0, 0}, {0, 2}}},
        {"one of each", {{0, 1}, {1, 0}, {2, 2}}},
        {"everything", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}}};
    for (const Case& c : cases) {
        // The table is global and keeps the finds of the case before, so each case starts by
        // clearing it.
        for (auto& row : CollectedTable)
            for (bool& flag : row) flag = false;
        for (auto [page, n] : c.found) CollectedTable[page][n] = true;
        // Page 0 is reached through Start, the others through the event. From the second case on
        // the displays still stand on page 1, so Start must also bring them back to 0. The last
        // step, 2 to 1, checks a turn backwards.
        for (int page : {0, 1, 2, 1}) {
            if (page == 0) {
                for (CollectibleDisplay* display : displays) display->Start();
            } else {
                PageChange change(page);
                Broadcast(change);
            }
            for (int n = 0; n < 3; ++n) {
                Sprite* sprite = displays[static_cast<std::size_t>(n)]->pOwner->GetComponent<Sprite>();
                const bool shown = CollectedTable[page][n];
                EXPECT_EQ(sprite->mIsVisible, shown) << c.what << ", page " << page << ", item " << n;
                // The texture is checked for shown items alone; a hidden one may keep whatever
                // picture it had.
                if (shown) {
                    EXPECT_EQ(sprite->pTexture->mPathName, "resources/textures/ui_item_" +
                                                               std::to_string(page) + "_" +
                                                               std::to_string(n) + ".png");
                }
            }
        }
    }
    // A number or a page outside the table hides the picture.
    displays[0]->mNum = 3;
    displays[0]->Start();
    EXPECT_FALSE(displays[0]->pOwner->GetComponent<Sprite>()->mIsVisible);
    // A wrong page hides the display without throwing, unlike in InventoryTab and CollectibleText.
    // The last case found everything, so this sprite was visible until now. The temporary event
    // lives until the end of the statement, long enough for the call.
    displays[1]->OnPageChange(std::make_unique<PageChange>(5).get());
    EXPECT_FALSE(displays[1]->pOwner->GetComponent<Sprite>()->mIsVisible);
}

TEST_F(InventoryTest, UnfoundLinesAreMaskedWithDotsKeepingTheirLineBreaks) {
    struct Case {
        std::vector<std::pair<int, int>> found;
        int page;
        std::vector<std::string> lines;
        std::string text;
    };
    // Every character but a line break becomes a dot, also inside one entry: "Two\nlines" turns
    // into "...\n.....". Nothing is put between entries, so "Gem" follows those dots directly. An
    // entry past the third has no flag in the table and is always masked, as "fourth" is with six
    // dots, even when the whole page is found. No entries give an empty text.
    const Case cases[] = {
        {{}, 0, {"Acorn\n", "Leaf\n", "Cap\n"}, ".....\n....\n...\n"},
        {{{0, 0}, {0, 2}}, 0, {"Acorn\n", "Leaf\n", "Cap\n"}, "Acorn\n....\nCap\n"},
        {{{1, 1}}, 1, {"Two\nlines", "Gem", ""}, "...\n.....Gem"},
        {{{2, 0}, {2, 1}, {2, 2}}, 2, {"a", "b", "c", "fourth"}, "abc......"},
        {{}, 2, {}, ""},
    };
    for (const Case& c : cases) {
        for (auto& row : CollectedTable)
            for (bool& flag : row) flag = false;
        for (auto [page, n] : c.found) CollectedTable[page][n] = true;
        // PageText is static and reads the global table itself, so no object or text box is
        // needed.
        EXPECT_EQ(CollectibleText::PageText(c.page, c.lines), c.text) << "page " << c.page;
    }
}

TEST_F(InventoryTest, TheTextFollowsThePagesAndTheCountFollowsTheTableEveryFrame) {
    CollectedTable[0][1] = true;
    CollectedTable[1][0] = true;
    GameObject* object =
        ReadObject(R"({"mName": "Lines", "mIsAlive": true, "mIsActive": true, "mComponents": {
        "TextBox": {"name": "TextBox", "value": {"mIsVisible": true}},
        "CollectibleText": {"name": "CollectibleText", "value": {"mForest": ["Acorn\n", "Leaf\n", "Cap\n"],
            "mCave": ["Crystal\n", "Gem\n", "Stone\n"], "mMeadow": ["Flower\n", "Feather\n", "Honey\n"]}}}})");
    CollectibleText* lines = object->GetComponent<CollectibleText>();
    TextBox* box = object->GetComponent<TextBox>();
    // Start fills in page 0, where number 1 alone is found: "Leaf" stays readable between five and
    // three dots.
    lines->Start();
    EXPECT_EQ(box->mText, ".....\nLeaf\n...\n");
    PageChange cave(1);
    // Row 1 has just number 0, so "Crystal" is shown, "Gem" becomes three dots and "Stone" five.
    Broadcast(cave);
    EXPECT_EQ(box->mText, "Crystal\n...\n.....\n");
    // The page already shown: the text is left as it is.
    box->mText = "kept";
    Broadcast(cave);
    EXPECT_EQ(box->mText, "kept");

    GameObject* counter = MakeObject("Found");
    // Unlike CollectibleText, the counter is given no text box: it adds one itself, and not before
    // its first update.
    GameObject::AddComponent<CollectibleFinalText>(counter);
    EXPECT_EQ(counter->GetComponent<TextBox>(), nullptr);
    Frame();
    ASSERT_NE(counter->GetComponent<TextBox>(), nullptr);
    EXPECT_EQ(counter->GetComponent<TextBox>()->mText, "2/9");
    // No event tells the counter of a change in the table; it has to notice by counting again in
    // the next frame.
    for (auto& row : CollectedTable)
        for (bool& flag : row) flag = true;
    Frame();
    EXPECT_EQ(counter->GetComponent<TextBox>()->mText, "9/9");
    // Going back down to 0 shows that the finds are counted afresh and not added up.
    for (auto& row : CollectedTable)
        for (bool& flag : row) flag = false;
    Frame();
    EXPECT_EQ(counter->GetComponent<TextBox>()->mText, "0/9");
}

TEST_F(InventoryTest, NeitherTextStaysListedOnceDeleted) {
    UpdateList* list = UpdateList::GetInstance();
    // Counts the entries instead of just finding one, so a component listed twice would fail as
    // well. It compares addresses without following them, which lets it ask about components
    // already deleted.
    const auto listed = [list](const Component* component) {
        return std::count(list->mEntries.begin(), list->mEntries.end(), component);
    };
    // A text whose object is inactive at the level open is never started and so never leaves the
    // list by itself.
    GameObject* idle = MakeObject("IdleLines");
    // Set before the components are added, so the text is never active while it is listed.
    idle->mIsActive = false;
    GameObject::AddComponent<TextBox>(idle);
    CollectibleText* lines = GameObject::AddComponent<CollectibleText>(idle);
    GameObject* counter = MakeObject("Found");
    CollectibleFinalText* found = GameObject::AddComponent<CollectibleFinalText>(counter);
    EXPECT_EQ(listed(lines), 1);
    EXPECT_EQ(listed(found), 1);
    GameObject::Destroy(idle);
    GameObject::Destroy(counter);
    // Destroy alone does not settle it: the objects go in the frame's Cleanup, and the entries
    // must be gone after that.
    Frame();
    EXPECT_EQ(listed(lines), 0);
    EXPECT_EQ(listed(found), 0);
    // Started, the text leaves the list at once.
    GameObject* shown = MakeObject("Lines");
    GameObject::AddComponent<TextBox>(shown);
    CollectibleText* started = GameObject::AddComponent<CollectibleText>(shown);
    // No frame follows, so it is Start itself that must take the text off the list.
    started->Start();
    EXPECT_EQ(listed(started), 0);
}

}  // namespace
}  // namespace menutest
