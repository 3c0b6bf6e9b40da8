/*
 * Removes its object in two steps: a trigger sets mDestroying, then a second timer leaves
 * mAnimTime seconds for an animation before the object is destroyed. The trigger is either the
 * lifetime running out or a lasting contact, each enabled by its own flag. The idle state polls
 * mDestroying and switches the machine to the animation state, so the flag is the only link
 * between timing and animation.
 */
#include "game/level/TimedDestructor.h"

#include "core/GameObject.h"
#include "core/Resource.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(TimedDestructor);
TOVI_REGISTER_STATE(TimedDestructionIddle);
TOVI_REGISTER_STATE(TimedDestructionAnim);

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Both states persist the first four animated-state members only.
const MemberNames& AnimationMemberNames() {
    // The names stand in the same order as the members passed in the two helpers below; keep all
    // three lists in step.
    static const MemberNames sNames("mAnimation, mAnimationTimes, mIsLooping, mIsTransitory");
    return sNames;
}

void ReadAnimationMembers(PlayerMovementAnimation& state, const Json::Value& in) {
    ReadMembers(in, AnimationMemberNames(), state.mAnimation, state.mAnimationTimes, state.mIsLooping,
                state.mIsTransitory);
}

void WriteAnimationMembers(PlayerMovementAnimation& state, Json::Value& out) {
    WriteMembers(out, AnimationMemberNames(), state.mAnimation, state.mAnimationTimes, state.mIsLooping,
                 state.mIsTransitory);
}

}  // namespace

void TimedDestructor::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &TimedDestructor::OnCollisionPersisted);
}

void TimedDestructor::Shutdown() { LeaveUpdateList(); }

void TimedDestructor::Start() {
    SMTimedDestructor.pOwner = pOwner;
    SMTimedDestructor.Reset();
}

void TimedDestructor::Update() {
    // The machine runs before the lifetime check, so when time is the trigger the idle state sees
    // the flag one update later, while mAnimTimer already counts in this one.
    SMTimedDestructor.Update();
    if (mDestryOnTime) {
        mLifeTimer += kFrame;
        if (mLifeTime <= mLifeTimer) mDestroying = true;
    }
    if (mDestroying) {
        mAnimTimer += kFrame;
        // An mAnimTime of 0 destroys the object in the same update; 0.5 takes about 30 updates.
        if (mAnimTime <= mAnimTimer) GameObject::Destroy(pOwner);
    }
}

void TimedDestructor::OnCollisionPersisted(CollisionPersisted* /*event*/) {
    // Repeated contacts only set the flag again; they do not restart mAnimTimer.
    if (mDestroyOnCollision) mDestroying = true;
}

void TimedDestructionIddle::ToJson(Json::Value& out) { WriteAnimationMembers(*this, out); }
void TimedDestructionIddle::FromJson(const Json::Value& in) { ReadAnimationMembers(*this, in); }

void TimedDestructionIddle::OnEnter() {
    pTimedDestructor = GameObject::GetComponent<TimedDestructor>(pOwner);
}

void TimedDestructionIddle::OnUpdate() {
    if (pTimedDestructor && pTimedDestructor->mDestroying && pMachine)
        pMachine->ChangeState("TimedDestructionAnim");
}

// The object's end is timed by mAnimTime in TimedDestructor::Update and not by this state, so a
// longer animation is cut off.
void TimedDestructionAnim::ToJson(Json::Value& out) { WriteAnimationMembers(*this, out); }
void TimedDestructionAnim::FromJson(const Json::Value& in) { ReadAnimationMembers(*this, in); }
