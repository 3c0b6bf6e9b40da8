// A level's property file read and handed to the session, graphics, audio and physics.
#include "FuzzEngine.h"
#include "core/LevelProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    fuzz::WriteFile("resources/properties/fuzz.property", data, size);
    fuzz::ExpectCleanErrors([] { LoadProperties("fuzz"); });
    return 0;
}
