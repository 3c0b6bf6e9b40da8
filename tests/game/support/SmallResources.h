#pragma once
// A resources tree of the least a test level needs, for fixtures that write their own levels and want
// them to open fast and without the shipped content.
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace gametest {

// An opaque white picture.
void WriteWhitePng(const std::filesystem::path& path, int width, int height);

// A quiet sine of the given length, 16-bit mono 44.1 kHz PCM.
std::string SineWav(double frequency, double seconds);

// The shaders, "Default.arc", the default music and the default and error textures.
void WriteSmallResources(testsupport::TempWorkspace& workspace);

}  // namespace gametest
