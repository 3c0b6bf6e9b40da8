/*
 * Prepares what each graphics test runs on and gives it the tools to check a picture. SetUp paints
 * PNG files into a temporary resources tree, then creates the window, the renderer and the
 * resource manager in that order. A test places objects through the Make helpers, draws with
 * Render and reads pixels from the back buffer, so it must read before anything swaps. TearDown
 * destroys the objects and clears the renderer before it drops the tree.
 */
#include "GraphicsFixture.h"

#include <glad/gl.h>
#include <stb_image_write.h>

#include <filesystem>
#include <sstream>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"

namespace fs = std::filesystem;

namespace graphicstest {

// paint is a plain function pointer, so a lambda passed here can't capture anything.
void WritePng(const std::string& path, int width, int height, Rgba (*paint)(int, int, int, int)) {
    // The cast comes before the multiplications so that they run in size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = paint(x, y, width, height);
            for (int k = 0; k < 4; ++k)
                pixels[(static_cast<std::size_t>(y) * width + x) * 4 + k] = static_cast<unsigned char>(c[k]);
        }
    fs::create_directories(fs::path(path).parent_path());
    // This stb setting is global and another test turns it on, so it is set on every write to keep
    // row 0 at the top.
    stbi_flip_vertically_on_write(0);
    // The assertion returns from this function only; a caller carries on unless it checks for the
    // failure itself.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

namespace {
// Carries the colour to the captureless lambda in WriteSolidPng, which has no other way to receive
// it.
Rgba sSolid;
}

void WriteSolidPng(const std::string& path, int width, int height, Rgba colour) {
    sSolid = colour;
    WritePng(path, width, height, [](int, int, int, int) { return sSolid; });
}

void GraphicsTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>();
    fs::copy(fs::path(TOVI_SOURCE_DIR) / "resources" / "shaders", mWorkspace->Resources() / "shaders",
             fs::copy_options::recursive);
    const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
    WriteSolidPng(textures + "e_default.png", 128, 128, kWhite);
    WriteSolidPng(textures + "e_default_s.png", 16, 16, kBlack);
    WriteSolidPng(textures + "e_default_n.png", 16, 16, {128, 128, 255, 255});
    WriteSolidPng(textures + "e_error.png", 128, 128, kMagenta);
    // Ten cells of 16 x 16 pixels, cell i of grey 20 i.
    WritePng(textures + "a_load_screen.png", 160, 16, [](int x, int, int, int) {
        // Integer division picks the cell: x = 47 gives 47 / 16 = 2, so grey 40.
        const int grey = 20 * (x / 16);
        return Rgba{grey, grey, grey, 255};
    });
    PaintTextures();

    Window::GetInstance();
    GraphicsManager::GetInstance();
    ResourceManager::GetInstance()->Init();
}

void GraphicsTest::TearDown() {
    ObjectManager::GetInstance()->DestroyAll();
    GraphicsManager::GetInstance()->Clear();
    mWorkspace.reset();
}

GameObject* GraphicsTest::MakeObject(const std::string& name, Vec2 position, Vec2 size, int layer) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    object->mLayer = layer;
    Transform* transform = GameObject::AddComponent<Transform>(object);
    transform->mPosition = position;
    transform->mSize = size;
    return object;
}

Camera* GraphicsTest::MakeCamera(Vec2 position, float zoom, int layer) {
    // A camera's zoom is stored as its Transform's size, the same on both axes.
    GameObject* object = MakeObject("Camera", position, {zoom, zoom}, layer);
    return GameObject::AddComponent<Camera>(object);
}

Sprite* GraphicsTest::MakeSprite(const std::string& texture, Vec2 position, Vec2 size, int layer) {
    GameObject* object = MakeObject("Sprite " + texture, position, size, layer);
    Sprite* sprite = GameObject::AddComponent<Sprite>(object);
    sprite->SetTexture(texture);
    return sprite;
}

void GraphicsTest::Render() { GraphicsManager::GetInstance()->Render(); }

Rgba BackBufferPixel(int x, int y) {
    unsigned char c[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, c);
    return {c[0], c[1], c[2], c[3]};
}

Rgba BackBufferWorldPixel(float x, float y) {
    // Both y axes point up, so no flip is needed: world (-3, 0) is pixel (576, 540).
    return BackBufferPixel(static_cast<int>(960.0f + x * 128.0f), static_cast<int>(540.0f + y * 128.0f));
}

::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance) {
    // Stops at 3, so alpha is not compared.
    for (int k = 0; k < 3; ++k)
        if (std::abs(actual[k] - expected[k]) > tolerance) {
            std::ostringstream text;
            text << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") expected ("
                 << expected[0] << ", " << expected[1] << ", " << expected[2] << ") within " << tolerance;
            return ::testing::AssertionFailure() << text.str();
        }
    return ::testing::AssertionSuccess();
}

}  // namespace graphicstest
