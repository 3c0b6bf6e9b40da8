#pragma once
// The managers of the layers above the core (physics, graphics, audio, and the game's menus) are
// driven by the session's start-up, frame, level open/unload, pause and quit. The core cannot call
// those layers directly, because dependencies point upwards only; instead each layer registers one
// EngineService in its slot from a static initialiser, and the session calls the slots at the fixed
// places of its loop. A slot nobody filled is skipped, so a program without, say, audio simply runs
// without it.
#include <json/value.h>

class GameObject;

enum class ServiceSlot { Audio = 0, Graphics = 1, Physics = 2, Menus = 3, Count = 4 };

class EngineService {
public:
    virtual ~EngineService() = default;

    // Start-up: the singleton is created at its place in the session's start-up order.
    virtual void OnCreate() {}
    // Start-up: every manager exists; the service initialises what needs the others (audio system).
    virtual void OnInit() {}
    // The frame: physics steps, audio updates, graphics draws and swaps (in that slot order).
    virtual void OnFrame() {}
    // Level unload: the lists that hold components of the level's objects are emptied.
    virtual void OnUnload() {}
    // Level open: the service's section of the level's property file (null when the section is absent).
    virtual void ApplyProperties(const Json::Value& /*section*/) {}
    // Level open, after the components' start pass.
    virtual void OnLevelStart() {}
    // Pause toggle, called before the session's flags change; pausing is true when the game pauses.
    virtual void OnTogglePause(bool /*pausing*/) {}
    // The level read has added the two cursor objects ("___CustomCursor___" and "___CursorCam___").
    virtual void OnCursorObjectsAdded(GameObject* /*cursor*/, GameObject* /*cursorCamera*/) {}
    // The quit request's unload is done.
    virtual void OnQuit() {}
};

namespace EngineServices {
// Registers a service in its slot; a later registration of the same slot replaces the earlier one.
void Set(ServiceSlot slot, EngineService* service);
// The service of a slot, or null when nothing registered it.
EngineService* Get(ServiceSlot slot);
}  // namespace EngineServices
