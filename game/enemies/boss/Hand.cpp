/*
 * Sets up the four hands when the level starts and keeps their state machines running. Hand::Start
 * finds or builds each hand, publishes its object and its animation machine in BossFightShared,
 * and subscribes to its contacts. From then on the updates only advance the machines, while the
 * contact handlers turn collisions into two shared flags. Shutdown empties the shared hand data
 * again.
 */
#include "game/enemies/boss/Hand.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(HandAnimator);
TOVI_REGISTER_COMPONENT(Hand);
TOVI_MEMBERS_IO(HandAnimator)
TOVI_MEMBERS_IO(Hand)

// ---- HandAnimator ----

void HandAnimator::Initialize() { JoinUpdateList(); }
void HandAnimator::Shutdown() { LeaveUpdateList(); }
// Passes the question on to the machine, because the component itself holds no resource.
bool HandAnimator::UsesResource(Resource* resource) { return SMHandAnimBehaviour.UsesResource(resource); }

void HandAnimator::Start() {
    if (const Transform* transform = GameObject::GetComponent<Transform>(pOwner)) {
        // A copy, so the home stays put while the fight moves the hand. Without a Transform it
        // remains at the zero defaults.
        mHomePosition = transform->mPosition;
        mHomeRotation = transform->mRotation;
    } else {
        ReportBossProblem("the hand \"" + pOwner->mName + "\" has no Transform; it has no home");
    }
    // The owner goes in before Reset, so the machine never starts without one.
    SMHandAnimBehaviour.pOwner = pOwner;
    SMHandAnimBehaviour.Reset();
}

void HandAnimator::Update() { SMHandAnimBehaviour.Update(); }

// ---- Hand ----

void Hand::Initialize() { JoinUpdateList(); }

void Hand::Shutdown() {
    LeaveUpdateList();
    // The shared data holds a pointer to this component's own SMHandBehaviour, which must not be
    // followed once the component is gone.
    BossFightShared::GetInstance().ClearHandHalf();
}

bool Hand::UsesResource(Resource* resource) { return SMHandBehaviour.UsesResource(resource); }

void Hand::Update() { SMHandBehaviour.Update(); }

// Looks at direct children only, and the first match wins. A hand placed in the level keeps its
// own position, rotation and flip; the arguments apply only to a hand made here.
GameObject* Hand::FindOrMakeHand(const char* name, Vec2 position, float rotation, bool flipX) {
    for (GameObject* child = pOwner->pFirstChild; child; child = child->pSibling)
        if (child->mName == name) return child;
    GameObject* hand =
        ObjectManager::GetInstance()->Instantiate(ResourceManager::GetInstance()->GetResource("Hand.arc"));
    if (!hand) {
        ReportBossProblem("\"" + pOwner->mName + "\" has no child \"" + name +
                          "\" and \"Hand.arc\" could not be made; the fight goes on without that hand");
        return nullptr;
    }
    hand->mName = name;
    GameObject::AddChild(pOwner, hand);
    if (Transform* transform = hand->GetComponent<Transform>()) {
        transform->mPosition = position;
        transform->mRotation = rotation;
    }
    if (Sprite* sprite = hand->GetComponent<Sprite>()) sprite->mFlipX = flipX;
    return hand;
}

void Hand::Start() {
    BossFightShared& shared = BossFightShared::GetInstance();
    // Clears first, so that a hand which cannot be found this time leaves no pointer from an
    // earlier run.
    shared.ClearHandHalf();

    SMHandBehaviour.pOwner = pOwner;
    // Happens before the hand pointers below are filled. HandsAppearing copes with that by reading
    // them afresh in each update.
    SMHandBehaviour.Reset();
    shared.pHandMachine = &SMHandBehaviour;

    shared.pBossObject = ObjectManager::GetInstance()->FindObjectByName("Boss");
    shared.pBoss = GameObject::GetComponent<Boss>(shared.pBossObject);
    if (!shared.pBoss)
        ReportBossProblem("the level has no object \"Boss\" with a Boss; the hands wait for nothing");

    // Ties a hand's name and default placement to the two shared fields it fills, so one loop
    // serves all four.
    struct Slot {
        const char* mName;
        Vec2 mPosition;
        float mRotation;
        bool mFlipX;
        GameObject** pObject;
        StateMachine** pMachine;
    };
    // Left and right mirror each other: x and the rotation change sign, and the left hands are
    // flipped.
    const Slot slots[] = {
        {"ARightHand", {5, 0}, -20, false, &shared.pARightHand, &shared.pARightAnim},
        {"ALeftHand", {-5, 0}, 20, true, &shared.pALeftHand, &shared.pALeftAnim},
        {"ERightHand", {8, -6}, -20, false, &shared.pERightHand, &shared.pERightAnim},
        {"ELeftHand", {-8, -6}, 20, true, &shared.pELeftHand, &shared.pELeftAnim},
    };
    // Both shared fields are written even when the hand is missing, which leaves them null. The
    // report about the animator is then skipped, as FindOrMakeHand has already spoken up.
    for (const Slot& slot : slots) {
        GameObject* hand = FindOrMakeHand(slot.mName, slot.mPosition, slot.mRotation, slot.mFlipX);
        *slot.pObject = hand;
        HandAnimator* animator = GameObject::GetComponent<HandAnimator>(hand);
        *slot.pMachine = animator ? &animator->SMHandAnimBehaviour : nullptr;
        if (hand && !animator)
            ReportBossProblem(std::string("the hand \"") + slot.mName +
                              "\" has no HandAnimator; it shows no animation");
    }

    // The attack hands need a handler each because each one looks for the opposite hand; the earth
    // hands share one.
    if (shared.pALeftHand) SubscribeHandler(shared.pALeftHand, this, &Hand::OnLeftAttackContact);
    if (shared.pARightHand) SubscribeHandler(shared.pARightHand, this, &Hand::OnRightAttackContact);
    if (shared.pELeftHand) SubscribeHandler(shared.pELeftHand, this, &Hand::OnEarthContact);
    if (shared.pERightHand) SubscribeHandler(shared.pERightHand, this, &Hand::OnEarthContact);
}

// HandsClapped is only ever raised here, whereas HandTouchedPlayer is overwritten by each contact:
// touching the player and then something else leaves it false. The null test matters, since a null
// pOther would otherwise equal a null pPlayer and count as a touch.
void Hand::OnLeftAttackContact(CollisionStarted* event) {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (event->pOther && event->pOther == shared.pARightHand) shared.HandsClapped = true;
    shared.HandTouchedPlayer = event->pOther && event->pOther == shared.pPlayer;
}

// Mirrors the left handler. One clap may reach both, which does no harm as both set the same
// value.
void Hand::OnRightAttackContact(CollisionStarted* event) {
    BossFightShared& shared = BossFightShared::GetInstance();
    if (event->pOther && event->pOther == shared.pALeftHand) shared.HandsClapped = true;
    shared.HandTouchedPlayer = event->pOther && event->pOther == shared.pPlayer;
}

// Writes the same flag as the attack hands, so the latest contact among all four decides its
// value.
void Hand::OnEarthContact(CollisionStarted* event) {
    BossFightShared& shared = BossFightShared::GetInstance();
    shared.HandTouchedPlayer = event->pOther && event->pOther == shared.pPlayer;
}
