// An archetype file loaded as a resource and instanced (read, then started) by the object manager.
#include "FuzzEngine.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    fuzz::WriteFile("resources/archetypes/fuzz.arc", data, size);
    ResourceManager* resources = ResourceManager::GetInstance();
    resources->Register("fuzz.arc", "resources/archetypes/");
    Resource* archetype = resources->Find("fuzz.arc");
    archetype->Unload();
    fuzz::ExpectCleanErrors([archetype] {
        archetype->Load();
        ObjectManager::GetInstance()->Instantiate(archetype);
    });
    fuzz::EndLevel();
    return 0;
}
