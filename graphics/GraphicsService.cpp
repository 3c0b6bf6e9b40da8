// Drives the renderer from the session: created at start-up (after the window), drawn every frame,
// emptied at level unload, and given each level's "Graphics" property section. It also shows the
// loading screen while the resource manager applies a registry and while the object manager reads or
// deletes a level's objects.
#include <json/value.h>

#include "core/EngineService.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/LoadingScreen.h"

namespace {

class GraphicsService : public EngineService {
public:
    void OnCreate() override { GraphicsManager::GetInstance(); }
    void OnFrame() override { GraphicsManager::GetInstance()->Draw(); }
    void OnUnload() override { GraphicsManager::GetInstance()->Clear(); }
    // The section's keys replace only the settings they name; a missing section (null) changes
    // nothing, so a level without one keeps the previous level's lighting.
    void ApplyProperties(const Json::Value& section) override { GraphicsManager::GetInstance()->FromJson(section); }
};

const bool kGraphicsServiceRegistered = [] {
    static GraphicsService sService;
    EngineServices::Set(ServiceSlot::Graphics, &sService);
    ResourceManager::SetLoadingScreenHooks(&LoadLoadingScreen, &DrawLoadingScreen);
    ObjectManager::SetLoadingScreenHooks(&LoadLoadingScreen, &DrawLoadingScreen);
    return true;
}();

}  // namespace
