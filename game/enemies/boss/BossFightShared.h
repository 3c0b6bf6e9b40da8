#pragma once
// What every part of the boss fight shares: one program-wide record of the fight's objects and two
// flags, and the small helpers the boss, the hands and the phase states call (sounds on the boss's
// emitter, spawned platforms, bubbles and orbs, the end of an animation, the camera shake, requests on
// the hand machines).
//
// The boss and the hands steer each other through this record and through each other's flags and
// machines; the only event the fight sends is the player's death. The record holds no ownership.
// Boss::Start fills the first half, Hand::Start the second; each clears its half first (and again at
// Shutdown), because the record outlives the level: a restart rebuilds every object, and a pointer
// or a clap left from the old fight would otherwise be read by the new one.
//
// A part of the level the fight needs but cannot find (a named object, a component, an emitter) has
// the step that needs it left out; the problem is said once per run, naming the object.
#include <string>

#include "core/Math.h"

class GameObject;
class Transform;
class AudioEmitter;
class Animator;
class StateMachine;
class Boss;
class NextLevel;
class State;

struct BossFightShared {
    static BossFightShared& GetInstance();

    // Forget the half that Boss::Start fills, or the half that Hand::Start fills.
    void ClearBossHalf();
    void ClearHandHalf();

    // ---- Filled by Boss::Start ----
    GameObject* pTilemapEarth = nullptr;  // "TilemapEarth"
    Transform* pRightSpikes = nullptr;    // its children "RightSpikes", "DownSpikes", "LeftSpikes"
    Transform* pDownSpikes = nullptr;
    Transform* pLeftSpikes = nullptr;
    NextLevel* pNextLevel = nullptr;       // on "NextLevel"
    AudioEmitter* pBossEmitter = nullptr;  // the boss object's own
    GameObject* pCamera = nullptr;         // what the boss's "CamPath" names (carries BossCamMovement)
    GameObject* pPlayer = nullptr;         // "Player"
    Transform* pPlayerTransform = nullptr;
    GameObject* pWindPhase3 = nullptr;  // "WindPhase3"
    GameObject* pToFade = nullptr;      // "ToFade" and its child "Text"
    GameObject* pText = nullptr;
    GameObject* pHandController = nullptr;  // "HandController"
    GameObject* pBlackMass = nullptr;       // "BlackMass"
    std::string mScreamSounds[3];

    // ---- Filled by Hand::Start ----
    GameObject* pBossObject = nullptr;  // "Boss"
    Boss* pBoss = nullptr;
    StateMachine* pHandMachine = nullptr;  // the Hand component's phase machine
    GameObject* pARightHand = nullptr;     // the attack hands
    GameObject* pALeftHand = nullptr;
    GameObject* pERightHand = nullptr;  // the earth hands
    GameObject* pELeftHand = nullptr;
    StateMachine* pARightAnim = nullptr;  // the machines of the hands' HandAnimators
    StateMachine* pALeftAnim = nullptr;
    StateMachine* pERightAnim = nullptr;
    StateMachine* pELeftAnim = nullptr;
    bool HandsClapped = false;       // one attack hand touched the other
    bool HandTouchedPlayer = false;  // the latest contact of any hand was with the player
};

// Plays the named sound once on the boss's emitter in the effects group at that volume; it cuts off
// the emitter's previous sound.
void PlayBossSound(const std::string& name, float volume);
// Instantiates "BossPlatform.arc", "BossBubble.arc" or the named archetype and puts it at the position
// with the velocity. The object made, or null (the archetype is missing; said once).
GameObject* SpawnBossPlatform(Vec2 position, Vec2 velocity);
GameObject* SpawnBossBubble(Vec2 position, Vec2 velocity);
GameObject* SpawnArchetypeAt(const std::string& archetype, Vec2 position, Vec2 velocity);
// The animator shows its last frame; false for a null animator or one without frames.
bool IsOnLastFrame(const Animator* animator);

// ---- Used across the fight's states ----

// Writes the line on stderr the first time it is reported in this run.
void ReportBossProblem(const std::string& line);
// A shake of the fight's camera (the BossCamMovement of pCamera); nothing when there is none.
void ShakeBossCamera(float amplitude, float duration);
// A request on one of the fight's machines; nothing when the machine is missing.
void RequestOn(StateMachine* machine, const char* state);
// The hand animation machine's current state has finished its animation; and clearing that flag.
bool HandFinished(const StateMachine* machine);
void ClearHandFinished(StateMachine* machine);
// The object's Transform; when it is missing, null and the problem said once with `what` naming it.
Transform* TransformOf(GameObject* object, const char* what);
// Switches mActive of the object's first `count` particle emitters (only those it has).
void SetEmittersActive(GameObject* object, unsigned count, bool active, const char* what);
