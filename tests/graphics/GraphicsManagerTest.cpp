// The manager's programs, settings and loading screen, the texture loader, and the camera's and
// viewport's arithmetic.
#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <cmath>
#include <sstream>

#include "GraphicsFixture.h"
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/LoadingScreen.h"
#include "graphics/Sprite.h"
#include "graphics/TextureLoader.h"
#include "graphics/Viewport.h"

using namespace graphicstest;

namespace {

// status starts as GL_FALSE, so a program name that GL rejects also counts as not linked.
bool Linked(unsigned program) {
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

TEST_F(GraphicsTest, AllSixProgramsCompileAndLinkWithTheirUniforms) {
    GraphicsManager* g = GraphicsManager::GetInstance();
    for (ShaderType type : {ShaderType::Line, ShaderType::Base, ShaderType::Material, ShaderType::Normal,
                            ShaderType::Particle, ShaderType::Text}) {
        const unsigned program = g->GetProgram(type);
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NE(program, 0u);
        EXPECT_TRUE(Linked(program));
        const ProgramUniforms& u = g->GetUniforms(type);
        // A location of -1 means that the linked program has no active uniform of that name, so 0
        // or more proves that the shader uses it.
        EXPECT_GE(u.mProjection, 0);
        EXPECT_GE(u.mTransform, 0);
        EXPECT_GE(u.mColor, 0);
        // The line program is excused from the two texture uniforms.
        if (type != ShaderType::Line) {
            EXPECT_GE(u.mCoordTrans, 0);
            EXPECT_GE(u.mDiffuse, 0);
        }
    }
    const ProgramUniforms& normal = g->GetUniforms(ShaderType::Normal);
    EXPECT_GE(normal.mNormal, 0);
    EXPECT_GE(normal.mSpecular, 0);
    EXPECT_GE(normal.mLightNum, 0);
    // Slot 15 is the last of the 16 spot lights, so finding it shows that the whole array is
    // there.
    EXPECT_GE(normal.mSpotLights[15].mOuterCutOff, 0);
    EXPECT_GE(g->GetUniforms(ShaderType::Material).mDirLightAmbient, 0);
    // The material program has no normal map, and its missing uniform must read as -1, which GL
    // ignores when a value is set.
    EXPECT_EQ(g->GetUniforms(ShaderType::Material).mNormal, -1);
    // An unknown key is entered with program 0.
    EXPECT_EQ(g->GetProgram(static_cast<ShaderType>(7)), 0u);
    EXPECT_EQ(g->mPrograms.count(7), 1u);
    EXPECT_EQ(g->GetUniforms(static_cast<ShaderType>(7)).mTransform, -1);
}

TEST_F(GraphicsTest, MissingShaderSourcesBuildAnEmptyProgram) {
    // The build reports a missing source on stderr, so the capture has to start before the call.
    testing::internal::CaptureStderr();
    const unsigned program =
        GraphicsManager::GetInstance()->BuildProgram("resources/shaders/none.vertex", "resources/shaders/none.fragment");
    const std::string errors = testing::internal::GetCapturedStderr();
    // The id is not zero even though linking failed, so a caller can't take a non-zero id as proof
    // of a usable program.
    EXPECT_NE(program, 0u);
    EXPECT_FALSE(Linked(program));
    EXPECT_NE(errors.find("resources/shaders/none.vertex"), std::string::npos) << errors;
}

TEST_F(GraphicsTest, SpriteWithoutAProgramDrawsNothingAndDoesNotFail) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    // No program belongs to this value. The texture is white, so a black pixel at the sprite's
    // centre shows that nothing was drawn there.
    sprite->mShader = static_cast<ShaderType>(9);
    Render();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kBlack));
}

TEST_F(GraphicsTest, PropertySectionChangesOnlyTheKeysItNames) {
    GraphicsManager* g = GraphicsManager::GetInstance();
    // Each object is merged key by key: only r of the ambient colour moves, from 0.3 to 0.5, while
    // g and b stay at 0.3 and a at 1.
    std::istringstream(R"({"mAmbient": {"r": 0.5}, "mDirection": {"x": 1}})") >> *g;
    EXPECT_EQ(g->mAmbient, Color(0.5f, 0.3f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(g->mDirection.x, 1.0f);
    EXPECT_FLOAT_EQ(g->mDirection.z, -1.0f);
    EXPECT_EQ(g->mDiffuse, Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(g->mSpecular, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(g->mInactiveCameraColor, Color(1.0f, 1.0f, 1.0f, 0.4f));
    // A null value names no keys, so the settings read above must survive it.
    g->FromJson(Json::Value());
    EXPECT_EQ(g->mAmbient, Color(0.5f, 0.3f, 0.3f, 1.0f));

    Json::Value out;
    g->ToJson(out);
    EXPECT_EQ(out["mDirection"]["z"].asFloat(), -1.0f);
    EXPECT_EQ(out["mInactiveCameraColor"]["a"].asFloat(), 0.4f);
}

TEST_F(GraphicsTest, OrthographicMatrixMapsTheBoxOntoClipSpace) {
    // The box is 8 wide and 4 high, so x is scaled by 2 / 8 = 0.25 and shifted by -0.5: -2 becomes
    // -1 and 6 becomes 1. For y the scale is 0.5 and the shift -0.5.
    const Mat4 m = MakeOrthographic(-2.0f, 6.0f, -1.0f, 3.0f);
    const Vec4 lowLeft = m * Vec4{-2.0f, -1.0f, 0.0f, 1.0f};
    const Vec4 highRight = m * Vec4{6.0f, 3.0f, 0.0f, 1.0f};
    EXPECT_FLOAT_EQ(lowLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(lowLeft.y, -1.0f);
    EXPECT_FLOAT_EQ(highRight.x, 1.0f);
    EXPECT_FLOAT_EQ(highRight.y, 1.0f);
    // Depth is negated, while w stays 1, so there is no perspective division to speak of.
    EXPECT_FLOAT_EQ(m[2].z, -1.0f);
    EXPECT_FLOAT_EQ(m[3].w, 1.0f);
}

TEST_F(GraphicsTest, LoadingScreenStepsThroughItsTenCells) {
    // Call n (from 1) shows the cell given here; the float counter holds cell 4 for six calls.
    struct Step {
        int mFirstCall, mLastCall, mCell;
    };
    // Cells normally last five calls. The sixth call of cell 4 moves the later cells back by one,
    // so cell 9 covers calls 47 to 51 instead of 46 to 50, and call 52 wraps to cell 0.
    const Step steps[] = {{1, 5, 0}, {6, 10, 1}, {21, 26, 4}, {47, 51, 9}, {52, 52, 0}};
    std::vector<int> cells;
    for (int call = 1; call <= 52; ++call) {
        // The cell is read before drawing, because the draw advances the counter; cells[call - 1]
        // is therefore what that call shows.
        cells.push_back(LoadingScreenCell());
        DrawLoadingScreen();
    }
    for (const Step& s : steps)
        for (int call = s.mFirstCall; call <= s.mLastCall; ++call)
            EXPECT_EQ(cells[call - 1], s.mCell) << "call " << call;
    EXPECT_TRUE(ResourceManager::GetInstance()->Find("a_load_screen.png")->mIsLoaded);
}

TEST_F(GraphicsTest, LoadingScreenShowsItsCellAtTheBottomRightOfBlack) {
    for (int call = 0; call < 10; ++call) DrawLoadingScreen();
    // Ten calls use up cells 0 and 1 at five calls each, so the next picture shows cell 2.
    ASSERT_EQ(LoadingScreenCell(), 2);
    RenderLoadingScreen();
    // The quad spans x 0.855 .. 0.945 and y -0.975 .. -0.725 in clip space; the painted strip's cell 2
    // is grey 40.
    EXPECT_TRUE(Near(Pixel(static_cast<int>(1.9f * 960.0f), static_cast<int>(0.15f * 540.0f)), {40, 40, 40, 255}));
    // Pixels come from clip space as (clip + 1) * 960 and (clip + 1) * 540. This point is clip
    // (0.86, -0.96), just inside the quad's lower left corner.
    EXPECT_TRUE(Near(Pixel(static_cast<int>(1.86f * 960.0f), static_cast<int>(0.04f * 540.0f)), {40, 40, 40, 255}));
    // Clip x 0.8 lies left of the quad's edge at 0.855.
    EXPECT_TRUE(Near(Pixel(static_cast<int>(1.8f * 960.0f), static_cast<int>(0.15f * 540.0f)), kBlack));
    // Clip y -0.7 lies just above the quad's top edge at -0.725.
    EXPECT_TRUE(Near(Pixel(static_cast<int>(1.9f * 960.0f), static_cast<int>(0.3f * 540.0f)), kBlack));
    EXPECT_TRUE(Near(Pixel(960, 540), kBlack));
}

TEST_F(GraphicsTest, TexturesDecodeWithTheirWorldSizeAndFilter) {
    const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
    WriteSolidPng(textures + "t_tiles.png", 256, 128, kRed);
    WriteSolidPng(textures + "Tall.png", 64, 384, kRed);
    struct Case {
        const char* mName;
        float mWidth, mHeight;
        int mFilter;
    };
    // World size is pixels divided by 128, so 256 x 128 becomes 2 x 1 and 64 x 384 becomes 0.5 x
    // 3. The filters differ too: t_tiles.png must be sampled with GL_NEAREST and Tall.png with
    // GL_LINEAR.
    const Case cases[] = {{"t_tiles.png", 2.0f, 1.0f, GL_NEAREST}, {"Tall.png", 0.5f, 3.0f, GL_LINEAR}};
    for (const Case& c : cases) {
        TextureData* data = LoadTexture(textures + c.mName);
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(data->mWorldWidth, c.mWidth) << c.mName;
        EXPECT_FLOAT_EQ(data->mWorldHeight, c.mHeight) << c.mName;
        GLint filter = 0;
        // The parameter queries below read whichever texture is bound, so this one has to be bound
        // first.
        glBindTexture(GL_TEXTURE_2D, data->mTextureId);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
        EXPECT_EQ(filter, c.mFilter) << c.mName;
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(static_cast<float>(width) / 128.0f, c.mWidth);
        UnloadTexture(data);
    }

    testing::internal::CaptureStderr();
    TextureData* missing = LoadTexture(textures + "absent.png");
    WriteSolidPng(textures + "garbage.png", 1, 1, kRed);
    // Replaces the valid PNG with text, so the file can be opened but not decoded, unlike
    // absent.png, which can't be opened at all.
    mWorkspace->WriteFile("resources/textures/garbage.png", "not an image");
    TextureData* garbage = LoadTexture(textures + "garbage.png");
    const std::string errors = testing::internal::GetCapturedStderr();
    // A failed load still returns an object, with a world size of zero, so callers can read the
    // size without a null check.
    EXPECT_FLOAT_EQ(missing->mWorldWidth, 0.0f);
    EXPECT_FLOAT_EQ(garbage->mWorldHeight, 0.0f);
    EXPECT_NE(errors.find("absent.png"), std::string::npos) << errors;
    EXPECT_NE(errors.find("garbage.png"), std::string::npos) << errors;
    // Failed loads are handed back to UnloadTexture just like good ones.
    UnloadTexture(missing);
    UnloadTexture(garbage);
}

TEST_F(GraphicsTest, TextureResourcesGoThroughTheInstalledLoader) {
    Resource* texture = ResourceManager::GetInstance()->GetResource("e_default.png");
    ASSERT_TRUE(texture->mIsLoaded);
    ASSERT_NE(texture->mData, nullptr);
    const TextureData* data = static_cast<const TextureData*>(texture->mData);
    EXPECT_NE(data->mTextureId, 0u);
    EXPECT_FLOAT_EQ(data->mWorldWidth, 1.0f);
    // After this call data must not be used any more, since the resource has given up what it
    // points to.
    texture->Unload();
    EXPECT_EQ(texture->mData, nullptr);
}

TEST_F(GraphicsTest, ScreenToWorldMapsTheVirtualScreen) {
    Camera* camera = MakeCamera({10, 5});
    Transform* eye = camera->pOwner->GetComponent<Transform>();
    struct Case {
        Vec2 mSize;
        IVec2 mPixel, mWindow;
        Vec2 mWorld;
    };
    // At size 1 the view is 1920 / 128 = 15 units wide and 8.4375 high. Pixel (0, 0) is the top
    // left, so it maps to 10 - 7.5 = 2.5 and 5 + 4.21875 = 9.21875. Size 2 makes the offsets four
    // times as large: 10 - 30 = -20 and 5 + 16.875 = 21.875.
    const Case cases[] = {
        {{1, 1}, {960, 540}, {1920, 1080}, {10, 5}},
        {{1, 1}, {0, 0}, {1920, 1080}, {2.5f, 9.21875f}},
        {{1, 1}, {1920, 1080}, {1920, 1080}, {17.5f, 0.78125f}},
        {{2, 2}, {0, 0}, {1920, 1080}, {-20, 21.875f}},
        {{1, 1}, {480, 270}, {960, 540}, {10, 5}},
        // A minimised window: a finite point (the camera's position) instead of a division by zero.
        {{1, 1}, {300, 200}, {0, 0}, {10, 5}},
    };
    for (const Case& c : cases) {
        eye->mSize = c.mSize;
        const Vec2 w = camera->ScreenToWorld(c.mPixel, c.mWindow);
        EXPECT_FLOAT_EQ(w.x, c.mWorld.x) << c.mPixel.x << ", " << c.mPixel.y;
        EXPECT_FLOAT_EQ(w.y, c.mWorld.y) << c.mPixel.x << ", " << c.mPixel.y;
    }
    eye->mSize = {1, 1};
    // The real window is the Xvfb screen, 1920 x 1080.
    const Vec2 centre = camera->ScreenToWorld(IVec2{960, 540});
    EXPECT_FLOAT_EQ(centre.x, 10.0f);
    EXPECT_FLOAT_EQ(centre.y, 5.0f);
}

TEST_F(GraphicsTest, ViewportMatrixTransformsTextureCoordinates) {
    struct Case {
        Vec2 mOrigin, mSize;
        float mRotation;
        Vec2 mIn, mOut;
    };
    const float halfPi = 1.5707963f;
    // The origin is added before scaling: with origin 1 and size 0.5, x = 0 gives (0 + 1) * 0.5 =
    // 0.5 and x = 1 gives 1, the right half of a texture. A quarter turn takes (1, 0) to (0, 1).
    const Case cases[] = {
        {{0, 0}, {1, 1}, 0, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {{1, 0}, {0.5f, 1}, 0, {0, 0}, {0.5f, 0}},
        {{1, 0}, {0.5f, 1}, 0, {1, 1}, {1, 1}},
        {{0, 0}, {1, 1}, halfPi, {1, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        Viewport viewport;
        viewport.mOrigin = c.mOrigin;
        viewport.mSize = c.mSize;
        viewport.mRotation = c.mRotation;
        // The third component is 1 so that the matrix's translation takes effect.
        const Vec3 out = viewport.GetMatrix() * Vec3{c.mIn.x, c.mIn.y, 1.0f};
        // The float value of half pi is not exact, so the rotated zero is only close to zero.
        EXPECT_NEAR(out.x, c.mOut.x, 1e-6);
        EXPECT_NEAR(out.y, c.mOut.y, 1e-6);
    }
}

TEST_F(GraphicsTest, CameraAndLightReadTheirJson) {
    Camera* camera = MakeCamera({0, 0});
    camera->mOrder = 3;
    // Unlike the manager's settings, a camera's missing keys go back to their defaults: mOrder
    // drops from 3 to 0.
    camera->FromJson(Json::Value());
    EXPECT_EQ(camera->mOrder, 0);
    std::istringstream(R"({"mOrder": 2})") >> *camera;
    EXPECT_EQ(camera->mOrder, 2);
    EXPECT_FLOAT_EQ(camera->mViewport.mSize.x, 1920.0f);
    EXPECT_EQ(camera->mTint, Color(1, 1, 1, 1));
}

}  // namespace

namespace {

TEST_F(GraphicsTest, F11TogglesBetweenFullScreenAndAWindowOfTheFullScreenSize) {
    GLFWwindow* window = Window::GetInstance()->mHandle;
    GraphicsManager* g = GraphicsManager::GetInstance();
    ASSERT_NE(glfwGetWindowMonitor(window), nullptr) << "the window opens full screen";
    // The flag starts false although the window is already full screen, which is why the first
    // press below does not lead to a window.
    EXPECT_FALSE(g->mIsFullscreen);

    // Plays one complete key press. Draw runs before Input::Update so that it meets the key as
    // newly pressed, and the release with its own update lets the next call count as a new press.
    auto pressF11AndDraw = [&] {
        Input::OnKey(nullptr, GLFW_KEY_F11, 0, GLFW_PRESS, 0);
        g->Draw();
        Input::Update();
        Input::OnKey(nullptr, GLFW_KEY_F11, 0, GLFW_RELEASE, 0);
        Input::Update();
        // Lets GLFW handle pending window events before the test asks for the window's monitor,
        // position and size.
        glfwPollEvents();
    };
    // First press: full screen again (and its size saved).
    pressF11AndDraw();
    EXPECT_TRUE(g->mIsFullscreen);
    EXPECT_NE(glfwGetWindowMonitor(window), nullptr);
    // Second: a window of that size at (100, 100).
    pressF11AndDraw();
    EXPECT_FALSE(g->mIsFullscreen);
    EXPECT_EQ(glfwGetWindowMonitor(window), nullptr);
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &w, &h);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    // Third: full screen.
    pressF11AndDraw();
    EXPECT_TRUE(g->mIsFullscreen);
    EXPECT_NE(glfwGetWindowMonitor(window), nullptr);
    // No press, no change.
    g->Draw();
    EXPECT_TRUE(g->mIsFullscreen);
}

TEST_F(GraphicsTest, ServiceDrawsEveryFrameAndEmptiesTheListsAtUnload) {
    EngineService* service = EngineServices::Get(ServiceSlot::Graphics);
    ASSERT_NE(service, nullptr);
    MakeCamera({0, 0});
    MakeSprite("e_default.png", {0, 0});
    service->OnFrame();  // draws and swaps
    Json::Value section;
    section["mAmbient"]["g"] = 0.75;
    service->ApplyProperties(section);
    EXPECT_FLOAT_EQ(GraphicsManager::GetInstance()->mAmbient.g, 0.75f);
    // An empty section must keep the 0.75 set just before.
    service->ApplyProperties(Json::Value());
    EXPECT_FLOAT_EQ(GraphicsManager::GetInstance()->mAmbient.g, 0.75f);
    service->OnUnload();
    // Checked here because TearDown clears the manager as well, which would hide a service that
    // left the lists filled.
    EXPECT_TRUE(GraphicsManager::GetInstance()->mRenderizables.empty());
    EXPECT_TRUE(GraphicsManager::GetInstance()->mCameras.empty());
}

}  // namespace
