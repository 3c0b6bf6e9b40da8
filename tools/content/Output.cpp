/*
 * Turns bare file names into paths under two folders created up front, noting each path as it is
 * handed out, before the caller writes anything there.
 */
#include "Output.h"

#include "ContentError.h"

namespace content {

namespace {

// An existing folder is no error here, so repeated runs work; a real failure becomes a
// ContentError naming the folder.
std::filesystem::path MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw ContentError(folder.string(), "the folder cannot be created: " + error.message());
    return folder;
}

} // namespace

Output::Output(const std::filesystem::path& resources)
    : mTextures(MakeFolder(resources / "textures")), mSounds(MakeFolder(resources / "sounds")) {}

std::string Output::Texture(const std::string& name) { return Note(mTextures / name); }

std::string Output::Sound(const std::string& name) { return Note(mSounds / name); }

// Tile-collision files lie beside the tile sets they describe.
std::string Output::Text(const std::string& name) { return Note(mTextures / name); }

// Keeps call order and does not merge duplicates: a name requested twice is listed twice.
std::string Output::Note(const std::filesystem::path& path) {
    mWritten.push_back(path);
    return path.string();
}

} // namespace content
