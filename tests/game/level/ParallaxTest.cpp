// Parallax layers: the share of the follow camera's step they take, which camera they follow, a
// camera that goes away, and a level opened from a checkpoint, which scrolls the layers listed
// before the camera by the camera's jump.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/CameraMovement.h"
#include "game/level/Parallax.h"
#include "graphics/GraphicsManager.h"
#include "support/TestSupport.h"

namespace {

// Drives Parallax layers with cameras built from level JSON and compares how far each layer moves
// with the camera's step. The text builders feed Read, which creates the object without starting
// it, so the first two tests choose when Start looks for a camera and records its position, and
// then call Update by hand. The last test writes a whole level to a temporary workspace and lets
// SessionManager open it and run a frame, since there the order of starts is what matters.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A parse failure is reported together with the text but does not stop the test; the caller
    // still gets whatever value was read.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

std::string Position(Vec2 at) {
    return R"({"mPosition": {"x": )" + std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) + "}}";
}

// Level-form objects of the test scenes.
std::string Layer(const std::string& name, Vec2 at, float intensity) {
    return R"({"mName": ")" + name + R"(", "mIsAlive": true, "mIsActive": true, "mLayer": 2, "mComponents": {
        "Transform": {"name": "Transform", "value": )" +
           Position(at) + R"(},
        "Sprite": {"name": "Sprite", "value": {}},
        "Parallax": {"name": "Parallax", "value": {"mParallaxIntensity": )" +
           std::to_string(intensity) + "}}}}";
}
// follows adds the CameraMovement component, which is what makes a camera eligible for a layer to
// follow. layer sets the object's place in the camera list.
std::string CameraObject(const std::string& name, Vec2 at, bool follows, int layer = 5) {
    return R"({"mName": ")" + name + R"(", "mIsAlive": true, "mIsActive": true, "mLayer": )" +
           std::to_string(layer) + R"(, "mComponents": {"Transform": {"name": "Transform", "value": )" +
           Position(at) + R"(},
        "Camera": {"name": "Camera", "value": {}})" +
           (follows ? R"(, "CameraMovement": {"name": "CameraMovement", "value": {"mMovesInY": true}})"
                    : "") +
           "}}";
}
std::string PlayerObject(Vec2 at) {
    return R"({"mName": "Player", "mIsAlive": true, "mIsActive": true, "mComponents": {
        "Transform": {"name": "Transform", "value": )" +
           Position(at) + "}}}";
}

class ParallaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        // The checkpoint flag is a global that outlives a test, so it is reset both here and in
        // TearDown to keep one test from opening levels at another's checkpoint.
        CheckpointFlag = false;
    }
    void TearDown() override {
        // Objects go before the graphics manager is cleared, and the workspace with the resource
        // files goes last.
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        CheckpointFlag = false;
        mWorkspace.reset();
    }
    // The first two tests call this before reading objects that carry sprites and cameras. The
    // checkpoint test goes through the session instead.
    static void OpenRenderer() {
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
    }
    // Start is not called here; a test that needs it calls it once the scene around the object is
    // complete.
    static GameObject* Read(const std::string& text) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        object->FromJson(Parse(text));
        return object;
    }
    static Transform* TransformOf(const GameObject* object) { return object->GetComponent<Transform>(); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

TEST_F(ParallaxTest, LayerTakesItsIntensityOfTheCamerasStepAgainstItAndAQuarterOfItVertically) {
    OpenRenderer();
    struct Case {
        float intensity;
        Vec2 cameraStep;
        Vec2 layerStep;
    };
    // The expected step is -intensity * x and -intensity * y / 4. For 0.5 and a camera step of (2,
    // 1) that gives (-1, -0.125); for 2 and (-1, 4) it gives (2, -2).
    const Case cases[] = {
        {0.5f, {2, 1}, {-1, -0.125f}},
        {-1, {2, 1}, {2, 0.25f}},  // keeps its place on screen horizontally
        {0, {3, -2}, {0, 0}},      // stays in the world
        {2, {-1, 4}, {2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        Parallax* layer = Read(Layer("Hills", {1, 1}, c.intensity))->GetComponent<Parallax>();
        // The camera hangs from a moving rig: its world position is what counts.
        GameObject* rig = Read(R"({"mName": "Rig", "mIsAlive": true, "mIsActive": true, "mComponents": {
            "Transform": {"name": "Transform", "value": {"mPosition": {"x": 10, "y": 0}}}}})");
        GameObject* camera = Read(CameraObject("CameraPlayer", {0, 0}, true));
        GameObject::AddChild(rig, camera);
        // Start has to follow AddChild: it records the camera's world position, (10, 0) under the
        // rig. Recorded before the parenting it would be (0, 0), and the first Update would count
        // the rig's 10 units as a camera step.
        layer->Start();
        EXPECT_EQ(layer->mLastCameraPosition, (Vec2{10, 0}));
        Transform* at = TransformOf(layer->pOwner);

        // Half of the horizontal step is made by the rig and half by the camera itself. For a step
        // of (2, 1) the world position goes from (10, 0) to (12, 1), while the local x changes by
        // only 1, so a layer reading local positions would move half as far.
        TransformOf(rig)->mPosition = TransformOf(rig)->mPosition + Vec2{c.cameraStep.x / 2, 0};
        TransformOf(camera)->mPosition = {c.cameraStep.x / 2, c.cameraStep.y};
        layer->Update();
        EXPECT_FLOAT_EQ(at->mPosition.x, 1 + c.layerStep.x);
        EXPECT_FLOAT_EQ(at->mPosition.y, 1 + c.layerStep.y);
        // A camera that stays put moves it no further.
        layer->Update();
        EXPECT_FLOAT_EQ(at->mPosition.x, 1 + c.layerStep.x);
        EXPECT_FLOAT_EQ(at->mPosition.y, 1 + c.layerStep.y);
        // Removes this case's follow camera, so that the next layer's Start finds its own.
        ObjectManager::GetInstance()->DestroyAll();
    }
}

TEST_F(ParallaxTest, FollowsTheFirstListedFollowCameraAndStaysWithoutOneOrWhenItIsGone) {
    OpenRenderer();
    GameObject* lonely = Read(Layer("Lonely", {0, 0}, 1));
    GameObject* plain = Read(CameraObject("Plain", {0, 0}, false, 1));
    // Plain is a camera without CameraMovement, so it is passed over even though it is the only
    // one there, and the pointer stays null.
    lonely->GetComponent<Parallax>()->Start();
    EXPECT_EQ(lonely->GetComponent<Parallax>()->pCameraTransform, nullptr);

    // Cameras are listed by their objects' layers: the follow camera on layer 3 comes first.
    GameObject* upper = Read(CameraObject("Upper", {0, 0}, true, 7));
    GameObject* lower = Read(CameraObject("Lower", {0, 0}, true, 3));
    GameObject* layered = Read(Layer("Layered", {0, 0}, 1));
    Parallax* parallax = layered->GetComponent<Parallax>();
    parallax->Start();
    EXPECT_EQ(parallax->pCameraTransform, TransformOf(lower));

    // All the cameras move alike, so Lonely staying put shows that a layer started without a
    // follow camera does not pick one up later in Update.
    for (GameObject* camera : {plain, upper, lower}) TransformOf(camera)->mPosition = {4, 0};
    lonely->GetComponent<Parallax>()->Update();
    parallax->Update();
    EXPECT_EQ(TransformOf(lonely)->mPosition, (Vec2{0, 0}));
    // Intensity 1 against a camera step of 4 gives -4.
    EXPECT_EQ(TransformOf(layered)->mPosition, (Vec2{-4, 0}));

    // After Destroy and Cleanup the followed camera is gone while the layer still exists; its next
    // Update must leave it at -4 and not read the old Transform.
    GameObject::Destroy(lower);
    ObjectManager::GetInstance()->Cleanup();
    parallax->Update();
    EXPECT_EQ(TransformOf(layered)->mPosition, (Vec2{-4, 0}));
}

// The level opens as the game opens it: layers listed before the camera start from the camera's place
// in the data, and the camera's checkpoint start then scrolls them in the first frame.
TEST_F(ParallaxTest, ACheckpointStartScrollsTheLayersListedBeforeTheCamera) {
    // The order of mActiveVec matters: Hills and Clouds start before CameraPlayer and so record
    // (2, 3), before the camera's own Start moves it to the checkpoint.
    const std::string level = R"({"mPathMap": [], "mActiveVec": [)" + Layer("Hills", {0, 0}, 0.5f) + ", " +
                              Layer("Clouds", {0, 8}, -1) + ", " +
                              CameraObject("CameraPlayer", {2, 3}, true) + ", " + PlayerObject({2, 0}) + "]}";
    mWorkspace->WriteFile("resources/levels/forest_test.level", level);
    // The registry lists no resources; it exists so that LoadRegistry finds a file for this level
    // name.
    mWorkspace->WriteFile("resources/registry/forest_test.reg", R"({"mResources": []})");
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = "forest_test";

    struct Case {
        bool flag;
        Vec2 hills, clouds;
    };
    // The jump from (2, 3) to (42, 9) is (40, 6).
    const Case cases[] = {{true, {0 - 0.5f * 40, 0 - 0.25f * 0.5f * 6}, {40, 8 + 0.25f * 6}},
                          {false, {0, 0}, {0, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        CheckpointFlag = c.flag;
        // The position is set in both cases, so the second one shows that the flag alone decides
        // whether it is used.
        CheckpointPosition = {42, 9};
        ResourceManager::GetInstance()->LoadRegistry("forest_test");
        session->OpenLevel();
        ObjectManager* objects = ObjectManager::GetInstance();
        GameObject* camera = objects->FindObjectByName("CameraPlayer");
        ASSERT_NE(camera, nullptr);
        // Checked before any frame has run: the jump belongs to opening the level, while the
        // layers answer it only in RunFrame.
        EXPECT_EQ(TransformOf(camera)->mPosition, (c.flag ? Vec2{42, 9} : Vec2{2, 3}));
        session->RunFrame();
        EXPECT_FLOAT_EQ(TransformOf(objects->FindObjectByName("Hills"))->mPosition.x, c.hills.x);
        EXPECT_FLOAT_EQ(TransformOf(objects->FindObjectByName("Hills"))->mPosition.y, c.hills.y);
        EXPECT_FLOAT_EQ(TransformOf(objects->FindObjectByName("Clouds"))->mPosition.x, c.clouds.x);
        EXPECT_FLOAT_EQ(TransformOf(objects->FindObjectByName("Clouds"))->mPosition.y, c.clouds.y);
        // The next case opens the level again and expects the layers back at their places in the
        // file, not where this frame scrolled them.
        session->UnloadLevel();
    }
}

}  // namespace
