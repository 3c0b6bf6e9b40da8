// A tile-collision text file read beside its tile set.
#include <sstream>

#include "FuzzEngine.h"
#include "graphics/TileCollision.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(fuzz::Text(data, size));
    fuzz::ExpectCleanErrors([&in] { ReadTileCollision(in); });
    return 0;
}
