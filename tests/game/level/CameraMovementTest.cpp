// The follow camera, read from level JSON: the lead side and hold band, the height, the zoom, the
// lock a camera path or dialog sets, the checkpoint start, and a missing or dying "Player".
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/CameraMovement.h"
#include "graphics/GraphicsManager.h"
#include "support/TestSupport.h"

namespace {

// Builds small scenes from JSON text and drives the follow camera by hand: a test that runs it
// calls Start first, then Update once per simulated frame. Parse feeds Read, which loads an object
// made by the ObjectManager; MakePlayer and MakeCamera wrap Read. Between updates the tests write
// straight to the Transforms, then compare the camera with the follow rule recomputed here, often
// for exact float equality. The ObjectManager and the checkpoint globals outlive a test, so the
// fixture resets them, and tests that build a scene per table row empty the manager after each
// row.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Malformed text is a non-fatal failure: the test goes on with whatever value holds, and the
    // message shows the parser's errors and the text.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

// Gives each test a temporary workspace, initialised managers and no checkpoint, plus helpers that
// build the two objects the follow needs.
class CameraMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
        // Start reads this global, so a value left from elsewhere would move the camera's starting
        // point.
        CheckpointFlag = false;
    }
    void TearDown() override {
        // Objects go first, while the graphics manager and the workspace are still there; the
        // workspace goes last.
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        mWorkspace.reset();
    }

    // The ObjectManager keeps the object, so callers do not delete the pointer, and it dangles
    // after DestroyAll. Start is left to the test, which can still change the scene before it.
    static GameObject* Read(const std::string& text) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        object->FromJson(Parse(text));
        return object;
    }
    // The name matters: the follow looks for an object called "Player". A Transform is the one
    // component it gets.
    static GameObject* MakePlayer(Vec2 at) {
        return Read(R"({"mName": "Player", "mIsAlive": true, "mIsActive": true, "mComponents": {
            "Transform": {"name": "Transform", "value": {"mPosition": {"x": )" +
                    std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) + "}}}}}");
    }
    // "CameraPlayer" at (x, y) with the given CameraMovement value.
    static CameraMovement* MakeCamera(Vec2 at, const std::string& follow) {
        // The follow text is pasted in as the component's value, so it must be a complete JSON
        // object; "{}" leaves the component's defaults in place.
        GameObject* object = Read(R"({"mName": "CameraPlayer", "mIsAlive": true, "mIsActive": true,
            "mComponents": {"Transform": {"name": "Transform", "value": {"mPosition": {"x": )" +
                                  std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) + R"(}}},
            "Camera": {"name": "Camera", "value": {}},
            "CameraMovement": {"name": "CameraMovement", "value": )" +
                                  follow + "}}}");
        return object->GetComponent<CameraMovement>();
    }
    static Transform* TransformOf(const GameObject* object) { return object->GetComponent<Transform>(); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

TEST_F(CameraMovementTest, DataKeepsTheDefaultsOfAbsentKeysAndAnAbsentMovesInYReadsFalse) {
    CameraMovement* bare = MakeCamera({0, 0}, "{}");
    EXPECT_EQ(bare->mOffset, (Vec2{1.5f, 3}));
    EXPECT_EQ(bare->mCameraInitSizeValue, (Vec2{1.3f, 1.3f}));
    EXPECT_FALSE(bare->mMovesInY);
    // Only y of mOffset is given, so x must keep its 1.5: defaults hold per coordinate, not just
    // per key.
    CameraMovement* set =
        MakeCamera({0, 0}, R"({"mOffset": {"y": 2}, "mCameraInitSizeValue": {"x": 1.1, "y": 1.2},
                                                  "mMovesInY": true})");
    EXPECT_EQ(set->mOffset, (Vec2{1.5f, 2}));
    EXPECT_EQ(set->mCameraInitSizeValue, (Vec2{1.1f, 1.2f}));
    EXPECT_TRUE(set->mMovesInY);
}

// The player is put at cam.x + k x offset before each update; the row says which rule moves the
// camera's x and which side it leads to afterwards. All comparisons are strict, so the band's edges
// hold still.
TEST_F(CameraMovementTest, LeadsToTheSideThePlayerHeadsForAndHoldsInTheBand) {
    // The digit in a rule's name is the percentage of the remaining distance covered in one
    // update.
    enum Rule { Hold, TowardsLeft3, TowardsRight3, CatchUpRight5 };
    struct Step {
        float k;
        Rule rule;
        bool right;
    };
    // The rows run in order on one camera, since the lead side carries over: k = 0 steps left in
    // the first row but right once the 2.5 row has switched the lead.
    const Step steps[] = {
        {0, TowardsLeft3, false},     // first update at the camera's x: leads left
        {0.5f, TowardsLeft3, false},  // still short of cam + o
        {1, Hold, false},             // cam + o itself is in the band
        {1.5f, Hold, false},
        {2, Hold, false},             // so is cam + 2o
        {2.5f, CatchUpRight5, true},  // past it: one 5 % step to the right
        {0, TowardsRight3, true},     // then 3 % steps towards pl + o
        {-1, Hold, true},             // the band on the right lead: cam - 2o .. cam - o
        {-1.5f, Hold, true},
        {-2, Hold, true},
        {-2.5f, TowardsLeft3, false},  // switches left, and the left rule's 3 % step replaces the 5 %
        {-0.5f, TowardsLeft3, false},
    };
    const float o = 1.5f;
    CameraMovement* camera = MakeCamera({4, 3}, R"({"mOffset": {"x": 1.5, "y": 3}, "mMovesInY": true})");
    GameObject* player = MakePlayer({4, 3});
    camera->Start();
    Transform* cam = TransformOf(camera->pOwner);
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        const float before = cam->mPosition.x;
        // With o = 1.5 and the camera at 4, the first row puts the player at 4 and expects (4 -
        // 1.5) * 0.03 + 4 * 0.97 = 3.955.
        const float pl = before + step.k * o;
        TransformOf(player)->mPosition.x = pl;
        camera->Update();
        // Hold keeps this value, so the comparison below demands no movement at all. The other
        // formulas are compared exactly too, so their order of operations matters.
        float expected = before;
        if (step.rule == TowardsLeft3) expected = (pl - o) * 0.03f + before * 0.97f;
        if (step.rule == TowardsRight3) expected = (pl + o) * 0.03f + before * 0.97f;
        if (step.rule == CatchUpRight5) expected = (pl + o) * 0.05f + before * 0.95f;
        EXPECT_EQ(cam->mPosition.x, expected);
        EXPECT_EQ(camera->mLeadsRight, step.right);
        EXPECT_EQ(camera->mLeadsLeft, !step.right);
    }
}

TEST_F(CameraMovementTest, FirstUpdateLeadsRightOnlyWhenThePlayerIsMoreThanTwoOffsetsAhead) {
    struct Case {
        float k;
        bool right;
    };
    // The offset is 2, so the limit is 4 ahead: k = 2 puts the player exactly there and still
    // leads left, while 2.01 puts it at 4.02 and leads right.
    const Case cases[] = {{-3, false}, {0, false}, {2, false}, {2.01f, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // A new camera per case, because the lead side chosen by an earlier update would affect
        // the next result.
        CameraMovement* camera = MakeCamera({0, 0}, R"({"mOffset": {"x": 2, "y": 0}})");
        MakePlayer({2 * c.k, 0});
        camera->Start();
        camera->Update();
        EXPECT_EQ(camera->mLeadsRight, c.right);
        EXPECT_EQ(camera->mLeadsLeft, !c.right);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(CameraMovementTest, HeightConvergesOnTheOffsetOrThePlayersHeightPlusTheOffset) {
    struct Case {
        const char* movesInY;
        float goal;
    };
    // With mMovesInY true the player's height of 10 is ignored and the goal is the default
    // offset's 3; with false it is 10 + 3.
    const Case cases[] = {{"true", 3}, {"false", 10 + 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movesInY);
        CameraMovement* camera = MakeCamera({0, -4}, std::string(R"({"mMovesInY": )") + c.movesInY + "}");
        MakePlayer({0, 10});
        camera->Start();
        Transform* cam = TransformOf(camera->pOwner);
        camera->Update();
        // One step covers 5 % of the gap from -4: to -3.65 for goal 3, to -3.15 for goal 13.
        EXPECT_EQ(cam->mPosition.y, c.goal * 0.05f + -4.0f * 0.95f);
        for (int frame = 0; frame < 600; ++frame) camera->Update();
        EXPECT_NEAR(cam->mPosition.y, c.goal, 1e-3);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

// By the float sum of the 0.003 steps, only the widths compared.
TEST_F(CameraMovementTest, ZoomEasesBackToItsSizeByThreeThousandthsAFrame) {
    struct Case {
        const char* what;
        Vec2 size;
        int frames;
    };
    // From 1 the width needs about 100 steps of 0.003 and from 2 about 234, so the frame counts
    // leave spare updates that check it stays near 1.3. In the last row the width alone decides,
    // so the height climbs from 2 to about 2.3.
    const Case cases[] = {
        {"grows from 1", {1, 1}, 150},
        {"just below: grows and shrinks in the same update", {1.299f, 1.299f}, 20},
        {"shrinks from 2", {2, 2}, 300},
        {"the height follows the width", {1, 2}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraMovement* camera = MakeCamera({0, 0}, "{}");
        MakePlayer({0, 0});
        camera->Start();
        Transform* cam = TransformOf(camera->pOwner);
        EXPECT_EQ(cam->mSize, (Vec2{1.3f, 1.3f}));
        // Set after Start, which overwrites the size with mCameraInitSizeValue.
        cam->mSize = c.size;
        Vec2 expected = c.size;
        for (int frame = 0; frame < c.frames; ++frame) {
            camera->Update();
            // Two separate tests, not an else: 1.299 grows to 1.302, which the next line takes
            // back to 1.299 in the same update. Adding step by step also repeats the camera's
            // rounding, which the exact comparison needs.
            if (1.3f > expected.x) expected = {expected.x + 0.003f, expected.y + 0.003f};
            if (expected.x > 1.3f) expected = {expected.x - 0.003f, expected.y - 0.003f};
            ASSERT_EQ(cam->mSize, expected) << "frame " << frame;
        }
        // The size does not settle on 1.3 exactly; it may rest up to one step away, hence a
        // tolerance just over 0.003.
        EXPECT_NEAR(cam->mSize.x, 1.3f, 0.0031f);
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(CameraMovementTest, WhileLockedNothingMovesAndTheFollowEasesOnFromWhereThePathLeftIt) {
    CameraMovement* camera = MakeCamera({0, 0}, R"({"mOffset": {"x": 1.5, "y": 3}, "mMovesInY": true})");
    GameObject* player = MakePlayer({0, 0});
    camera->Start();
    // One unlocked update first, with the player at the camera's x, so the lead is already left
    // when the lock comes.
    camera->Update();
    Transform* cam = TransformOf(camera->pOwner);

    camera->mLocked = true;
    // A camera path moves and zooms the camera meanwhile.
    for (int frame = 0; frame < 5; ++frame) {
        cam->mPosition = {20 + static_cast<float>(frame), 5};
        cam->mSize = {2, 2};
        camera->Update();
        EXPECT_EQ(cam->mPosition, (Vec2{20 + static_cast<float>(frame), 5}));
        EXPECT_EQ(cam->mSize, (Vec2{2, 2}));
        // The target keeps up with the camera during the lock, so the follow has no old target to
        // jump back to.
        EXPECT_EQ(camera->mTarget, cam->mPosition);
    }
    camera->mLocked = false;
    TransformOf(player)->mPosition = {0, 0};
    camera->Update();
    // From (24, 5), where the path left it, not from where the follow last put the camera: it still
    // leads left, and the player is left of cam + o.
    EXPECT_EQ(cam->mPosition.x, (0 - 1.5f) * 0.03f + 24.0f * 0.97f);
    // The height goes from 5 to 4.9, and the x above from 24 to 23.235.
    EXPECT_EQ(cam->mPosition.y, 3 * 0.05f + 5.0f * 0.95f);
    EXPECT_EQ(cam->mSize, (Vec2{2 - 0.003f, 2 - 0.003f}));
}

TEST_F(CameraMovementTest, StartsAtTheCheckpointWhenOneWasReached) {
    struct Case {
        bool flag;
        Vec2 start;
    };
    const Case cases[] = {{true, {30, 4}}, {false, {-2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        CheckpointFlag = c.flag;
        // Set in both cases, so the second shows that the flag, not the position, decides.
        CheckpointPosition = {30, 4};
        CameraMovement* camera = MakeCamera({-2, 1}, R"({"mCameraInitSizeValue": {"x": 1.1, "y": 1.1}})");
        MakePlayer({0, 0});
        camera->Start();
        EXPECT_EQ(TransformOf(camera->pOwner)->mPosition, c.start);
        EXPECT_EQ(camera->mTarget, c.start);
        EXPECT_EQ(TransformOf(camera->pOwner)->mSize, (Vec2{1.1f, 1.1f}));
        ObjectManager::GetInstance()->DestroyAll();
    }
    CheckpointFlag = false;
}

TEST_F(CameraMovementTest, WithoutALivePlayerTheCameraHoldsAndFollowsTheNextOne) {
    struct Case {
        const char* what;
        bool playerAtStart;
        bool transform;
    };
    const Case cases[] = {
        {"no player at the start", false, true},
        {"a player without a Transform", true, false},
        {"the player dies", true, true},
    };
    // Captured around the whole loop, because the count below covers all three cases together.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraMovement* camera = MakeCamera({5, 5}, R"({"mMovesInY": true})");
        GameObject* player = nullptr;
        if (c.playerAtStart)
            player = c.transform ? MakePlayer({5, 5})
                                 : Read(R"({"mName": "Player", "mIsAlive": true, "mIsActive": true})");
        camera->Start();
        Transform* cam = TransformOf(camera->pOwner);
        // The camera follows a live player for three updates before losing it, so the held
        // position is one the follow produced.
        if (c.playerAtStart && c.transform) {
            for (int frame = 0; frame < 3; ++frame) camera->Update();
            GameObject::Destroy(player);
            ObjectManager::GetInstance()->Cleanup();
        }
        const Vec2 held = cam->mPosition;
        for (int frame = 0; frame < 5; ++frame) camera->Update();
        EXPECT_EQ(cam->mPosition, held);
        EXPECT_TRUE(std::isfinite(cam->mSize.x));

        // Just the player without a Transform is still there to destroy; the one that died was
        // already removed by Cleanup above, and its pointer must not be used.
        if (player && !c.transform) GameObject::Destroy(player);
        ObjectManager::GetInstance()->Cleanup();
        MakePlayer({40, 5});
        // Start is not called again: Update itself must find the new player. At 40 it is far past
        // two offsets, so a camera held at 5 moves to 41.5 * 0.05 + 5 * 0.95 = 6.825.
        camera->Update();
        EXPECT_GT(cam->mPosition.x, held.x);
        ObjectManager::GetInstance()->DestroyAll();
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string line = "camera \"CameraPlayer\": no live \"Player\" with a Transform";
    // Needed before the next comparison, which would also hold if the line were absent, as both
    // searches would return npos.
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
    // Said once in the whole run, however often it happens.
    EXPECT_EQ(errors.find(line), errors.rfind(line)) << errors;
}

}  // namespace
