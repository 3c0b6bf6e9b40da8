// Sprite-sheet animation: frame stepping on the fixed 1/60 s step, looping and one-shot play, the
// texture matrix of a cell, column changes, metadata files switching the animation mid-play, and
// data without frames or columns, drawn for real.

#include <sstream>

#include "GraphicsFixture.h"
#include "JsonText.h"
#include "core/FileContext.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Camera.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

namespace {

// The tests add this same float, because the update on which a frame changes depends on rounding.
constexpr float kStep = 0.016666668f;

// The number of updates after which a timer that gains kStep per update first reaches duration: the
// same float sum the animator does.
int UpdatesToReach(float duration) {
    float timer = 0.0f;
    int updates = 0;
    // The body runs before the test, so even a duration of zero takes one update.
    do {
        timer += kStep;
        ++updates;
    } while (!(timer >= duration));
    return updates;
}

// Cell i of a sheet: red, green, blue, yellow, then magenta.
Rgba CellColour(int cell) {
    const Rgba colours[] = {kRed, kGreen, kBlue, kYellow, kMagenta};
    return colours[cell % 5];
}

class AnimatorTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
        // Four cells of 128 x 128 in one row, and a sheet of two cells.
        WritePng(textures + "sheet4.png", 512, 128, [](int x, int, int, int) { return CellColour(x / 128); });
        // The offset of 3 makes these two cells yellow and magenta, so a picture shows at once
        // which of the two sheets is drawn.
        WritePng(textures + "sheet2.png", 256, 128, [](int x, int, int, int) { return CellColour(x / 128 + 3); });
        mWorkspace->WriteFile("resources/metadata/walk.anim", R"({
            "Anim": {"mName": "walk", "mColumns": 4, "mVelocity": 1, "mIsLooping": true,
                     "mFrames": [{"mTime": 0.1, "mFrame": 0}, {"mTime": 0.1, "mFrame": 1},
                                 {"mTime": 0.1, "mFrame": 2}, {"mTime": 0.1, "mFrame": 3}]},
            "Texture": {"mIsVisible": true, "pTexture": {"mPathName": "resources/textures/sheet4.png"}}})");
        // Velocity and looping are left out on purpose, and column 1 comes before column 0, so the
        // first frame shown is the magenta cell.
        mWorkspace->WriteFile("resources/metadata/jump.anim", R"({
            "Anim": {"mName": "jump", "mColumns": 2,
                     "mFrames": [{"mTime": 0.05, "mFrame": 1}, {"mTime": 0.05, "mFrame": 0}]},
            "Texture": {"mIsVisible": true, "pTexture": {"mPathName": "resources/textures/sheet2.png"}}})");
        // Has columns but no frame list, for the case of data that names a sheet and nothing to
        // play.
        mWorkspace->WriteFile("resources/metadata/empty.anim", R"({"Anim": {"mColumns": 4},
            "Texture": {"mIsVisible": true, "pTexture": {"mPathName": "resources/textures/sheet4.png"}}})");
    }

    // Only the animator is added here; the sprite is expected to come with it. mSprite follows the
    // latest call, so a test that makes several animators sees the sprite of the last one.
    Animator* MakeAnimator(Vec2 position = {0, 0}) {
        GameObject* object = MakeObject("Hero", position);
        Animator* animator = GameObject::AddComponent<Animator>(object);
        mSprite = object->GetComponent<Sprite>();
        return animator;
    }

    // The resource has to be set first, since LoadAnimation takes no argument and works from
    // mAnimationData.
    void Load(Animator* animator, const std::string& name) {
        animator->mAnimationData = ResourceManager::GetInstance()->GetResource(name);
        animator->LoadAnimation();
    }

    static void Step(Animator* animator, int updates) {
        for (int i = 0; i < updates; ++i) animator->Update();
    }

    Sprite* mSprite = nullptr;
};

TEST_F(AnimatorTest, InitializeLinksTheSpriteWithOneDefaultFrame) {
    Animator* animator = MakeAnimator();
    ASSERT_NE(mSprite, nullptr);
    EXPECT_EQ(mSprite->mAnimator, animator);
    EXPECT_EQ(animator->mColumns, 1u);
    ASSERT_EQ(animator->mFrames.size(), 1u);
    EXPECT_FLOAT_EQ(animator->mFrames[0].mTime, 0.1f);
    EXPECT_EQ(animator->mFrames[0].mFrame, 0u);
    EXPECT_EQ(animator->mAnimationData, nullptr);
    EXPECT_TRUE(animator->mIsLooping);
}

TEST_F(AnimatorTest, FramesChangeWhenTheFloatTimerReachesTimeOverVelocity) {
    // Six steps of 0.016666668 come to just over 0.1 and three to just over 0.05, so the rounding
    // falls on the side that reaches the duration.
    EXPECT_EQ(UpdatesToReach(0.1f), 6);
    EXPECT_EQ(UpdatesToReach(0.1f / 2.0f), 3);
    struct Case {
        float mVelocity;
        int mUpdates;
    };
    for (const Case c : {Case{1.0f, UpdatesToReach(0.1f)}, Case{2.0f, UpdatesToReach(0.1f / 2.0f)}}) {
        SCOPED_TRACE(testing::Message() << "velocity " << c.mVelocity);
        Animator* animator = MakeAnimator();
        animator->SetColumns(4);
        animator->mVelocity = c.mVelocity;
        // Stopping one update short pins the change to an exact update: at velocity 1 the frame
        // still holds after five and turns on the sixth.
        Step(animator, c.mUpdates - 1);
        EXPECT_EQ(animator->mCurrentFrame, 0u);
        Step(animator, 1);
        EXPECT_EQ(animator->mCurrentFrame, 1u);
    }
}

TEST_F(AnimatorTest, VelocityZeroHoldsTheFrame) {
    Animator* animator = MakeAnimator();
    animator->SetColumns(4);
    animator->mVelocity = 0.0f;
    // 0.1 / 0 is infinite, so the timer can never reach it; 600 updates are ten seconds of play.
    Step(animator, 600);
    EXPECT_EQ(animator->mCurrentFrame, 0u);
    // 0 / 0 is unordered: the frame holds as well.
    animator->mFrames[0].mTime = 0.0f;
    Step(animator, 10);
    EXPECT_EQ(animator->mCurrentFrame, 0u);
}

TEST_F(AnimatorTest, LoopingWrapsKeepingTheRemainderAndOneShotHoldsTheLastFrame) {
    for (bool looping : {true, false}) {
        SCOPED_TRACE(looping ? "looping" : "one-shot");
        Animator* animator = MakeAnimator();
        animator->SetColumns(4);
        // SetColumns has made one frame per column, and here each frame is given its own column.
        for (unsigned i = 0; i < 4; ++i) animator->mFrames[i].mFrame = i;
        animator->mIsLooping = looping;
        std::vector<unsigned> shown;
        float expectedTimer = 0.0f;
        for (int update = 0; update < 30; ++update) {
            animator->Update();
            expectedTimer += kStep;
            // Follows the animator's timer: the duration is subtracted, not reset to zero. The
            // same sum is expected of the one-shot case, so the timer goes on wrapping while the
            // last frame is held.
            if (expectedTimer >= 0.1f) expectedTimer -= 0.1f;
            shown.push_back(animator->mCurrentFrame);
            EXPECT_FLOAT_EQ(animator->mFrameTimer, expectedTimer) << "update " << update;
        }
        // Frame 0 was on screen before the first update; each frame lasts 6 updates (the remainder
        // carries over), then 0 or 3 again.
        const std::vector<unsigned> first(shown.begin(), shown.begin() + 23);
        // Entry 0 is taken after the first update, so frame 0 fills only entries 0 to 4. The sixth
        // update brings frame 1 for entries 5 to 10, frame 2 holds 11 to 16 and frame 3 holds 17
        // to 22, which makes 23 in all.
        std::vector<unsigned> expected(5, 0u);
        for (unsigned frame : {1u, 2u, 3u}) expected.insert(expected.end(), 6, frame);
        EXPECT_EQ(first, expected);
        // Entry 23 is the 24th update, where the fourth frame runs out: looping returns to 0 and
        // one-shot stays on 3. Six updates later the looping case is on frame 1.
        EXPECT_EQ(shown[23], looping ? 0u : 3u);
        EXPECT_EQ(shown[29], looping ? 1u : 3u);
        if (!looping) {
            EXPECT_TRUE(animator->IsOnLastFrame());
        }
    }
}

TEST_F(AnimatorTest, OneShotReportsTheLastFrameFromTheUpdateThatShowsIt) {
    Animator* animator = MakeAnimator();
    animator->SetColumns(4);
    animator->mIsLooping = false;
    int updates = 0;
    // Checked before every update, so a report that came early would fail here. Three changes of
    // six updates each give the 18 below.
    while (animator->mCurrentFrame < 3) {
        EXPECT_FALSE(animator->IsOnLastFrame());
        animator->Update();
        ++updates;
    }
    EXPECT_TRUE(animator->IsOnLastFrame());
    EXPECT_EQ(updates, 18);
}

TEST_F(AnimatorTest, FrameTransformCoversOneCellAndFramesMayNameAnyColumn) {
    Animator* animator = MakeAnimator();
    animator->SetColumns(4);
    animator->mFrames[0].mFrame = 3;
    const Mat3 m = animator->GetFrameTransform();
    // Column 3 of four starts at 3 / 4 and is 1 / 4 wide, so x from 0 to 1 maps to 0.75 to 1. The
    // y values pass through unchanged because a sheet is a single row.
    const Vec3 left = m * Vec3{0.0f, 0.25f, 1.0f};
    const Vec3 right = m * Vec3{1.0f, 0.75f, 1.0f};
    EXPECT_FLOAT_EQ(left.x, 0.75f);
    EXPECT_FLOAT_EQ(left.y, 0.25f);
    EXPECT_FLOAT_EQ(right.x, 1.0f);
    EXPECT_FLOAT_EQ(right.y, 0.75f);

    // Two frames of 0.05 s on columns 2 and 0 of three: 3 updates each.
    animator->SetColumns(3);
    // Fewer frames than columns: the length of the animation comes from the frame list, not from
    // the sheet.
    animator->mFrames.resize(2);
    // A fresh frame drops the column set above.
    animator->mFrames[0] = Frame();
    animator->mFrames[0].mTime = 0.05f;
    animator->mFrames[0].mFrame = 2;
    animator->mFrames[1].mTime = 0.05f;
    animator->mFrames[1].mFrame = 0;
    animator->mFrameTimer = 0.0f;
    std::vector<float> offsets;
    for (int i = 0; i < 7; ++i) {
        // The third column of the matrix holds the offset. It is read before the update, so
        // entries 0 to 2 show column 2, entries 3 to 5 show column 0, and entry 6 is the loop back
        // to column 2.
        offsets.push_back(animator->GetFrameTransform()[2].x);
        animator->Update();
    }
    const float c2 = 2.0f / 3.0f;
    // The vectors are compared exactly, so the animator's offset must round to the same float as 2
    // / 3.
    EXPECT_EQ(offsets, (std::vector<float>{c2, c2, c2, 0.0f, 0.0f, 0.0f, c2}));
}

TEST_F(AnimatorTest, SetColumnsRescalesTheCellWidth) {
    Animator* animator = MakeAnimator();
    mSprite->SetTexture("sheet4.png");
    Transform* transform = mSprite->mTransform;
    // 128 pixels make one world unit, so the 512-pixel sheet is 4 units wide. Four columns leave 1
    // unit a cell and two leave 2.
    EXPECT_FLOAT_EQ(transform->mTextureSize.x, 4.0f) << "one column: the whole sheet";
    animator->SetColumns(4);
    EXPECT_FLOAT_EQ(transform->mTextureSize.x, 1.0f);
    animator->SetColumns(2);
    EXPECT_FLOAT_EQ(transform->mTextureSize.x, 2.0f);
    // The frame list follows the column count down as well as up.
    EXPECT_EQ(animator->mFrames.size(), 2u);
    // A new texture is divided by the animator's columns too.
    mSprite->SetTexture("sheet2.png");
    // 256 pixels are 2 units, shared by the two columns still set.
    EXPECT_FLOAT_EQ(transform->mTextureSize.x, 1.0f);
}

TEST_F(AnimatorTest, ReadingFollowsTheMemberRules) {
    Animator* animator = MakeAnimator();
    // Set beforehand so that the check below can tell a kept value from one that was read.
    animator->mVelocity = 3.0f;
    animator->mCurrentFrame = 0;
    // Each frame gives only one of its two members, and velocity and looping are absent. The first
    // frame exists before the read and the second is made by it, so both ways of filling a gap are
    // covered.
    animator->FromJson(ParseJson(R"({"mColumns": 2, "mName": "run", "mFrames": [{"mFrame": 1}, {"mTime": 0.2}],
                                 "mAnimationData": {"mPathName": "resources/metadata/walk.anim"}})"));
    EXPECT_EQ(animator->mColumns, 2u);
    EXPECT_EQ(animator->mName, "run");
    EXPECT_FLOAT_EQ(animator->mVelocity, 3.0f) << "absent velocity keeps its value";
    // Looping starts out true, so false here shows that the read itself changed it.
    EXPECT_FALSE(animator->mIsLooping) << "absent looping reads false";
    ASSERT_EQ(animator->mFrames.size(), 2u);
    EXPECT_FLOAT_EQ(animator->mFrames[0].mTime, 0.1f) << "the existing frame keeps its time";
    EXPECT_EQ(animator->mFrames[0].mFrame, 1u);
    EXPECT_FLOAT_EQ(animator->mFrames[1].mTime, 0.2f);
    EXPECT_EQ(animator->mFrames[1].mFrame, 0u);
    EXPECT_EQ(animator->mAnimationData, nullptr) << "never taken back from data";

    Json::Value out;
    animator->ToJson(out);
    const std::vector<std::string> keys{"mAnimationData", "mName", "mColumns", "mFrames", "mVelocity", "mIsLooping"};
    for (const std::string& key : keys) EXPECT_TRUE(out.isMember(key)) << key;
    // An animator without a resource writes the number 0 in its place, not a null or an empty
    // object.
    EXPECT_EQ(out["mAnimationData"], Json::Value(0));
    EXPECT_EQ(out["mFrames"].size(), 2u);
    EXPECT_EQ(out["mFrames"][1]["mFrame"].asUInt(), 0u);
}

TEST_F(AnimatorTest, MetadataFilesSwitchTheAnimationAndTheSheetMidPlay) {
    MakeCamera({0, 0});
    Animator* animator = MakeAnimator();
    Load(animator, "walk.anim");
    EXPECT_EQ(animator->mName, "walk");
    EXPECT_EQ(animator->mColumns, 4u);
    EXPECT_TRUE(mSprite->mIsVisible);
    EXPECT_FLOAT_EQ(mSprite->mTransform->mTextureSize.x, 1.0f) << "one 128-pixel cell";
    EXPECT_FLOAT_EQ(mSprite->mTransform->mTextureSize.y, 1.0f);

    // Each cell shows for 6 updates, drawn for real.
    for (int cell = 0; cell < 4; ++cell) {
        // The picture is taken before stepping, so cell 0 is seen at time zero. Four rounds make
        // 24 updates, which lead back to the first cell.
        Render();
        EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), CellColour(cell))) << "cell " << cell;
        Step(animator, 6);
    }
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), CellColour(0))) << "looped";

    // Mid-frame switch: the new animation starts at its first frame but keeps the timer.
    Step(animator, 2);
    // About two steps, 0.033 s, plus the tiny remainder of the earlier frames.
    const float carried = animator->mFrameTimer;
    EXPECT_GT(carried, 0.0f);
    Load(animator, "jump.anim");
    EXPECT_EQ(animator->mCurrentFrame, 0u);
    EXPECT_FLOAT_EQ(animator->mFrameTimer, carried);
    EXPECT_FALSE(animator->mIsLooping) << "absent in the section: one-shot";
    EXPECT_FLOAT_EQ(animator->mVelocity, 1.0f);
    Render();
    // Colour 4 is magenta, which is painted only on the second sheet, so this proves that the
    // texture changed along with the frames.
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), CellColour(4))) << "column 1 of the two-cell sheet";
    // The carried time shortens the first frame: 0.05 s is reached after one more update.
    Step(animator, 1);
    // 0.033 + 0.017 reaches 0.05, where a timer starting at zero would have needed three updates.
    EXPECT_EQ(animator->mCurrentFrame, 1u);
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), CellColour(3)));
}

TEST_F(AnimatorTest, MissingMetadataFileReadsAsEmptySectionsAndDrawsTheWholeSheet) {
    MakeCamera({0, 0});
    Animator* animator = MakeAnimator();
    // Set by hand because the missing metadata has no texture to offer, and the drawing at the end
    // needs one.
    mSprite->SetTexture("sheet4.png");
    mSprite->mColor = Color(1, 1, 1, 1);
    // Registered, but nothing of that name under resources/metadata.
    mWorkspace->WriteFile("resources/animations/ghost.anim", "");
    // The fixture's own scan came before this file was written. The name is registered from the
    // animations folder, while the content is looked for under metadata.
    ResourceManager::GetInstance()->ScanResources();
    testing::internal::CaptureStderr();
    Load(animator, "ghost.anim");
    EXPECT_EQ(animator->mColumns, 0u);
    EXPECT_TRUE(animator->mFrames.empty());
    EXPECT_FALSE(mSprite->mIsVisible) << "a null section reads the sprite's booleans as false";
    for (int i = 0; i < 5; ++i) animator->Update();
    const Mat3 whole = animator->GetFrameTransform();
    const std::string errors = testing::internal::GetCapturedStderr();
    // The default matrix leaves texture coordinates alone, so the whole sheet is shown.
    EXPECT_EQ(whole, Mat3());
    EXPECT_NE(errors.find("resources/metadata/ghost.anim"), std::string::npos) << errors;
    // Each problem once, however many updates.
    EXPECT_EQ(errors.find("no frames"), errors.rfind("no frames")) << errors;

    // The load has just hidden the sprite. With no columns to divide by, the sheet is drawn 4
    // units wide around the origin, which puts the centres of its outer cells at -1.5 and 1.5.
    mSprite->mIsVisible = true;
    Render();
    EXPECT_TRUE(Near(WorldPixel(-1.5f, 0.0f), CellColour(0)));
    EXPECT_TRUE(Near(WorldPixel(1.5f, 0.0f), CellColour(3)));
}

TEST_F(AnimatorTest, ZeroColumnsFromDataDoNotBreakTheSpriteSize) {
    MakeCamera({0, 0});
    Animator* animator = MakeAnimator();
    testing::internal::CaptureStderr();
    Load(animator, "empty.anim");
    // The load left four columns and a width of one unit. Zero must not be divided by, which would
    // make the width infinite.
    animator->SetColumns(0);
    animator->Update();
    const Mat3 m = animator->GetFrameTransform();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m, Mat3());
    EXPECT_TRUE(std::isfinite(mSprite->mTransform->mTextureSize.x));
    EXPECT_NE(errors.find("columns"), std::string::npos) << errors;
    Render();  // the whole sheet in the sprite's one-unit width, without dividing by zero
    // Four cells share one unit, so each is a quarter wide: -0.4 lies in the first, from -0.5 to
    // -0.25, and 0.4 in the last.
    EXPECT_TRUE(Near(WorldPixel(-0.4f, 0.0f), CellColour(0)));
    EXPECT_TRUE(Near(WorldPixel(0.4f, 0.0f), CellColour(3)));
}

TEST_F(AnimatorTest, ASpriteOutlivingItsAnimatorDrawsItsOwnViewport) {
    MakeCamera({0, 0});
    Animator* animator = MakeAnimator();
    Load(animator, "walk.anim");
    // Six updates put the animator on the green cell. If its matrix were still used after the
    // removal, both pixels below would be green instead of red and yellow.
    Step(animator, 6);
    // Removing the animator must clear the sprite's pointer to it, or the next draw would follow a
    // link to a component that is gone.
    mSprite->pOwner->RemoveComponent<Animator>();
    EXPECT_EQ(mSprite->mAnimator, nullptr);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-0.4f, 0.0f), CellColour(0)));
    EXPECT_TRUE(Near(WorldPixel(0.4f, 0.0f), CellColour(3)));
}

}  // namespace

TEST_F(AnimatorTest, AWrongMetadataValueEndsTheReadNamingTheFileAndMember) {
    Animator* animator = MakeAnimator();
    // The first value fails in the second frame, so the index must appear in the path. The second
    // passes the whole animation section and fails in the texture. The third is cut off after 23
    // characters, hence column 24, just past the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Anim": {"mColumns": 2, "mFrames": [{"mTime": 0.1}, {"mTime": "slow"}]}})",
         R"(resources/metadata/bad.anim: member "Anim.mFrames[1].mTime": expected a number, found a string)"},
        {R"({"Anim": {"mColumns": 2}, "Texture": {"mIsVisible": [true]}})",
         R"(resources/metadata/bad.anim: member "Texture.mIsVisible": expected a boolean, found an array)"},
        {R"({"Anim": {"mColumns": 2)",
         "resources/metadata/bad.anim: not valid JSON: line 1, column 24: Missing ',' or '}' in object "
         "declaration"},
    };
    // An empty file is enough to register the name; the text under test goes to the metadata
    // folder, anew for each case.
    mWorkspace->WriteFile("resources/animations/bad.anim", "");
    ResourceManager::GetInstance()->ScanResources();
    for (const auto& [text, line] : cases) {
        mWorkspace->WriteFile("resources/metadata/bad.anim", text);
        FileContext::ClearFailedFile();
        // Stays empty if nothing is thrown, which fails the comparison below.
        std::string said;
        try {
            Load(animator, "bad.anim");
        } catch (...) {
            // Must be called inside the handler, while the exception is still the current one.
            said = DescribeCurrentException();
        }
        EXPECT_EQ(said, line);
    }
}
