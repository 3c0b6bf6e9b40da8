#pragma once
// A player object made from JSON under the real session (window, renderer, physics, resources and
// the sound system on its loopback output), over a private resources tree of sheets and sounds
// written here, so every size the states compute follows from this file. The tests set the
// controller's public flags themselves and drive the animation machine directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "support/TestSupport.h"

class GameObject;
class PlayerMovement;
class StateMachine;
class State;
class Transform;
class Sprite;
class Animator;
class Collider;
class RigidBody;
class AudioEmitter;
class ParticleSystem;
struct Resource;

namespace playerstates {

constexpr float kFrame = 1.0f / 60.0f;

// The sheets, one row of cells each (pixels; 128 are one world unit):
//   "a_test_four.png"  512 x 128, 4 cells of 1 x 1     "a_test_eight.png" 512 x 128, 8 cells of 0.5 x 1
//   "a_test_wide.png" 1024 x 128, 8 cells of 1 x 1     "a_test_tall.png"  256 x 256, 2 cells of 1 x 2
//   "a_tovi_idle2.png" 1440 x 128, 9 cells of 1.25 x 1 (the idle variant)
// Sounds: "StepOnConcrete.wav", "InEarth.wav", "FireCharge.wav". Archetypes: "fx_enter.arc" and
// "fx_exit.arc", objects "EnterEffect" and "ExitEffect" with a Transform at (100, 100).

// One entry of "mRegisteredStates": the state's name, its sheet, `frames` frames of 0.1 s and any
// extra members (a JSON fragment starting with a comma).
std::string StateEntry(const std::string& name, const std::string& sheet, int frames,
                       const std::string& extra = "");
// All twelve player states on the 4-cell sheet (the run on the 8-cell one), "PlayerStop" with
// "mAnimDuration" 0.5; `replace` entries (joined by commas) come first, so they win over the defaults.
std::string PlayerStatesJson(const std::string& replace = "");

// The parts of a test object; each can be left out.
struct Parts {
    bool mController = true;  // PlayerMovement holding the states (else the machine is the test's own)
    bool mSprite = true;      // Sprite and Animator
    bool mAnimator = true;
    int mColumns = 1;       // the animator's "mColumns" in its data
    bool mCollider = true;  // five shapes: body, feet, right, left, head
    int mEmitters = 3;      // 0: no ParticleSystem
    bool mAudio = true;
};

class PlayerStatesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The object "Player" (tag 0) at (2, 3) from JSON; the controller's machine gets its owner and is
    // reset as the controller's Start does, but is not updated yet.
    GameObject* MakePlayer(const std::string& states = PlayerStatesJson(), const Parts& parts = Parts());
    // An object of the given name and parts whose machine (owned by the test) holds the states.
    GameObject* MakeObject(const std::string& name, const std::string& states, const Parts& parts);

    // The machine of the last object made.
    StateMachine& Machine();
    // Puts the machine into the named state at once (the current one exits, that one enters).
    void Force(const char* name);
    // One machine update per frame.
    void Step(int frames = 1);
    std::string Current();
    State* StateOf(const char* name);

    Resource* Find(const std::string& name);

    GameObject* pObject = nullptr;
    PlayerMovement* pMovement = nullptr;
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    Animator* pAnimator = nullptr;
    Collider* pCollider = nullptr;
    RigidBody* pBody = nullptr;
    AudioEmitter* pEmitter = nullptr;
    ParticleSystem* pParticles = nullptr;

private:
    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    std::unique_ptr<StateMachine> mOwnMachine;
};

// The world size of every shape of the collider, in list order.
std::vector<Vec2> WorldSizes(const Collider& collider);
// The number of frames after which a timer adding kFrame per frame first satisfies reached(timer).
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

}  // namespace playerstates
