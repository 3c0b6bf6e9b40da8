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
    // Level unload, before the level's objects are deleted (their deletion must not send collision
    // events to one another).
    virtual void OnUnloadBegin() {}
    // Level unload: the lists that hold components of the level's objects are emptied.
    virtual void OnUnload() {}
    // Level open: the service's section of the level's property file (null when the section is absent).
    // Called at every level open, restarts included, after the level's objects exist and before any
    // component starts; the session's "Session" section comes first, then Graphics, Audio, Physics.
    // Each key is read by the rule of its kind: numbers, vectors and colours only when present (an
    // absent key, or a null section, keeps the value the previous level left), so a section is a
    // list of changes. A key of the wrong type is a fatal data error.
    //   "Graphics": "mDirection" {"x","y","z"}; "mAmbient", "mDiffuse", "mSpecular",
    //               "mInactiveCameraColor" {"r","g","b","a"}, each channel only when present.
    //   "Audio":    "pMusic" a resource reference naming the level music; "mVolume" a number, only when
    //               present. Whether the music changes or restarts is the audio manager's rule.
    //   "Physics":  "gravity" {"x","y"}, each coordinate only when present ({"y": -35} changes y only;
    //               before any file sets it the gravity is (0, -70)).
    virtual void ApplyProperties(const Json::Value& /*section*/) {}
    // Level open, after the components' start pass.
    virtual void OnLevelStart() {}
    // Pause toggle; pausing is true when the game pauses. Menus and audio are called before the
    // session's flags change (they look the cursor and player objects up), physics after (it copies the
    // new flag). Also called with false when an unload clears a pause that no menu will resume.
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
