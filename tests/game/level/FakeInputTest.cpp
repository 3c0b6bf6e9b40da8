// The boss-intro cutscene's timetable: who triggers it, the player's animation switch, the nine
// spawns on their delays and the orbs' throw, and the sound behaviours (listed once, an empty
// timetable, missing objects).
#include <GLFW/glfw3.h>
#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "game/level/DialogDirector.h"
#include "game/level/FakeInput.h"
#include "graphics/Animator.h"
#include "graphics/TextBox.h"
#include "physics/RigidBody.h"

using namespace gadgettest;

namespace {

const char* kSpawns[9] = {"T_Earth", "T_Fire",  "T_Water", "T_White", "T_Text",
                          "T_Boss",  "T_Hands", "T_Black", "T_Final"};

class FakeInputTest : public GadgetTest {
protected:
    void SetUp() override {
        GadgetTest::SetUp();
        ResourceManager* resources = ResourceManager::GetInstance();
        for (int i = 0; i < 9; ++i) {
            // The orbs carry a body to be thrown; the scene archetypes need none.
            const std::string body =
                i < 3 ? R"(, "RigidBody": {"name": "RigidBody", "value": {"gravity": false}})" : "";
            const std::string name = std::string(kSpawns[i]) + ".arc";
            mWorkspace->WriteFile("resources/archetypes/" + name,
                                  R"({"mName": ")" + std::string(kSpawns[i]) +
                                      R"(", "mIsAlive": true, "mIsActive": true, "mComponents": {
                                      "Transform": {"name": "Transform", "value": {}})" +
                                      body + "}}");
            resources->Register(name, "resources/archetypes/");
        }
        // The Trickster's text box: a panel whose child "Text" types nothing (each line shows whole).
        mWorkspace->WriteFile("resources/archetypes/T_Box.arc",
                              R"({"mName": "T_Box", "mIsAlive": true, "mIsActive": true,
            "mComponents": {"Transform": {"name": "Transform", "value": {}}},
            "pFirstChild": {"mName": "Text", "mIsAlive": true, "mIsActive": true,
                "mComponents": {"TextBox": {"name": "TextBox", "value": {"mIsVisible": true}}}}})");
        resources->Register("T_Box.arc", "resources/archetypes/");
        for (const char* anim : {"tovi.anim", "t_startled.anim"}) {
            if (resources->IsRegistered(anim)) continue;
            mWorkspace->WriteFile(std::string("resources/metadata/") + anim,
                                  R"({"Anim": {}, "Texture": {}})");
            resources->Register(anim, "resources/metadata/");
        }
    }

    FakeInput* MakeCutscene(const std::string& times, Vec2 position = {3, 1}) {
        GameObject* trigger = MakeObject("CutsceneTrigger", position);
        FakeInput* cutscene = GameObject::AddComponent<FakeInput>(trigger);
        std::string json = R"({"mTimes": )" + times + R"(, "pAnim2": {"mPathName": "t_startled.anim"})";
        const char* keys[9] = {"pEarth",   "pFire",      "pWater",      "pWhiteFade", "pBossText",
                               "pNewBoss", "pBossHands", "pBlackFader", "pFinalText"};
        for (int i = 0; i < 9; ++i)
            json += std::string(R"(, ")") + keys[i] + R"(": {"mPathName": ")" + kSpawns[i] + R"(.arc"})";
        Json::Value in;
        std::istringstream(json + "}") >> in;
        cutscene->FromJson(in);
        return cutscene;
    }
    static int Listed(Component* component) {
        const auto& entries = UpdateList::GetInstance()->mEntries;
        return static_cast<int>(std::count(entries.begin(), entries.end(), component));
    }
    // The frame each spawn first appears on, stepping until `frames`.
    static std::map<std::string, int> Run(FakeInput* cutscene, int frames, Animator* playerAnimator = nullptr,
                                          int* switchedOn = nullptr, int* restoredOn = nullptr) {
        std::map<std::string, int> seen;
        ObjectManager* objects = ObjectManager::GetInstance();
        Resource* anim2 = ResourceManager::GetInstance()->Find("t_startled.anim");
        Resource* standard = ResourceManager::GetInstance()->Find("tovi.anim");
        for (int frame = 1; frame <= frames; ++frame) {
            if (Listed(cutscene)) Frame({cutscene});
            for (const char* name : kSpawns)
                if (!seen.count(name) && objects->FindObjectByName(name)) seen[name] = frame;
            if (playerAnimator && switchedOn && !*switchedOn && playerAnimator->mAnimationData == anim2)
                *switchedOn = frame;
            if (playerAnimator && restoredOn && switchedOn && *switchedOn && !*restoredOn &&
                playerAnimator->mAnimationData == standard)
                *restoredOn = frame;
        }
        return seen;
    }
};

TEST_F(FakeInputTest, OnlyAGroupZeroShapeOfThePlayerTriggersItAndItIsListedOnce) {
    FakeInput* cutscene = MakeCutscene("[1, 2, 2]");
    EXPECT_EQ(Listed(cutscene), 0);
    GameObject* stranger = MakeBody("Boulder", 0);
    Touch<CollisionStarted>(cutscene->pOwner, stranger, 0);
    GameObject* player = MakePlayer();
    Shape(player, 0)->mGroup = 4;
    Touch<CollisionStarted>(cutscene->pOwner, player, 0);
    EXPECT_EQ(Listed(cutscene), 0);
    // Several group-0 shapes starting in one step, and entering again later: listed once.
    Touch<CollisionStarted>(cutscene->pOwner, player, 1);
    Touch<CollisionStarted>(cutscene->pOwner, player, 2);
    EXPECT_EQ(Listed(cutscene), 1);
    EXPECT_EQ(cutscene->pPlayer, player);
    Frames(30, {cutscene});
    Touch<CollisionEnded>(cutscene->pOwner, player, 1);
    Touch<CollisionStarted>(cutscene->pOwner, player, 1);
    EXPECT_EQ(Listed(cutscene), 1);
    // Destroyed while listed: it leaves the list with its object.
    GameObject::Destroy(cutscene->pOwner);
    ObjectManager::GetInstance()->Cleanup();
    EXPECT_EQ(Listed(cutscene), 0);
}

TEST_F(FakeInputTest, StepsTheTricksterOnTheTimetable) {
    GameObject* trickster = MakeObject("Trickster");
    DialogDirector* dialog = GameObject::AddComponent<DialogDirector>(trickster);
    Json::Value in;
    std::istringstream(R"({"mDialogs": ["one", "two", "three"], "mDialogRanges": [{"First": 0, "Second": 3}],
        "mTextBox": {"mPathName": "T_Box.arc"}})") >>
        in;
    dialog->FromJson(in);
    FakeInput* cutscene = MakeCutscene("[1, 2, 2]");
    GameObject* player = MakePlayer();
    Touch<CollisionStarted>(cutscene->pOwner, player, 0);
    EXPECT_EQ(cutscene->pTrickster, trickster);

    // Each step on the frame its wait is reached by the float sum (1 s: frame 61), the overshoot
    // carried into the next wait.
    auto shown = [&] { return dialog->pTextBox ? dialog->pTextBox->mText : std::string("(closed)"); };
    std::vector<std::pair<int, std::string>> changes;
    std::string last = shown();
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        Frame({cutscene});
        if (shown() != last) changes.emplace_back(frame, last = shown());
    }
    // Three steps: open with the first line, then two next lines; the box stays open on the last.
    ASSERT_EQ(changes.size(), 3u);
    const char* lines[3] = {"one", "two", "three"};
    const float at[3] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].second, lines[i]);
        EXPECT_NEAR(changes[i].first, at[i] * 60, 1) << lines[i];
    }
    EXPECT_EQ(cutscene->mDialogStep, 3u);
}

TEST_F(FakeInputTest, SpawnsTheNineOnTheTimetableAndThrowsTheOrbs) {
    FakeInput* cutscene = MakeCutscene("[1, 2, 2]");
    GameObject* player = MakePlayer();
    Animator* animator = GameObject::AddComponent<Animator>(player);
    Touch<CollisionStarted>(cutscene->pOwner, player, 0);
    int switchedOn = 0, restoredOn = 0;
    const std::map<std::string, int> seen = Run(cutscene, 64 * 60, animator, &switchedOn, &restoredOn);

    // Dialog steps at 1, 3 and 5 s; the switch the frame after; then the spawns.
    const float expected[9] = {7, 9, 11, 14, 18.5f, 52.5f, 58.5f, 59.5f, 63.5f};
    int previous = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(kSpawns[i]);
        ASSERT_TRUE(seen.count(kSpawns[i]));
        const int frame = seen.at(kSpawns[i]);
        // Each delay is a float sum of sixtieths, so a spawn may land a frame either side.
        EXPECT_NEAR(frame, expected[i] * 60, 2);
        EXPECT_GT(frame, previous);
        previous = frame;
    }
    EXPECT_NEAR(switchedOn, 5 * 60 + 1, 1);
    EXPECT_EQ(restoredOn, seen.at("T_Water"));

    // Spawned once each: no second of any.
    int count = 0;
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mName.rfind("T_", 0) == 0) ++count;
    EXPECT_EQ(count, 9);

    for (const char* orb : {"T_Earth", "T_Fire", "T_Water"}) {
        GameObject* object = ObjectManager::GetInstance()->FindObjectByName(orb);
        EXPECT_EQ(object->GetComponent<RigidBody>()->mVelocity, (Vec2{17, 17})) << orb;
    }
    // The last orb has not moved (no physics step here): it sits where it was put.
    GameObject* water = ObjectManager::GetInstance()->FindObjectByName("T_Water");
    EXPECT_EQ(water->GetComponent<Transform>()->mPosition, (Vec2{3.5f, 1.5f}));
    EXPECT_FLOAT_EQ(cutscene->mTimes.back(), 4.0f);
    EXPECT_EQ(cutscene->mSpawnStep, 9);
}

TEST_F(FakeInputTest, AnEmptyTimetableOrMissingObjectsStillEndWithoutACrash) {
    FakeInput* empty = MakeCutscene("[]");
    GameObject* player = MakePlayer();
    Touch<CollisionStarted>(empty->pOwner, player, 0);
    EXPECT_TRUE(Run(empty, 600).empty());
    EXPECT_EQ(empty->mDialogStep, 0u);

    // No "Trickster" and a player without an Animator: the lines and the animation are skipped, the
    // spawns still come. The player goes in the middle of the timetable.
    FakeInput* cutscene = MakeCutscene("[0.5, 0.5]");
    Touch<CollisionStarted>(cutscene->pOwner, player, 0);
    Run(cutscene, 90);
    GameObject::Destroy(player);
    ObjectManager::GetInstance()->Cleanup();
    const std::map<std::string, int> seen = Run(cutscene, 61 * 60);
    EXPECT_EQ(seen.size(), 9u);
}

}  // namespace

namespace {

struct Callbacks {
    GLFWkeyfun key;
    GLFWmousebuttonfun mouseButton;
    GLFWcursorposfun cursorPos;
};

// What the window has installed; setting a callback is the only way to read one, so each is put back.
Callbacks Installed() {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    Callbacks c{glfwSetKeyCallback(window, nullptr), glfwSetMouseButtonCallback(window, nullptr),
                glfwSetCursorPosCallback(window, nullptr)};
    glfwSetKeyCallback(window, c.key);
    glfwSetMouseButtonCallback(window, c.mouseButton);
    glfwSetCursorPosCallback(window, c.cursorPos);
    return c;
}

// The shipped cutscene from its first frame: the walk into the trigger, the Trickster's lines on the
// timetable, the nine spawns in order, the input cut off throughout, then the boss fight opening
// without a save and with the input given back.
TEST(FakeInputInArdoCutscene, PlaysFromTheWalkToTheBossFight) {
    gadgettest::SessionRun run;
    run.DrawEvery(15);
    run.Open("ardo_cutscene");
    GameObject* triggerObject = run.Find("CutsceneTrigger");
    ASSERT_NE(triggerObject, nullptr);
    FakeInput* cutscene = triggerObject->GetComponent<FakeInput>();
    DialogDirector* dialog = GameObject::GetComponent<DialogDirector>(run.Find("Trickster"));
    ASSERT_TRUE(cutscene && dialog);
    const std::vector<float> times = cutscene->mTimes;
    ASSERT_GE(times.size(), 2u);
    const std::string spawns[9] = {"CutsceneEarth",     "CutsceneFire",      "CutsceneWater",
                                   "CutsceneWhiteFade", "CutsceneBossText",  "CutsceneNewBoss",
                                   "CutsceneHands",     "CutsceneBlackFade", "CutsceneFinalText"};

    int triggered = 0;
    std::vector<int> dialogSteps;  // frames the shown line changed or the box closed
    std::map<std::string, int> seen;
    std::string lastLine = "(closed)";
    bool inputCut = true;
    while (run.Level() == "ardo_cutscene" && run.Frame() < 100 * 60) {
        ASSERT_TRUE(run.Step());
        if (run.Level() != "ardo_cutscene") break;
        if (!triggered && cutscene->mTriggered) triggered = run.Frame();
        const std::string line = dialog->pTextBox ? dialog->pTextBox->mText : std::string("(closed)");
        if (line != lastLine) {
            dialogSteps.push_back(run.Frame());
            lastLine = line;
        }
        for (const std::string& name : spawns)
            if (!seen.count(name) && run.Find(name)) seen[name] = run.Frame();
        if (run.Frame() % 30 == 0)
            inputCut = inputCut && Installed().key == nullptr && Input::mControllerLocked;
    }
    EXPECT_TRUE(inputCut);
    ASSERT_EQ(run.Level(), "BossFight");

    // Walked in within the first two seconds; then each step after its wait (a frame either side
    // for the float sums), the last closing the box.
    EXPECT_GT(triggered, 0);
    EXPECT_LT(triggered, 2 * 60);
    ASSERT_EQ(dialogSteps.size(), times.size());
    float at = static_cast<float>(triggered);
    for (std::size_t i = 0; i < times.size(); ++i) {
        at += times[i] * 60;
        EXPECT_NEAR(dialogSteps[i], at, 2) << "dialog step " << i;
    }
    EXPECT_EQ(lastLine, "(closed)");
    const float last = times.back();
    const float after[9] = {last,
                            2 * last,
                            3 * last,
                            3 * last + 3,
                            3 * last + 7.5f,
                            3 * last + 41.5f,
                            3 * last + 47.5f,
                            3 * last + 48.5f,
                            3 * last + 52.5f};
    int previous = 0;
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(seen.count(spawns[i])) << spawns[i];
        EXPECT_NEAR(seen[spawns[i]], at + after[i] * 60, 3) << spawns[i];
        EXPECT_GT(seen[spawns[i]], previous) << spawns[i];
        previous = seen[spawns[i]];
    }

    // The boss fight: no save was written, the three callbacks are back and the controller is free.
    EXPECT_FALSE(std::filesystem::exists(run.Workspace().Root() / "Documents" / "Tovi" / "Tovi.sav"));
    const Callbacks back = Installed();
    EXPECT_EQ(back.key, &Input::OnKey);
    EXPECT_EQ(back.mouseButton, &Input::OnMouseButton);
    EXPECT_EQ(back.cursorPos, &Input::OnCursorPos);
    EXPECT_FALSE(Input::mControllerLocked);
    EXPECT_NE(run.Find("Player"), nullptr);
}

}  // namespace
