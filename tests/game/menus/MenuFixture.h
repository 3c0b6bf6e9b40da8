#pragma once
// The menus on the real engine (window, graphics, physics, audio): a private copy of the built
// resources, objects made in code or read from JSON, frames run in the session's order without the
// limiter, a recorder of the menus' events, and a probe that tells which menu sound was asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Math.h"
#include "support/TestSupport.h"

class Collider;
class SessionManager;
struct Event;

namespace menutest {

// What the recorder heard, one line per event: "button New 0", "activation", "tab 2", "page 1",
// "created".
std::vector<std::string>& Heard();

class MenuTest : public ::testing::Test {
public:
    // The workspace, then the session (every service up) over it. Fixture files a test needs are
    // written by WriteFiles, before the resources are scanned.
    void SetUp() override;
    void TearDown() override;
    virtual void WriteFiles(testsupport::TempWorkspace& /*workspace*/) {}

    // A new root object with a Transform.
    static GameObject* MakeObject(const std::string& name, Vec2 position = {0, 0}, int layer = 5);
    // One static box of the given size in group 5.
    static Collider* AddBox(GameObject* object, Vec2 size = {1, 1});
    // A menu cursor object: Cursor, a group-5 box and a body without gravity.
    static GameObject* MakeCursor(const std::string& name = "Cursor", int layer = 5);
    // An object reading the component JSON {"Type": {"name": "Type", "value": ...}, ...}.
    static GameObject* ReadObject(const std::string& json);
    // The recorder of menu events, on an object of that layer.
    static void AddRecorder(int layer = 5);

    // One frame in the session's order, without waiting: input events, clean-up, updates, clean-up,
    // physics, audio, and optionally the picture; then the input rolls over and window events poll.
    static void Frame(bool draw = false);
    static void Frames(int count, bool draw = false);

    static GameObject* Find(const std::string& name);
    // A key pressed for one frame, then released for one, straight into the input table.
    static void Key(int key);
    // The mouse onto an object of a menu whose camera is the object `menu`, for a few frames.
    static void PointAt(const std::string& name, const std::string& menu);
    // The left button pressed for one frame, then released for one.
    static void Click();

    // The cursor object touches (or leaves) the entry, as the physics step would tell the entry.
    static void Touch(GameObject* entry, GameObject* cursor);
    static void Leave(GameObject* entry, GameObject* cursor);
    static void Broadcast(Event& event);

    // Sound probe: the named sound is unloaded now; SoundAsked says whether anything asked for it since.
    static void ForgetSound(const std::string& name);
    static bool SoundAsked(const std::string& name);

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    SessionManager* pSession = nullptr;
};

}  // namespace menutest
