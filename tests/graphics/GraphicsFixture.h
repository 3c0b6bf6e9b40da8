#pragma once
// A real window and renderer over a private resources tree: the project's shader sources and a few
// small textures painted here, so the expected pictures follow from the test alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "support/TestSupport.h"

class GameObject;
class Camera;
class Sprite;
class Light;

namespace graphicstest {

using Rgba = std::array<int, 4>;

// Solid colours of the painted textures.
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

// Writes a width x height RGBA PNG whose pixel (x, y), y counted from the top row, is paint(x, y).
void WritePng(const std::string& path, int width, int height, Rgba (*paint)(int x, int y, int w, int h));
void WriteSolidPng(const std::string& path, int width, int height, Rgba colour);

// One pixel of the back buffer, (x, y) from the bottom left.
Rgba BackBufferPixel(int x, int y);
// The pixel that shows the world point through a camera at (0, 0) with zoom 1 (128 pixels per world
// unit, the picture's centre at (960, 540)).
Rgba BackBufferWorldPixel(float x, float y);

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hook for a test's own textures, called after the defaults are painted and before the scan.
    virtual void PaintTextures() {}

    // A new object of the object manager with a Transform at position, of that size and layer.
    GameObject* MakeObject(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 5);
    // An object with a Camera, at position with zoom z.
    Camera* MakeCamera(Vec2 position, float zoom = 1.0f, int layer = 5);
    // An object with a Sprite of the texture, coloured, at position.
    Sprite* MakeSprite(const std::string& texture, Vec2 position, Vec2 size = {1, 1}, int layer = 5);

    // The renderer's picture (back buffer), Render without the swap.
    void Render();
    static Rgba Pixel(int x, int y) { return BackBufferPixel(x, y); }
    static Rgba WorldPixel(float x, float y) { return BackBufferWorldPixel(x, y); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

// Each channel within tolerance.
::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 3);

}  // namespace graphicstest
