// The menu creators and their shared key rule, leaving a level with a menu open, and a menu's tab
// strip: the background's content, the bumpers' wrap, clicks on tabs.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "game/menus/InventoryCreator.h"
#include "game/menus/MenuBackGround.h"
#include "game/menus/MenuCreator.h"
#include "game/menus/MenuEvents.h"
#include "game/menus/MenuTab.h"
#include "game/menus/PauseObject.h"
#include "graphics/Sprite.h"

namespace menutest {
namespace {

// Builds the JSON text of one object. The components text goes in unchanged between braces, so
// callers join several with ", ". Child and sibling are either the whole text of another object or
// "0" for none, which is how nested calls build a chain. Layer 9, the default, is the one the
// creators sit on.
std::string Object(const std::string& name, const std::string& components, const std::string& child = "0",
                   const std::string& sibling = "0", int layer = 9) {
    return R"({"mName": ")" + name + R"(", "mIsAlive": true, "mIsActive": true, "mLayer": )" +
           std::to_string(layer) + R"(, "pFirstChild": )" + child + R"(, "pSibling": )" + sibling +
           R"(, "mComponents": {)" + components + "}}";
}
// Gives a member without outer braces, to be pasted into the components of Object. In this
// namespace the function's name hides the component class of the same name.
std::string Transform(float x = 0, float y = 0) {
    return R"("Transform": {"name": "Transform", "value": {"mPosition": {"x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}}}";
}
std::string Ref(const std::string& file) { return R"({"mPathName": ")" + file + R"("})"; }

class CreatorsTest : public MenuTest {
public:
    void WriteFiles(testsupport::TempWorkspace& workspace) override {
        const std::string arc = "resources/archetypes/";
        // Both the PauseObject and the InventoryCreator of the level use this archetype, so a
        // living PlainMenu doesn't tell by itself which of them opened it.
        workspace.WriteFile(arc + "Plain.arc", Object("PlainMenu", Transform()));
        for (const char* tab : {"A", "B", "C"})
            workspace.WriteFile(arc + "Tab" + tab + ".arc",
                                Object(std::string("Content") + tab, Transform()));
        // A menu with a tab strip: the root holds the background (three tabs) and two MenuTabs.
        const std::string tabs = R"("mTabs": [{"mImage": )" + Ref("ui_help_keys.png") + R"(, "mArch": )" +
                                 Ref("TabA.arc") + R"(}, {"mImage": )" + Ref("ui_help_pad.png") +
                                 R"(, "mArch": )" + Ref("TabB.arc") + R"(}, {"mImage": )" +
                                 Ref("ui_panel.png") + R"(, "mArch": )" + Ref("TabC.arc") + "}]";
        // The sibling chain runs Background, TabOne, TabZero. The tabs stand in reverse order of
        // their numbers, so a position in the chain can't pass for a tab index. TabZero's MenuTab
        // is left without an mTab key.
        const std::string background = Object(
            "Background",
            Transform() + R"(, "Sprite": {"name": "Sprite", "value": {"mIsVisible": true, "pTexture": )" +
                Ref("ui_help_keys.png") + R"(}}, "MenuBackGround": {"name": "MenuBackGround", "value": {)" +
                tabs + "}}",
            "0",
            Object("TabOne", Transform() + R"(, "MenuTab": {"name": "MenuTab", "value": {"mTab": 1}})", "0",
                   Object("TabZero", Transform() + R"(, "MenuTab": {"name": "MenuTab", "value": {}})")));
        workspace.WriteFile(arc + "Tabbed.arc", Object("TabbedMenu", Transform(), background));
        // A level with the three creators on the menu layer.
        const std::string creators =
            Object("Opener", Transform() +
                                 R"(, "MenuCreator": {"name": "MenuCreator", "value": {"mArchetype": )" +
                                 Ref("Tabbed.arc") + "}}") +
            ", " +
            Object(
                "Player", Transform(),
                Object("PlayerPause",
                       Transform() + R"(, "PauseObject": {"name": "PauseObject", "value": {"mPauseMenu": )" +
                           Ref("Plain.arc") + "}}"),
                "0", 5) +
            ", " +
            Object("InventoryOpener",
                   Transform() +
                       R"(, "InventoryCreator": {"name": "InventoryCreator", "value": {"mArchetype": )" +
                       Ref("Plain.arc") + "}}");
        // List order matters: Opener comes before Player, so the MenuCreator hears Escape ahead of
        // the PauseObject on Player's child. PlayerPause is on layer 9 although Player itself is
        // on layer 5.
        workspace.WriteFile("resources/levels/creators.level",
                            R"({"mPathMap": [], "mActiveVec": [)" + creators + "]}");
        workspace.WriteFile("resources/registry/creators.reg", R"({"mResources": []})");
    }

    static bool Alive(const std::string& name) {
        return ObjectManager::GetInstance()->FindObjectByName(name);
    }
    static void Press(int key) {
        KeyTriggered event(key);
        Broadcast(event);
    }
    static void Pad(int button) {
        ControllerButtonTriggered event(button);
        Broadcast(event);
    }
    void OpenLevel() {
        pSession->mLevelName = "creators";
        ResourceManager::GetInstance()->LoadRegistry("creators");
        pSession->OpenLevel();
    }
};

// Forty-eight cases cover three creators, four inputs and the four pairs of flags. Closed while
// running opens and pauses; open while paused closes and resumes; in the two mixed states even the
// creator's own input leaves both flags alone.
TEST_F(CreatorsTest, ACreatorTogglesOnlyOnItsOwnInputAndWhenItsOpenFlagEqualsThePause) {
    enum Kind { Menu, Pause, Inventory };
    struct Input {
        bool key;
        bool own;
    };
    for (Kind kind : {Menu, Pause, Inventory})
        for (Input input : {Input{true, true}, Input{false, true}, Input{true, false}, Input{false, false}})
            for (bool open : {false, true})
                for (bool paused : {false, true}) {
                    GameObject* holder = MakeObject("Creator", {0, 0}, 9);
                    // The pointer to the flag lets one set of checks serve three component types.
                    // It points into the component, so it can't be used after the UnloadLevel at
                    // the end of the case.
                    bool* isOpen = nullptr;
                    int key = GLFW_KEY_ESCAPE, button = 7;
                    if (kind == Menu) {
                        isOpen = &GameObject::AddComponent<MenuCreator>(holder)->mIsOpen;
                    } else if (kind == Pause) {
                        isOpen = &GameObject::AddComponent<PauseObject>(holder)->mIsOpen;
                    } else {
                        isOpen = &GameObject::AddComponent<InventoryCreator>(holder)->mIsOpen;
                        key = GLFW_KEY_E;
                        button = 6;
                    }
                    *isOpen = open;
                    // Each case starts with the session running, so one toggle gives a paused
                    // start. Pausing the session directly leaves the creator's own flag as set,
                    // which is how the mixed states are made.
                    if (paused) pSession->TogglePause();
                    // The foreign input is the one another creator uses. The sum of both codes
                    // less the own code gives the other: 13 - 7 = 6 and 13 - 6 = 7, and likewise E
                    // for Escape and Escape for E.
                    const int code = input.key ? (input.own ? key : GLFW_KEY_E + GLFW_KEY_ESCAPE - key)
                                               : (input.own ? button : 13 - button);
                    if (input.key)
                        Press(code);
                    else
                        Pad(code);
                    const bool toggles = input.own && open == paused;
                    const std::string what = std::string(kind == Menu    ? "MenuCreator"
                                                         : kind == Pause ? "PauseObject"
                                                                         : "InventoryCreator") +
                                             (input.key ? " key " : " button ") + std::to_string(code) +
                                             (open ? ", open" : ", closed") +
                                             (paused ? ", paused" : ", running");
                    EXPECT_EQ(*isOpen, toggles ? !open : open) << what;
                    EXPECT_EQ(pSession->mIsPaused, toggles ? !paused : paused) << what;
                    // Removes the creator, which would otherwise hear the next case's input, and
                    // ends any pause.
                    pSession->UnloadLevel();
                }
}

TEST_F(CreatorsTest, EachMenuOpensPausesAndClosesAgainAndTheOthersWaitMeanwhile) {
    OpenLevel();
    AddRecorder(9);
    // Escape: the tabbed menu (MenuCreator) and the pause menu (PauseObject) both listen; the first
    // listed, the MenuCreator, takes the pause and the PauseObject then finds the session paused.
    Press(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(pSession->mIsPaused);
    EXPECT_TRUE(Alive("TabbedMenu"));
    EXPECT_FALSE(Alive("PlainMenu"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"created"});
    // The inventory is closed but the session is paused, so the toggle rule turns E away.
    Press(GLFW_KEY_E);
    EXPECT_FALSE(Alive("PlainMenu"));
    // Escape closes the tabbed menu; the PauseObject, listed after it, then finds the game running
    // and opens the pause menu on the same press. Levels never give both creators one key.
    Press(GLFW_KEY_ESCAPE);
    Frame();
    EXPECT_TRUE(pSession->mIsPaused);
    EXPECT_FALSE(Alive("TabbedMenu"));
    EXPECT_TRUE(Alive("PlainMenu"));
    // The MenuCreator is asked first and, being closed in a paused session, does nothing. The
    // PauseObject then closes its menu and ends the pause. Since the MenuCreator has had its turn,
    // it can't reopen on this press.
    Press(GLFW_KEY_ESCAPE);
    Frame();
    EXPECT_FALSE(pSession->mIsPaused);
    EXPECT_FALSE(Alive("PlainMenu"));
    EXPECT_FALSE(Alive("TabbedMenu"));

    // E: the inventory; Escape and Start wait until it closes.
    Press(GLFW_KEY_E);
    EXPECT_TRUE(pSession->mIsPaused);
    EXPECT_TRUE(Alive("PlainMenu"));
    Press(GLFW_KEY_ESCAPE);
    Pad(7);
    EXPECT_FALSE(Alive("TabbedMenu"));
    Pad(6);
    Frame();
    EXPECT_FALSE(pSession->mIsPaused);
    EXPECT_FALSE(Alive("PlainMenu"));

    // The pause menu through its own toggle (as "Resume" calls it).
    PauseObject* pause =
        ObjectManager::GetInstance()->FindObjectByName("PlayerPause")->GetComponent<PauseObject>();
    Heard().clear();
    // A direct call reaches this one component, so the MenuCreator that shares Escape stays out of
    // it.
    pause->TogglePause();
    EXPECT_TRUE(pSession->mIsPaused);
    EXPECT_TRUE(Alive("PlainMenu"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"created"});
    pause->TogglePause();
    Frame();
    EXPECT_FALSE(pSession->mIsPaused);
    EXPECT_FALSE(Alive("PlainMenu"));
}

TEST_F(CreatorsTest, LeavingTheLevelWithAnyMenuOpenGivesAnUnpausedNextLevel) {
    const struct {
        const char* what;
        // Zero stands for no key: the PauseObject is then opened by a direct call, because on
        // Escape the MenuCreator would be first.
        int key;
        const char* menu;
    } cases[] = {{"menu creator", GLFW_KEY_ESCAPE, "TabbedMenu"},
                 {"inventory", GLFW_KEY_E, "PlainMenu"},
                 {"pause menu", 0, "PlainMenu"}};
    for (const auto& c : cases) {
        OpenLevel();
        if (c.key) {
            Press(c.key);
        } else {
            ObjectManager::GetInstance()
                ->FindObjectByName("PlayerPause")
                ->GetComponent<PauseObject>()
                ->TogglePause();
        }
        ASSERT_TRUE(pSession->mIsPaused) << c.what;
        ASSERT_TRUE(Alive(c.menu)) << c.what;
        // The restart's unload and open.
        pSession->UnloadLevel();
        // Checked before the next open, so the unload itself has to end the pause.
        EXPECT_FALSE(pSession->mIsPaused) << c.what;
        pSession->OpenLevel();
        EXPECT_FALSE(pSession->mIsPaused) << c.what;
        EXPECT_FALSE(Alive(c.menu)) << c.what;
        // A closed creator opens only in a running session, so this press would be refused if a
        // pause had stayed behind.
        Press(GLFW_KEY_E);
        EXPECT_TRUE(pSession->mIsPaused) << c.what << ": the next level's creators work";
        pSession->UnloadLevel();
    }
}

TEST_F(CreatorsTest, AnArchetypeThatGivesNoObjectOpensNothingAndClosesNothing) {
    GameObject* holder = MakeObject("Opener", {0, 0}, 9);
    MenuCreator* creator = GameObject::AddComponent<MenuCreator>(holder);
    // A picture instead of an archetype, so opening yields no object and pMenu stays null.
    creator->mArchetype = ResourceManager::GetInstance()->GetResource("ui_panel.png");
    Press(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(creator->mIsOpen);
    EXPECT_EQ(creator->pMenu, nullptr);
    // By the toggle rule this press counts only if the session is paused, so its result shows that
    // the first press did pause even without a menu. The close then goes through with pMenu null.
    Press(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(creator->mIsOpen);
    EXPECT_FALSE(pSession->mIsPaused);
    // The default archetype gives its plain object.
    EXPECT_EQ(GameObject::AddComponent<PauseObject>(MakeObject("Other", {0, 0}, 9))->mPauseMenu,
              ResourceManager::GetInstance()->Find("Default.arc"));
}

class TabsTest : public CreatorsTest {
public:
    // A failed ASSERT leaves this helper but not the calling test, which would go on with a null
    // pBackground.
    void OpenTabbedMenu() {
        OpenLevel();
        Press(GLFW_KEY_ESCAPE);
        GameObject* background = ObjectManager::GetInstance()->FindObjectByName("Background");
        ASSERT_NE(background, nullptr);
        pBackground = background->GetComponent<MenuBackGround>();
        ASSERT_NE(pBackground, nullptr);
    }
    // The names of the menu root's children, in chain order.
    static std::vector<std::string> MenuChildren() {
        std::vector<std::string> names;
        GameObject* root = ObjectManager::GetInstance()->FindObjectByName("TabbedMenu");
        for (GameObject* child = root ? root->pFirstChild : nullptr; child; child = child->pSibling)
            if (child->mIsAlive) names.push_back(child->mName);
        return names;
    }
    std::string Picture() const { return pBackground->pOwner->GetComponent<Sprite>()->pTexture->mPathName; }
    MenuBackGround* pBackground = nullptr;
};

TEST_F(TabsTest, AFreshMenuShowsTabZerosContentBesideTheBackground) {
    OpenTabbedMenu();
    EXPECT_EQ(pBackground->mTabs.size(), 3u);
    EXPECT_EQ(pBackground->mCurrentTab, 0u);
    // The content hangs at the end of the root's chain, beside the background and not below it,
    // which is why it shows up in this list.
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", "ContentA"}));
    EXPECT_EQ(Picture(), "resources/textures/ui_help_keys.png");
}

// Button 4 steps back, 5 steps forward and 3 does nothing. With three tabs, back from 0 gives 2
// and forward from 2 gives 0. The steps build on each other, so the current tab runs 0, 2, 0, 1,
// 2, 2, 1.
TEST_F(TabsTest, TheBumpersWrapAndATabChangeReplacesPictureAndContent) {
    OpenTabbedMenu();
    const struct {
        int button;
        unsigned tab;
        const char* content;
        const char* picture;
    } steps[] = {{4, 2, "ContentC", "ui_panel.png"},    {5, 0, "ContentA", "ui_help_keys.png"},
                 {5, 1, "ContentB", "ui_help_pad.png"}, {5, 2, "ContentC", "ui_panel.png"},
                 {3, 2, "ContentC", "ui_panel.png"},    {4, 1, "ContentB", "ui_help_pad.png"}};
    for (const auto& step : steps) {
        Pad(step.button);
        Frame();
        EXPECT_EQ(pBackground->mCurrentTab, step.tab) << "button " << step.button;
        EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", step.content}))
            << "button " << step.button;
        EXPECT_EQ(Picture(), std::string("resources/textures/") + step.picture) << "button " << step.button;
    }
    // A tab outside the list changes nothing.
    TabChange outside(7);
    Broadcast(outside);
    EXPECT_EQ(pBackground->mCurrentTab, 1u);
    // Closing the menu takes the content with it.
    Press(GLFW_KEY_ESCAPE);
    Frame();
    EXPECT_FALSE(Alive("ContentB"));
}

TEST_F(TabsTest, WithOneTabOrNoneTheBumpersChangeNothing) {
    OpenTabbedMenu();
    // With a single tab, forward and back both lead to 0 again, and the content isn't added a
    // second time.
    pBackground->mTabs.resize(1);
    Pad(5);
    Pad(4);
    Frame();
    EXPECT_EQ(pBackground->mCurrentTab, 0u);
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", "ContentA"}));
    // An empty list leaves no tab to step to, and no tab zero to show for Created, the event heard
    // when a menu opens. ContentA from before stays in place.
    pBackground->mTabs.clear();
    Pad(4);
    Pad(5);
    Created created;
    Broadcast(created);
    Frame();
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", "ContentA"}));
}

TEST_F(TabsTest, OnlyALeftClickOnAHoveredTabOfAnotherTabSwitches) {
    OpenTabbedMenu();
    AddRecorder(9);
    GameObject* one = ObjectManager::GetInstance()->FindObjectByName("TabOne");
    GameObject* zero = ObjectManager::GetInstance()->FindObjectByName("TabZero");
    EXPECT_EQ(zero->GetComponent<MenuTab>()->mTab, 0u);  // an absent key reads 0
    GameObject* cursor = MakeCursor("Cursor", 9);
    GameObject* stranger = MakeCursor("Pointer", 9);

    // The object touching the tab is named Pointer and not Cursor, so the tab doesn't count as
    // hovered. It isn't taken away later, so the last click runs with it still touching.
    Touch(one, stranger);
    MouseButtonTriggered left(0);
    Broadcast(left);
    EXPECT_TRUE(Heard().empty());
    Touch(one, cursor);
    for (int button : {1, 2}) {
        MouseButtonTriggered other(button);
        Broadcast(other);
    }
    EXPECT_TRUE(Heard().empty());
    // The cursor touches TabOne alone, so a single tab change goes out; TabZero stays silent on
    // the same click.
    Broadcast(left);
    Frame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"tab 1"});
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", "ContentB"}));
    Broadcast(left);  // the tab already shown
    Frame();
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"Background", "TabOne", "TabZero", "ContentB"}));
    Leave(one, cursor);
    Heard().clear();
    Broadcast(left);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace menutest
