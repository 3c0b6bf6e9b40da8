/*
 * Renders a frame at a fixed 1920 x 1080, reads it from the back buffer and saves it as a PNG.
 */
#include "ViewPicture.h"

#include <glad/gl.h>
#include <stb_image_write.h>

#include <vector>

#include "graphics/GraphicsManager.h"

namespace gametest {

void WriteViewPicture(const std::string& path) {
    constexpr int kWidth = 1920, kHeight = 1080;
    GraphicsManager::GetInstance()->Render();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    stbi_write_png(path.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4);
}

}  // namespace gametest
