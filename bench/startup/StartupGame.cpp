// The game up to its first presented frame of the intro level: the real start-up (every manager, the
// resource scan and preloads, the registry, the level read, the property file, the start pass), then
// one frame. The graphics service is wrapped so that the first completed draw reports and ends the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/EngineService.h"
#include "core/SessionManager.h"

namespace {
class FirstFrame : public EngineService {
public:
    explicit FirstFrame(EngineService* inner) : pInner(inner) {}
    void OnCreate() override { pInner->OnCreate(); }
    void OnInit() override { pInner->OnInit(); }
    void OnUnloadBegin() override { pInner->OnUnloadBegin(); }
    void OnUnload() override { pInner->OnUnload(); }
    void ApplyProperties(const Json::Value& section) override { pInner->ApplyProperties(section); }
    void OnLevelStart() override { pInner->OnLevelStart(); }
    void OnTogglePause(bool pausing) override { pInner->OnTogglePause(pausing); }
    void OnCursorObjectsAdded(GameObject* a, GameObject* b) override { pInner->OnCursorObjectsAdded(a, b); }
    void OnFrame() override {
        pInner->OnFrame();
        std::printf("ready\n");
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    EngineService* pInner;
};
}  // namespace

int main() {
    std::filesystem::current_path(TOVI_OUTPUT_DIR);
    EngineService* graphics = EngineServices::Get(ServiceSlot::Graphics);
    if (!graphics) {
        std::fprintf(stderr, "startup_game: no graphics service is linked\n");
        return 1;
    }
    static FirstFrame sWrapper(graphics);
    EngineServices::Set(ServiceSlot::Graphics, &sWrapper);
    SessionManager::GetInstance()->Run();
    return 1;
}
