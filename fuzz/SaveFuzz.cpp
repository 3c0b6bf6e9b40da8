// The save file read by the continue entry: a bad save must read as "no save", changing nothing.
#include <cstdlib>

#include "FuzzEngine.h"
#include "core/SaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartResources();
    fuzz::WriteFile("Documents/Tovi/Tovi.sav", data, size);
    std::string level = "unchanged";
    int request = 0;
    bool loaded = false;
    fuzz::ExpectCleanErrors([&] { loaded = LoadGameFrom("Documents/Tovi/Tovi.sav", level, request); });
    // A save that was refused leaves the session's request alone.
    if (!loaded && (level != "unchanged" || request != 0)) std::abort();
    return 0;
}
