#pragma once
// Small fixture levels for the enemies, written into a private copy of the built resources and opened
// through the session. Frames are run as the session runs them (input, clean-up, updates, clean-up,
// physics, audio) without the frame limiter's wait. A "Recorder" object counts every PlayerDeath.
//
// The stand-in player is a plain "Player" object (tag 0) with the controller's five shapes in group 0
// (body, feet, right, left, head; 1 to 4 ghosts) and a gravity-free body, so it stays where the test
// puts it; a test that needs the controller asks for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "support/TestSupport.h"

class GameObject;
class StateMachine;

namespace enemytest {

constexpr float kFrame = 1.0f / 60.0f;

// ---- JSON builders ----------------------------------------------------------------------------------
std::string Comp(const std::string& name, const std::string& value);
// An object; `components` is a comma-separated list of Comp(...); children is the JSON of the first
// child (its siblings chained through its own "pSibling"), "0" for none.
std::string Object(const std::string& name, int tag, const std::string& components,
                   const std::string& firstChild = "0", const std::string& sibling = "0");
std::string At(float x, float y, float sx = 1, float sy = 1);  // a Transform
std::string Box(int group, float x, float y, float w, float h, bool ghost = false);
std::string Shapes(const std::string& boxes);  // a Collider of those boxes
std::string Body(bool gravity);                // a RigidBody
std::string Res(const std::string& folder, const std::string& file);
// An animated state entry of "mRegisteredStates": name, e_default.png shown as one 0.1 s frame, and
// extra members (a fragment starting with a comma).
std::string AnimState(const std::string& name, const std::string& extra = "");
std::string PlainState(const std::string& name, const std::string& members = "{}");
std::string Machine(const std::vector<std::string>& states, const std::string& initial);
std::string Player(float x, float y, bool controller = false);
// The shipped "Player" (the object of the level "v_1", controller, sheets and all) put at (x, y).
std::string RealPlayer(float x, float y);
// A static solid box of group 4 (ground, walls).
std::string Wall(const std::string& name, float x, float y, float w, float h);

// ---- The session ------------------------------------------------------------------------------------
class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "test" (level, empty registry, properties with the usual gravity) and opens it; the
    // recorder is added to the objects given.
    void Open(const std::string& objects);
    // The same in two steps, for tests that play several levels: every level is written before the
    // first is opened (the resources are registered once); opening unloads the level before.
    void WriteLevel(const std::string& name, const std::string& objects);
    void OpenLevel(const std::string& name);
    // Writes an extra file below resources/ before Open.
    void WriteResource(const std::string& relative, const std::string& text);
    void Frame(int count = 1);
    // Runs frames until the predicate holds (true) or the limit passes (false).
    template <class Predicate>
    bool RunUntil(Predicate done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static GameObject* Find(const std::string& name);
    static std::string Current(StateMachine& machine);
    // Frames, recording each change of the machine's current state (the first entry is the state
    // before the first frame, when there is one).
    std::vector<std::string> Sequence(StateMachine& machine, int frames);
    int Deaths() const;
    void ClearDeaths();

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

// The number of frames after which a timer adding kFrame per frame first reaches(timer).
template <class Predicate>
int FramesUntil(Predicate reached) {
    float timer = 0.0f;
    int frames = 0;
    do {
        timer += kFrame;
        ++frames;
    } while (!reached(timer));
    return frames;
}

}  // namespace enemytest
