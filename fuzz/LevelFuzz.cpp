// A level file read into the object manager, with every component of the game registered.
#include <sstream>

#include "FuzzEngine.h"
#include "core/FileContext.h"
#include "core/ObjectManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    std::istringstream in(fuzz::Text(data, size));
    fuzz::ExpectCleanErrors([&in] {
        FileContext context("resources/levels/fuzz.level");
        in >> *ObjectManager::GetInstance();
    });
    fuzz::EndLevel();
    return 0;
}
