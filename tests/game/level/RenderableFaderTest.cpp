// Slide shows: the fade-hold-fade schedule and its overshoot carry, retyping texts, the skip hint,
// the request after the last slide, and shows whose lists run short.
#include <GLFW/glfw3.h>
#include <json/reader.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "game/level/NextLevel.h"
#include "game/level/RenderableFader.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

using namespace gadgettest;

namespace {

class RenderableFaderTest : public GadgetTest {
protected:
    // Only the fader is added here, so the Sprite or TextBox that the tests look up on the owner
    // comes from the show itself, chosen by mIsText. The JSON is read before Start, which
    // therefore already knows the slides and their times.
    RenderableFader* MakeShow(const std::string& json, GameObject* object = nullptr) {
        if (!object) object = MakeObject("Show");
        RenderableFader* show = GameObject::AddComponent<RenderableFader>(object);
        Json::Value in;
        std::istringstream(json) >> in;
        show->FromJson(in);
        show->Start();
        return show;
    }
    static Resource* Texture(const char* name) { return ResourceManager::GetInstance()->Find(name); }
};

// In mTimes, First is the length of one fade and is used twice, while Second is the hold. Both
// slides last 4 s: 1 + 2 + 1 and 0.5 + 3 + 0.5.
TEST_F(RenderableFaderTest, EachImageFadesInHoldsAndFadesOutThenTheNextLevelIsAsked) {
    RenderableFader* show = MakeShow(R"({"mIsText": false,
        "mResources": [{"mPathName": "p_crate.png"}, {"mPathName": "p_ball.png"}],
        "mTimes": [{"First": 1, "Second": 2}, {"First": 0.5, "Second": 3}], "mNextLevel": "credits"})");
    Sprite* sprite = show->pOwner->GetComponent<Sprite>();
    ASSERT_EQ(show->pSprite, sprite);
    EXPECT_EQ(sprite->pTexture, Texture("p_crate.png"));
    SessionManager* session = SessionManager::GetInstance();

    // Phase ends by the float sum of sixtieths, the overshoot carried: the first image's fade-in ends
    // on frame 61, its hold on 181, its fade-out on 241; the second's on 271, 451 and 481.
    float last = -1;
    // The float sum costs one extra frame in the first phase only. Since the overshoot is carried,
    // the second slide takes exactly 240 frames and ends on 481, not 482. `last` starts below any
    // alpha so that the first frame passes the fade-in check.
    for (int frame = 1; frame <= 481; ++frame) {
        Frame({show});
        const float alpha = sprite->mColor.a;
        SCOPED_TRACE(frame);
        // A frame that ends a fade-in leaves the alpha untouched, which is why 61 and 271 belong
        // to the held ranges. Frames 241 and 481 end a slide, and their alpha is not compared.
        if (frame < 61 || (frame > 241 && frame < 271)) {
            EXPECT_GT(alpha, last);  // fading in
        } else if ((frame >= 61 && frame <= 181) || (frame >= 271 && frame <= 451)) {
            EXPECT_EQ(alpha, last);  // held at the last fade-in value, one step below 1
            EXPECT_LT(alpha, 1.0f);
        } else if (frame != 241 && frame != 481) {
            EXPECT_LT(alpha, last);  // fading out
        }
        // The picture changes on the very frame that ends the fade-out, and the level request
        // appears in the same way on 481, not a frame later.
        EXPECT_EQ(sprite->pTexture, Texture(frame < 241 ? "p_crate.png" : "p_ball.png"));
        EXPECT_EQ(session->mRequest, frame < 481 ? 0 : 1);
        last = alpha;
    }
    EXPECT_EQ(session->mLevelName, "credits");
    EXPECT_EQ(sprite->mOrder, -10);
    // The session manager is shared, so the request is cleared by hand rather than left pending
    // after this test.
    session->mRequest = 0;
}

TEST_F(RenderableFaderTest, ATextShowRetypesEachSlideAndStopsAfterTheLastWithoutANextLevel) {
    RenderableFader* show = MakeShow(R"({"mIsText": true, "mTexts": ["One", "Two", "Three"],
        "mTimes": [{"First": 0.1, "Second": 0.1}, {"First": 0.1, "Second": 0.1}, {"First": 0.1, "Second": 0.1}]})");
    TextBox* text = show->pOwner->GetComponent<TextBox>();
    ASSERT_EQ(show->pTextBox, text);
    EXPECT_EQ(text->mText, "One");
    text->mIsAnimated = true;
    // A count of 2 makes the reset visible: when the next slide's text is set, the letters must
    // start again from 0.
    text->mShownLetters = 2;
    // 6 frames a phase: 18 a slide.
    Frames(18, {show});
    EXPECT_EQ(text->mText, "Two");
    EXPECT_EQ(text->mShownLetters, 0u);
    Frames(18, {show});
    EXPECT_EQ(text->mText, "Three");
    Frames(18, {show});
    // After the last slide the index rests at 3, the number of slides and one past the last valid
    // entry. The 120 further frames check that it does not grow, and that text and alpha stay as
    // they were.
    EXPECT_EQ(show->mIndex, 3u);
    const float alpha = text->mColor.a;
    Frames(120, {show});
    EXPECT_EQ(show->mIndex, 3u);
    EXPECT_EQ(text->mText, "Three");
    EXPECT_EQ(text->mColor.a, alpha);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, 0);
}

TEST_F(RenderableFaderTest, ShortListsKeepTheLastSlideAndAnEmptyTimetableShowsNothing) {
    // The timetable decides how many slides there are, not the list of pictures. With two times
    // and one picture, the second slide runs its full length on the first picture.
    RenderableFader* images = MakeShow(R"({"mResources": [{"mPathName": "p_crate.png"}],
        "mTimes": [{"First": 0.1, "Second": 0.1}, {"First": 0.1, "Second": 0.1}], "mNextLevel": "intro"})");
    RenderableFader* texts = MakeShow(R"({"mIsText": true, "mTexts": [],
        "mTimes": [{"First": 0.1, "Second": 0.1}, {"First": 0.1, "Second": 0.1}]})");
    // Written after Start, so it would be lost if a slide change put anything in the box. With an
    // empty mTexts the show must leave it alone.
    texts->pTextBox->mText = "as authored";
    Frames(20, {images, texts});
    EXPECT_EQ(images->mIndex, 1u);
    EXPECT_EQ(images->pSprite->pTexture, Texture("p_crate.png"));
    EXPECT_EQ(texts->pTextBox->mText, "as authored");
    // 40 frames are now past the 36 that two slides of 18 need. The text show has no mNextLevel,
    // so the request comes from the image show.
    Frames(20, {images, texts});
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, 1);
    SessionManager::GetInstance()->mRequest = 0;

    // With no times there is no slide to finish, so mNextLevel is never requested, and the text
    // stays at alpha 0 from Start on. The request was cleared just above so that the last check
    // speaks for this show alone.
    RenderableFader* empty = MakeShow(R"({"mIsText": true, "mTexts": ["Never"], "mNextLevel": "intro"})");
    EXPECT_EQ(empty->pTextBox->mColor.a, 0.0f);
    Frames(100, {empty});
    EXPECT_EQ(empty->pTextBox->mColor.a, 0.0f);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, 0);
}

TEST_F(RenderableFaderTest, TheHintFollowsTheControllerAndAnUnresolvedPathMeansItsOwnObject) {
    // Nothing in the show's JSON refers to this object, yet its text must change. It exists before
    // the show starts.
    GameObject* hintObject = MakeObject("SkipText");
    TextBox* hint = GameObject::AddComponent<TextBox>(hintObject);
    RenderableFader* show = MakeShow(R"({"mRenderablePath": {"mPath": 4242}, "mIsText": false,
        "mResources": [{"mPathName": "p_ball.png"}], "mTimes": []})");
    EXPECT_NE(show->pOwner->GetComponent<Sprite>(), nullptr);
    struct Case {
        bool present;
        const char* text;
    };
    // Going back to false at the end shows that the hint is kept up to date in both directions,
    // and not just set once. The empty mTimes does not stop this.
    for (const Case& c : {Case{false, "Press Space to skip"}, Case{true, "Press Start to skip"},
                          Case{false, "Press Space to skip"}}) {
        Input::mControllerPresent = c.present;
        Frame({show});
        EXPECT_EQ(hint->mText, c.text);
    }
    // The flag is static and would carry over into later tests.
    Input::mControllerPresent = false;
}

}  // namespace

namespace {

class RenderableFaderSkipTest : public RenderableFaderTest {};

TEST_F(RenderableFaderSkipTest, SpaceOrStartHandsOverToTheExitWhileTheSlidesGoOn) {
    GameObject* exitObject = MakeObject("NextLevel");
    NextLevel* exit = GameObject::AddComponent<NextLevel>(exitObject);
    exit->mLevelName = "intro";
    exit->WalkTime = 0;
    // Half a second is 30 frames, so the first press falls inside the fade-in and the second,
    // after 40 more frames, falls well past it.
    exit->FadeInTime = 0.5f;
    exit->Start();
    RenderableFader* show = MakeShow(R"({"mIsText": true, "mTexts": ["a", "b"],
        "mTimes": [{"First": 1, "Second": 1}, {"First": 1, "Second": 1}], "mNextLevel": "intro"})");
    // During the exit's fade-in a press is dropped by the exit itself.
    Key(GLFW_KEY_SPACE, GLFW_PRESS);
    Frame({show, exit});
    Key(GLFW_KEY_SPACE, GLFW_RELEASE);
    EXPECT_FALSE(exit->mIsExiting);
    Frames(40, {show, exit});
    Key(GLFW_KEY_SPACE, GLFW_PRESS);
    Frame({show, exit});
    EXPECT_TRUE(exit->mIsExiting);
    Key(GLFW_KEY_SPACE, GLFW_RELEASE);
    // Only 42 frames of the 60-frame first phase have run, so the timer cannot restart at a phase
    // end and simply has to grow in the next frame.
    const float timer = show->mTimer;
    Frame({show, exit});
    EXPECT_GT(show->mTimer, timer);  // the show goes on under the exit's fade

    // Controller button 7 does the same (another accepted call, another fade-out).
    Input::mControllerPresent = true;
    const unsigned char pressed[8] = {0, 0, 0, 0, 0, 0, 0, 1};
    const unsigned char released[8] = {};
    // mIsExiting is already true from the key press and cannot reveal a second accepted call. The
    // growing number of active objects does.
    const std::size_t before = ObjectManager::GetInstance()->mActiveVec.size();
    Input::ApplyControllerState(nullptr, 0, pressed, 8);
    Frame({show, exit});
    EXPECT_GT(ObjectManager::GetInstance()->mActiveVec.size(), before);
    Input::ApplyControllerState(nullptr, 0, released, 8);
    Frame({show, exit});
    Input::mControllerPresent = false;
}

}  // namespace

namespace {

// The shipped credits: left alone they end in "intro" when the show is over; Space after the fade-in
// hands over to the exit, which opens "intro" FadeOutTime later while the slides go on. Neither saves.
TEST(RenderableFaderInCredits, TheShowEndsInIntroAndASkipHandsOverToTheExit) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "untouched");
        // Each pass gets its own run, so the list of opened levels and the save folder start
        // afresh.
        gadgettest::SessionRun run;
        run.DrawEvery(15);
        run.Open("credits");
        RenderableFader* show = GameObject::GetComponent<RenderableFader>(run.Find("Credits"));
        NextLevel* exit = GameObject::GetComponent<NextLevel>(run.Find("NextLevel"));
        ASSERT_TRUE(show && exit);
        ASSERT_FALSE(show->mTimes.empty());
        float seconds = 0;
        // One slide is a fade-in, a hold and a fade-out of the same length as the fade-in.
        for (const auto& [fade, hold] : show->mTimes) seconds += 2 * fade + hold;
        EXPECT_GT(exit->TimeForAnimation, seconds);  // the show ends first
        EXPECT_EQ(exit->WalkTime, 0.0f);

        if (skip) {
            run.Steps(90);  // past the exit's fade-in
            Input::OnKey(nullptr, GLFW_KEY_SPACE, 0, GLFW_PRESS, 0);
            run.Step();
            Input::OnKey(nullptr, GLFW_KEY_SPACE, 0, GLFW_RELEASE, 0);
            EXPECT_TRUE(exit->mIsExiting);
            const unsigned index = show->mIndex;
            const float timer = show->mTimer;
            run.Steps(30);
            // A slide may end within these 30 steps and restart the timer, so a changed index also
            // counts as progress.
            EXPECT_TRUE(show->mIndex != index || show->mTimer > timer);
        }
        const int start = run.Frame();
        ASSERT_TRUE(run.StepUntil([&] { return run.Level() == "intro"; }, 40 * 60));
        const int frames = run.Frame() - start;
        if (skip) {
            // The skip opens the level 2 s after the press, or 120 frames, and 30 of them ran
            // before `start` was taken, which leaves about 90.
            EXPECT_NEAR(frames, 2 * 60 - 30, 3);
        } else {
            // Nothing has been stepped before `start` in this pass, so the whole length of the
            // show is still ahead.
            EXPECT_NEAR(frames, seconds * 60, 3);
        }
        EXPECT_EQ(run.Opened(), (std::vector<std::string>{"credits", "intro"}));
        EXPECT_FALSE(std::filesystem::exists(run.Workspace().Root() / "Documents" / "Tovi" / "Tovi.sav"));
    }
}

}  // namespace
