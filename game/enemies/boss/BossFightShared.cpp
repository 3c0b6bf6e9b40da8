/*
 * Holds the fight's single shared record and the helpers that act on it or on objects handed to
 * them. Sounds and shakes reach their target through the record, so they do nothing but report
 * until Boss::Start has filled it. The helpers check for the parts they need and leave the step
 * out when one is missing, which lets the states call them without tests of their own.
 */
#include "game/enemies/boss/BossFightShared.h"

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/BossCamMovement.h"
#include "game/enemies/boss/HandStates.h"
#include "graphics/Animator.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ReportOnce.h"
#include "physics/RigidBody.h"

BossFightShared& BossFightShared::GetInstance() {
    // Built on the first call and kept until the program ends, so every caller sees the same
    // record.
    static BossFightShared sShared;
    return sShared;
}

// Touches only what Boss::Start fills. Were the hands' pointers cleared here too, whichever of the
// two Starts ran second would wipe what the first had found.
void BossFightShared::ClearBossHalf() {
    pTilemapEarth = nullptr;
    pRightSpikes = pDownSpikes = pLeftSpikes = nullptr;
    pNextLevel = nullptr;
    pBossEmitter = nullptr;
    pCamera = pPlayer = nullptr;
    pPlayerTransform = nullptr;
    pWindPhase3 = pToFade = pText = pHandController = pBlackMass = nullptr;
    for (std::string& scream : mScreamSounds) scream.clear();
}

void BossFightShared::ClearHandHalf() {
    pBossObject = nullptr;
    pBoss = nullptr;
    pHandMachine = nullptr;
    pARightHand = pALeftHand = pERightHand = pELeftHand = nullptr;
    pARightAnim = pALeftAnim = pERightAnim = pELeftAnim = nullptr;
    HandsClapped = false;
    // Left set, this would let Boss::Update kill the player as soon as the hands attack, without
    // any contact in the new fight.
    HandTouchedPlayer = false;
}

// Problems are told apart by their text, so a line should name the object and hold no changing
// value, or it would be written again for each one.
void ReportBossProblem(const std::string& line) { ReportOnce("boss fight: " + line); }

void PlayBossSound(const std::string& name, float volume) {
    AudioEmitter* emitter = BossFightShared::GetInstance().pBossEmitter;
    if (!emitter) {
        ReportBossProblem("the object \"Boss\" has no AudioEmitter; its sounds are not played");
        return;
    }
    // One emitter serves all of the boss's sounds, so each setting is written anew before Play; a
    // loop or pause left by an earlier use would otherwise carry over.
    emitter->mVolume = volume;
    emitter->mPause = false;
    emitter->mLoop = false;
    emitter->pSound = ResourceManager::GetInstance()->GetResource(name);
    emitter->mType = EmitterGroup::SFX;
    emitter->Play();
}

GameObject* SpawnArchetypeAt(const std::string& archetype, Vec2 position, Vec2 velocity) {
    GameObject* made =
        ObjectManager::GetInstance()->Instantiate(ResourceManager::GetInstance()->GetResource(archetype));
    // This one test covers an archetype that cannot be instantiated for whatever reason. The
    // Transform and the RigidBody are then checked separately: an object lacking one still gets
    // the other and is returned all the same.
    if (!made) {
        ReportBossProblem("the archetype \"" + archetype + "\" could not be made; nothing is spawned");
        return nullptr;
    }
    if (Transform* transform = made->GetComponent<Transform>())
        transform->mPosition = position;
    else
        ReportBossProblem("the archetype \"" + archetype + "\" has no Transform; it stays where it is made");
    if (RigidBody* body = made->GetComponent<RigidBody>())
        body->mVelocity = velocity;
    else
        ReportBossProblem("the archetype \"" + archetype + "\" has no RigidBody; it is not launched");
    return made;
}

GameObject* SpawnBossPlatform(Vec2 position, Vec2 velocity) {
    return SpawnArchetypeAt("BossPlatform.arc", position, velocity);
}

GameObject* SpawnBossBubble(Vec2 position, Vec2 velocity) {
    return SpawnArchetypeAt("BossBubble.arc", position, velocity);
}

bool IsOnLastFrame(const Animator* animator) {
    // An animator without frames never reports its end, so a state awaiting it waits.
    return animator && !animator->mFrames.empty() && animator->IsOnLastFrame();
}

void ShakeBossCamera(float amplitude, float duration) {
    // Read from the record on each call, since every Boss::Start puts the new level's camera
    // there.
    GameObject* camera = BossFightShared::GetInstance().pCamera;
    BossCamMovement* movement = GameObject::GetComponent<BossCamMovement>(camera);
    if (!movement) {
        ReportBossProblem(
            "the boss's \"CamPath\" names no object with a BossCamMovement; the camera does not shake");
        return;
    }
    movement->StartShake(amplitude, duration);
}

void RequestOn(StateMachine* machine, const char* state) {
    // Silent when the machine is null, unlike the helpers that report what they lack.
    if (machine) machine->ChangeState(state);
}

namespace {
HandAnimationState* CurrentHandState(const StateMachine* machine) {
    // The cast gives null both for a machine with no current state and for a state of another
    // kind. The machine's const does not extend to the state it points to, which is what lets
    // ClearHandFinished write through the result.
    return machine ? dynamic_cast<HandAnimationState*>(machine->pCurrentState) : nullptr;
}
}  // namespace

bool HandFinished(const StateMachine* machine) {
    const HandAnimationState* state = CurrentHandState(machine);
    // No machine, or a state that is no hand animation, counts as not finished, so whoever waits
    // for the end goes on waiting.
    return state && state->mFinished;
}

void ClearHandFinished(StateMachine* machine) {
    // Acts on the state that is current at the moment of the call; the flag of a state already
    // left stays as it was.
    if (HandAnimationState* state = CurrentHandState(machine)) state->mFinished = false;
}

Transform* TransformOf(GameObject* object, const char* what) {
    Transform* transform = GameObject::GetComponent<Transform>(object);
    if (!transform)
        ReportBossProblem(std::string(what) + " is missing or has no Transform; what moves it is left out");
    return transform;
}

void SetEmittersActive(GameObject* object, unsigned count, bool active, const char* what) {
    ParticleSystem* particles = GameObject::GetComponent<ParticleSystem>(object);
    if (!particles) {
        ReportBossProblem(std::string(what) +
                          " is missing or has no ParticleSystem; its particles are not switched");
        return;
    }
    // Too few emitters is reported but not fatal: with a count of 3 and two emitters, those at 0
    // and 1 are switched and the loop stops at the end of the list.
    if (particles->mParticleEmit.size() < count)
        ReportBossProblem(std::string(what) + " has fewer than " + std::to_string(count) +
                          " particle emitters; only those present are switched");
    for (unsigned i = 0; i < count && i < particles->mParticleEmit.size(); ++i)
        particles->mParticleEmit[i].mActive = active;
}
