/*
 * Holds one player pointer pair for the whole program and wraps the singleton managers for the
 * enemies. CachePlayer fills the static pair on demand and Initialize empties it. Alive is the
 * gate for stored object pointers: CachePlayer and TransformOf both pass through it before they
 * use one.
 */
#include "game/enemies/EnemyBase.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"
#include "physics/PhysicsManager.h"

GameObject* EnemyBase::sPlayerObject = nullptr;
Transform* EnemyBase::sPlayerTransform = nullptr;

void EnemyBase::Initialize() {
    JoinUpdateList();
    sPlayerObject = nullptr;
    sPlayerTransform = nullptr;
}

void EnemyBase::Shutdown() { LeaveUpdateList(); }

void EnemyBase::CachePlayer() {
    // The liveness test precedes the search, so a dead entry is dropped and replaced in the same
    // call. Both pointers are cleared together because the Transform belonged to the dead object.
    if (sPlayerObject && !enemy::Alive(sPlayerObject)) {
        sPlayerObject = nullptr;
        sPlayerTransform = nullptr;
    }
    if (!sPlayerObject) sPlayerObject = enemy::FindPlayer();
    // Tested apart from the object, so a player found without a Transform is asked again on the
    // next call.
    if (!sPlayerTransform && sPlayerObject) sPlayerTransform = sPlayerObject->GetComponent<Transform>();
}

namespace enemy {

GameObject* FindPlayer() { return ObjectManager::GetInstance()->FindObjectByName("Player"); }

GameObject* Alive(GameObject* object) {
    // The null test comes first, so the manager is asked only about real pointers.
    return object && ObjectManager::GetInstance()->IsAlive(object) ? object : nullptr;
}

Transform* TransformOf(GameObject* object) { return GameObject::GetComponent<Transform>(Alive(object)); }

bool IsPlayerBody(const CollisionEvent& event) {
    return event.pOther && event.pOther->mTag == 0 && event.mOtherShapeIndex == 0;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float FrameTime() { return SessionManager::GetInstance()->mDeltaTime; }

void PlaySound(AudioEmitter* emitter, const char* soundName, bool loop) {
    if (!emitter) return;
    emitter->mPause = false;
    emitter->mLoop = loop;
    emitter->pSound = ResourceManager::GetInstance()->GetResource(soundName);
    emitter->mType = EmitterGroup::SFX;
    emitter->Play();
}

RayCastResult Ray(Vec2 origin, Vec2 direction, unsigned group, GameObject* ignored, bool includeGhosts) {
    return PhysicsManager::GetInstance()->RayCast(origin, direction, group, ignored, includeGhosts);
}

void Report(const GameObject* object, const std::string& problem) {
    ReportOnce("object \"" + (object ? object->mName : std::string("(none)")) + "\": " + problem);
}

}  // namespace enemy
