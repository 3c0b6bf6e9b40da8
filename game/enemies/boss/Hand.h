#pragma once
// The boss's four hands, children of "HandController": the attack hands "ARightHand" and "ALeftHand"
// clap and push at the player's height, the earth hands "ERightHand" and "ELeftHand" slam the ground.
//
// Hand (on "HandController") runs the fight's phase machine "SMHandBehaviour" ("HandsAppearing",
// "Phase1Hand", "Phase2Hand", "Phase3Hand", "Dying"), fills the hand half of BossFightShared and
// watches every contact of the hands. HandAnimator (on each hand) only picks the hand's animation and
// flags when it has finished; the fight states switch it by name. Hand positions are local to
// "HandController".
#include "core/Component.h"
#include "core/StateMachine.h"

struct CollisionStarted;

class HandAnimator : public AllBoss {
public:
    static RTTI sRTTI;
    explicit HandAnimator(GameObject* owner) : AllBoss(owner) {}

    TOVI_MEMBERS(HandAnimator, SMHandAnimBehaviour)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    Vec2 mHomePosition{0, 0};  // the hand's Transform at Start
    float mHomeRotation = 0;   // degrees
    StateMachine SMHandAnimBehaviour;
};

class Hand : public AllBoss {
public:
    static RTTI sRTTI;
    explicit Hand(GameObject* owner) : AllBoss(owner) {}

    TOVI_MEMBERS(Hand, SMHandBehaviour)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    // Every contact of any shape of the hand counts. An attack hand touching the other sets
    // HandsClapped; each contact says whether the hand's latest contact is the player.
    void OnLeftAttackContact(CollisionStarted* event);
    void OnRightAttackContact(CollisionStarted* event);
    void OnEarthContact(CollisionStarted* event);

    StateMachine SMHandBehaviour;

private:
    // The child of that name; when there is none, one made from "Hand.arc" at the default placement.
    GameObject* FindOrMakeHand(const char* name, Vec2 position, float rotation, bool flipX);
};
