// The project's intro level, read from the built resources tree and drawn: its sprites, lights and
// camera show a lit picture.
#include <glad/gl.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "GraphicsFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Serializable.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Light.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

namespace {

// Ranges from 0 to 765; alpha is left out.
int Brightness(const Rgba& c) { return c[0] + c[1] + c[2]; }

// Uses no fixture, because it needs the built resources instead of painted ones, so it does its
// own setup and cleanup.
TEST(IntroLevel, ShowsLitSpritesThroughOneCamera) {
    testsupport::TempWorkspace workspace(testsupport::BuiltResources());
    Window::GetInstance();
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    ResourceManager::GetInstance()->Init();
    {
        std::ifstream level("resources/levels/intro.level");
        ASSERT_TRUE(level.is_open());
        level >> *ObjectManager::GetInstance();
    }
    {
        std::ifstream properties("resources/properties/intro.property");
        Json::Value root;
        // The properties file is optional: without it root stays null, its Graphics section is
        // null too, and the manager keeps its settings.
        if (properties) {
            // The stream operator reads into a Serializable, so this small adapter passes the
            // parsed JSON on unchanged.
            struct Root : Serializable {
                Json::Value* pOut;
                void ToJson(Json::Value&) override {}
                void FromJson(const Json::Value& in) override { *pOut = in; }
            } reader;
            reader.pOut = &root;
            properties >> reader;
        }
        graphics->FromJson(root["Graphics"]);
    }

    int levelCameras = 0;
    // Counts only cameras on layer 5, so cameras on other layers don't affect the result.
    for (Camera* camera : graphics->mCameras)
        if (camera->pOwner->mLayer == 5) ++levelCameras;
    EXPECT_EQ(levelCameras, 1);
    EXPECT_GE(graphics->mLights.size(), 2u);
    int normalMapped = 0;
    for (Renderizable* drawable : graphics->mRenderizables)
        if (Sprite* sprite = dynamic_cast<Sprite*>(drawable))
            if (sprite->mShader == ShaderType::Normal && sprite->pNormal != ResourceManager::GetInstance()->Find("e_default_n.png"))
                ++normalMapped;
    EXPECT_GE(normalMapped, 2);

    graphics->Render();
    // Each light's spot on the picture is brighter than the same picture far from every light.
    GameObject* lamp = ObjectManager::GetInstance()->FindObjectByName("LampLight");
    ASSERT_NE(lamp, nullptr);
    const Vec2 at = lamp->GetComponent<Transform>()->mPosition;
    // Samples 1.2 units below the lamp.
    const int lit = Brightness(BackBufferWorldPixel(at.x, at.y - 1.2f));
    // Pixel (1024, 181), which is about world (0.5, -2.8).
    const int dark = Brightness(BackBufferPixel(static_cast<int>(960 + 0.5f * 128), static_cast<int>(540 - 2.8f * 128)));
    EXPECT_GT(lit, dark);

    // Saves the picture only when the variable names an output path; a failed write does not fail
    // the test.
    if (const char* shot = std::getenv("TOVI_INTRO_SHOT")) {
        std::vector<unsigned char> pixels(1920 * 1080 * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // glReadPixels delivers the bottom row first while PNG starts at the top, so the rows are
        // flipped on writing.
        stbi_flip_vertically_on_write(1);
        stbi_write_png(shot, 1920, 1080, 4, pixels.data(), 1920 * 4);
    }
    // Objects go first and the renderer's lists after them, the same order as in the fixture's
    // TearDown.
    ObjectManager::GetInstance()->DestroyAll();
    graphics->Clear();
}

}  // namespace
