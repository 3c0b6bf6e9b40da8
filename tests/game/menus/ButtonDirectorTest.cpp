// The button director: controller navigation with the arrow, hovering, the stick's repeat, the
// controls picture, the named actions and their order, the window sizes and the continue entry.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <fstream>

#include "MenuFixture.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/menus/Button.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/CheckBox.h"
#include "game/menus/MenuEvents.h"
#include "game/menus/PauseObject.h"
#include "game/menus/Slider.h"
#include "game/menus/UIArrow.h"
#include "graphics/Sprite.h"

namespace menutest {
namespace {

// Shared setup for the director tests. Entry i has one index everywhere: name "Bi", position (0,
// -i), slot i in mButtons, arrow point (-2, -i). A test can therefore derive the expected button
// and arrow position from a single number.
class DirectorTest : public MenuTest {
public:
    // n buttons "B0".."Bn-1" at (0, -i), listed in order, an arrow with one point per entry at
    // offset (-2, 0), and the director started.
    ButtonDirector* MakeMenu(int n) {
        // With n = 0 the loops below add nothing, which gives a director with an empty list that a
        // test can fill with its own actions.
        UIArrow* arrow = GameObject::AddComponent<UIArrow>(MakeObject("Arrow"));
        for (int i = 0; i < n; ++i) {
            const std::string name = "B" + std::to_string(i);
            GameObject* object = MakeObject(name, {0, -static_cast<float>(i)});
            AddBox(object);
            Button* button = GameObject::AddComponent<Button>(object);
            button->mReactedObjectName = "Cursor";
            button->Start();
            mButtons.push_back(button);
            arrow->mObjects.push_back({name, {-2, 0}});
        }
        // Start turns the entries' names into positions, so it has to run after the buttons exist.
        // A name it can't find would leave a point that doesn't move the arrow.
        arrow->Start();
        ButtonDirector* director = GameObject::AddComponent<ButtonDirector>(MakeObject("ButtonDirector"));
        // The second string of an entry is the level that a New or Menu button opens; moving
        // between entries doesn't use it.
        for (int i = 0; i < n; ++i) director->mButtonAction.push_back({"B" + std::to_string(i), ""});
        director->mArrowPath = "Arrow";
        // Started last, when the entry list, the arrow path and the objects they name are all in
        // place.
        director->Start();
        return director;
    }
    // The position of the hovered button, -1 when none; fails when more than one is.
    int Hovered() const {
        int found = -1;
        for (std::size_t i = 0; i < mButtons.size(); ++i)
            if (mButtons[i]->mIsHovered) {
                // The expectation doesn't stop the loop, so with two buttons hovered the test
                // fails and the later index is returned.
                EXPECT_EQ(found, -1) << "two buttons hovered";
                found = static_cast<int>(i);
            }
        return found;
    }
    // Looks the arrow up by name on each call, because a test may destroy the menu and build
    // another. An object named "Arrow" must exist, as the result of the search is used unchecked.
    static Vec2 ArrowAt() {
        return ObjectManager::GetInstance()->FindObjectByName("Arrow")->GetComponent<Transform>()->mPosition;
    }

    // Not owned: the pointers dangle once the object manager destroys the buttons. MakeMenu
    // appends and never clears, so a test that builds a second menu has to empty this first.
    std::vector<Button*> mButtons;
};

// With nothing selected, down takes the first entry and up the last: {3, -1, false, 2}. At the
// ends the selection wraps, so down from 3 of four gives 0, and a single entry wraps onto itself.
TEST_F(DirectorTest, NavigationWrapsAndTheArrowFollowsItsPoints) {
    struct Case {
        int n;
        int selected;  // -1 none
        bool next;
        int expected;
    };
    const Case cases[] = {
        {1, -1, true, 0},  {1, -1, false, 0}, {1, 0, true, 0},  {1, 0, false, 0}, {3, -1, true, 0},
        {3, -1, false, 2}, {3, 0, true, 1},   {3, 0, false, 2}, {3, 2, true, 0},  {3, 2, false, 1},
        {4, -1, true, 0},  {4, -1, false, 3}, {4, 3, true, 0},  {4, 0, false, 3}, {4, 1, true, 2},
    };
    for (const Case& c : cases) {
        // Without this, mButtons[c.expected] would still be a button of the previous case, already
        // destroyed.
        mButtons.clear();
        ButtonDirector* director = MakeMenu(c.n);
        if (c.selected >= 0) director->SelectByName("B" + std::to_string(c.selected));
        // Pad code 12 is down, towards the next entry, and 10 is up, towards the previous one.
        ControllerButtonTriggered pad(c.next ? 12 : 10);
        Broadcast(pad);
        const std::string what = std::to_string(c.n) + " entries, " + std::to_string(c.selected) +
                                 " selected, " + (c.next ? "down" : "up");
        EXPECT_EQ(Hovered(), c.expected) << what;
        EXPECT_EQ(director->pCurrent, mButtons[static_cast<std::size_t>(c.expected)]) << what;
        EXPECT_EQ(ArrowAt(), (Vec2{-2, -static_cast<float>(c.expected)})) << what;
        // Each case reuses the names "Arrow" and "B0" onwards, so the old objects must go before
        // the next menu is looked up by name.
        ObjectManager::GetInstance()->DestroyAll();
    }
}

// The cursor and the pad share one selection: the contact with entry 2 becomes the director's
// current entry, and the pad steps on from there, 2 + 1 = 3, rather than from the top of the list.
TEST_F(DirectorTest, HoveringEntryTwoOfFourThenDpadDownSelectsEntryThree) {
    ButtonDirector* director = MakeMenu(4);
    GameObject* cursor = MakeCursor();
    Touch(mButtons[2]->pOwner, cursor);
    EXPECT_EQ(Hovered(), 2);
    EXPECT_EQ(ArrowAt(), (Vec2{-2, -2}));
    ControllerButtonTriggered down(12);
    Broadcast(down);
    EXPECT_EQ(Hovered(), 3);
    EXPECT_EQ(director->pCurrent, mButtons[3]);
    EXPECT_EQ(ArrowAt(), (Vec2{-2, -3}));
    // Leaving an entry that is no longer the selection changes nothing; leaving the selection hides
    // the arrow at the first point plus (5000, 5000).
    Leave(mButtons[2]->pOwner, cursor);
    EXPECT_EQ(Hovered(), 3);
    director->DeselectAll();
    EXPECT_EQ(Hovered(), -1);
    // The first point is (-2, 0), so the hidden arrow stands at (-2 + 5000, 0 + 5000) = (4998,
    // 5000), whichever entry was selected before.
    EXPECT_EQ(ArrowAt(), (Vec2{4998, 5000}));
    EXPECT_EQ(ObjectManager::GetInstance()->FindObjectByName("Arrow")->GetComponent<UIArrow>()->mIndex, 0);
}

// Entering first means the old entry's leave arrives when the new one is already selected, and it
// must not clear that selection. Leaving first passes through no selection at all. Both orders
// have to end on the entry the cursor is now over.
TEST_F(DirectorTest, EnteringTheNextEntryBeforeLeavingThisOneKeepsTheNextSelected) {
    // A button, a check box and a slider side by side; the cursor moves from each to the next, the
    // physics step reporting the two contacts in either order.
    GameObject* button = MakeObject("Play", {0, 0});
    AddBox(button);
    GameObject::AddComponent<Button>(button)->mReactedObjectName = "Cursor";
    GameObject* box = MakeObject("Mute", {0, -1});
    AddBox(box);
    GameObject::AddComponent<CheckBox>(box)->mReactedObjectName = "Cursor";
    GameObject::GetComponent<CheckBox>(box)->Start();
    GameObject* slider = MakeObject("XSfx", {0, -2});
    AddBox(slider);
    GameObject::AddComponent<Slider>(slider)->mReactingObject = "Cursor";
    ButtonDirector* director = GameObject::AddComponent<ButtonDirector>(MakeObject("ButtonDirector"));
    director->mButtonAction = {{"Play", ""}, {"Mute", ""}, {"XSfx", ""}};
    director->Start();
    GameObject* cursor = MakeCursor();

    // The button closes the ring, so the three moves cover button to box, box to slider and slider
    // to button.
    GameObject* const entries[] = {button, box, slider, button};
    for (bool enterFirst : {true, false}) {
        // The previous round's selection is dropped, so that both orders start from the same
        // state.
        director->DeselectAll();
        Touch(entries[0], cursor);
        for (int i = 0; i + 1 < 4; ++i) {
            GameObject* from = entries[i];
            GameObject* to = entries[i + 1];
            if (enterFirst) {
                Touch(to, cursor);
                Leave(from, cursor);
            } else {
                Leave(from, cursor);
                Touch(to, cursor);
            }
            // GetSelectable gives the object's entry in the form pCurrent holds, which lets one
            // comparison serve the button, the check box and the slider.
            EXPECT_EQ(director->pCurrent, to->GetSelectable())
                << from->mName << " to " << to->mName << (enterFirst ? ", entered first" : ", left first");
        }
        // The last move ended on the button, so this leave is for the current selection and clears
        // it.
        Leave(button, cursor);
        EXPECT_EQ(director->pCurrent, nullptr);
    }
    // The slider's own hover flag follows its contacts whatever the director's selection.
    EXPECT_FALSE(slider->GetComponent<Slider>()->mIsHovered);
}

// Points use an object's own position, not its place in the world: Inner at (1, 2) plus (0.5, 0)
// gives (1.5, 2), with nothing added for the parent at (100, 100).
TEST_F(DirectorTest, TheArrowsPointsAreTheObjectsOwnPositionsPlusTheirOffsets) {
    GameObject* parent = MakeObject("Panel", {100, 100});
    GameObject* child = MakeObject("Inner", {1, 2});
    GameObject::AddChild(parent, child);
    MakeObject("Outer", {-3, 4});
    UIArrow* arrow = GameObject::AddComponent<UIArrow>(MakeObject("Arrow", {7, 7}));
    arrow->mObjects = {{"Inner", {0.5f, 0}}, {"Nowhere", {1, 1}}, {"Outer", {0, -0.25f}}};
    arrow->Start();
    // The missing object keeps its slot. If it were dropped, Outer would move to index 1 and the
    // points would no longer line up with the entries.
    ASSERT_EQ(arrow->mPositions.size(), 3u);
    EXPECT_EQ(arrow->mPositions[0], (Vec2{1.5f, 2}));
    EXPECT_EQ(arrow->mPositions[2], (Vec2{-3, 3.75f}));
    arrow->PointAt(2);
    EXPECT_EQ(ArrowAt(), (Vec2{-3, 3.75f}));
    // A point whose object was missing, or one past the end, leaves the arrow where it is.
    arrow->PointAt(1);
    EXPECT_EQ(ArrowAt(), (Vec2{-3, 3.75f}));
    // The index moves to 1 although the arrow stays put, so mIndex alone doesn't tell where the
    // arrow is.
    EXPECT_EQ(arrow->mIndex, 1);
    arrow->PointAt(5);
    EXPECT_EQ(ArrowAt(), (Vec2{-3, 3.75f}));
}

// Holding the stick past 0.5 either way steps at once and then once per interval. From no
// selection, up begins at the last entry, so four entries give 3, 2, 1 in 150 frames at an
// interval of 1 s.
TEST_F(DirectorTest, TheStickStepsAtOnceThenEveryIntervalWhileHeld) {
    ButtonDirector* director = MakeMenu(4);
    Input::mControllerPresent = true;
    struct Case {
        float axis;  // positive is up: towards the previous entry
        float interval;
        int frames;
        std::vector<int> selections;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 150, {3, 2, 1}},  // 2.5 s up: at once, after 1 s, after 2 s
        {-0.8f, 1.0f, 150, {0, 1, 2}},
        {0.6f, 0.5f, 100, {3, 2, 1, 0}},
        {0.4f, 1.0f, 150, {}},  // not past the threshold
    };
    for (const Case& c : cases) {
        director->DeselectAll();
        director->mInterval = c.interval;
        const float rest[2] = {0, 0};
        // One update with the stick at rest ends the previous case's hold. The next push then
        // steps at once, as the full timer below assumes.
        Input::ApplyControllerState(rest, 2, nullptr, 0);
        director->Update();
        const float axes[2] = {0, c.axis};
        Input::ApplyControllerState(axes, 2, nullptr, 0);
        // The steps expected by the same float sum as the director's timer.
        int expectedSteps = 0;
        // Starting full makes the first held frame a step. At an interval of 0.5 s the steps fall
        // near frames 1, 30, 60 and 90, which makes four within 100 frames.
        float timer = c.interval;
        std::vector<int> selections;
        for (int frame = 0; frame < c.frames; ++frame) {
            const int before = Hovered();
            director->Update();
            // A step is seen as a change of the hovered entry; with four entries a single step
            // always lands on a different one.
            if (Hovered() != before) selections.push_back(Hovered());
            if (c.axis > 0.5f || c.axis < -0.5f) {
                timer += 1.0f / 60.0f;
                if (timer >= c.interval) {
                    // Subtracting the interval instead of zeroing the timer carries the remainder
                    // over, so the steps don't drift later.
                    timer -= c.interval;
                    ++expectedSteps;
                }
            }
        }
        EXPECT_EQ(static_cast<int>(selections.size()), expectedSteps) << "axis " << c.axis;
        // The count above checks the timing, this list the direction and the entries reached.
        EXPECT_EQ(selections, c.selections) << "axis " << c.axis;
    }
    // Without a controller the stick reads nothing.
    Input::mControllerPresent = false;
    director->DeselectAll();
    for (int frame = 0; frame < 10; ++frame) director->Update();
    EXPECT_EQ(Hovered(), -1);
}

TEST_F(DirectorTest, ControlsFadeInOverTenFramesWithTheButtonsOffAndOutOnEscape) {
    AddRecorder();
    GameObject* picture = MakeObject("ControlsPicture");
    Sprite* sprite = GameObject::AddComponent<Sprite>(picture);
    sprite->mColor.a = 0.0f;
    ButtonDirector* director = MakeMenu(2);
    director->pControls = sprite;
    // The picture found through its reference: set the way Start would, then checked alive.
    ObjectManager::GetInstance()->mPathMap[42] = picture;
    Json::Value path;
    path["mPath"] = 42;
    director->mControlsPath.FromJson(path);
    // MakeMenu has already started the director once, before the path was set; this second Start
    // runs with the reference in place.
    director->Start();

    director->DoAction("Controls");
    EXPECT_EQ(Heard(), std::vector<std::string>{"activation"});
    EXPECT_FALSE(mButtons[0]->mIsEnabled);
    float alpha = 0.0f;
    int frames = 0;
    // Adding 0.1f ten times overshoots 1 by a rounding error, so the picture's alpha is compared
    // with this same sum and not with 1.0f.
    while (alpha < 1.0f) {
        alpha += 0.1f;
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    for (int i = 0; i < 9; ++i) director->Update();
    EXPECT_LT(sprite->mColor.a, 1.0f);
    director->Update();
    EXPECT_EQ(sprite->mColor.a, alpha);
    // A further update leaves the alpha unchanged, so the fade in stops once it has reached 1.
    director->Update();
    EXPECT_EQ(sprite->mColor.a, alpha);

    Heard().clear();
    KeyTriggered other(GLFW_KEY_ENTER);
    Broadcast(other);
    EXPECT_TRUE(director->mShowControls);
    KeyTriggered escape(GLFW_KEY_ESCAPE);
    Broadcast(escape);
    EXPECT_FALSE(director->mShowControls);
    EXPECT_EQ(Heard(), std::vector<std::string>{"activation"});
    EXPECT_TRUE(mButtons[0]->mIsEnabled);
    // Twelve updates are more than the fade out needs. It stops at the first value not above zero,
    // hence less than one 0.1 step below it.
    for (int i = 0; i < 12; ++i) director->Update();
    EXPECT_LE(sprite->mColor.a, 0.0f);
    EXPECT_GT(sprite->mColor.a, -0.1f);
    // B hides it as well; Escape with the picture hidden sends nothing.
    director->ToggleControls();
    // Drops what opening the picture sent, so the single activation expected below is the one from
    // B.
    Heard().clear();
    ControllerButtonTriggered b(1);
    Broadcast(b);
    EXPECT_FALSE(director->mShowControls);
    Broadcast(escape);
    EXPECT_EQ(Heard(), std::vector<std::string>{"activation"});
}

// The request is 1 to open the named level, -1 for Exit, -2 for Restart and 0 when nothing is
// asked of the session. New alone plays the start sound and wipes the progress; Menu opens its
// level and keeps it.
TEST_F(DirectorTest, NamedActionsAreTestedInOrderAndNewStartsAFreshGame) {
    ButtonDirector* director = MakeMenu(0);
    // Exit and Controls carry a level as well, to show that it is ignored: Exit asks for -1 and
    // leaves the level name empty. Restart works without being listed.
    director->mButtonAction = {{"Exit", "v_1"}, {"New", "v_1"}, {"Menu", "intro"}, {"Controls", "v_1"}};
    struct Case {
        const char* name;
        int request;
        const char* level;
        bool startSound;
        bool cleared;
        bool controls;
    };
    const Case cases[] = {
        {"", 0, "", false, false, false},         {"Exit", -1, "", false, false, false},
        {"Restart", -2, "", false, false, false}, {"Controls", 0, "", false, false, true},
        {"New", 1, "v_1", true, true, false},     {"Menu", 1, "intro", false, false, false},
        {"Unlisted", 0, "", false, false, false},
    };
    for (const Case& c : cases) {
        pSession->mRequest = 0;
        pSession->mLevelName.clear();
        director->mShowControls = false;
        // Progress is set before each press, so that a wipe can be told from progress that was
        // never there.
        CheckpointFlag = true;
        CheckpointPosition = Vec2{3, 4};
        CollectedTable[1][2] = true;
        ForgetSound("sfx_menu_start.wav");
        ButtonEvent press(c.name, 0);
        Broadcast(press);
        EXPECT_EQ(pSession->mRequest, c.request) << c.name;
        EXPECT_EQ(pSession->mLevelName, c.level) << c.name;
        EXPECT_EQ(SoundAsked("sfx_menu_start.wav"), c.startSound) << c.name;
        EXPECT_EQ(!CheckpointFlag && (CheckpointPosition == Vec2{0, 0}) && !CollectedTable[1][2], c.cleared)
            << c.name;
        EXPECT_EQ(director->mShowControls, c.controls) << c.name;
    }
}

TEST_F(DirectorTest, ResumeClosesThePlayersPauseMenu) {
    ButtonDirector* director = MakeMenu(0);
    GameObject* player = MakeObject("Player");
    GameObject* pauseHolder = MakeObject("PlayerPause", {0, 0}, 9);
    GameObject::AddChild(player, pauseHolder);
    PauseObject* pause = GameObject::AddComponent<PauseObject>(pauseHolder);
    pause->TogglePause();
    ASSERT_TRUE(pSession->mIsPaused);
    ButtonEvent resume("Resume", 0);
    director->OnButton(&resume);
    EXPECT_FALSE(pause->mIsOpen);
    EXPECT_FALSE(pSession->mIsPaused);
    // Without a player it does nothing.
    GameObject::Destroy(player);
    // Destruction is deferred, so a frame has to pass before the player is gone. The pause menu
    // was its child, so from here on only the session is examined, not the pause pointer.
    Frame();
    director->OnButton(&resume);
    EXPECT_FALSE(pSession->mIsPaused);
}

// The name must begin with the digits, and the whole run of them is read: "1366px" gives 1366,
// while "13660" is a different number and matches no size. A sign, a space or a letter in front is
// refused. The height follows from the width.
TEST_F(DirectorTest, ASizeButtonsNameGivesTheWidthAndOnlyTheFiveSizesCount) {
    struct Case {
        const char* name;
        bool valid;
        int width, height;
    };
    const Case cases[] = {{"1366", true, 1366, 768}, {"1366px", true, 1366, 768}, {"960", true, 960, 540},
                          {"1280", true, 1280, 720}, {"1600", true, 1600, 900},   {"1920", true, 1920, 1080},
                          {"1024", false, 0, 0},     {"x1366", false, 0, 0},      {"", false, 0, 0},
                          {"13660", false, 0, 0},    {"-1366", false, 0, 0},      {" 1366", false, 0, 0}};
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        EXPECT_EQ(ButtonDirector::ParseWindowSize(c.name, width, height), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(width, c.width) << c.name;
            EXPECT_EQ(height, c.height) << c.name;
        }
    }
}

TEST_F(DirectorTest, ContinueWithoutAUsableSaveKeepsTheMenuAndAGoodOneOpensItsLevel) {
    ButtonDirector* director = MakeMenu(0);
    const std::filesystem::path save = SaveFilePath();
    // Opening a file for writing doesn't create missing directories, so without this the saves
    // below would never reach the disk.
    std::filesystem::create_directories(save.parent_path());
    struct Case {
        const char* what;
        const char* contents;  // null: no file
        int request;
        const char* level;
    };
    // The good save comes last because the checks after the loop read the progress it loaded. The
    // unknown level is well-formed JSON and is turned down for its level name alone.
    const Case cases[] = {
        {"no save", nullptr, 0, ""},
        {"not JSON", "{ \"Level\": ", 0, ""},
        {"an unknown level", R"({"Level": "nowhere", "Checpoint": false, "SpawnPoint": {"x": 0, "y": 0},
            "Collectibles": [[false, false, false], [false, false, false], [false, false, false]]})",
         0, ""},
        {"a good save", R"({"Level": "intro", "Checpoint": true, "SpawnPoint": {"x": 5, "y": 6},
            "Collectibles": [[true, false, false], [false, false, false], [false, false, true]]})",
         1, "intro"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(save);
        // The temporary stream closes at the end of this statement, so the contents are on file
        // before Continue is pressed.
        if (c.contents) std::ofstream(save) << c.contents;
        pSession->mRequest = 0;
        pSession->mLevelName.clear();
        ButtonEvent press("Continue", 2);
        director->OnButton(&press);
        EXPECT_EQ(pSession->mRequest, c.request) << c.what;
        EXPECT_EQ(pSession->mLevelName, c.level) << c.what;
    }
    EXPECT_TRUE(CheckpointFlag);
    EXPECT_EQ(CheckpointPosition, (Vec2{5, 6}));
    // The save marks the first and the last cell of the table, which checks that rows and columns
    // are both read through to the end.
    EXPECT_TRUE(CollectedTable[0][0]);
    EXPECT_TRUE(CollectedTable[2][2]);
}

}  // namespace
}  // namespace menutest
