/*
 * Ties the boar's parts together: contact handlers on the zone child push the state machine into
 * the chase or the search, and the search and the walk home request their own successors. Start
 * finds or builds the zone before it resets the machine, since the states look the zone up through
 * the WildBoar component. Each Update runs the current state, which moves Transforms it cached on
 * entry.
 */
#include "game/enemies/WildBoar.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(WildBoar);
TOVI_REGISTER_COMPONENT(WildBoarEmitSound);
TOVI_REGISTER_STATE(WildBoarPatrolling);
TOVI_REGISTER_STATE(WildBoarAttacking);
TOVI_REGISTER_STATE(WildBoarLost);
TOVI_REGISTER_STATE(WildBoarComingBack);

bool WildBoar::sMovingRight = true;

// ---- WildBoar ---------------------------------------------------------------------------------------

void WildBoar::Start() {
    // CacheBoar copies this position into the patrolling and returning states as their centre, so
    // it is taken before the machine is reset below.
    if (Transform* transform = pOwner->GetComponent<Transform>()) mStartPosition = transform->mPosition;
    pRangeOfAttack = nullptr;
    // A zone placed in the level is taken as it is, with its own shape and size; the default one
    // is built only when no child has this name.
    for (GameObject* child = pOwner->pFirstChild; child; child = child->pSibling)
        if (child->mName == "RangeOfAttack") {
            pRangeOfAttack = child;
            break;
        }
    if (!pRangeOfAttack) {
        pRangeOfAttack = ObjectManager::GetInstance()->CreateObject();
        pRangeOfAttack->mName = "RangeOfAttack";
        GameObject::AddChild(pOwner, pRangeOfAttack);
        pRangeOfAttack->AddComponent<Transform>()->mPosition = {0, 0};
        // A new collider has no shape: one default box, made a trigger, is the zone.
        Collider* collider = pRangeOfAttack->AddComponent<Collider>();
        if (collider->mColliders.empty()) collider->AddMesh();
        collider->mColliders[0]->mGhost = true;
    }
    // The handlers belong to this component but listen on the child, so it is contact with the
    // zone, not with the boar's body, that changes the state.
    SubscribeHandler(pRangeOfAttack, this, &WildBoar::OnCollisionPersisted);
    SubscribeHandler(pRangeOfAttack, this, &WildBoar::OnCollisionEnded);
    SMBoarBehavior.pOwner = pOwner;
    CachePlayer();
    SMBoarBehavior.Reset();
    pRangeOfAttack->AddComponent<WildBoarEmitSound>();
}

void WildBoar::Update() { SMBoarBehavior.Update(); }

// The request is repeated while the contact lasts and from whatever state the boar is in, so a
// player who returns during the search or the walk home is chased again. The null test keeps a
// missing player from matching a contact whose pOther is null.
void WildBoar::OnCollisionPersisted(CollisionPersisted* event) {
    CachePlayer();
    if (sPlayerObject && event->pOther == sPlayerObject) SMBoarBehavior.ChangeState("WildBoarAttacking");
}

void WildBoar::OnCollisionEnded(CollisionEnded* event) {
    CachePlayer();
    if (sPlayerObject && event->pOther == sPlayerObject) SMBoarBehavior.ChangeState("WildBoarLost");
}

// ---- WildBoarEmitSound ------------------------------------------------------------------------------

void WildBoarEmitSound::Initialize() {
    SubscribeHandler(pOwner, this, &WildBoarEmitSound::OnCollisionStarted);
}

void WildBoarEmitSound::OnCollisionStarted(CollisionStarted* event) {
    EnemyBase::CachePlayer();
    if (!EnemyBase::sPlayerObject || event->pOther != EnemyBase::sPlayerObject) return;
    enemy::PlaySound(pOwner->AddComponent<AudioEmitter>(), "sfx_boar_squeak.wav", false);
}

// ---- States -----------------------------------------------------------------------------------------

void WildBoarState::CacheBoar() {
    pOwnTransform = GameObject::GetComponent<Transform>(pOwner);
    pOwnSprite = GameObject::GetComponent<Sprite>(pOwner);
    const WildBoar* boar = GameObject::GetComponent<WildBoar>(pOwner);
    // Without a WildBoar on the owner the zone is left null and the start position keeps its
    // earlier value; Step tests each pointer on its own, so a boar lacking a sprite still walks.
    pRangeTransform = boar ? GameObject::GetComponent<Transform>(boar->pRangeOfAttack) : nullptr;
    if (boar) mStartPosition = boar->mStartPosition;
}

void WildBoarState::Step(bool right, float speed) {
    if (pOwnSprite) pOwnSprite->mFlipX = right;
    if (pOwnTransform) pOwnTransform->mPosition.x += right ? speed : -speed;
    // The child's position is local to the boar. At a speed of 10 to the right it moves by -10 /
    // 0.7, about -14.29, which a scale of 0.7 turns into -10 in the world and so cancels the
    // boar's step.
    if (pRangeTransform) pRangeTransform->mPosition.x += right ? -speed / 0.7f : speed / 0.7f;
}

void WildBoarPatrolling::OnEnter() { CacheBoar(); }

void WildBoarPatrolling::OnUpdate() {
    if (!pOwnTransform) return;
    const float x = pOwnTransform->mPosition.x;
    const float c = mStartPosition.x;
    // The edge is tested before the step, so the boar passes it by up to one step. From a centre
    // of 0 with both defaults at 10 it walks to 10 and 20, turns, and walks 10, 0, -10, -20 before
    // turning again.
    if (x > c + mOffSet && WildBoar::sMovingRight) {
        WildBoar::sMovingRight = false;
        Step(false, mBoarSpeed);
    } else if (x < c - mOffSet) {
        WildBoar::sMovingRight = true;
        Step(true, mBoarSpeed);
    } else {
        Step(WildBoar::sMovingRight, mBoarSpeed);
    }
}

void WildBoarAttacking::OnEnter() { CacheBoar(); }

void WildBoarAttacking::OnUpdate() {
    EnemyBase::CachePlayer();
    // Without a player there is no one to run at: the boar holds where it is.
    if (!EnemyBase::sPlayerTransform || !pOwnTransform) return;
    // Only the sign of the distance counts and the step is not shortened, so a boar closer than
    // one step runs past the player and turns on the next update.
    Step(EnemyBase::sPlayerTransform->mPosition.x - pOwnTransform->mPosition.x > 0, mBoarAttSpeed);
}

void WildBoarLost::OnEnter() {
    pOwnTransform = GameObject::GetComponent<Transform>(pOwner);
    pOwnSprite = GameObject::GetComponent<Sprite>(pOwner);
}

void WildBoarLost::OnUpdate() {
    // Time is counted in updates of 1/60 second. With the default wait of 2 the sprite is mirrored
    // until 0.5 s, plain until 1 s and mirrored until 2 s; then the walk home is requested.
    mWaitTimer += 0.016666668f;
    const float t = mTimeToWait;
    if (mWaitTimer < 0.25f * t) {
        if (pOwnSprite) pOwnSprite->mFlipX = true;
    } else if (mWaitTimer < 0.5f * t) {
        if (pOwnSprite) pOwnSprite->mFlipX = false;
    } else if (mWaitTimer < t) {
        if (pOwnSprite) pOwnSprite->mFlipX = true;
    } else {
        RequestState("WildBoarComingBack");
    }
}

// Also covers a search cut short by a new chase; without it the next search would start partway
// through.
void WildBoarLost::OnExit() { mWaitTimer = 0; }

void WildBoarComingBack::OnEnter() { CacheBoar(); }

void WildBoarComingBack::OnUpdate() {
    if (!pOwnTransform) return;
    const float x = pOwnTransform->mPosition.x;
    const float c = mStartPosition.x;
    const bool right = c - x > 0;
    // The sprite and the zone take the step; the boar itself only when it is still a step away.
    if (pOwnSprite) pOwnSprite->mFlipX = right;
    if (pRangeTransform) pRangeTransform->mPosition.x += right ? -mBoarSpeed / 0.7f : mBoarSpeed / 0.7f;
    const float next = right ? x + mBoarSpeed : x - mBoarSpeed;
    // Being less than a step away counts as home. From 25 away at speed 10 the boar goes to 15,
    // then 5, and there asks for the patrol; at exactly 10 it still takes the step and asks on the
    // next update.
    if (mBoarSpeed > std::fabs(c - x))
        RequestState("WildBoarPatrolling");
    else
        pOwnTransform->mPosition.x = next;
}
