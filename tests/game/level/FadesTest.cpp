// Fades frame by frame (the float sum of 1/60 decides the last frame), the colour interpolation and its
// restarts, zero durations, missing sprites, the big spider's trigger and the text that fades once typed.
#include <cmath>

#include "LevelFlowFixture.h"
#include "core/ObjectManager.h"
#include "core/UpdateList.h"
#include "game/level/Fades.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

using namespace flowtest;

namespace {

// Builds small objects out of JSON, steps them one frame at a time and checks the alpha, the
// liveness and the update list after each stretch. The tests keep their own float timer and add
// kFrame to it just as the fades do, so expected values and end frames carry the same rounding.
// Faded supplies an object with a sprite and one fade. EntriesOf shows whether a component is
// still being updated. Components that idle at first need Begin or a touch before frames have an
// effect on them.
class FadesTest : public LevelFlowTest {
protected:
    // The colour text is spliced straight into the sprite's JSON after mIsVisible, so it has to
    // bring its own leading comma, as in `, "mColor": {...}`. Left empty, the sprite keeps its
    // default colour.
    static GameObject* Faded(const std::string& fade, const std::string& value,
                             const std::string& colour = "") {
        const std::string sprite = R"({"mIsVisible": true)" + colour + "}";
        return ReadStarted(Obj("Faded", {{"Transform", At(0, 0)}, {"Sprite", sprite}, {fade, value}}));
    }
    // Counts pointer matches instead of returning at the first one, so a component listed twice
    // gives 2 and a double start is caught.
    static int EntriesOf(const Component* component) {
        int n = 0;
        for (const Component* entry : UpdateList::GetInstance()->mEntries) n += entry == component;
        return n;
    }
};

// The expected alpha is worked out before the test's timer moves on. For a 0.5 s fade-in, frame 1
// therefore expects 1.0 and frame 2 expects 1 - (1/60)/0.5, about 0.967; a fade-out expects 0 and
// then about 0.033.
TEST_F(FadesTest, FadeInAndFadeOutWriteTheAlphaOfTheTimerBeforeEachStep) {
    struct Case {
        const char* fade;
        float time;
        bool fadesIn;
    };
    for (const Case c : {Case{"FadeIn", 1.0f, true}, Case{"FadeIn", 0.5f, true}, Case{"FadeOut", 0.5f, false},
                         Case{"FadeOut", 2.0f, false}}) {
        GameObject* object = Faded(c.fade, R"({"mTime": )" + std::to_string(c.time) + "}");
        Sprite* sprite = object->GetComponent<Sprite>();
        Component* fade = object->GetComponentByName(c.fade);
        const int last = FramesToReach(c.time);
        float timer = 0.0f;
        for (int frame = 1; frame <= last; ++frame) {
            // Checked ahead of the step, so on the final pass it proves that the object lived
            // through frame last - 1.
            ASSERT_TRUE(object->mIsAlive) << c.fade << " " << c.time << " frame " << frame;
            Frame();
            const float expected = c.fadesIn ? 1.0f - timer / c.time : timer / c.time;
            timer += kFrame;
            // A fade-out's final frame is left out because it writes exactly 1 instead of timer /
            // time; the check after the loop covers it.
            if (frame < last || c.fadesIn) {
                EXPECT_FLOAT_EQ(sprite->mColor.a, expected) << c.fade << " frame " << frame;
            }
        }
        if (c.fadesIn) {
            // The last alpha written is one step above 0, and the object is gone in that frame.
            EXPECT_GT(sprite->mColor.a, 0.0f);
            // The object is read after its death, so this relies on a frame marking it dead
            // without freeing it.
            EXPECT_FALSE(object->mIsAlive) << c.fade << " " << c.time;
        } else {
            EXPECT_EQ(sprite->mColor.a, 1.0f);
            EXPECT_TRUE(object->mIsAlive);
            EXPECT_EQ(EntriesOf(fade), 0) << "a finished fade-out stays on its object, unlisted";
        }
    }
    // The loop above takes its end frame from FramesToReach, so one value is pinned by hand: sixty
    // float additions of 1/60 stay just short of 1.
    EXPECT_EQ(FramesToReach(1.0f), 61) << "a 1 s fade ends in frame 61 by the float sum";
}

TEST_F(FadesTest, InterpolateColorRunsOnceFromBeginAndEndsExactlyAtItsEnd) {
    GameObject* object =
        Faded("InterpolateColor", R"({"mTime": 2, "mEnd": {"r": 1, "g": 1, "b": 1, "a": 0}})",
              R"(, "mColor": {"r": 1, "g": 1, "b": 1, "a": 1})");
    auto* colour = object->GetComponent<InterpolateColor>();
    Sprite* sprite = object->GetComponent<Sprite>();
    Frame(5);
    EXPECT_EQ(sprite->mColor.a, 1.0f) << "idle until Begin";

    colour->Begin();
    Frame(10);
    colour->Begin();  // while running: no second listing, no restart
    EXPECT_EQ(EntriesOf(colour), 1);
    const int last = FramesToReach(2.0f);
    // Ten frames have run, so this stops at last - 1, one short of the end. Had the second Begin
    // reset the timer, the colour would finish ten frames late and the exact comparison below
    // would fail.
    Frame(last - 11);
    // Red is 1 at both ends and must not drift on the way, while alpha is still falling towards 0.
    EXPECT_EQ(sprite->mColor.r, 1.0f);
    EXPECT_GT(sprite->mColor.a, 0.0f);
    Frame();
    EXPECT_EQ(sprite->mColor, Color(1, 1, 1, 0)) << "the last frame writes mEnd exactly";
    EXPECT_EQ(EntriesOf(colour), 0);

    // The sprite already holds mEnd, so it is set to grey first; otherwise the snap could not be
    // told from no write at all.
    sprite->mColor = Color(0.5f, 0.5f, 0.5f, 1);
    colour->Begin();  // after the end: snaps to mEnd at the next update and stops again
    Frame();
    EXPECT_EQ(sprite->mColor, Color(1, 1, 1, 0));
    EXPECT_EQ(EntriesOf(colour), 0);
}

// Dividing a zero timer by a zero duration would give NaN, which equals nothing, so the exact
// alpha comparisons below would fail on it. A zero fade-in ends at alpha 0, unlike a timed one,
// whose last alpha stays above 0.
TEST_F(FadesTest, ZeroDurationsEndInTheFirstUpdateWithoutWritingNaN) {
    GameObject* in = Faded("FadeIn", R"({"mTime": 0})");
    GameObject* out = Faded("FadeOut", R"({"mTime": 0})");
    GameObject* text =
        ReadStarted(Obj("Sign", {{"Transform", At(0, 0)}, {"DestroyWhenTextFinishes", R"({"Time": 0})"}},
                        Obj("Text", {{"Transform", At(0, 0)}, {"TextBox", R"({"mText": ""})"}})));
    // Fetched while the sign is alive, since the sign dies in the very next frame.
    TextBox* typed = text->pFirstChild->GetComponent<TextBox>();
    Frame();
    EXPECT_FALSE(in->mIsAlive);
    EXPECT_EQ(in->GetComponent<Sprite>()->mColor.a, 0.0f);
    EXPECT_EQ(out->GetComponent<Sprite>()->mColor.a, 1.0f);
    EXPECT_FALSE(text->mIsAlive);
    EXPECT_EQ(typed->mColor.a, 0.0f);

    GameObject* colour =
        Faded("InterpolateColor", R"({"mTime": 0, "mEnd": {"r": 0.25, "g": 0.5, "b": 0.75, "a": 0.5}})");
    // Even with no duration the component waits for Begin, so the single frame below is its first
    // update.
    colour->GetComponent<InterpolateColor>()->Begin();
    Frame();
    EXPECT_EQ(colour->GetComponent<Sprite>()->mColor, Color(0.25f, 0.5f, 0.75f, 0.5f));
    EXPECT_EQ(EntriesOf(colour->GetComponent<InterpolateColor>()), 0);
}

TEST_F(FadesTest, AFadeWithoutASpriteDoesNothing) {
    GameObject* bare = ReadStarted(Obj("Bare", {{"Transform", At(0, 0)},
                                                {"FadeIn", R"({"mTime": 0.1})"},
                                                {"InterpolateColor", R"({"mTime": 0.1})"}}));
    bare->GetComponent<InterpolateColor>()->Begin();
    // Thirty frames are about 0.5 s, five times the 0.1 s duration, so a fade that counted without
    // a sprite would have destroyed the object by now.
    Frame(30);
    EXPECT_TRUE(bare->mIsAlive) << "without a sprite the fade neither counts nor destroys";
    EXPECT_EQ(EntriesOf(bare->GetComponent<InterpolateColor>()), 0);
}

// The spider is created after the trigger has started and after a first player touch, so the
// trigger must look for it on a touch, and a touch that finds none must not use up the trigger.
TEST_F(FadesTest, FadeSpiderLightsTheBigSpiderOnceAndNeedsOne) {
    GameObject* trigger = ReadStarted(Obj("SpiderTrigger", {{"Transform", At(0, 0)}, {"FadeSpider", "{}"}}));
    GameObject* player = MakePlayer();
    GameObject* stranger = Read(Obj("Crate", {{"Transform", At(0, 0)}}));
    Touch<CollisionStarted>(trigger, player, 0, 1);  // no spider yet: reported, nothing happens

    GameObject* spider =
        Faded("InterpolateColor", R"({"mTime": 0.5, "mEnd": {"r": 0, "g": 1, "b": 1, "a": 1}})",
              R"(, "mColor": {"r": 1, "g": 1, "b": 1, "a": 1})");
    // Faded gives its object a fixed name; the rename has to come before the player's next touch
    // for the trigger to find the spider.
    spider->mName = "BigCrystalSpider";
    auto* colour = spider->GetComponent<InterpolateColor>();
    Touch<CollisionStarted>(trigger, stranger, 0, 0);
    EXPECT_EQ(EntriesOf(colour), 0) << "only the player lights it";
    for (int shape = 0; shape < 5; ++shape) Touch<CollisionStarted>(trigger, player, 0, shape);
    EXPECT_EQ(EntriesOf(colour), 1) << "five shapes in one step start it once";
    Frame(FramesToReach(0.5f));
    EXPECT_EQ(spider->GetComponent<Sprite>()->mColor, Color(0, 1, 1, 1));
    // The colour holds whether the touch is ignored or calls Begin again, because a finished
    // interpolation only snaps to mEnd.
    Touch<CollisionStarted>(trigger, player, 0, 0);
    Frame();
    EXPECT_EQ(spider->GetComponent<Sprite>()->mColor, Color(0, 1, 1, 1)) << "a later touch changes nothing";
}

TEST_F(FadesTest, DestroyWhenTextFinishesWaitsForTheLastLetterThenFadesTheText) {
    GameObject* sign = ReadStarted(
        Obj("Sign", {{"Transform", At(0, 0)}, {"DestroyWhenTextFinishes", R"({"Time": 0.5})"}},
            Obj("Text", {{"Transform", At(0, 0)}, {"TextBox", R"({"mText": "Go on", "mIsAnimated": true,
                                                                    "mTimePerLetter": 0.1, "mIsVisible": true})"}})));
    TextBox* text = sign->pFirstChild->GetComponent<TextBox>();
    int frames = 0;
    // The cap of 600 frames, about 10 s, turns a text that never completes into a failed assertion
    // instead of an endless loop.
    while (!text->IsComplete() && frames < 600) {
        Frame();
        ++frames;
        // The frame that completes the text is exempt, because the fade may already have taken its
        // first step in it.
        if (!text->IsComplete()) {
            ASSERT_EQ(text->mColor.a, 1.0f) << "still typing at frame " << frames;
        }
    }
    ASSERT_TRUE(text->IsComplete());
    // The fade counts from the first update that sees the whole text (the text box may type its last
    // letter before or after the fade's update in that frame).
    float timer = text->mColor.a < 1.0f ? kFrame : 0.0f;
    if (timer > 0.0f) {
        // Here the alpha follows the timer after the step, unlike FadeIn: the first fading frame
        // already shows 1 - (1/60)/0.5, about 0.967.
        EXPECT_FLOAT_EQ(text->mColor.a, 1.0f - timer / 0.5f);
    }
    // Kept before the sign dies, so the child's own state can be checked afterwards.
    GameObject* child = sign->pFirstChild;
    // Stops while one more step would reach 0.5 s, leaving the destroying frame to the single step
    // after the loop.
    while (timer + kFrame < 0.5f) {
        Frame();
        timer += kFrame;
        ASSERT_TRUE(sign->mIsAlive);
        EXPECT_FLOAT_EQ(text->mColor.a, 1.0f - timer / 0.5f);
    }
    Frame();
    EXPECT_FALSE(sign->mIsAlive);
    EXPECT_FALSE(child->mIsAlive) << "the text goes with its object";

    // Without a "Text" child (or with one without a TextBox) it waits for ever.
    GameObject* blank = ReadStarted(Obj("Blank", {{"Transform", At(0, 0)}, {"DestroyWhenTextFinishes", "{}"}},
                                        Obj("Text", {{"Transform", At(0, 0)}})));
    Frame(120);
    EXPECT_TRUE(blank->mIsAlive);
}

}  // namespace
