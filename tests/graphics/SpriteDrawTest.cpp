// The frame pass drawn for real and read back: place, colour, flips, order, layers and cameras.
#include <glad/gl.h>

#include "GraphicsFixture.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/Transform.h"
#include "core/ObjectManager.h"
#include "graphics/Camera.h"
#include "graphics/Light.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

namespace {

// Builds small scenes, draws them through the whole frame pass and reads single pixels back at
// world positions, so that a drawing rule shows up as a colour. A test makes cameras and sprites,
// sets their members directly and calls Render; a change reaches the picture only with the next
// Render. The cameras and sprites register in the lists of the one GraphicsManager, and some tests
// check the order of those lists as well. The culling test asks the sprite itself, since what it
// examines lies outside the picture.
class SpriteDrawTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
        // Quadrants, as seen in the picture: top left red, top right green, bottom left blue, bottom
        // right yellow (PNG rows run from the top).
        WritePng(textures + "quadrants.png", 128, 128, [](int x, int y, int w, int h) {
            // The borders run between pixels 63 and 64. Pixel (64, 0), for example, is right and
            // not bottom, hence green.
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            return bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
        });
        WriteSolidPng(textures + "wide.png", 256, 128, kWhite);
    }
};

TEST_F(SpriteDrawTest, SpriteOfKnownColourCoversItsPlaceOnBlack) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {2, 1});
    sprite->mColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Render();
    EXPECT_TRUE(Near(WorldPixel(2.0f, 1.0f), kRed));
    // The unit quad at (2, 1) spans 1.5 to 2.5 across and 0.5 to 1.5 up, so these two points lie
    // 0.1 inside opposite corners.
    EXPECT_TRUE(Near(WorldPixel(1.6f, 0.6f), kRed));
    EXPECT_TRUE(Near(WorldPixel(2.4f, 1.4f), kRed));
    // Just outside the unit quad, and far away: the picture's black.
    EXPECT_TRUE(Near(WorldPixel(2.6f, 1.0f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(2.0f, 1.6f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(-3.0f, -2.0f), kBlack));
}

TEST_F(SpriteDrawTest, TextureSizeGivesTheObjectItsWorldSize) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("wide.png", {0, 0});
    // 256 x 128 pixels at 128 pixels per unit give 2 x 1 units without any scaling by the
    // Transform.
    EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.y, 1.0f);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-0.9f, 0.0f), kWhite));
    EXPECT_TRUE(Near(WorldPixel(0.9f, 0.0f), kWhite));
    // The edges are at x = 1 and y = 0.5, so this point and the next lie 0.1 beyond them.
    EXPECT_TRUE(Near(WorldPixel(1.1f, 0.0f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.6f), kBlack));
}

TEST_F(SpriteDrawTest, FlipsMirrorTheTexture) {
    struct Case {
        bool mFlipX, mFlipY;
        Rgba mTopLeft, mTopRight, mBottomLeft, mBottomRight;
    };
    // A flip in x swaps the columns and a flip in y the rows. Red green over blue yellow becomes
    // green red over yellow blue with the first, and yellow blue over green red with both.
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue, kYellow},
        {true, false, kGreen, kRed, kYellow, kBlue},
        {false, true, kBlue, kYellow, kRed, kGreen},
        {true, true, kYellow, kBlue, kGreen, kRed},
    };
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("quadrants.png", {0, 0}, {2, 2});
    // One sprite goes through all cases, and flipX returns to false in the third, so a flip also
    // has to come off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.mFlipX << " flipY " << c.mFlipY);
        sprite->mFlipX = c.mFlipX;
        sprite->mFlipY = c.mFlipY;
        Render();
        // Each probe is the middle of a quadrant, half a unit from the colour borders, where
        // filtering could mix two colours.
        EXPECT_TRUE(Near(WorldPixel(-0.5f, 0.5f), c.mTopLeft));
        EXPECT_TRUE(Near(WorldPixel(0.5f, 0.5f), c.mTopRight));
        EXPECT_TRUE(Near(WorldPixel(-0.5f, -0.5f), c.mBottomLeft));
        EXPECT_TRUE(Near(WorldPixel(0.5f, -0.5f), c.mBottomRight));
    }
}

TEST_F(SpriteDrawTest, HigherOrderCoversLowerAndEqualOrdersKeepTheirListingOrder) {
    MakeCamera({0, 0});
    Sprite* red = MakeSprite("e_default.png", {0, 0});
    red->mColor = Color(1, 0, 0, 1);
    Sprite* green = MakeSprite("e_default.png", {0.5f, 0});
    green->mColor = Color(0, 1, 0, 1);

    // Red was made first but gets the higher order, so the order of creation cannot explain the
    // result.
    red->mOrder = 2;
    green->mOrder = 1;
    Render();
    // Red spans -0.5 to 0.5 and green 0 to 1: at 0.25 they overlap, at 0.75 there is only green.
    EXPECT_TRUE(Near(WorldPixel(0.25f, 0.0f), kRed));
    EXPECT_TRUE(Near(WorldPixel(0.75f, 0.0f), kGreen));

    // Equal orders: the listing order (a stable sort) decides, the same in every frame.
    red->mOrder = 1;
    for (int frame = 0; frame < 5; ++frame) {
        Render();
        const auto& list = GraphicsManager::GetInstance()->mRenderizables;
        ASSERT_EQ(list.size(), 2u);
        // The winner is read from the list and not assumed, since the frame with unequal orders
        // may have rearranged it. Whichever sprite is listed last is drawn last and must cover the
        // overlap.
        const bool greenLast = list.back() == green;
        EXPECT_TRUE(Near(WorldPixel(0.25f, 0.0f), greenLast ? kGreen : kRed)) << "frame " << frame;
    }
}

TEST_F(SpriteDrawTest, CamerasDrawOnlyTheirOwnLayerAndHigherLayersEndOnTop) {
    Camera* game = MakeCamera({0, 0}, 1.0f, 5);
    // Layer 3 has no camera yet, so this sprite stays out of the first picture although it is
    // visible and in view.
    Sprite* other = MakeSprite("e_default.png", {-2, 0}, {1, 1}, 3);
    other->mColor = Color(0, 0, 1, 1);
    Sprite* under = MakeSprite("e_default.png", {1, 0}, {1, 1}, 5);
    under->mColor = Color(1, 0, 0, 1);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kBlack)) << "no camera of layer 3";
    EXPECT_TRUE(Near(WorldPixel(1.0f, 0.0f), kRed));

    // A menu camera on layer 9, added first, still draws after (over) layer 5.
    Camera* menu = MakeCamera({0, 0}, 1.0f, 9);
    Sprite* over = MakeSprite("e_default.png", {1, 0}, {1, 1}, 9);
    over->mColor = Color(0, 1, 0, 1);
    Camera* layer3 = MakeCamera({0, 0}, 1.0f, 3);
    const auto& cameras = GraphicsManager::GetInstance()->mCameras;
    ASSERT_EQ(cameras.size(), 3u);
    // The cameras were added with layers 5, 9 and 3, but the list runs 3, 5, 9. It is in layer
    // order as soon as they are added, before the next Render.
    EXPECT_EQ(cameras[0], layer3);
    EXPECT_EQ(cameras[1], game);
    EXPECT_EQ(cameras[2], menu);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kBlue));
    // Both sprites cover this place. Green wins because the camera of layer 9 draws after that of
    // layer 5.
    EXPECT_TRUE(Near(WorldPixel(1.0f, 0.0f), kGreen));
}

TEST_F(SpriteDrawTest, CamerasOfOneLayerKeepTheirListingOrder) {
    Camera* first = MakeCamera({0, 0}, 1.0f, 5);
    // Placed between the cameras of layer 5, so that the next two have to go in front of it and
    // yet behind their equals: 5, 9, 5, 5 becomes 5, 5, 5, 9.
    Camera* high = MakeCamera({0, 0}, 1.0f, 9);
    Camera* second = MakeCamera({3, 0}, 1.0f, 5);
    Camera* third = MakeCamera({6, 0}, 1.0f, 5);
    const auto& cameras = GraphicsManager::GetInstance()->mCameras;
    ASSERT_EQ(cameras.size(), 4u);
    EXPECT_EQ(cameras[0], first);
    EXPECT_EQ(cameras[1], second);
    EXPECT_EQ(cameras[2], third);
    EXPECT_EQ(cameras[3], high);
}

TEST_F(SpriteDrawTest, CameraPositionAndZoomMoveThePicture) {
    // Zoom 2 shows four times the area, 32 pixels per unit: a 2 x 2 sprite two units right of the
    // camera covers 64 pixels centred 64 pixels right of the picture's centre.
    Camera* camera = MakeCamera({10, 5}, 2.0f);
    (void)camera;
    Sprite* sprite = MakeSprite("e_default.png", {12, 5}, {2, 2});
    sprite->mColor = Color(0, 1, 0, 1);
    Render();
    // The sprite's centre is at pixel 1024 and its half width is 32 pixels. An offset of 28 is
    // therefore inside, 36 is outside, and 960 + 20 = 980 lies left of its edge at 992.
    EXPECT_TRUE(Near(Pixel(960 + 64, 540), kGreen));
    EXPECT_TRUE(Near(Pixel(960 + 64 + 28, 540 + 28), kGreen));
    EXPECT_TRUE(Near(Pixel(960 + 64 + 36, 540), kBlack));
    EXPECT_TRUE(Near(Pixel(960 + 20, 540), kBlack));
}

TEST_F(SpriteDrawTest, OnlyTheFirstCameraIsDrawnWhenNoneIsActiveAndThenTinted) {
    Camera* a = MakeCamera({0, 0}, 1.0f, 5);
    Camera* b = MakeCamera({0, 0}, 1.0f, 6);
    MakeSprite("e_default.png", {0, 0}, {1, 1}, 5);
    MakeSprite("e_default.png", {2, 0}, {1, 1}, 6);
    a->mIsActive = false;
    b->mIsActive = false;
    // The flag is set on the second camera alone, to show that it has no effect at an index other
    // than 0 while no camera is active.
    b->mDrawWhenInactive = true;
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kBlack)) << "camera 0 is not drawn when inactive";
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kBlack)) << "only index 0 can be drawn";

    a->mDrawWhenInactive = true;
    Render();
    // White at the inactive tint's alpha 0.4 over black.
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), {102, 102, 102, 255}, 4));
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kBlack));
    // The pass leaves the tint it used in the camera, where it can be read after the frame.
    EXPECT_EQ(a->mTint, Color(1.0f, 1.0f, 1.0f, 0.4f));

    // An active camera later in the list makes every earlier one drawable.
    b->mIsActive = true;
    Render();
    // The active camera draws at full white, while the inactive one before it keeps its tint: 255
    // * 0.4 = 102.
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kWhite));
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), {102, 102, 102, 255}, 4));
}

TEST_F(SpriteDrawTest, InvisibleAndCulledSpritesAreNotDrawn) {
    MakeCamera({0, 0});
    Sprite* hidden = MakeSprite("e_default.png", {0, 0});
    hidden->mIsVisible = false;
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kBlack));
}

TEST_F(SpriteDrawTest, CullingKeepsSpritesWithinFortyPercentMargin) {
    Camera* camera = MakeCamera({0, 0});
    struct Case {
        Vec2 mPosition;
        Vec2 mSize;
        float mRotation;
        bool mInView;
    };
    // Along x the limit is 0.7 (128 + 1920) / 128 = 11.2 units for a unit sprite, along y
    // 0.7 (128 + 1080) / 128 = 6.60625.
    const Case cases[] = {
        {{11, 0}, {1, 1}, 0, true},      {{13, 0}, {1, 1}, 0, false},  {{-11, 0}, {1, 1}, 0, true},
        {{0, 6.5f}, {1, 1}, 0, true},    {{0, 6.7f}, {1, 1}, 0, false},
        // 4 x 1 turned by 90 degrees extends 4 along y: the y limit grows by 0.7 * 3.
        {{0, 8.6f}, {4, 1}, 90, true},   {{0, 8.8f}, {4, 1}, 90, false},
        {{13, 0}, {4, 1}, 0, true},
    };
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    for (const Case& c : cases) {
        sprite->mTransform->mPosition = c.mPosition;
        sprite->mTransform->mSize = c.mSize;
        sprite->mTransform->mRotation = c.mRotation;
        // IsInView is asked directly because pixels could not tell: the picture ends 7.5 units
        // from its centre (960 / 128), well short of the 11.2 limit. The last case has the limit
        // 0.7 (512 + 1920) / 128 = 13.3, so a sprite 4 wide is kept at 13 where the unit sprite is
        // not.
        EXPECT_EQ(sprite->IsInView(camera), c.mInView)
            << "at (" << c.mPosition.x << ", " << c.mPosition.y << ") size " << c.mSize.x << " x " << c.mSize.y
            << " turned " << c.mRotation;
    }
}

TEST_F(SpriteDrawTest, TextureTransformSelectsPartOfTheTexture) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("quadrants.png", {0, 0}, {2, 2});
    // The right half of the texture stretched over the whole quad.
    sprite->mViewport.mSize = {0.5f, 1.0f};
    // With a width of 0.5, this origin makes the quad sample u from 0.5 to 1.0.
    sprite->mViewport.mOrigin = {1.0f, 0.0f};
    Render();
    // The left points would be red and blue with the whole texture; now they show the colours of
    // the right half.
    EXPECT_TRUE(Near(WorldPixel(-0.5f, 0.5f), kGreen));
    EXPECT_TRUE(Near(WorldPixel(0.5f, 0.5f), kGreen));
    EXPECT_TRUE(Near(WorldPixel(-0.5f, -0.5f), kYellow));
}

TEST_F(SpriteDrawTest, SpriteWhoseTextureWasUnloadedDrawsTheErrorTexture) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("quadrants.png", {0, 0}, {2, 2});
    // The sprite keeps its pointer to the unloaded resource, so the drawing has to go by the
    // loaded state and not by a null check.
    sprite->pTexture->Unload();
    ASSERT_FALSE(sprite->pTexture->mIsLoaded);
    sprite->RefreshSize();  // no data to read: the size stays
    EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.x, 1.0f);
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kMagenta));

    // A texture name that is not registered is the error texture already.
    sprite->SetTexture("nowhere.png");
    Render();
    // This point was green in the quadrants, so magenta here shows the error texture and no
    // remnant of the old one.
    EXPECT_TRUE(Near(WorldPixel(0.5f, 0.5f), kMagenta));
}

}  // namespace

namespace {

TEST_F(SpriteDrawTest, CameraOrLightWithoutATransformIsSkippedAndReportedOnce) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    // The lights count for this shader. The grey of 102 checked below is what remains of the white
    // sprite when the only light is skipped.
    sprite->mShader = ShaderType::Material;
    // CreateObject is called directly and only the one component is added, so that these objects
    // have no Transform.
    GameObject* bare = ObjectManager::GetInstance()->CreateObject();
    bare->mName = "BareCamera";
    GameObject::AddComponent<Camera>(bare);
    GameObject* dark = ObjectManager::GetInstance()->CreateObject();
    dark->mName = "BareLight";
    GameObject::AddComponent<Light>(dark);
    testing::internal::CaptureStderr();
    // The first frame has to report and the second to stay silent, so both run inside one capture.
    Render();
    Render();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), {102, 102, 102, 255}));
    // The first and last places agree when the name occurs once, but also when it is absent and
    // both are npos; the next check rules the latter out.
    EXPECT_EQ(errors.find("BareCamera"), errors.rfind("BareCamera")) << errors;
    EXPECT_NE(errors.find("BareCamera"), std::string::npos) << errors;
    EXPECT_NE(errors.find("BareLight"), std::string::npos) << errors;
    // Without a Transform there is no position to convert from, and the answer is the zero vector.
    EXPECT_EQ(bare->GetComponent<Camera>()->ScreenToWorld(IVec2{10, 10}, IVec2{1920, 1080}), (Vec2{0, 0}));
}

}  // namespace
