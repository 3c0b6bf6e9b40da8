#pragma once
// The cutscene before the boss fight. When a group-0 shape of "Player" starts touching the trigger,
// the timetable starts: "Trickster"'s dialog is stepped as if the player pressed the talk button
// (mTimes[i] is the wait before step i, counted from the step before), the player's animation is
// switched to pAnim2, and nine archetypes come out on fixed delays: the earth, fire and water orbs
// thrown off the trigger, a white fade, the boss's text, the new boss, its hands, a black fader and a
// final text. The last element of mTimes is the first spawn delay and is rewritten as the spawns go.
//
// The trigger lists the component once: touching it again while the timetable runs changes nothing.
// An empty mTimes gives no dialog step and no spawn. The two objects are kept, not their components,
// and are checked alive at every use; a missing one skips its own part of a step (said once).
#include <vector>

#include "core/Component.h"
#include "core/Resource.h"

struct CollisionStarted;

class FakeInput : public Component {
public:
    static RTTI sRTTI;
    // Looks the default resources up by name.
    explicit FakeInput(GameObject* owner);

    TOVI_SERIALIZE(FakeInput, mTimes, pEarth, pFire, pWater, pAnim2, pWhiteFade, pBossText, pNewBoss,
                   pBossHands, pBlackFader, pFinalText)

    // Subscribes the trigger and loads the two fonts and their atlases ahead of use.
    void Initialize() override;
    // The timetable, once triggered.
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    void OnCollisionStarted(CollisionStarted* event);

    std::vector<float> mTimes;
    Resource* pEarth = nullptr;
    Resource* pFire = nullptr;
    Resource* pWater = nullptr;
    Resource* pDefaultAnim = nullptr;  // the player's animation, back at the water spawn
    Resource* pAnim2 = nullptr;        // the player's animation once the dialog is over
    Resource* pWhiteFade = nullptr;
    Resource* pBossText = nullptr;
    Resource* pNewBoss = nullptr;
    Resource* pBossHands = nullptr;
    Resource* pBlackFader = nullptr;
    Resource* pFinalText = nullptr;
    GameObject* pTrickster = nullptr;  // the dialog's character, found at the trigger
    GameObject* pPlayer = nullptr;     // found at the trigger
    float mTimer = 0;
    unsigned mDialogStep = 0;
    int mSpawnStep = 0;
    bool mAnimSwitched = false;
    bool mTriggered = false;  // listed for updates

private:
    void DialogStep();
    void Spawn(int step);
    // Points the player's Animator at an animation and reloads it.
    void SetPlayerAnimation(Resource* animation);
    // Instances an orb at the trigger and throws it up and to the right.
    void Throw(Resource* archetype);
};
