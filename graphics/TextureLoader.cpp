#include "graphics/TextureLoader.h"

#include <glad/gl.h>
#include <stb_image.h>

#include <iostream>
#include <limits>
#include <string>

#include "core/Prefetcher.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/platform/Platform.h"
#include "graphics/StoredPng.h"

namespace {

// A picture decoded ahead of its load, bottom row first, four channels.
struct PreparedPixels {
    ByteBuffer mPixels;
    int mWidth = 0;
    int mHeight = 0;
};

// The picture at path, four channels, bottom row first (OpenGL takes texture row 0 as the bottom of
// the picture), into rgba; false with what went wrong. The caller has asked stb to flip, for its own
// thread or for all.
bool DecodeImage(const std::string& path, ByteBuffer& rgba, int& width, int& height, std::string& problem) {
    const platform::MappedFile file(path);
    if (!file.IsOpen()) {
        problem = "cannot open the image";
        return false;
    }
    if (DecodeStoredPng(file.Data(), file.Size(), rgba, width, height)) return true;
    if (file.Size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        problem = "cannot decode the image (too large)";
        return false;
    }
    int channels = 0;
    unsigned char* decoded =
        stbi_load_from_memory(file.Data(), static_cast<int>(file.Size()), &width, &height, &channels, 4);
    if (!decoded) {
        problem = std::string("cannot decode the image (") + stbi_failure_reason() + ")";
        return false;
    }
    rgba.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return true;
}

// As the load decodes; a file that fails is left to the load, which reports it.
bool DecodeAhead(const std::string& path, PreparedPixels& out) {
    // This thread's own setting: the load thread's is the shared one, which tests set too.
    stbi_set_flip_vertically_on_load_thread(1);
    std::string problem;
    return DecodeImage(path, out.mPixels, out.mWidth, out.mHeight, problem);
}

// Three threads decode while the load thread parses and uploads: uploading is about as slow as
// decoding, so more would mostly wait. 256 MB held at most, more than any level of ours needs at once.
Prefetcher<PreparedPixels>& TexturePrefetcher() {
    static Prefetcher<PreparedPixels> sPrefetcher(
        DecodeAhead, [](const PreparedPixels& prepared) { return prepared.mPixels.size(); }, 3,
        std::size_t{256} << 20);
    return sPrefetcher;
}

}  // namespace

void OfferDecodedTexture(const std::string& path, ByteBuffer&& rgba, int width, int height) {
    PreparedPixels prepared;
    prepared.mPixels = std::move(rgba);
    prepared.mWidth = width;
    prepared.mHeight = height;
    TexturePrefetcher().Put(path, std::move(prepared));
}

void ForgetPrefetchedTexture(const std::string& path) {
    PreparedPixels stale;
    TexturePrefetcher().Take(path, stale);
}

TextureData* LoadTexture(const std::string& path) {
    TextureData* data = new TextureData;
    // Without a loaded GL context (a tool or test that never opened the window) there is nothing to
    // create the texture in; the image is still decoded so that its world size is known.
    const bool hasContext = glad_glGenTextures != nullptr;
    if (hasContext) {
        glGenTextures(1, &data->mTextureId);
        glBindTexture(GL_TEXTURE_2D, data->mTextureId);
    }

    int width = 0;
    int height = 0;
    // Kept from one load to the next: a level loads dozens of textures, and a fresh buffer of their
    // size would each time be faulted in page by page.
    static ByteBuffer sPixels;
    const unsigned char* pixels = nullptr;
    PreparedPixels prepared;
    std::string problem;
    if (TexturePrefetcher().Take(path, prepared)) {
        pixels = prepared.mPixels.data();
        width = prepared.mWidth;
        height = prepared.mHeight;
    } else {
        stbi_set_flip_vertically_on_load(1);
        if (DecodeImage(path, sPixels, width, height, problem))
            pixels = sPixels.data();
        else
            std::cerr << path << ": " << problem << "\n";
    }
    if (!pixels) width = height = 0;

    data->mWorldWidth = static_cast<float>(width) * 0.0078125f;
    data->mWorldHeight = static_cast<float>(height) * 0.0078125f;

    if (hasContext) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const GLint filter = !name.empty() && name[0] == 't' ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        if (pixels)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    return data;
}

void UnloadTexture(TextureData* data) {
    if (!data) return;
    if (data->mTextureId != 0 && glad_glDeleteTextures != nullptr) glDeleteTextures(1, &data->mTextureId);
    delete data;
}

namespace {
const bool kTextureLoaderInstalled = (ResourceManager::SetLoader(
                                          ResourceKind::Texture,
                                          [](const Resource& resource) -> void* {
                                              return LoadTexture(resource.mPathName);
                                          },
                                          [](void* data) { UnloadTexture(static_cast<TextureData*>(data)); }),
                                      true);
const bool kTexturePrefetcherInstalled = (ResourceManager::SetPrefetcher(
                                              ResourceKind::Texture,
                                              [](const std::vector<std::string>& paths) {
                                                  TexturePrefetcher().Start(paths);
                                              },
                                              [] { TexturePrefetcher().Discard(); }),
                                          true);
}  // namespace
