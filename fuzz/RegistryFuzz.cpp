// A level's registry file applied by the resource manager (loading and unloading what it names).
#include "FuzzEngine.h"
#include "core/ResourceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    fuzz::WriteFile("resources/registry/fuzz.reg", data, size);
    fuzz::ExpectCleanErrors([] { ResourceManager::GetInstance()->LoadRegistry("fuzz"); });
    return 0;
}
