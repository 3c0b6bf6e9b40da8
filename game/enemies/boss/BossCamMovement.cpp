/*
 * Eases the camera's Transform toward a target on each update and then adds the shake on top.
 * Start looks up the followed objects once; one that is missing is reported and its movement
 * skipped. Setting mFollowFade from outside replaces both the following and the shake with the
 * glide to the ending.
 */
#include "game/enemies/boss/BossCamMovement.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "game/enemies/boss/BossFightShared.h"

TOVI_REGISTER_COMPONENT(BossCamMovement);
TOVI_MEMBERS_IO(BossCamMovement)

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Transform* NamedTransform(const char* name) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName(name);
    Transform* transform = GameObject::GetComponent<Transform>(object);
    if (!transform)
        ReportBossProblem(std::string("the camera finds no \"") + name +
                          "\" with a Transform; it does not follow it");
    return transform;
}

// A tenth of the way to the target each frame.
Vec2 Eased(Vec2 from, Vec2 to) { return from * 0.9f + to * 0.1f; }

}  // namespace

void BossCamMovement::Initialize() { JoinUpdateList(); }
void BossCamMovement::Shutdown() { LeaveUpdateList(); }

void BossCamMovement::Start() {
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    if (!pTransform)
        ReportBossProblem("the camera object \"" + pOwner->mName + "\" has no Transform; it stays");
    pPlayerTransform = NamedTransform("Player");
    pBossTransform = NamedTransform("Boss");
    pFadeTransform = NamedTransform("ToFade");
}

void BossCamMovement::StartShake(float amplitude, float duration) {
    mShakeAmplitude = amplitude;
    mShakeDuration = duration;
    // Starts over with each request; otherwise time spent on a running shake would shorten the new
    // one.
    mShakeTimer = 0;
    mShaking = true;
}

void BossCamMovement::Update() {
    if (!pTransform) return;
    Vec2& position = pTransform->mPosition;
    if (mFollowFade) {
        // The ending: no shake is advanced or applied any more.
        if (pFadeTransform) position = Eased(position, pFadeTransform->mPosition);
        return;
    }
    // The midpoint needs both objects. With the boss at (0, 10) and the player at (20, 0) the
    // target is (10, 4), and a camera at (0, 4) moves to (1, 4) in this frame.
    if (pPlayerTransform && pBossTransform) {
        const Vec2 boss = pBossTransform->mPosition;
        Vec2 target = boss + (pPlayerTransform->mPosition - boss) * 0.5f;
        target.y -= 1.0f;
        position = Eased(position, target);
    }
    if (mShaking) {
        mShakeTimer += kFrame;
        const float a = mShakeAmplitude;
        // Two draws, x first; each axis moves between -A/4 and +A/2.
        const float u = Random01();
        const float v = Random01();
        // For an amplitude of 4 the offset lies between -1 and 2. It is added after the easing,
        // which draws the camera back over the following frames, so no rest position has to be
        // stored.
        position.x += u * (a - a / 4.0f) - a / 4.0f;
        position.y += v * (a - a / 4.0f) - a / 4.0f;
        // Tested after the offset is applied, so even a shake of zero duration moves the camera
        // for one frame.
        if (mShakeTimer > mShakeDuration) mShaking = false;
    }
}
