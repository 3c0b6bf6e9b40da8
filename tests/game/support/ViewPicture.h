#pragma once
// Pictures of the game's view for looking at a scripted run, written only where a test is asked to
// (by an environment variable); never compared.
#include <string>

namespace gametest {

// Draws the current frame and writes the 1920 x 1080 view as a PNG at `path`.
void WriteViewPicture(const std::string& path);

}  // namespace gametest
