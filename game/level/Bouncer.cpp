/*
 * Launches the player on contact, at a speed chosen from a small press state that key and
 * controller events maintain. A press restarts mJumpTimer, Update advances it while mJumpPressed
 * holds, and a release clears only the flag. OnCollisionStarted reads both at the moment of
 * contact. Start needs frames in the Animator to set the resting pose, and the contact handler
 * checks for them again.
 */
#include "game/level/Bouncer.h"

#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/ReportOnce.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Bouncer);

namespace {
constexpr int kJumpButton = 0;  // the controller's A
}

void Bouncer::Initialize() {
    SubscribeHandler(pOwner, this, &Bouncer::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &Bouncer::OnKeyTriggered);
    SubscribeHandler(pOwner, this, &Bouncer::OnKeyReleased);
    SubscribeHandler(pOwner, this, &Bouncer::OnControllerButtonTriggered);
    SubscribeHandler(pOwner, this, &Bouncer::OnControllerButtonReleased);
    pAnimator = pOwner->GetComponent<Animator>();
    JoinUpdateList();
}

void Bouncer::Start() {
    // Looks again in case the Animator was not yet on the object during Initialize.
    if (!pAnimator) pAnimator = pOwner->GetComponent<Animator>();
    if (!pAnimator || pAnimator->mFrames.empty()) {
        ReportOnce("bouncer \"" + pOwner->mName + "\" has no animation to rest on (an Animator with frames)");
        return;
    }
    // The empty check above matters here: with no frames, size() - 1 would wrap around to a huge
    // index.
    pAnimator->mCurrentFrame = static_cast<unsigned>(pAnimator->mFrames.size() - 1);
}

void Bouncer::Update() {
    if (mJumpPressed) mJumpTimer += 1.0f / 60.0f;
}

void Bouncer::Shutdown() { LeaveUpdateList(); }

// Both inputs share this state, so a press on either restarts the window and a release of either
// ends it.
void Bouncer::PressJump() {
    mJumpPressed = true;
    mJumpTimer = 0;
}

void Bouncer::OnKeyTriggered(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_W) PressJump();
}

void Bouncer::OnKeyReleased(KeyReleased* event) {
    if (event->mKey == GLFW_KEY_W) mJumpPressed = false;
}

void Bouncer::OnControllerButtonTriggered(ControllerButtonTriggered* event) {
    if (event->mButton == kJumpButton) PressJump();
}

void Bouncer::OnControllerButtonReleased(ControllerButtonReleased* event) {
    if (event->mButton == kJumpButton) mJumpPressed = false;
}

void Bouncer::OnCollisionStarted(CollisionStarted* event) {
    const ColliderMesh* shape = event->pOtherShape;
    // Ghost shapes and other groups are ordinary contacts, so they are passed over without a
    // report.
    if (!shape || shape->mGhost || shape->mGroup != 0) return;
    GameObject* other = event->pOther;
    PlayerMovement* player = GameObject::GetComponent<PlayerMovement>(other);
    RigidBody* body = GameObject::GetComponent<RigidBody>(other);
    // A pad without art, or a solid group-0 shape of something that is not the player, cannot bounce
    // as designed: the contact is left alone rather than launching half of it.
    if (!pAnimator || pAnimator->mFrames.empty()) {
        ReportOnce("bouncer \"" + pOwner->mName + "\" has no Animator with frames; it does not bounce");
        return;
    }
    if (!player || !body) {
        ReportOnce("bouncer \"" + pOwner->mName + "\" was touched by \"" + (other ? other->mName : "") +
                   "\", a solid group-0 shape without a player controller and a body; it is not launched");
        return;
    }
    pAnimator->mCurrentFrame = 0;
    player->StartJump();
    float speed = mBounceStreanght;
    // With the defaults, a press held for 0.3 s gives 5 * 2 = 10, while one held for 0.5 s or
    // longer gives 5, since the comparison is strict. The timer left over from a released press is
    // ignored because the flag is checked first.
    if (mJumpPressed && mTimeWindow > mJumpTimer) speed = mBounceStreanght * mJumpingBonus;
    // Straight up: the jump's own start velocity and any sideways speed are replaced.
    body->mVelocity = Vec2{0, speed};
}
