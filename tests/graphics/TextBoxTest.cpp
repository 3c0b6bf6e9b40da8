// Text boxes: typing speed by the float frame sum, the blank that comes for free, fading of the
// newest letter, layout (advance, kerning, line breaks, bytes that draw nothing), vibration, the shared
// font's size, JSON, and text drawn for real with the text program (coverage from the atlas's red).

#include <filesystem>
#include <sstream>

#include "GraphicsFixture.h"
#include "JsonText.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/Font.h"
#include "graphics/GraphicsManager.h"
#include "graphics/TextBox.h"

using namespace graphicstest;
namespace fs = std::filesystem;

namespace {

// Checks text boxes through their counters, their JSON and the pixels they leave. Typing is driven
// by calling Update once per frame of 1/60 second, while the drawing tests set the letter count
// and timer themselves and then Render. Where a letter should appear is worked out from the font's
// own metrics, in font pixels, and converted to world units. Boxes with the same font resource
// share one baked Font, so making or loading one box can change the size at which another draws.
constexpr float kFrame = 1.0f / 60.0f;
// World units per font pixel of the text boxes drawn here (Transform size 16).
constexpr float kScale = 16.0f;
// 16 / 128 = 0.125 units, which is 16 screen pixels for each font pixel at 128 pixels per unit.
constexpr float kUnitsPerPixel = kScale / 128.0f;

class TextBoxTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        // copy_file does not create the folder it copies into.
        fs::create_directories(mWorkspace->Resources() / "fonts");
        fs::copy_file(testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf",
                      mWorkspace->Resources() / "fonts" / "Roboto-Medium.ttf");
        // Has a font's name but no font data, for the test of a failed bake.
        mWorkspace->WriteFile("resources/fonts/Broken.ttf", "not a font");
    }

    TextBox* MakeText(const std::string& text, Vec2 position = {0, 0}) {
        GameObject* object = MakeObject("Text", position, {kScale, kScale});
        TextBox* box = GameObject::AddComponent<TextBox>(object);
        // Set after AddComponent, whose Initialize has by then taken the default font and order.
        box->mText = text;
        box->mColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        return box;
    }

    static Font* FontOf(TextBox* box) { return Font::Of(box->pFont); }

    // The world centre of the stem of the glyph, drawn with its pen at x (font pixels).
    static Vec2 GlyphCentre(const Font& font, unsigned char code, float penX, float penY = 0.0f) {
        // The middle of the glyph's box is ink for 'I', whose stem runs through it, but would be a
        // hole in a letter such as 'O'. That is why the drawing tests use 'I'.
        const Glyph& g = font.GetGlyph(code);
        return {(penX + (g.x0 + g.x1) * 0.5f) * kUnitsPerPixel, (penY + (g.y0 + g.y1) * 0.5f) * kUnitsPerPixel};
    }

    static Rgba At(Vec2 world) { return WorldPixel(world.x, world.y); }
};

TEST_F(TextBoxTest, InitializeTakesTheDefaultFontAndOrder) {
    TextBox* box = MakeText("");
    EXPECT_EQ(box->pFont, ResourceManager::GetInstance()->Find("Roboto-Medium.ttf"));
    EXPECT_EQ(box->mOrder, 500);
    EXPECT_EQ(box->pTransform, box->pOwner->GetComponent<Transform>());
    ASSERT_NE(FontOf(box), nullptr);
    EXPECT_TRUE(box->UsesResource(box->pFont));
    // The atlas counts as used too, although the box itself points only to the font.
    EXPECT_TRUE(box->UsesResource(FontOf(box)->pAtlas));
    EXPECT_FALSE(box->UsesResource(ResourceManager::GetInstance()->Find("e_default.png")));
}

TEST_F(TextBoxTest, TypingShowsALetterPerTimeAndTheBlankComesForFree) {
    TextBox* box = MakeText("ab cd");
    box->mIsAnimated = true;
    box->mTimePerLetter = 0.5f;
    // The frames after which each step happens, by the same float sum (with the remainder kept).
    std::vector<int> stepFrames;
    // 1/60 is not exact in binary, so the steps are found by repeating the same additions and not
    // by assuming frames 30, 60 and 90.
    float timer = 0.0f;
    for (int frame = 1; stepFrames.size() < 3; ++frame) {
        timer += kFrame;
        if (timer >= 0.5f) {
            timer -= 0.5f;
            stepFrames.push_back(frame);
        }
    }
    EXPECT_EQ(stepFrames[0], 30);
    EXPECT_EQ(stepFrames[1] - stepFrames[0], 30);

    // The counter is the index of the newest letter, so 0 already shows one letter.
    EXPECT_EQ(box->mShownLetters, 0u) << "the first letter shows at once";
    std::vector<unsigned> shown;
    for (int frame = 1; frame <= stepFrames[2]; ++frame) {
        box->Update();
        shown.push_back(box->mShownLetters);
    }
    // Entry k holds the state after frame k + 1. With the first step in frame 30, index 28 is the
    // frame before it and index 29 the step itself.
    EXPECT_EQ(shown[stepFrames[0] - 2], 0u);
    EXPECT_EQ(shown[stepFrames[0] - 1], 1u);
    EXPECT_EQ(shown[stepFrames[1] - 2], 1u);
    // The letters of "ab cd" have the indices 0 to 4 with the blank at 2, so the step from 1
    // passes over it to 3.
    EXPECT_EQ(shown[stepFrames[1] - 1], 3u) << "the blank and the fourth letter together";
    EXPECT_EQ(shown[stepFrames[2] - 1], 4u) << "the last letter is the newest";
    EXPECT_FALSE(box->IsComplete()) << "one more letter time before the text counts as complete";
    for (int i = 0; i < 30; ++i) box->Update();
    // Equal to the length of the text and so past its last index, which is what separates complete
    // from showing the last letter.
    EXPECT_EQ(box->mShownLetters, 5u);
    EXPECT_TRUE(box->IsComplete());
    // A timer that kept growing would give a burst of letters if the text were made longer later.
    const float keptTimer = box->mLetterTimer;
    for (int i = 0; i < 100; ++i) box->Update();
    EXPECT_EQ(box->mShownLetters, 5u);
    EXPECT_FLOAT_EQ(box->mLetterTimer, keptTimer) << "a complete text does not gather time";

    box->mIsAnimated = false;
    box->mShownLetters = 0;
    box->Update();
    EXPECT_EQ(box->mShownLetters, 0u) << "no typing without mIsAnimated";
}

TEST_F(TextBoxTest, TextDrawsInItsColourFromTheAtlasCoverage) {
    MakeCamera({0, 0});
    TextBox* box = MakeText("I");
    Render();
    const Font& font = *FontOf(box);
    EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', 0.0f)), kRed));
    // Left of the pen's start, where an 'I' leaves no ink; the next point lies above the letter.
    EXPECT_TRUE(Near(WorldPixel(-1.0f, 0.5f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(0.5f, 2.0f), kBlack));
    box->mColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    Render();
    EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', 0.0f)), kGreen));
    box->mIsVisible = false;
    Render();
    EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', 0.0f)), kBlack));
}

TEST_F(TextBoxTest, PenAdvancesWithKerningBreaksLinesAndSkipsBytesOutsideTheRange) {
    MakeCamera({0, 0});
    TextBox* box = MakeText("");
    const Font& font = *FontOf(box);
    const float advance = font.GetGlyph('I').advance;
    struct Case {
        const char* mText;
        Vec2 mSecond;  // pen of the second 'I', font pixels
    };
    // Kerning counts only between direct neighbours: a byte that draws nothing moves the pen by
    // nothing but breaks the pair, so the second 'I' stands at the bare advance. A line break
    // returns the pen to 0 and lowers it by one line height, twice for an empty line between.
    const Case cases[] = {
        {"II", {advance + font.GetKerning('I', 'I'), 0.0f}},
        {"I~I", {advance, 0.0f}},
        {"I{|}\x01\xc3\xa9I", {advance, 0.0f}},
        {"I\nI", {0.0f, -font.mLineHeight}},
        {"I\n\nI", {0.0f, -2.0f * font.mLineHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mText);
        box->mText = c.mText;
        Render();
        // The first letter is checked as well, so a text shifted as a whole does not pass.
        EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', 0.0f)), kRed));
        EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', c.mSecond.x, c.mSecond.y)), kRed));
    }
    // A line break at the end draws nothing more.
    box->mText = "I\n";
    Render();
    EXPECT_TRUE(Near(At(GlyphCentre(font, 'I', 0.0f, -font.mLineHeight)), kBlack));
}

TEST_F(TextBoxTest, TypingDrawsUpToTheNewestLetterWhichFadesIn) {
    MakeCamera({0, 0});
    TextBox* box = MakeText("II");
    const Font& font = *FontOf(box);
    const Vec2 first = GlyphCentre(font, 'I', 0.0f);
    const Vec2 second = GlyphCentre(font, 'I', font.GetGlyph('I').advance + font.GetKerning('I', 'I'));
    box->mIsAnimated = true;
    // At one second per letter, the timer value is also the fraction of the fade.
    box->mTimePerLetter = 1.0f;
    Render();
    EXPECT_TRUE(Near(At(first), kRed));
    EXPECT_TRUE(Near(At(second), kBlack)) << "not typed yet";

    box->mFadeIn = true;
    // The second letter is now the newest and the only one that fades; the first stays at full
    // colour.
    box->mShownLetters = 1;
    for (float fraction : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "timer " << fraction);
        box->mLetterTimer = fraction;
        Render();
        EXPECT_TRUE(Near(At(first), kRed));
        // The fraction acts as alpha over black: 0.25 gives 63.75, rounded to 64, with a tolerance
        // of 4.
        EXPECT_TRUE(Near(At(second), {static_cast<int>(std::lround(255.0f * fraction)), 0, 0, 255}, 4));
    }
    // Without typing there is no fade.
    box->mIsAnimated = false;
    // At a timer of 0, the second letter would be invisible if the fade, still switched on,
    // applied.
    box->mLetterTimer = 0.0f;
    Render();
    EXPECT_TRUE(Near(At(second), kRed));
}

TEST_F(TextBoxTest, VibrationJittersEveryLetterWithinItsRange) {
    MakeCamera({0, 0});
    TextBox* box = MakeText("I");
    const Font& font = *FontOf(box);
    const Vec2 centre = GlyphCentre(font, 'I', 0.0f);
    const Glyph& g = font.GetGlyph('I');
    // The stem's left edge along its middle row, and its bottom edge along its middle column, in pixels.
    auto leftEdge = [&] {
        // Rows count upwards from the bottom, so a world y is added to the middle row 540.
        const int row = static_cast<int>(540.0f + centre.y * 128.0f);
        for (int x = 900; x < 1100; ++x)
            if (Pixel(x, row)[0] > 127) return x;
        // Not found; the checks that follow the first Render reject this value.
        return -1;
    };
    auto bottomEdge = [&] {
        const int column = static_cast<int>(960.0f + centre.x * 128.0f);
        for (int y = 400; y < 700; ++y)
            if (Pixel(column, y)[0] > 127) return y;
        return -1;
    };
    Render();
    // The edges of the still letter are the reference from which the jitter is measured.
    const int left = leftEdge();
    const int bottom = bottomEdge();
    // A hit on the very first pixel scanned would mean that the real edge lies further out, so it
    // is refused along with -1.
    ASSERT_GT(left, 900);
    ASSERT_GT(bottom, 400);
    EXPECT_NEAR(left, 960.0f + g.x0 * kUnitsPerPixel * 128.0f, 2.0f);
    box->mIsVibrating = true;
    // The offset changes from draw to draw, so only its range can be checked, and several draws
    // are tried.
    for (int draw = 0; draw < 5; ++draw) {
        Render();
        // 0.01 .. 0.03 units across and 0.02 .. 0.06 up are 1.3 .. 3.8 and 2.6 .. 7.7 pixels.
        EXPECT_GE(leftEdge() - left, 1);
        // The limits are the range in pixels rounded outwards: 1.3 to 3.8 becomes 1 to 4, and 2.6
        // to 7.7 becomes 2 to 8. Both offsets point one way, right and up.
        EXPECT_LE(leftEdge() - left, 4);
        EXPECT_GE(bottomEdge() - bottom, 2);
        EXPECT_LE(bottomEdge() - bottom, 8);
    }
}

TEST_F(TextBoxTest, JsonFollowsTheMemberRulesAndResetsTheOrder) {
    TextBox* box = MakeText("");
    // Not in the JSON, and yet 500 afterwards: reading resets the order instead of keeping it,
    // unlike the colour parts and the size.
    box->mOrder = 3;
    box->FromJson(ParseJson(R"({"mText": "Hello", "mColor": {"g": 0.5}, "mTimePerLetter": 0.1,
                            "mOffset": {"x": 2}, "mIsAnimated": true})"));
    EXPECT_EQ(box->mText, "Hello");
    EXPECT_FALSE(box->mIsVisible) << "absent reads false: hidden";
    EXPECT_TRUE(box->mIsAnimated);
    EXPECT_EQ(box->mOrder, 500);
    EXPECT_FLOAT_EQ(box->mColor.g, 0.5f);
    EXPECT_FLOAT_EQ(box->mColor.r, 1.0f);
    EXPECT_FLOAT_EQ(box->mTimePerLetter, 0.1f);
    EXPECT_FLOAT_EQ(box->mSize, 11.0f);
    EXPECT_EQ(box->mOffset, (Vec2{2.0f, 0.0f}));
    Json::Value out;
    box->ToJson(out);
    // Fails when a key is added or dropped, even one not named here.
    EXPECT_EQ(out.size(), 10u);
    EXPECT_EQ(out["pFont"]["mPathName"].asString(), "resources/fonts/Roboto-Medium.ttf");
    EXPECT_EQ(out["mText"].asString(), "Hello");
}

TEST_F(TextBoxTest, TheSharedFontTakesTheSizeOfTheLastBoxThatAsked) {
    const std::string big = R"({"mText": "A", "mSize": 20, "mIsVisible": true})";
    const std::string small = R"({"mText": "B", "mIsVisible": true})";
    TextBox* a = MakeText("");
    a->FromJson(ParseJson(big));
    // Reading size 20 baked the shared font at once, without waiting for an Update or a Render.
    EXPECT_FLOAT_EQ(FontOf(a)->mSize, 20.0f);
    TextBox* b = MakeText("");  // its Initialize bakes 11 again
    b->FromJson(ParseJson(small));
    // Asked through the first box, which wanted 20: both boxes reach the same Font, and the last
    // bake decides.
    EXPECT_FLOAT_EQ(FontOf(a)->mSize, 11.0f);

    TextBox* c = MakeText("");
    c->FromJson(ParseJson(big));
    EXPECT_FLOAT_EQ(FontOf(b)->mSize, 20.0f) << "built after the small box: both draw at 20";

    // A box of size 11 that only gets another font assigned bakes nothing.
    const int before = FontOf(a)->mAtlasSide;
    b->pFont = ResourceManager::GetInstance()->GetResource("Roboto-Medium.ttf");
    b->Update();
    EXPECT_EQ(FontOf(a)->mAtlasSide, before);
    EXPECT_FLOAT_EQ(FontOf(a)->mSize, 20.0f);
}

TEST_F(TextBoxTest, AFontThatCannotBeBakedDrawsNothing) {
    MakeCamera({0, 0});
    // Begins before the box is made, so that a message given at creation or loading is caught and
    // not only one from drawing.
    testing::internal::CaptureStderr();
    TextBox* box = MakeText("III");
    box->pFont = ResourceManager::GetInstance()->GetResource("Broken.ttf");
    // The visible flag has to be given, since a missing one reads as false, and a hidden box would
    // leave the picture black for the wrong reason.
    box->FromJson(ParseJson(R"({"mText": "III", "mSize": 30, "mIsVisible": true,
                            "pFont": {"mPathName": "resources/fonts/Broken.ttf"}})"));
    Render();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Near(WorldPixel(0.1f, 0.5f), kBlack));
    // The box keeps its reference to the font that failed and still reports it as used.
    EXPECT_TRUE(box->UsesResource(box->pFont));
    EXPECT_NE(errors.find("Broken.ttf"), std::string::npos) << errors;
}

}  // namespace
