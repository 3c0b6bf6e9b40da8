#pragma once
// Where generated files go, and the record of what was written.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

class Output {
public:
    // Creates <resources>/textures and <resources>/sounds; throws ContentError when it cannot.
    explicit Output(const std::filesystem::path& resources);

    std::string Texture(const std::string& name);
    std::string Sound(const std::string& name);
    std::string Text(const std::string& name);

    const std::vector<std::filesystem::path>& Written() const { return mWritten; }

private:
    std::string Note(const std::filesystem::path& path);

    std::filesystem::path mTextures;
    std::filesystem::path mSounds;
    std::vector<std::filesystem::path> mWritten;
};

} // namespace content
