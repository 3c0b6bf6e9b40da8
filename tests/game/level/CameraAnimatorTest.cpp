// Camera paths frame by frame: the eased glide and the hold of each point, the zoom factor of a
// marker, the follow lock, stopping by itself, by the trigger or with destroy_at_end, one listing per
// animator, and references that name nothing.
#include <json/json.h>

#include <cmath>

#include "LevelFlowFixture.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "game/level/CameraAnimator.h"
#include "game/level/CameraMovement.h"
#include "physics/Collider.h"

using namespace flowtest;

namespace {

class CameraAnimatorTest : public LevelFlowTest {
protected:
    // An object entered in the id map under id, as a level read would.
    static GameObject* WithId(GameObject* object, std::uint64_t id) {
        object->mId = id;
        ObjectManager::GetInstance()->mPathMap[id] = object;
        return object;
    }
    static GameObject* Marker(std::uint64_t id, Vec2 at, float width = 1.0f) {
        const std::string size =
            R"(, "mSize": {"x": )" + std::to_string(width) + R"(, "y": )" + std::to_string(width) + "}";
        return WithId(Read(Obj("Marker " + std::to_string(id), {{"Transform", At(at.x, at.y, size)}})), id);
    }
    // "CameraPlayer" at at with size 1.3, a Camera and a follow component.
    GameObject* MakeCamera(std::uint64_t id, Vec2 at) {
        return WithId(
            Read(Obj("CameraPlayer", {{"Transform", At(at.x, at.y, R"(, "mSize": {"x": 1.3, "y": 1.3})")},
                                      {"Camera", "{}"},
                                      {"CameraMovement", "{}"}})),
            id);
    }
    // points: [[id, glide, hold], ...]
    static CameraAnimator* MakeAnimator(const std::string& points, const std::string& cameras,
                                        bool deactivate, bool actOnCollision, bool destroyAtEnd) {
        auto flag = [](bool b) { return b ? "true" : "false"; };
        const std::string members = R"({"mAnimPoints": )" + points + R"(, "mPathCams": )" + cameras +
                                    R"(, "deactivate": )" + flag(deactivate) + R"(, "actOnCollision": )" +
                                    flag(actOnCollision) + R"(, "destroy_at_end": )" + flag(destroyAtEnd) +
                                    "}";
        return ReadStarted(
                   Obj("CamAnimator", {{"Transform", At(0, 0)},
                                       {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"},
                                       {"CameraAnimator", members}}))
            ->GetComponent<CameraAnimator>();
    }
    static std::string Point(int id, float glide, float hold) {
        return R"({"mPath": {"mPath": )" + std::to_string(id) + R"(}, "mTimeToLerp": )" +
               std::to_string(glide) + R"(, "mStaticTime": )" + std::to_string(hold) + "}";
    }
    static int Entries(const Component* component) {
        int n = 0;
        for (const Component* entry : UpdateList::GetInstance()->mEntries) n += entry == component;
        return n;
    }
    // A player-group body the follow cameras do not look for (they follow "Player").
    static GameObject* Walker() {
        GameObject* walker = MakePlayer();
        walker->mName = "Walker";
        return walker;
    }
    static Vec2 Position(GameObject* object) { return object->GetComponent<Transform>()->mPosition; }
    static bool Locked(GameObject* camera) { return camera->GetComponent<CameraMovement>()->mLocked; }
};

TEST_F(CameraAnimatorTest, APathGlidesEasedToEachPointHoldsAndReleasesTheCameraAfterTheLast) {
    Marker(11, {10, 0}, 2.0f);
    Marker(12, {10, 8});
    GameObject* camera = MakeCamera(1, {0, 0});
    CameraAnimator* path = MakeAnimator("[" + Point(11, 1, 0.5f) + ", " + Point(12, 2, 0.5f) + "]",
                                        R"([{"mPath": 1}])", true, true, false);
    GameObject* player = Walker();
    Touch<CollisionStarted>(path->pOwner, player, 0, 2);  // any shape in the player's group
    EXPECT_TRUE(Locked(camera));
    EXPECT_EQ(Entries(path), 1);

    // Glide to A: eased (slow at both ends), reaching A in the last glide frame; the zoom doubles.
    std::vector<float> xs;
    float timer = 0.0f;
    while (timer + kFrame <= 1.0f) {
        Frame();
        timer += kFrame;
        xs.push_back(Position(camera).x);
    }
    ASSERT_GE(xs.size(), 59u);
    EXPECT_LT(xs[0], 0.01f);
    EXPECT_GT(xs[30] - xs[29], 10 * (xs[1] - xs[0])) << "faster in the middle than at the start";
    EXPECT_LT(xs.back() - xs[xs.size() - 2], xs[30] - xs[29]) << "slow again at the end";
    EXPECT_NEAR(xs.back(), 10.0f, 0.01f);
    EXPECT_NEAR(camera->GetComponent<Transform>()->mSize.x, 2.6f, 0.01f)
        << "a marker of width 2 doubles the size";

    // Held until 1.5 s (the camera stays where the last glide frame left it).
    const Vec2 held = Position(camera);
    while (timer + kFrame <= 1.5f) {
        Frame();
        timer += kFrame;
        EXPECT_EQ(Position(camera).x, held.x);
    }
    // Glide to B starts from A exactly and ends at B with the zoom back to 1.
    Frame();
    timer += kFrame;
    EXPECT_NEAR(Position(camera).x, 10.0f, 1e-4f);
    EXPECT_GE(Position(camera).y, 0.0f);
    while (timer + kFrame <= 3.5f) {
        Frame();
        timer += kFrame;
    }
    EXPECT_NEAR(Position(camera).y, 8.0f, 0.02f);
    EXPECT_NEAR(camera->GetComponent<Transform>()->mSize.x, 1.3f, 0.01f);
    while (timer + kFrame <= 4.0f) {
        Frame();
        timer += kFrame;
        ASSERT_TRUE(Locked(camera));
    }
    Frame();  // past the last point's hold
    Frame();  // the first update after the path: released
    EXPECT_FALSE(Locked(camera));
    EXPECT_TRUE(path->pOwner->mIsAlive);
}

TEST_F(CameraAnimatorTest, LeavingTheTriggerStopsThePathAtOnceAndAStartRestartsIt) {
    Marker(11, {10, 0});
    GameObject* camera = MakeCamera(1, {0, 0});
    CameraAnimator* path =
        MakeAnimator("[" + Point(11, 1, 0.5f) + "]", R"([{"mPath": 1}])", false, true, false);
    GameObject* player = Walker();
    for (int shape = 0; shape < 5; ++shape) Touch<CollisionStarted>(path->pOwner, player, 0, shape);
    EXPECT_EQ(Entries(path), 1) << "one listing however many shapes start touching";
    Frame(30);
    const float halfway = Position(camera).x;
    EXPECT_GT(halfway, 3.0f);
    EXPECT_LT(halfway, 7.0f);

    Touch<CollisionEnded>(path->pOwner, player, 0, 1);
    EXPECT_FALSE(Locked(camera));
    EXPECT_EQ(Entries(path), 0);
    Frame(5);
    EXPECT_EQ(Position(camera).x, halfway) << "the path no longer moves it";

    // A new start begins at the first point from where the camera is now; a start while running
    // restarts instead of listing it twice.
    Touch<CollisionStarted>(path->pOwner, player, 0, 0);
    Frame(10);
    path->ListForUpdate();
    path->StartPath();
    EXPECT_EQ(Entries(path), 1);
    EXPECT_EQ(path->mIndex, 0u);
    EXPECT_EQ(path->mTimer, 0.0f);
    EXPECT_EQ(path->mStartPositions[0].x, Position(camera).x);

    // Without deactivate the last view is held, locked, until the contact ends.
    Frame(200);
    EXPECT_TRUE(Locked(camera));
    EXPECT_NEAR(Position(camera).x, 10.0f, 0.01f);
}

TEST_F(CameraAnimatorTest, DestroyAtEndDestroysTheAnimatorAndMakesNoExitSolid) {
    Marker(11, {10, 0});
    GameObject* camera = MakeCamera(1, {0, 0});
    GameObject* rockfall =
        Read(Obj("NoExit", {{"Transform", At(20, 0)},
                            {"Collider", R"({"mColliders": [{"mGhost": true}, {"mGhost": true}]})"}}));
    CameraAnimator* path =
        MakeAnimator("[" + Point(11, 0.2f, 0.1f) + "]", R"([{"mPath": 1}])", true, true, true);
    Touch<CollisionStarted>(path->pOwner, Walker(), 0, 0);
    Frame(FramesToPass(0.3f) + 1);
    EXPECT_FALSE(path->pOwner->mIsAlive);
    EXPECT_EQ(Entries(path), 0);
    EXPECT_FALSE(Locked(camera));
    const Collider* shapes = rockfall->GetComponent<Collider>();
    EXPECT_FALSE(shapes->mColliders[0]->mGhost);
    EXPECT_TRUE(shapes->mColliders[1]->mGhost);
}

TEST_F(CameraAnimatorTest, ANoExitWithoutAShapeIsLeftAloneAtTheEnd) {
    Marker(11, {10, 0});
    MakeCamera(1, {0, 0});
    GameObject* blocker = Read(Obj("NoExit", {{"Transform", At(20, 0)}}));
    CameraAnimator* path =
        MakeAnimator("[" + Point(11, 0.1f, 0.1f) + "]", R"([{"mPath": 1}])", true, false, true);
    path->ListForUpdate();
    path->StartPath();
    Frame(FramesToPass(0.2f) + 1);
    EXPECT_FALSE(path->pOwner->mIsAlive) << "destroyed all the same";
    EXPECT_TRUE(blocker->mIsAlive);
}

TEST_F(CameraAnimatorTest, WithoutActOnCollisionOnlyTheCallerStartsAndCancelStops) {
    Marker(11, {10, 0});
    GameObject* camera = MakeCamera(1, {0, 0});
    CameraAnimator* path =
        MakeAnimator("[" + Point(11, 1, 0.5f) + "]", R"([{"mPath": 1}])", false, false, false);
    GameObject* player = Walker();
    Touch<CollisionStarted>(path->pOwner, player, 0, 0);
    EXPECT_FALSE(Locked(camera));
    EXPECT_EQ(Entries(path), 0);
    path->ListForUpdate();
    path->StartPath();
    Touch<CollisionEnded>(path->pOwner, player, 0, 0);
    EXPECT_TRUE(Locked(camera)) << "the contact's end does not stop it either";
    path->Cancel();
    EXPECT_FALSE(Locked(camera));
    EXPECT_EQ(Entries(path), 0);
}

TEST_F(CameraAnimatorTest, ReferencesToNothingSkipTheCameraOrKeepThePreviousView) {
    Marker(12, {10, 4});
    GameObject* camera = MakeCamera(1, {2, 3});
    // Camera 99 and marker 98 are not in the id map; the second camera has no CameraMovement.
    GameObject* plain = WithId(Read(Obj("Other", {{"Transform", At(-5, 0)}})), 2);
    CameraAnimator* path = MakeAnimator("[" + Point(98, 0.5f, 0.1f) + ", " + Point(12, 0.5f, 0.1f) + "]",
                                        R"([{"mPath": 99}, {"mPath": 1}, {"mPath": 2}])", true, false, false);
    path->ListForUpdate();
    path->StartPath();
    EXPECT_TRUE(Locked(camera));
    Frame(FramesToReach(0.5f) - 1);
    EXPECT_EQ(Position(camera).x, 2.0f) << "a point naming nothing keeps the view";
    EXPECT_EQ(Position(plain).x, -5.0f);
    Frame(90);
    EXPECT_NEAR(Position(camera).x, 10.0f, 0.05f) << "the last glide frame may end short of the point";
    EXPECT_NEAR(Position(plain).x, 10.0f, 0.05f) << "moved all the same, without a follow to lock";

    // A camera that dies during the path is left alone.
    path->StartPath();
    GameObject::Destroy(camera);
    Frame(5);
    path->Stop();
    SUCCEED();
}

TEST_F(CameraAnimatorTest, ShutdownLeavesTheUpdateList) {
    Marker(11, {10, 0});
    MakeCamera(1, {0, 0});
    CameraAnimator* path =
        MakeAnimator("[" + Point(11, 1, 0.5f) + "]", R"([{"mPath": 1}])", true, true, false);
    path->ListForUpdate();
    path->StartPath();
    GameObject::Destroy(path->pOwner);
    ObjectManager::GetInstance()->Cleanup();
    for (const Component* entry : UpdateList::GetInstance()->mEntries) ASSERT_NE(entry, path);
}

}  // namespace
