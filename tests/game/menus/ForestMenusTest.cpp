// The pause menu and the inventory in the shipped first level, "v_1", played frame by frame: keys
// and the mouse through the window's installed callbacks.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <map>

#include "MenuFixture.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/menus/Button.h"
#include "game/menus/PauseObject.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

namespace menutest {
namespace {

// Opens the shipped level for each test and waits until the player stands, so keys can be pressed
// at once. Nothing here loads through the session's own request handling: Open sets the name,
// registry and request by hand.
class ForestMenusTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        Open("v_1");
    }
    void Open(const char* level) {
        pSession->mLevelName = level;
        ResourceManager::GetInstance()->LoadRegistry(level);
        // A menu entry clicked earlier leaves its request behind, so it is cleared before the
        // level is opened again.
        pSession->mRequest = 0;
        pSession->OpenLevel();
        Frames(30);  // the player lands
    }
    static void ClickOn(const std::string& name, const std::string& menu) {
        PointAt(name, menu);
        Click();
    }
    // Where every object off the menu layer is, the player aside.
    static std::map<const GameObject*, Vec2> LevelPositions() {
        std::map<const GameObject*, Vec2> positions;
        // Children are left out, so the positions compared are those of root objects. The map is
        // keyed by address and holds good only while the same level stays open.
        for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
            if (object->mLayer != 9 && object->mName != "Player" && object->pParent == nullptr)
                if (const Transform* t = object->GetComponent<Transform>()) positions[object] = t->mPosition;
        return positions;
    }
};

TEST_F(ForestMenusTest, EscapePausesTheLevelButThePlayerStillWalksAndResumeGoesOn) {
    ASSERT_NE(Find("Player"), nullptr);
    // The pause component is looked for on the player's first child, so the order of the player's
    // children in the level matters here.
    ASSERT_NE(GameObject::GetComponent<PauseObject>(Find("Player")->pFirstChild), nullptr);
    Key(GLFW_KEY_ESCAPE);
    ASSERT_NE(Find("PauseMenu"), nullptr);
    ASSERT_TRUE(pSession->mIsPaused);

    const std::map<const GameObject*, Vec2> before = LevelPositions();
    Transform* player = Find("Player")->GetComponent<Transform>();
    const float x = player->mPosition.x;
    // The key is fed by hand, 1 for press and 0 for release, because Key() lets go after one frame
    // and the walk needs D held for 40.
    Input::OnKey(nullptr, GLFW_KEY_D, 0, 1, 0);
    Frames(40);
    Input::OnKey(nullptr, GLFW_KEY_D, 0, 0, 0);
    Frame();
    EXPECT_GT(player->mPosition.x, x + 0.5f) << "the player's walk goes on while paused";
    // at() throws for an object that was not there before the walk, so one that appears while
    // paused fails the test as well.
    for (const auto& [object, position] : LevelPositions())
        EXPECT_EQ(position, before.at(object)) << object->mName << " moved while paused";

    ClickOn("Resume", "PauseMenu");
    Frame();
    EXPECT_FALSE(pSession->mIsPaused);
    EXPECT_EQ(Find("PauseMenu"), nullptr);
}

TEST_F(ForestMenusTest, RestartMenuAndExitLeaveTheLevelUnpaused) {
    // Restart and Exit keep the level name and differ in the request alone, -2 against -1; Menu
    // asks with 1 and changes the name to "intro".
    const struct {
        const char* entry;
        int request;
        const char* next;
    } cases[] = {{"Restart", -2, "v_1"}, {"Menu", 1, "intro"}, {"Exit", -1, "v_1"}};
    for (const auto& c : cases) {
        Key(GLFW_KEY_ESCAPE);
        ASSERT_NE(Find("PauseMenu"), nullptr) << c.entry;
        ClickOn(c.entry, "PauseMenu");
        EXPECT_EQ(pSession->mRequest, c.request) << c.entry;
        EXPECT_EQ(pSession->mLevelName, c.next) << c.entry;
        // The session's unload between the levels closes the menu and gives the pause back.
        pSession->UnloadLevel();
        EXPECT_FALSE(pSession->mIsPaused) << c.entry;
        // Exit is the last case and nothing is reopened after it, so TearDown calls UnloadLevel on
        // a level already unloaded.
        if (c.request == -1) break;
        Open("v_1");
        EXPECT_FALSE(pSession->mIsPaused) << c.entry;
        EXPECT_EQ(Find("PauseMenu"), nullptr) << c.entry;
    }
}

TEST_F(ForestMenusTest, EShowsTheCollectedTableAndTheCaveTabItsRowWhileEscapeWaits) {
    // One find on page 0 and one on page 1, with different numbers: the count sees both, 2 of 9,
    // while each page shows just its own.
    CollectedTable[0][0] = true;
    CollectedTable[1][2] = true;
    Key(GLFW_KEY_E);
    ASSERT_NE(Find("Inventory"), nullptr);
    ASSERT_TRUE(pSession->mIsPaused);
    const auto visible = [](const char* item) { return Find(item)->GetComponent<Sprite>()->mIsVisible; };
    EXPECT_TRUE(visible("Item0"));
    EXPECT_FALSE(visible("Item1"));
    EXPECT_FALSE(visible("Item2"));
    EXPECT_EQ(Find("FoundCount")->GetComponent<TextBox>()->mText, "2/9");

    ClickOn("TabCave", "Inventory");
    EXPECT_EQ(Find("InventoryPage")->GetComponent<Sprite>()->pTexture->mPathName,
              "resources/textures/Cave 1.png");
    EXPECT_FALSE(visible("Item0"));
    EXPECT_FALSE(visible("Item1"));
    EXPECT_TRUE(visible("Item2"));
    EXPECT_EQ(Find("Item2")->GetComponent<Sprite>()->pTexture->mPathName,
              "resources/textures/ui_item_1_2.png");

    // The inventory holds the pause here, so Escape must neither open a second menu over it nor
    // give the pause back; the next E does that.
    Key(GLFW_KEY_ESCAPE);
    EXPECT_EQ(Find("PauseMenu"), nullptr);
    EXPECT_TRUE(pSession->mIsPaused);
    Key(GLFW_KEY_E);
    Frame();
    EXPECT_EQ(Find("Inventory"), nullptr);
    EXPECT_FALSE(pSession->mIsPaused);
}

}  // namespace
}  // namespace menutest
