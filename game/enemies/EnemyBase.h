#pragma once
// What every enemy shares: the initialisation that lists it for updates and forgets the player found
// in the previous level, the program-wide player cache the boar and the bear read, and small helpers
// for the conventions all enemies follow (the player by name, the player-body test, one-shot and
// looping sounds on an emitter, sight rays).
//
// The player is the first live object named "Player". Pointers to it are kept across frames only
// through the checks below: a cached player that has died since reads as no player.
#include <string>

#include "core/Component.h"
#include "core/Math.h"
#include "physics/RayCast.h"

class GameObject;
class Transform;
class AudioEmitter;
struct CollisionEvent;

class EnemyBase : public Enemy {
public:
    using Enemy::Enemy;

    // Joins the update list and clears the player cache, so every level load searches anew.
    void Initialize() override;
    void Shutdown() override;

    // Fills whichever of the two cache entries is empty (the player found by name); an entry whose
    // object has died since is emptied first.
    static void CachePlayer();

    static GameObject* sPlayerObject;
    static Transform* sPlayerTransform;
};

namespace enemy {

// The first live "Player", or null.
GameObject* FindPlayer();
// The object if it is still a live object of the level, else null.
GameObject* Alive(GameObject* object);
// The Transform of a live object, null for a dead or missing one.
Transform* TransformOf(GameObject* object);
// The collision comes from the player's body: the other object has tag 0 and its shape 0 touched.
bool IsPlayerBody(const CollisionEvent& event);
float Length(Vec2 v);
// The frame time every timer adds.
float FrameTime();
// Plays a sound of the "SFX" group on the emitter: unpaused, looping as asked.
void PlaySound(AudioEmitter* emitter, const char* soundName, bool loop);
// A ray as every enemy casts it (the physics manager's).
RayCastResult Ray(Vec2 origin, Vec2 direction, unsigned group, GameObject* ignored, bool includeGhosts);
// Says once per run what is wrong with an object and what is left out because of it.
void Report(const GameObject* object, const std::string& problem);

}  // namespace enemy
