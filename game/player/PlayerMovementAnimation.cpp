/*
 * Puts an animation state's sheet, frame times and shape offset onto its owner on entry, and takes
 * the offset back on exit. Enter looks up the sibling components first, and Update and SpawnEffect
 * then work from those stored pointers. Within Enter the order matters: the texture size is read,
 * then the texture and the columns change, then the collision shapes are rescaled by the ratio of
 * old to new size. While the state runs, Update mirrors the sprite by the walking and digging
 * timers of PlayerMovement.
 */
#include "game/player/PlayerMovementAnimation.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace {
// What a state shows when its data gives no frame times: the initial list.
const std::vector<float> kOneStillFrame{0.0f};
}  // namespace

PlayerMovementAnimation::PlayerMovementAnimation() {
    ResourceManager* resources = ResourceManager::GetInstance();
    mAnimation = resources->GetResource("e_default.png");
    mEnterEffect = resources->GetResource("Default.arc");
    mExitEffect = mEnterEffect;
}

const MemberNames& PlayerMovementAnimation::GetBaseMemberNames() {
    // Names pair with members by position: the argument lists in ReadBaseMembers and
    // WriteBaseMembers must keep exactly this order, or values land under the wrong key.
    static const MemberNames sNames(
        "mAnimation , mAnimationTimes , mIsLooping , mIsTransitory , mOffset , mSpawnEffectOnEnter , "
        "mSpawnEffectOnExit , mEnterEffect , mExitEffect , mEffectOffset");
    return sNames;
}

void PlayerMovementAnimation::ReadBaseMembers(const Json::Value& in) {
    ReadMembers(in, GetBaseMemberNames(), mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset,
                mSpawnEffectOnEnter, mSpawnEffectOnExit, mEnterEffect, mExitEffect, mEffectOffset);
}

void PlayerMovementAnimation::WriteBaseMembers(Json::Value& out) {
    WriteMembers(out, GetBaseMemberNames(), mAnimation, mAnimationTimes, mIsLooping, mIsTransitory, mOffset,
                 mSpawnEffectOnEnter, mSpawnEffectOnExit, mEnterEffect, mExitEffect, mEffectOffset);
}

void PlayerMovementAnimation::ToJson(Json::Value& out) { WriteBaseMembers(out); }
void PlayerMovementAnimation::FromJson(const Json::Value& in) { ReadBaseMembers(in); }

std::string PlayerMovementAnimation::FileNameOf(const Resource* resource) {
    if (!resource) return std::string();
    // The search compares addresses with the entries the map holds by value, so a copy of a
    // resource would not be found. It walks the map from its start at each call.
    for (const auto& entry : ResourceManager::GetInstance()->mResources)
        if (&entry.second == resource) return entry.first;
    return std::string();
}

void PlayerMovementAnimation::SetFrames(Animator* animator, const std::vector<float>& times) {
    const unsigned n = static_cast<unsigned>(times.size());
    // The columns are set first because the loop below writes mFrames by index and needs n entries
    // there. Times of {0.1, 0.2} show column 0 for 0.1 s and column 1 for 0.2 s.
    animator->SetColumns(n);
    animator->mFrameTimer = 0.0f;
    for (unsigned i = 0; i < n; ++i) {
        animator->mFrames[i].mTime = times[i];
        animator->mFrames[i].mFrame = i;
    }
}

void PlayerMovementAnimation::RequestState(const char* name) {
    if (pMachine) pMachine->ChangeState(name);
}

void PlayerMovementAnimation::Report(const std::string& problem) {
    const std::string owner = pOwner ? "\"" + pOwner->mName + "\"" : std::string("(none)");
    ReportOnce(std::string("state \"") + GetName() + "\" of object " + owner + ": " + problem);
}

Collider* PlayerMovementAnimation::OwnerCollider() const {
    return GameObject::GetComponent<Collider>(pOwner);
}

void PlayerMovementAnimation::SetDustRate(unsigned rate) {
    if (!pParticles) return;
    // The count is checked before a rate is written, so the three emitters change together or not
    // at all.
    if (pParticles->mParticleEmit.size() < 3) {
        Report("its ParticleSystem has fewer than three emitters; the dust is left as it is");
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) pParticles->mParticleEmit[i].mEmitRate = rate;
}

void PlayerMovementAnimation::SpawnEffect(Resource* archetype) {
    GameObject* effect = ObjectManager::GetInstance()->Instantiate(archetype);
    if (!effect) return;
    Transform* placed = GameObject::GetComponent<Transform>(effect);
    const Transform* owner = GameObject::GetComponent<Transform>(pOwner);
    if (!placed || !owner) {
        Report("the effect \"" + FileNameOf(archetype) +
               "\" or the owner has no Transform; the effect stays "
               "where its archetype puts it");
        return;
    }
    // With the owner at x 10 and mEffectOffset.x 2 the effect lands at 12, or at 8 while the
    // sprite is flipped; y is not mirrored.
    const float side = pSprite && pSprite->mFlipX ? -1.0f : 1.0f;
    placed->mPosition = {owner->mPosition.x + mEffectOffset.x * side, owner->mPosition.y + mEffectOffset.y};
}

void PlayerMovementAnimation::Enter() {
    pSprite = GameObject::GetComponent<Sprite>(pOwner);
    pAnimator = GameObject::GetComponent<Animator>(pOwner);
    pMovement = GameObject::GetComponent<PlayerMovement>(pOwner);
    pRigidBody = GameObject::GetComponent<RigidBody>(pOwner);
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    pParticles = GameObject::GetComponent<ParticleSystem>(pOwner);

    SetDustRate(0);

    if (!pTransform) Report("the object has no Transform; the shapes are not resized");
    // Has to be read before SetTexture and SetFrames below, as the size the shapes are measured
    // against follows the sheet and its columns.
    const Vec2 before = pTransform ? pTransform->mTextureSize : Vec2{};

    if (pSprite) {
        const std::string name = FileNameOf(mAnimation);
        // A sheet that the resource manager holds under no name leaves the previous texture in
        // place.
        if (!name.empty()) pSprite->SetTexture(name);
    } else {
        Report("the object has no Sprite; its texture is not set and it never turns");
    }

    if (pAnimator) {
        if (mAnimationTimes.empty())
            Report("\"mAnimationTimes\" is empty; the sheet is shown as one frame of 0 s");
        // An animator read without columns scales the cell width by 0 / n; the sheet's own width
        // per cell is taken instead, or every shape would become infinitely wide.
        const bool hadNoColumns = pAnimator->mColumns == 0;
        SetFrames(pAnimator, mAnimationTimes.empty() ? kOneStillFrame : mAnimationTimes);
        if (hadNoColumns && pSprite) pSprite->RefreshSize();
        pAnimator->mIsLooping = mIsLooping;
    }

    // A shape's world size is the object's texture size times its own size: scaling it by the inverse
    // change keeps it where it was in the world.
    if (Collider* collider = OwnerCollider()) {
        const Vec2 after = pTransform ? pTransform->mTextureSize : Vec2{};
        for (ColliderMesh* mesh : collider->mColliders) {
            if (pTransform) {
                // When the texture width goes from 2 to 4, a shape of size 0.5 becomes 0.25: 4 *
                // 0.25 is the same world width of 1 as 2 * 0.5.
                mesh->mSize.x *= before.x / after.x;
                mesh->mSize.y *= before.y / after.y;
            }
            mesh->mPosition += mOffset;
        }
        if (pTransform)
            if (RigidBody* body = GameObject::GetComponent<RigidBody>(pOwner)) body->ComputeMass();
    }

    if (mSpawnEffectOnEnter) SpawnEffect(mEnterEffect);

    State::Enter();
}

void PlayerMovementAnimation::Update() {
    State::Update();
    if (!pTransform || !pMovement || !pSprite) return;
    const Movement& walk = pMovement->mMovement;
    const Earth& earth = pMovement->mEarth;
    // The facing is left alone while neither walking nor digging is in force; during a dash, for
    // one, PlayerMovement sets mFlipX itself.
    if (!walk.mCanWalk && !earth.mInEarth) return;
    // EnterEarth clears the walk timer and ExitEarth the digging timers, which keeps the two from
    // asking for opposite sides. Values inside the dead zones change nothing, so a standing player
    // keeps his last facing.
    if (walk.mTimer > walk.mDeadZone || earth.mTimer.x >= earth.mDeadZone) {
        if (pSprite->mFlipX) {
            pSprite->mFlipX = false;
            return;
        }
    }
    if (walk.mTimer < -walk.mDeadZone || earth.mTimer.x < -earth.mDeadZone) {
        if (!pSprite->mFlipX) pSprite->mFlipX = true;
    }
}

void PlayerMovementAnimation::Exit() {
    if (Collider* collider = OwnerCollider()) {
        // Undoes the shift made in Enter, so the two must run in pairs with mOffset unchanged in
        // between, or the shapes drift with each visit. An owner without a Collider gets neither
        // the shift nor the move of the object.
        for (ColliderMesh* mesh : collider->mColliders) mesh->mPosition -= mOffset;
        if (Transform* transform = GameObject::GetComponent<Transform>(pOwner))
            transform->mPosition += mOffset;
    }
    if (mSpawnEffectOnExit) SpawnEffect(mExitEffect);
    State::Exit();
}

bool PlayerMovementAnimation::UsesResource(Resource* resource) {
    return resource == mAnimation || resource == mEnterEffect || resource == mExitEffect;
}
