/*
 * Runs a scripted scene on its own clock, started by a collision. OnCollisionStarted looks up the
 * two actors and joins the update list; from then on Update adds 1/60 s per call and goes through
 * two phases that share mTimer. The first uses up mTimes one element at a time through DialogStep.
 * The second calls Spawn, which sets its own next wait by rewriting the last element.
 */
#include "game/level/FakeInput.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/level/DialogDirector.h"
#include "graphics/Animator.h"
#include "graphics/ReportOnce.h"
#include "physics/ColliderMesh.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(FakeInput);

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

// These are defaults that serialized data may replace. pDefaultAnim is not in the serialized list,
// so it stays "tovi.anim"; pAnim2 starts equal to it, so the switch changes the animation only
// when the data names another one.
FakeInput::FakeInput(GameObject* owner) : Component(owner) {
    ResourceManager* resources = ResourceManager::GetInstance();
    pEarth = resources->GetResource("CutsceneEarth.arc");
    pFire = resources->GetResource("CutsceneFire.arc");
    pWater = resources->GetResource("CutsceneWater.arc");
    pDefaultAnim = resources->GetResource("tovi.anim");
    pAnim2 = resources->GetResource("tovi.anim");
    Resource* none = resources->GetResource("Default.arc");
    pWhiteFade = pBossText = pNewBoss = pBossHands = pBlackFader = pFinalText = none;
}

void FakeInput::Initialize() {
    SubscribeHandler(pOwner, this, &FakeInput::OnCollisionStarted);
    ResourceManager* resources = ResourceManager::GetInstance();
    for (const char* name :
         {"Enchanted Land.png", "Enchanted Land.ttf", "Roboto-Medium.png", "Roboto-Medium.ttf"})
        resources->Load(name);
}

void FakeInput::Shutdown() { LeaveUpdateList(); }

bool FakeInput::UsesResource(Resource* resource) {
    return resource == pEarth || resource == pFire || resource == pWater;
}

void FakeInput::OnCollisionStarted(CollisionStarted* event) {
    const GameObject* other = event->pOther;
    if (!other || other->mName != "Player" || !event->pOtherShape || event->pOtherShape->mGroup != 0) return;
    // Listed once: a second entry (or a second group-0 shape of the same entry) would run the
    // timetable twice per frame.
    if (mTriggered) return;
    mTriggered = true;
    ObjectManager* objects = ObjectManager::GetInstance();
    pTrickster = objects->FindObjectByName("Trickster");
    pPlayer = objects->FindObjectByName("Player");
    JoinUpdateList();
}

void FakeInput::Update() {
    // mTimes.back() below is undefined on an empty vector, so an empty timetable ends here, before
    // the clock moves.
    if (mTimes.empty()) return;
    mTimer += kFrame;
    if (mDialogStep < mTimes.size()) {
        if (mTimer >= mTimes[mDialogStep]) {
            // DialogStep and the subtraction both read mDialogStep, so it is advanced last.
            // Subtracting the wait instead of zeroing the timer carries the overshoot into the
            // next wait.
            DialogStep();
            mTimer -= mTimes[mDialogStep];
            ++mDialogStep;
        }
        return;
    }
    if (!mAnimSwitched) {
        mAnimSwitched = true;
        SetPlayerAnimation(pAnim2);
    }
    const float delay = mTimes.back();
    if (mTimer >= delay) {
        // The wait is taken off before Spawn rewrites it. With mTimes {2, 5} the dialog steps fall
        // at about 2 s and 7 s, the orbs at 12, 17 and 22 s, the white fade at 25 s and the boss's
        // text at 29.5 s.
        mTimer -= delay;
        ++mSpawnStep;
        Spawn(mSpawnStep - 1);
    }
}

void FakeInput::DialogStep() {
    ObjectManager* objects = ObjectManager::GetInstance();
    DialogDirector* dialog =
        objects->IsAlive(pTrickster) ? GameObject::GetComponent<DialogDirector>(pTrickster) : nullptr;
    if (!dialog) {
        ReportOnce("cutscene \"" + pOwner->mName +
                   "\" finds no live \"Trickster\" with a DialogDirector; its lines are skipped");
        return;
    }
    if (mDialogStep == 0)
        dialog->Next();
    else
        dialog->Advance();
}

void FakeInput::SetPlayerAnimation(Resource* animation) {
    ObjectManager* objects = ObjectManager::GetInstance();
    Animator* animator = objects->IsAlive(pPlayer) ? GameObject::GetComponent<Animator>(pPlayer) : nullptr;
    if (!animator) {
        ReportOnce("cutscene \"" + pOwner->mName +
                   "\" finds no live \"Player\" with an Animator; its animation stays");
        return;
    }
    animator->mAnimationData = animation;
    animator->LoadAnimation();
}

void FakeInput::Throw(Resource* archetype) {
    GameObject* orb = ObjectManager::GetInstance()->Instantiate(archetype);
    if (!orb) return;
    Transform* transform = orb->GetComponent<Transform>();
    RigidBody* body = orb->GetComponent<RigidBody>();
    const Transform* own = pOwner->GetComponent<Transform>();
    // An orb that fails this test stays in the level as it was instanced.
    if (!transform || !body || !own) {
        ReportOnce("cutscene \"" + pOwner->mName + "\": the orb \"" + orb->mName +
                   "\" or the trigger lacks a Transform or a RigidBody; it is not thrown");
        return;
    }
    transform->mPosition = own->mPosition + Vec2{0.5f, 0.5f};
    // Equal parts give a 45 degree throw at about 24 units of speed (17 times the square root of
    // 2).
    body->mVelocity = Vec2{17, 17};
}

void FakeInput::Spawn(int step) {
    // What each step makes, whether it is thrown, and the delay to the next step it sets (0 keeps it).
    struct SpawnStep {
        Resource* FakeInput::*archetype;
        bool thrown;
        float nextDelay;
    };
    // Member pointers let one static table serve every instance: the archetype is read from this
    // object when its step runs.
    static const SpawnStep kSteps[9] = {
        {&FakeInput::pEarth, true, 0},      {&FakeInput::pFire, true, 0},
        {&FakeInput::pWater, true, 3},      {&FakeInput::pWhiteFade, false, 4.5f},
        {&FakeInput::pBossText, false, 34}, {&FakeInput::pNewBoss, false, 6},
        {&FakeInput::pBossHands, false, 1}, {&FakeInput::pBlackFader, false, 4},
        {&FakeInput::pFinalText, false, 0},
    };
    // Update keeps counting after the final text, so steps from 9 up arrive here and do nothing.
    if (step < 0 || step >= 9) return;
    const SpawnStep& s = kSteps[step];
    if (s.thrown)
        Throw(this->*s.archetype);
    else
        ObjectManager::GetInstance()->Instantiate(this->*s.archetype);
    // The water orb takes the spell off the player.
    if (step == 2) SetPlayerAnimation(pDefaultAnim);
    if (s.nextDelay > 0) mTimes.back() = s.nextDelay;
}
