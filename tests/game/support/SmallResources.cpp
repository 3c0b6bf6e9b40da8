/*
 * Builds a small resources tree inside a test's workspace. Shaders and the default archetype are
 * copied from the source tree and the default music from the built resources, while the textures
 * are painted as plain white pictures. The WAV text is assembled in memory and returned, not
 * written.
 */
#include "SmallResources.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace fs = std::filesystem;

namespace gametest {

namespace {

// Appends the low byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC.
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void WriteWhitePng(const fs::path& path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 255);
    // The PNG writer does not create folders, so the parent must exist first.
    fs::create_directories(path.parent_path());
    ASSERT_NE(stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

std::string SineWav(double frequency, double seconds) {
    const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(rate * seconds);
    std::string out = "RIFF";
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header, then two bytes a sample.
    Put32(out, 36 + samples * 2);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    // Bytes per second: one channel of two bytes.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       8000.0 * std::sin(6.283185307179586 * frequency * i / rate))));
    return out;
}

void WriteSmallResources(testsupport::TempWorkspace& workspace) {
    const fs::path resources = workspace.Resources();
    fs::copy(fs::path(TOVI_SOURCE_DIR) / "resources" / "shaders", resources / "shaders",
             fs::copy_options::recursive);
    fs::create_directories(resources / "archetypes");
    fs::copy_file(fs::path(TOVI_SOURCE_DIR) / "resources" / "archetypes" / "Default.arc",
                  resources / "archetypes" / "Default.arc");
    fs::create_directories(resources / "sounds");
    fs::copy_file(testsupport::BuiltResources() / "sounds" / "e_default.mp3", resources / "sounds" / "e_default.mp3");
    const fs::path textures = resources / "textures";
    WriteWhitePng(textures / "e_default.png", 128, 128);
    WriteWhitePng(textures / "e_default_n.png", 16, 16);
    WriteWhitePng(textures / "e_default_s.png", 16, 16);
    WriteWhitePng(textures / "e_error.png", 128, 128);
}

}  // namespace gametest
