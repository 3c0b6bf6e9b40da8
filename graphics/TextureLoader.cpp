#include "graphics/TextureLoader.h"

#include <glad/gl.h>
#include <stb_image.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"

namespace {

// What decoding an image file gives LoadTexture: the pixels, or the line to print about the file.
struct DecodedImage {
    struct StbFree {
        void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
    };
    std::unique_ptr<unsigned char, StbFree> mDecoded;  // from stb_image
    std::vector<unsigned char> mStaged;                 // or handed over (StageTexture)
    int mWidth = 0;
    int mHeight = 0;
    std::string mProblem;

    // RGBA, bottom row first; null when the file did not decode.
    const unsigned char* Pixels() const {
        return mDecoded ? mDecoded.get() : mStaged.empty() ? nullptr : mStaged.data();
    }
};

// Decodes as LoadTexture always has. On a background thread the flip is asked for on that thread
// alone (the program's own thread keeps the global setting, which others may change); stb keeps its
// failure reason per thread.
DecodedImage DecodeImage(const std::string& path) {
    DecodedImage image;
    // OpenGL takes texture row 0 as the bottom of the picture.
    if (OnBackgroundThread())
        stbi_set_flip_vertically_on_load_thread(1);
    else
        stbi_set_flip_vertically_on_load(1);
    int channels = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        image.mDecoded.reset(stbi_load_from_file(file, &image.mWidth, &image.mHeight, &channels, 4));
        std::fclose(file);
        if (!image.mDecoded) image.mProblem = path + ": cannot decode the image (" + stbi_failure_reason() + ")";
    } else {
        image.mProblem = path + ": cannot open the image";
    }
    if (!image.mDecoded) image.mWidth = image.mHeight = 0;
    return image;
}

// Decoded ahead by path, for the loads to come.
BackgroundResults<DecodedImage>& Decoded() {
    static BackgroundResults<DecodedImage> sDecoded;
    return sDecoded;
}

}  // namespace

TextureData* LoadTexture(const std::string& path) {
    TextureData* data = new TextureData;
    // Without a loaded GL context (a tool or test that never opened the window) there is nothing to
    // create the texture in; the image is still decoded so that its world size is known.
    const bool hasContext = glad_glGenTextures != nullptr;
    if (hasContext) {
        glGenTextures(1, &data->mTextureId);
        glBindTexture(GL_TEXTURE_2D, data->mTextureId);
    }

    // The global flip is left set, as it always was, whichever thread decoded this image.
    stbi_set_flip_vertically_on_load(1);
    DecodedImage image;
    if (!Decoded().Take(path, image)) image = DecodeImage(path);
    const unsigned char* pixels = image.Pixels();
    if (!pixels) std::cerr << image.mProblem << "\n";

    data->mWorldWidth = static_cast<float>(image.mWidth) * 0.0078125f;
    data->mWorldHeight = static_cast<float>(image.mHeight) * 0.0078125f;

    if (hasContext) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const GLint filter = !name.empty() && name[0] == 't' ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        if (pixels)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.mWidth, image.mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    return data;
}

void UnloadTexture(TextureData* data) {
    if (!data) return;
    if (data->mTextureId != 0 && glad_glDeleteTextures != nullptr) glDeleteTextures(1, &data->mTextureId);
    delete data;
}

void StageTexture(const std::string& path, int width, int height, std::vector<unsigned char> rgba) {
    DecodedImage image;
    image.mStaged = std::move(rgba);
    image.mWidth = width;
    image.mHeight = height;
    Decoded().Put(path, std::move(image));
}

void DropStagedTexture(const std::string& path) { Decoded().Drop(path); }

namespace {
const bool kTextureLoaderInstalled = [] {
    ResourceManager::SetLoader(
        ResourceKind::Texture, [](const Resource& resource) -> void* { return LoadTexture(resource.mPathName); },
        [](void* data) { UnloadTexture(static_cast<TextureData*>(data)); });
    ResourcePrefetch::SetPrefetcher(
        ResourceKind::Texture,
        [](const Resource& resource) {
            const std::string path = resource.mPathName;
            return Decoded().Start(path, [path] { return DecodeImage(path); });
        },
        [](const Resource& resource) { Decoded().Drop(resource.mPathName); });
    return true;
}();
}  // namespace
