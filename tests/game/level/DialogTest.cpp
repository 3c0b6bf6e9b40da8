// Dialogs and the talk prompt with input and collision events delivered by hand: ranges and lines,
// typing completion, voices in turn, closing, the camera path, facing, the intro spawn, and broken data.
#include <GLFW/glfw3.h>
#include <json/json.h>

#include "LevelFlowFixture.h"
#include "audio/AudioEmitter.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/level/CameraAnimator.h"
#include "game/level/CameraMovement.h"
#include "game/level/DialogDirector.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/RigidBody.h"

using namespace flowtest;

namespace {

// Builds the scene the dialog needs around it: box archetypes, a player, a camera and a view
// point. MakeKeeper then adds the talker, and the helpers send it events directly. Nothing polls
// real keys, so a test decides exactly which event comes before which frame.
class DialogTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        const std::string text = Obj(
            "Text", {{"Transform", At(0, 0)},
                     {"TextBox", R"({"mIsAnimated": true, "mTimePerLetter": 0.05, "mIsVisible": true})"}});
        // Text stands beside Title under Panel, so the text box isn't on the first child and has
        // to be looked for. Letters appear one by one here, which is what makes the typing steps
        // in the tests possible.
        AddArchetype("TestBox.arc", Obj("Panel", {{"Transform", At(0, 0)}},
                                        Obj("Title", {{"Transform", At(0, 1)}}, "0", text)));
        // Its Text child has no TextBox, yet a dialog with this box is expected to open and show
        // its line.
        AddArchetype("BareBox.arc",
                     Obj("Panel", {{"Transform", At(0, 0)}}, Obj("Text", {{"Transform", At(0, 0)}})));
        // The root has no Transform, so there is nothing to place at mTextPosition and the dialog
        // must not open.
        AddArchetype("Loose.arc", Obj("Panel", {}));
        // Registered only if the name is still free, so an archetype already present is kept. The
        // stand-by has a RigidBody because the throw sets a velocity on it.
        if (!ResourceManager::GetInstance()->IsRegistered("EarthPower4Village.arc"))
            AddArchetype("EarthPower4Village.arc",
                         Obj("EarthOrb", {{"Transform", At(0, 0)}, {"RigidBody", "{}"}}));
        // Three units left of the keeper, so an unflipped sprite looks towards it and a flipped
        // one looks away.
        mPlayer = MakePlayer({2, 0}, true);
        GameObject::AddComponent<Sprite>(mPlayer);
        // The ids 1 and 2 have to match the keeper's CameraAnimator, which names 1 as the camera
        // to move and 2 as the point to move it to.
        mCamera = WithPath(
            Read(Obj("CameraPlayer", {{"Transform", At(0, 0)}, {"Camera", "{}"}, {"CameraMovement", "{}"}})),
            1);
        WithPath(Read(Obj("View", {{"Transform", At(5, 2)}})), 2);
    }
    // Enters the object in the global path map, where components that refer to others by path id
    // look them up.
    static GameObject* WithPath(GameObject* object, std::uint64_t id) {
        ObjectManager::GetInstance()->mPathMap[id] = object;
        return object;
    }

    // The keeper at (5, 0): lines, ranges and the box archetype as given; three voices.
    GameObject* MakeKeeper(const std::string& lines, const std::string& ranges,
                           const std::string& box = "TestBox.arc", const std::string& extra = "",
                           bool withDirector = true) {
        // The three volumes serve as names: Press returns the volume, which tells a test which
        // voice was played. The third entry has no sound of its own and still takes its turn.
        const std::string voices = R"({"mSounds": [{"mSound": {"mPathName": "e_default.mp3"}, "mVolume": 0.1},
            {"mSound": {"mPathName": "e_default.mp3"}, "mVolume": 0.2}, {"mVolume": 0.3}]})";
        std::vector<std::pair<std::string, std::string>> components = {
            {"Transform", At(5, 0)},
            {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true, "mSize": {"x": 6, "y": 3}}]})"},
            {"InteractiveButton", voices},
            {"CameraAnimator",
             R"({"mAnimPoints": [{"mPath": {"mPath": 2}, "mTimeToLerp": 0.5, "mStaticTime": 0.5}],
                                   "mPathCams": [{"mPath": 1}], "deactivate": false, "actOnCollision": false})"}};
        // The data is joined as text, so extra must start with a comma to continue the object, as
        // in the intro spawn test.
        if (withDirector)
            components.push_back({"DialogDirector", R"({"mDialogs": )" + lines + R"(, "mDialogRanges": )" +
                                                        ranges + R"(, "mTextBox": {"mPathName": ")" + box +
                                                        R"("}, "mTextPosition": {"x": 5, "y": 3})" + extra +
                                                        "}"});
        GameObject* keeper = ReadStarted(Obj("Keeper", components));
        // Null when the keeper was made without a director. Shown must not be called then. Both
        // pointers always belong to the keeper made last.
        mDirector = keeper->GetComponent<DialogDirector>();
        mButton = keeper->GetComponent<InteractiveButton>();
        return keeper;
    }
    // The player's body staying in the trigger for a frame.
    void Stand(bool flipped = false) {
        // Set before the touch, because facing is judged while the event is handled.
        mPlayer->GetComponent<Sprite>()->mFlipX = flipped;
        Touch<CollisionPersisted>(mButton->pOwner, mPlayer, 0, 0);
    }
    // A key press as the frame's input events deliver it; returns the voice played (its volume), or 0.
    float Press(int key) {
        // A voice counts as played when the emitter's channel handle changes during the event, so
        // the copy is taken right before sending.
        const snd::Channel before = mButton->pEmitter->pChannel;
        KeyTriggered event(key);
        EventManager::GetInstance()->SendTo(mButton->pOwner, &event);
        return mButton->pEmitter->pChannel != before ? mButton->pEmitter->mVolume : 0.0f;
    }
    // A closed box gives "(closed)", which keeps it apart from an open box showing an empty line.
    std::string Shown() const {
        return mDirector->pTextBox ? mDirector->pTextBox->mText : std::string("(closed)");
    }
    // The camera's movement is locked while the camera path has hold of it, which makes this the
    // visible sign that the path runs.
    bool Locked() const { return mCamera->GetComponent<CameraMovement>()->mLocked; }

    GameObject* mPlayer = nullptr;
    GameObject* mCamera = nullptr;
    DialogDirector* mDirector = nullptr;
    InteractiveButton* mButton = nullptr;
};

TEST_F(DialogTest, TalkingStepsThroughTheRangesWithVoicesAndTheLastRangeRepeats) {
    MakeKeeper(R"(["Hello there", "Fine day", "Bye", "Again"])",
               R"([{"First": 0, "Second": 3}, {"First": 3, "Second": 4}])");
    Stand();
    EXPECT_TRUE(mButton->mInRange);
    EXPECT_TRUE(mPlayer->GetComponent<PlayerMovement>()->mInTalkZone);

    struct Step {
        const char* shown;
        float voice;  // the voice's volume, 0 for none
        bool typed;   // the line is shown whole
    };
    // The voices go on in turn across closed dialogs: after 0.1, 0.2 and 0.3 the next opening
    // wraps to 0.1, and the one after it gets 0.2. A press that completes or closes plays none.
    const Step steps[] = {
        {"Hello there", 0.1f, false}, {"Hello there", 0, true},  // opened, then typing completed
        {"Fine day", 0.2f, false},    {"Fine day", 0, true},
        {"Bye", 0.3f, false},         {"Bye", 0, true},
        {"(closed)", 0, false},  // the range ends: range 1 chosen
        {"Again", 0.1f, false},       {"Again", 0, true},
        {"(closed)", 0, false},       {"Again", 0.2f, false},  // the last range again
    };
    int n = 0;
    for (const Step& step : steps) {
        const float voice = Press(GLFW_KEY_F);
        EXPECT_EQ(Shown(), step.shown) << "step " << n;
        EXPECT_FLOAT_EQ(voice, step.voice) << "step " << n;
        if (mDirector->pTextBox) {
            // A finished line has mShownLetters at the index of its last letter, not at the
            // length: "Hello there" has 11 characters and ends at 10.
            const std::size_t letters = step.typed ? mDirector->pTextBox->mText.size() - 1 : 0u;
            EXPECT_EQ(mDirector->pTextBox->mShownLetters, letters) << "step " << n;
        }
        EXPECT_EQ(Locked(), mDirector->mIsOpen) << "the camera path frames an open box, step " << n;
        ++n;
    }
    // Ending range 1 leaves the number at 1. Raising it to 2 would point past the list at the next
    // talk.
    EXPECT_EQ(mDirector->mRange, 1u);
}

TEST_F(DialogTest, AnyOtherKeyOrAPushedStickClosesButOtherButtonsDoNot) {
    MakeKeeper(R"(["One", "Two", "Three"])", R"([{"First": 0, "Second": 3}])");
    Stand();
    // Three presses: the first opens on "One", the second completes its typing, the third moves on
    // to "Two".
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    ASSERT_EQ(Shown(), "Two");
    // Kept now because closing drops the director's pointer. No frame runs before the check below,
    // so the destroyed box can still be read.
    GameObject* box = mDirector->pTextBox->pOwner->pParent;
    Press(GLFW_KEY_D);
    EXPECT_EQ(Shown(), "(closed)");
    EXPECT_FALSE(box->mIsAlive);
    EXPECT_FALSE(Locked()) << "closing cancels the camera path";
    // Back at the range's first line, which is why the next press shows "One" and not "Two".
    EXPECT_EQ(mDirector->mLine, 0u);
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "One") << "a dialog closed mid-range opens at its first line again";
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "Two");

    Input::mControllerPresent = true;
    // Button 2 neither advances nor closes, unlike an unrelated key, which closes.
    ControllerButtonTriggered x(2);
    EventManager::GetInstance()->SendTo(mButton->pOwner, &x);
    EXPECT_EQ(Shown(), "Two");
    ControllerButtonTriggered a(0);
    EventManager::GetInstance()->SendTo(mButton->pOwner, &a);
    EXPECT_EQ(Shown(), "Two") << "A completes the typing";
    EventManager::GetInstance()->SendTo(mButton->pOwner, &a);
    EXPECT_EQ(Shown(), "Three");
    // The stick is read once a frame rather than sent as an event, so a Frame is needed. 0.005 is
    // too little to close and -0.02 is enough, so the limit lies between them and applies to both
    // directions.
    Input::mAxes[0].current = 0.005f;
    Frame();
    EXPECT_EQ(Shown(), "Three");
    Input::mAxes[0].current = -0.02f;
    Frame();
    EXPECT_EQ(Shown(), "(closed)");
}

TEST_F(DialogTest, FacingAwayGivesNoPromptAndFClosesInstead) {
    MakeKeeper(R"(["One", "Two"])", R"([{"First": 0, "Second": 2}])");
    // The prompt exists from Start on and is shown by its alpha alone, starting fully transparent.
    TextBox* prompt = mButton->pPrompt;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->pFont, ResourceManager::GetInstance()->GetResource("Enchanted Land.ttf"));
    EXPECT_EQ(prompt->pOwner->GetComponent<Transform>()->mPosition.y, -3.0f);
    EXPECT_EQ(prompt->mColor.a, 0.0f);

    // One frame more than the fade takes, which leaves room for rounding in the summed alpha.
    for (int i = 0; i < 101; ++i) {
        Stand();
        Frame();
    }
    EXPECT_EQ(prompt->mText, "Press F to talk");
    EXPECT_GT(prompt->mColor.a, 0.99f) << "fades in over 100 frames";
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "One");
    // Ten steps of about a hundredth leave an alpha near 0.9, well below the bound.
    Frame(10);
    EXPECT_LT(prompt->mColor.a, 0.95f) << "fades out while the box is open";

    Stand(true);  // the player is left of the keeper, looking left
    EXPECT_FALSE(mButton->mInRange);
    EXPECT_FALSE(mPlayer->GetComponent<PlayerMovement>()->mInTalkZone);
    // The box was open on "One". Out of range the same key closes it instead of completing the
    // line or moving on.
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "(closed)");

    // The prompt's text follows the controller's presence and has to change without a new talk.
    Input::mControllerPresent = true;
    Stand();
    Frame();
    EXPECT_EQ(prompt->mText, "Press A to talk");
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "One") << "F works with a controller too";

    // Leaving clears the keeper's own flag and the player's. If the latter stayed set, the player
    // would go on as if someone were there to talk to.
    Touch<CollisionEnded>(mButton->pOwner, mPlayer, 0, 0);
    EXPECT_FALSE(mButton->mInRange);
    EXPECT_FALSE(mPlayer->GetComponent<PlayerMovement>()->mInTalkZone);
}

TEST_F(DialogTest, TheIntroSpawnIsThrownAtTheEndOfARangeStartingAtLineZero) {
    MakeKeeper(R"(["One", "", "Two"])", R"([{"First": 0, "Second": 2}, {"First": 2, "Second": 3}])",
               "TestBox.arc", R"(, "mIntroSpawn": true)");
    Stand();
    // New objects are added at the end of the list and no frame runs in between to remove any, so
    // those made by the presses start at this index.
    const std::size_t before = ObjectManager::GetInstance()->mActiveVec.size();
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "");
    Press(GLFW_KEY_F);  // an empty line counts as typed: this ends the range
    EXPECT_EQ(Shown(), "(closed)");
    GameObject* thrown = nullptr;
    // Looks for a living root object with a RigidBody, which leaves out the dialog box and its
    // children.
    for (std::size_t i = before; i < ObjectManager::GetInstance()->mActiveVec.size(); ++i) {
        GameObject* object = ObjectManager::GetInstance()->mActiveVec[i];
        if (object->mIsAlive && !object->pParent && object->GetComponent<RigidBody>()) thrown = object;
    }
    ASSERT_NE(thrown, nullptr);
    // Starts at the keeper's x of 5 and flies up and to the left, the side where the player
    // stands.
    EXPECT_EQ(thrown->GetComponent<Transform>()->mPosition.x, 5.0f);
    EXPECT_EQ(thrown->GetComponent<RigidBody>()->mVelocity.x, -3.0f);
    EXPECT_EQ(thrown->GetComponent<RigidBody>()->mVelocity.y, 20.0f);

    const std::size_t after = ObjectManager::GetInstance()->mActiveVec.size();
    // The second range has one line, so three presses open it, complete it and close it.
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "(closed)");
    int more = 0;
    for (std::size_t i = after; i < ObjectManager::GetInstance()->mActiveVec.size(); ++i) {
        GameObject* object = ObjectManager::GetInstance()->mActiveVec[i];
        if (object->mIsAlive && !object->pParent && object->GetComponent<RigidBody>()) ++more;
    }
    EXPECT_EQ(more, 0) << "the range starting at line 2 throws nothing";
}

TEST_F(DialogTest, BrokenDataMakesTheActionDoNothing) {
    struct Case {
        const char* what;
        const char* lines;
        const char* ranges;
        const char* box;
        bool opens;
    };
    const Case cases[] = {
        {"no ranges", R"(["One"])", "[]", "TestBox.arc", false},
        {"a range past the lines", R"(["One"])", R"([{"First": 0, "Second": 2}])", "TestBox.arc", false},
        {"a range starting past the lines", R"([])", R"([{"First": 0, "Second": 0}])", "TestBox.arc", false},
        {"a box without a root Transform", R"(["One"])", R"([{"First": 0, "Second": 1}])", "Loose.arc",
         false},
        {"a box that is no archetype", R"(["One"])", R"([{"First": 0, "Second": 1}])", "e_default.png",
         false},
        {"a Text child without a TextBox", R"(["One"])", R"([{"First": 0, "Second": 1}])", "BareBox.arc",
         true},
    };
    for (const Case& c : cases) {
        MakeKeeper(c.lines, c.ranges, c.box);
        Stand();
        Press(GLFW_KEY_F);
        EXPECT_EQ(mDirector->mIsOpen, c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(Shown(), "One") << c.what;
        }
        // Two more presses, because a failed opening must not leave a state behind that a later
        // press trips over.
        Press(GLFW_KEY_F);
        Press(GLFW_KEY_F);
        // The keeper goes before the next row, so its events and prompt can't mix with those of
        // the next one.
        GameObject::Destroy(mButton->pOwner);
        Frame();
    }

    MakeKeeper("[]", "[]", "TestBox.arc", "", false);
    Stand();
    EXPECT_EQ(Press(GLFW_KEY_F), 0.0f) << "a prompt without a director does nothing";
    Frame(3);
}

TEST_F(DialogTest, ABoxDestroyedByAnotherHandIsNeverReadAgain) {
    MakeKeeper(R"(["One", "Two"])", R"([{"First": 0, "Second": 2}])");
    Stand();
    Press(GLFW_KEY_F);
    ASSERT_TRUE(mDirector->mIsOpen);
    // Destroys the panel at the root, so the text box the director points to goes with it.
    GameObject::Destroy(mDirector->pTextBox->pOwner->pParent);
    Frame();            // deleted in this clean-up
    Press(GLFW_KEY_F);  // Advance finds no box
    // The press found no box to advance, but the dialog still counts as open and the camera path
    // keeps its hold until something closes it.
    EXPECT_TRUE(Locked());
    // Closing must go by the open state and not by the box. If it needed the box, the camera would
    // stay locked for good.
    Press(GLFW_KEY_D);
    EXPECT_FALSE(mDirector->mIsOpen);
    EXPECT_FALSE(Locked()) << "closing still cancels the camera path";
    Press(GLFW_KEY_F);
    EXPECT_EQ(Shown(), "One") << "a new box opens";
}

TEST_F(DialogTest, VoicesPlayInTurnAndAnEmptyListPlaysNothing) {
    MakeKeeper(R"(["a", "b", "c", "d", "e"])", R"([{"First": 0, "Second": 5}])");
    std::vector<float> played;
    Stand();
    // One letter counts as fully typed at once, because its last index is 0 and that is where
    // typing starts. So each press moves on a line, and the sixth, which closes, adds no volume.
    for (int i = 0; i < 6; ++i)  // five lines of one letter each, then the range's end
        if (const float v = Press(GLFW_KEY_F)) played.push_back(v);
    EXPECT_EQ(played, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f}));

    mButton->mSounds.clear();
    // This press opens the same range again with no voices left, so choosing the next one must not
    // divide by the list's size of 0 or index into it.
    EXPECT_EQ(Press(GLFW_KEY_F), 0.0f);
    EXPECT_TRUE(mDirector->mIsOpen);
}

}  // namespace
