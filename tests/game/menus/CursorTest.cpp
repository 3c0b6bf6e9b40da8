// The menu cursor's mouse mapping, its choice of camera, and the menus service's wiring of the level's
// cursor objects and of the pause toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/menus/Cursor.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "support/TestSupport.h"

namespace {

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        // These two calls are made for their effect: the window and the graphics manager exist
        // before the resources are initialised.
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
    }
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        // Input may hold a pointer to the mIsVisible of a sprite that DestroyAll has just removed,
        // so it mustn't outlive the test.
        Input::SetCursorVisibilityFlag(nullptr);
        mWorkspace.reset();
    }

    static GameObject* MakeObject(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 5) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        object->mName = name;
        object->mLayer = layer;
        Transform* transform = GameObject::AddComponent<Transform>(object);
        transform->mPosition = position;
        transform->mSize = size;
        return object;
    }
    static Camera* MakeCamera(const std::string& name, Vec2 position, float zoom = 1.0f, int layer = 5) {
        return GameObject::AddComponent<Camera>(MakeObject(name, position, {zoom, zoom}, layer));
    }
    static Cursor* MakeCursor(int layer = 5) {
        return GameObject::AddComponent<Cursor>(MakeObject("Cursor", {0, 0}, {1, 1}, layer));
    }
    static void MoveMouse(double x, double y) {
        Input::mCursorX = x;
        Input::mCursorY = y;
    }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

TEST_F(CursorTest, MouseMapsThroughTheVirtualScreen) {
    GameObject* eye = MakeObject("Eye", {10, 5});
    Transform& camera = *eye->GetComponent<Transform>();
    struct Case {
        float mZoom;
        double mX, mY;
        int mWidth, mHeight;
        Vec2 mWorld;
    };
    // At zoom 1 the view is 1920 / 128 = 15 wide and 1080 / 128 = 8.4375 high. The top left pixel
    // is then 7.5 left of the camera and 4.21875 above it: 10 - 7.5 = 2.5 and 5 + 4.21875 =
    // 9.21875. Zoom 2 gives four times the distance, 30 and 16.875, hence -20 and 21.875. A 960 x
    // 540 window covers the same view, so its centre and corner give the same points.
    const Case cases[] = {
        {1, 960, 540, 1920, 1080, {10, 5}},
        {1, 0, 0, 1920, 1080, {2.5f, 9.21875f}},
        {2, 0, 0, 1920, 1080, {-20, 21.875f}},
        {1, 480, 270, 960, 540, {10, 5}},
        {1, 0, 0, 960, 540, {2.5f, 9.21875f}},
        // Fractions of a pixel are dropped.
        {1, 960.9, 540.7, 1920, 1080, {10, 5}},
    };
    for (const Case& c : cases) {
        camera.mSize = {c.mZoom, c.mZoom};
        const Vec2 world = Cursor::MapMouse(c.mX, c.mY, c.mWidth, c.mHeight, camera);
        EXPECT_FLOAT_EQ(world.x, c.mWorld.x) << c.mX << ", " << c.mY;
        EXPECT_FLOAT_EQ(world.y, c.mWorld.y) << c.mX << ", " << c.mY;
    }
}

TEST_F(CursorTest, FollowsTheMouseInItsParentsFrame) {
    MakeCamera("Main", {10, 5});
    GameObject* parent = MakeObject("Holder", {3, 1});
    Cursor* cursor = MakeCursor();
    GameObject::AddChild(parent, cursor->pOwner);
    cursor->Start();
    // The corner maps to world (2.5, 9.21875); with the parent at (3, 1), the stored local
    // position is (-0.5, 8.21875).
    MoveMouse(0, 0);
    cursor->Update();
    // The Xvfb screen is the framebuffer: 1920 x 1080.
    const Vec2 local = cursor->pOwner->GetComponent<Transform>()->mPosition;
    EXPECT_FLOAT_EQ(local.x, 2.5f - 3.0f);
    EXPECT_FLOAT_EQ(local.y, 9.21875f - 1.0f);
}

TEST_F(CursorTest, StartTakesTheLastCameraOfItsLayerButNotTheCursorCamera) {
    // ___CursorCam___ is made after the two candidates on layer 9, and a camera on layer 5 comes
    // last, so picking the newest camera without looking at both layer and name would fail.
    Camera* first = MakeCamera("First", {0, 0}, 1.0f, 9);
    Camera* second = MakeCamera("Second", {0, 0}, 1.0f, 9);
    MakeCamera("___CursorCam___", {1000, 1000}, 1.0f, 9);
    MakeCamera("Game", {0, 0}, 1.0f, 5);
    Cursor* cursor = MakeCursor(9);
    cursor->Start();
    EXPECT_EQ(cursor->pCamera, second);
    // A camera already set stays.
    cursor->pCamera = first;
    // A search would find second, so keeping first shows that Start leaves a camera that is
    // already set.
    cursor->Start();
    EXPECT_EQ(cursor->pCamera, first);
}

TEST_F(CursorTest, WithoutACameraItTakesOneOnTheNextFrameAndNeverMovesWithoutOne) {
    Cursor* cursor = MakeCursor(7);
    cursor->Start();
    EXPECT_EQ(cursor->pCamera, nullptr);
    MoveMouse(0, 0);
    cursor->Update();
    // With a camera at the origin the corner pixel would map to (-7.5, 4.21875), so (0, 0) means
    // the cursor didn't move.
    EXPECT_EQ(cursor->pOwner->GetComponent<Transform>()->mPosition, (Vec2{0, 0}));

    // Update takes the last camera of the layer whatever its name, and maps from the next frame on.
    Camera* cursorCamera = MakeCamera("___CursorCam___", {1000, 1000}, 1.0f, 7);
    // This Update takes the camera and leaves the position alone; mapping the corner would have
    // put it at (992.5, 1004.21875).
    cursor->Update();
    EXPECT_EQ(cursor->pCamera, cursorCamera);
    EXPECT_EQ(cursor->pOwner->GetComponent<Transform>()->mPosition, (Vec2{0, 0}));
    MoveMouse(960, 540);
    cursor->Update();
    EXPECT_EQ(cursor->pOwner->GetComponent<Transform>()->mPosition, (Vec2{1000, 1000}));
}

TEST_F(CursorTest, ACameraWhoseObjectDiedIsNotUsedAgain) {
    Camera* menu = MakeCamera("Menu", {50, 0}, 1.0f, 9);
    Camera* fallback = MakeCamera("Other", {0, 0}, 1.0f, 9);
    Cursor* cursor = MakeCursor(9);
    cursor->pCamera = menu;
    MoveMouse(960, 540);
    cursor->Update();
    EXPECT_EQ(cursor->pOwner->GetComponent<Transform>()->mPosition, (Vec2{50, 0}));

    GameObject::Destroy(menu->pOwner);
    ObjectManager::GetInstance()->Cleanup();  // the menu's object and camera are deleted
    // The old camera is gone, so this frame goes to taking a new one; the move follows with the
    // next Update.
    cursor->Update();
    EXPECT_EQ(cursor->pCamera, fallback);
    cursor->Update();
    EXPECT_EQ(cursor->pOwner->GetComponent<Transform>()->mPosition, (Vec2{0, 0}));
}

TEST_F(CursorTest, LevelReadWiresTheCursorObjectsAndPauseMovesThePointerBetweenCameras) {
    // The level is empty, so the two objects found below come from the reading itself and not from
    // level data.
    std::istringstream(R"({"mPathMap": [], "mActiveVec": []})") >> *ObjectManager::GetInstance();
    ObjectManager* objects = ObjectManager::GetInstance();
    GameObject* pointerObject = objects->FindObjectByName("___CustomCursor___");
    GameObject* cursorCameraObject = objects->FindObjectByName("___CursorCam___");
    ASSERT_NE(pointerObject, nullptr);
    ASSERT_NE(cursorCameraObject, nullptr);
    Cursor* pointer = pointerObject->GetComponent<Cursor>();
    Camera* cursorCamera = cursorCameraObject->GetComponent<Camera>();
    Sprite* sprite = pointerObject->GetComponent<Sprite>();
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(cursorCamera, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(pointer->pCamera, cursorCamera);
    EXPECT_EQ(sprite->pTexture, ResourceManager::GetInstance()->Find("ui_cursor.png"));
    EXPECT_FLOAT_EQ(pointerObject->GetComponent<Transform>()->mTextureSize.x, 0.5f);
    // The addresses are compared: Input points at the sprite's own flag, not at a copy.
    EXPECT_EQ(Input::GetCursorVisibilityFlag(), &sprite->mIsVisible);

    // Made after the level was read, so it has to be found when the pause comes.
    Camera* pauseCamera = MakeCamera("PauseMenuCamera", {0, 0}, 1.0f, 9);
    EngineService* menus = EngineServices::Get(ServiceSlot::Menus);
    ASSERT_NE(menus, nullptr);
    // A count instead of a yes or no also shows that the camera isn't listed twice after the
    // pause.
    auto listed = [](Camera* camera) {
        const auto& cameras = GraphicsManager::GetInstance()->mCameras;
        return std::count(cameras.begin(), cameras.end(), camera);
    };
    // Pausing takes the cursor camera off the graphics list without destroying it, which is why
    // the same pointer can be listed again afterwards.
    menus->OnTogglePause(true);
    EXPECT_EQ(listed(cursorCamera), 0);
    EXPECT_EQ(pointer->pCamera, pauseCamera);
    menus->OnTogglePause(false);
    EXPECT_EQ(listed(cursorCamera), 1);
    EXPECT_EQ(pointer->pCamera, cursorCamera);
}

}  // namespace
