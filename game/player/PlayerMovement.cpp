/*
 * Drives the player: input and contact events set flags and timers, and Update turns them into
 * motion once a frame. Start caches the sibling components, subscribes the handlers and applies
 * the level's lock. The event handlers ask IsReady first, so an incomplete object stays idle.
 * Contacts decide what is allowed (walking left or right, jumping, dash, earth, bubble), and the
 * input code reads those permissions. Walking moves the Transform directly, while jumping works
 * through the RigidBody's velocity and force.
 */
#include "game/player/PlayerMovement.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(PlayerMovement);

TOVI_MEMBERS_IO(Movement)
TOVI_MEMBERS_IO(Jump)
TOVI_MEMBERS_IO(Fire)
TOVI_MEMBERS_IO(Earth)
TOVI_MEMBERS_IO(Bubble)
TOVI_MEMBERS_IO(Paralize)
TOVI_MEMBERS_IO(Other)
TOVI_MEMBERS_IO(PlayerMovement)

namespace {

float FrameTime() { return SessionManager::GetInstance()->mDeltaTime; }

// Group 3 is both earth and ground, 7 is earth only and 4 is ground only. Feet on group 7
// therefore do not make the player grounded.
bool IsEarth(int group) { return group == 3 || group == 7; }
bool IsGround(int group) { return group == 3 || group == 4; }

// The group of the other object's shape at the event's index. The partner may have dropped meshes in
// this step's handlers, so the index is checked; -1 when there is no such shape.
int OtherGroup(const CollisionEvent* event) {
    const Collider* collider = GameObject::GetComponent<Collider>(event->pOther);
    if (!collider || event->mOtherShapeIndex < 0 ||
        event->mOtherShapeIndex >= static_cast<int>(collider->mColliders.size()))
        return -1;
    return collider->mColliders[event->mOtherShapeIndex]->mGroup;
}

// Update removes one entry each time it finds the player not grounded, so a press made shortly
// before landing still jumps if he lands within the next six such updates.
void AppendJumpPress() {
    std::deque<bool>& buffer = PlayerMovement::JumpBuffer();
    buffer.insert(buffer.end(), 6, true);
}

}  // namespace

// A function-local static: one buffer shared by all instances, created on first use and alive
// until the program ends. Entries can therefore outlast the component that queued them.
std::deque<bool>& PlayerMovement::JumpBuffer() {
    static std::deque<bool> sBuffer;
    return sBuffer;
}

void PlayerMovement::Initialize() { JoinUpdateList(); }
void PlayerMovement::Shutdown() { LeaveUpdateList(); }
bool PlayerMovement::UsesResource(Resource* resource) { return mAnimationStates.UsesResource(resource); }

// The flag is set even when some pointers came back null, so IsReady fetches at most once and then
// reports what is missing.
void PlayerMovement::CacheComponents() {
    pSprite = pOwner->GetComponent<Sprite>();
    pTransform = pOwner->GetComponent<Transform>();
    pRigidBody = pOwner->GetComponent<RigidBody>();
    pOverrideStats = pOwner->GetComponent<OverrideStats>();
    pEmitter = pOwner->GetComponent<AudioEmitter>();
    pCollider = pOwner->GetComponent<Collider>();
    pLevelProperties = &SessionManager::GetInstance()->mProperties;
    mComponentsFetched = true;
}

// Passing this check is what lets the other methods use the cached pointers and mColliders[0]
// without testing them. The shape count is read on every call, so a collider that loses shapes
// later idles the player too.
bool PlayerMovement::IsReady() {
    // Another object's Start may lock the player before his own Start has run.
    if (!mComponentsFetched) CacheComponents();
    const char* missing = nullptr;
    if (!pTransform)
        missing = "a Transform";
    else if (!pSprite)
        missing = "a Sprite";
    else if (!pRigidBody)
        missing = "a RigidBody";
    else if (!pOverrideStats)
        missing = "an OverrideStats";
    else if (!pEmitter)
        missing = "an AudioEmitter";
    else if (!pCollider)
        missing = "a Collider";
    else if (pCollider->mColliders.size() < 5)
        missing = "five collider shapes (body, feet, right, left, head)";
    if (!missing) return true;
    ReportOnce("PlayerMovement of object \"" + pOwner->mName + "\" lacks " + missing +
               "; the player stays idle");
    return false;
}

// mEarth.pEarthObject is a plain pointer kept from the last earth contact and may outlive its
// object, so it needs this check before use.
GameObject* PlayerMovement::EarthObject() const {
    return ObjectManager::GetInstance()->IsAlive(mEarth.pEarthObject) ? mEarth.pEarthObject : nullptr;
}

// The order matters: the carrier object must be alive before it is asked for its component. The
// remembered body is only compared, not dereferenced.
RigidBody* PlayerMovement::CarrierBody() const {
    if (!mEarth.pCarrierBody || !ObjectManager::GetInstance()->IsAlive(mEarth.pCarrierObject)) return nullptr;
    // The body may also have been taken off a living object.
    return mEarth.pCarrierObject->GetComponent<RigidBody>() == mEarth.pCarrierBody ? mEarth.pCarrierBody
                                                                                   : nullptr;
}

// Sets each pair in both orders, 0 with 3 and 0 with 7. The relations belong to the PhysicsManager
// singleton rather than to this object, so they stay as last set; Start and Dying both put them
// back to CollideAndNotify.
void PlayerMovement::SetEarthRelations(int relation) {
    PhysicsManager* physics = PhysicsManager::GetInstance();
    const CollisionRelation value = static_cast<CollisionRelation>(relation);
    physics->SetRelation(0, 3, value);
    physics->SetRelation(3, 0, value);
    physics->SetRelation(0, 7, value);
    physics->SetRelation(7, 0, value);
}

// All effects share the one emitter, so its loop and pause settings are reset before Play in case
// an earlier sound left them on.
void PlayerMovement::PlayEffect(const char* fileName) {
    pEmitter->pSound = ResourceManager::GetInstance()->GetResource(fileName);
    pEmitter->mLoop = false;
    pEmitter->mPause = false;
    pEmitter->mType = EmitterGroup::SFX;
    pEmitter->Play();
}

void PlayerMovement::Start() {
    for (Camera* camera : GraphicsManager::GetInstance()->mCameras)
        if (camera->pOwner->mLayer == pOwner->mLayer) {
            pCamera = camera;
            break;
        }
    // Fetched again even if an early IsReady already did so, which picks up components added since
    // then.
    CacheComponents();
    if (!IsReady()) return;

    if (CheckpointFlag) pTransform->mPosition = CheckpointPosition;

    // An object that failed the check above has already returned, so it gets no input or contacts
    // even if the components turn up later.
    SubscribeHandler(pOwner, this, &PlayerMovement::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnCollisionPersisted);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnCollisionEnded);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnKeyHeld);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnKeyTriggered);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnKeyReleased);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnMouseButtonTriggered);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnControllerButtonHeld);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnControllerButtonTriggered);
    SubscribeHandler(pOwner, this, &PlayerMovement::OnPlayerDeath);

    mAnimationStates.pOwner = pOwner;
    mAnimationStates.Reset();

    mOther.mNormalDrag = pOverrideStats->mInvDrag;

    const Vec2 scale = pTransform->GetWorldScale();
    const Vec2 shapeSize = pCollider->mColliders[0]->mSize;
    mMainShapeSize = {scale.x * shapeSize.x, scale.y * shapeSize.y};

    // A sprite without a loaded texture has no pixel size to give; (0, 0) then.
    mTextureSize = {0, 0};
    if (const Resource* texture = pSprite->pTexture)
        if (texture->mKind == ResourceKind::Texture && texture->mData) {
            const TextureData* data = static_cast<const TextureData*>(texture->mData);
            mTextureSize = {data->mWorldWidth * 128.0f, data->mWorldHeight * 128.0f};
        }

    // In a level that forbids movement the player starts without gravity and with a ghost body
    // shape, until Unlock is called.
    if (!pLevelProperties->PlayerMovement) Lock();
    SetEarthRelations(CollideAndNotify);
}

// Precedence: the power-up pose over death over everything else; within the rest the steps run in
// this order, so a paralysis request is seen before walking and the charge before the dash.
void PlayerMovement::Update() {
    if (!IsReady()) return;
    const float dt = FrameTime();

    // The pose returns early, so walking, the jump buffer and the dash all stand still meanwhile.
    // With a powerTime of 2 seconds at 60 frames a second it lasts about 120 updates, then the
    // lock is released.
    if (mOther.mPoweringUp) {
        mAnimationStates.Update();
        mIsLocked = true;
        mOther.mTimer += dt;
        if (mOther.mTimer >= mOther.powerTime) {
            mOther.mPoweringUp = false;
            mIsLocked = false;
            pRigidBody->gravity = true;
        }
        return;
    }
    if (mOther.mIsDead) {
        pCollider->mColliders[0]->mGhost = true;
        Dying();
        mAnimationStates.Update();
        return;
    }

    // The request is consumed here, once. A new one during a running paralysis sets the timer back
    // to 0 and so extends it.
    if (mParalize.mParalyzeRequest) {
        mParalize.mParalyzeRequest = false;
        mParalize.mIsParalyzed = true;
        mParalize.mTimer = 0;
        if (mFire.mIsCharging) ChargeFire();
        mIsLocked = true;
    }
    if (mParalize.mIsParalyzed) ParalyzedUpdate();
    if (mMovement.mCanWalk) Walk();
    if (mJump.mIsJumping) JumpHold();

    // This comes after JumpHold, so a jump started here gets its first hold force in the next
    // update.
    std::deque<bool>& buffer = JumpBuffer();
    if (!buffer.empty()) {
        if (mJump.mIsGrounded && buffer.front()) {
            StartJump();
            buffer.clear();
        } else {
            buffer.pop_front();
        }
    }

    // The cooldown runs only while the dash is available. After that permission is lost it waits
    // until a feet contact in OnCollisionPersisted gives the dash back.
    if (mFire.mCooldownTimer > 0 && mFire.mDashAvailable) mFire.mCooldownTimer -= dt;
    // The triggers rest at -1: above 0 means pressed past half travel.
    if (Input::mControllerPresent && Input::GetAxis(5) > 0 && mFire.mDashAvailable &&
        mFire.mCooldownTimer <= 0)
        StartChargeFire();
    if (mFire.mIsCharging) ChargeFire();
    if (mFire.mIsDashing) Dash();
    if (mEarth.mInEarth) EarthMove();
    if (mWater.mInWater) BubbleUpdate();
    if (Input::mControllerPresent && Input::GetAxis(4) > 0 && mWater.mBubbleAllowed) EnterBubble();

    // Limited after the steps above have changed the velocity. With MaxVelRB at 10 a fall of -14
    // becomes -10; x is not limited.
    Vec2& velocity = pRigidBody->mVelocity;
    if (velocity.y > mOther.MaxVelRB)
        velocity.y = mOther.MaxVelRB;
    else if (velocity.y < -mOther.MaxVelRB)
        velocity.y = -mOther.MaxVelRB;

    mAnimationStates.Update();
}

// Moves a signed timer in the direction of mode and maps it to a speed that rises quickly and
// flattens towards maxVel. With maxVel 4, accTime 0.5 and the timer at 0.25, u is -0.5 and the
// speed 4 * (1 - 0.25) = 3. The timer's sign is the direction of travel.
float PlayerMovement::EaseAxis(float& timer, float maxVel, float accTime, float turnSpeed, float deadZone,
                               int mode) {
    const float dt = FrameTime();
    // Input against the current motion steps the timer by dt * turnSpeed, so a turnSpeed of 3
    // brings it back to 0 three times as fast. The cap applies one call after an overshoot: with
    // accTime 0.5 and dt 0.016, u is then 0.032 and the speed still about 0.999 of maxVel.
    if (mode > 0) {
        if (timer > accTime)
            timer = accTime;
        else if (timer < 0)
            timer += dt * turnSpeed;
        else
            timer += dt;
    } else if (mode < 0) {
        if (timer < -accTime)
            timer = -accTime;
        else if (timer > 0)
            timer -= dt * turnSpeed;
        else
            timer -= dt;
    } else {
        // Without input the timer returns to 0 and then swings around it by up to one dt. A dead
        // zone at least that wide turns the swing into speed 0.
        timer += timer > 0 ? -dt : dt;
    }
    const float t = timer;
    if (t > deadZone) {
        // An accTime of 0 means full speed at once, and this test keeps the division below from
        // dividing by zero.
        if (accTime == 0) return maxVel;
        const float u = t / accTime - 1;
        return maxVel * (1 - u * u);
    }
    if (t < -deadZone) {
        if (accTime == 0) return -maxVel;
        const float u = t / accTime + 1;
        return maxVel * (u * u - 1);
    }
    return 0;
}

void PlayerMovement::Walk() {
    if (mIsLocked) return;
    int direction = 0;
    // A stick at rest reads exactly 0 (the poll's dead zone), which hands the walk to the keys.
    const float stick = Input::mControllerPresent ? Input::GetAxis(0) : 0.0f;
    // A stick off centre shuts out the keys even when its own direction is blocked; the direction
    // then stays 0.
    if (stick != 0) {
        if (stick > 0 && mMovement.mCanMoveRight)
            direction = 1;
        else if (stick < 0 && mMovement.mCanMoveLeft)
            direction = -1;
    } else if (Input::IsKeyHeld(GLFW_KEY_D) && mMovement.mCanMoveRight) {
        direction = 1;
    } else if (Input::IsKeyHeld(GLFW_KEY_A) && mMovement.mCanMoveLeft) {
        direction = -1;
    }
    // Called for direction 0 as well, so the player glides to a stop.
    mMovement.mSpeed = EaseAxis(mMovement.mTimer, mMovement.maxVel, mMovement.accTime, mMovement.turnSpeed,
                                mMovement.mDeadZone, direction);
    mMovement.mIsWalking = direction != 0;
    // Added without frame time, so maxVel is a distance per update.
    pTransform->mPosition.x += mMovement.mSpeed;
}

void PlayerMovement::JumpHold() {
    if (mIsLocked) return;
    const bool held = Input::IsKeyHeld(GLFW_KEY_W) || Input::IsControllerButtonHeld(0);
    // The push lasts until Tmin even if the button is let go, then follows the button until the
    // timer passes Tmax. With 0.1 and 0.3 a tap pushes for about 0.1 seconds and a long hold for
    // about 0.3.
    if ((held || mJump.Tmin > mJump.mTimer) && !(mJump.mTimer > mJump.Tmax)) {
        pRigidBody->mForce.y += mJump.jumpForce;
        mJump.mTimer += FrameTime();
    } else {
        // Clearing the flag ends the push for good: pressing again in mid-air does not resume it.
        mJump.mIsJumping = false;
    }
}

void PlayerMovement::StartJump() {
    if (!IsReady() || mIsLocked) return;
    mAfterEarth = false;
    mAfterBubble = false;
    mJump.mIsJumping = true;
    mJump.mIsGrounded = false;
    mJump.mTimer = 0;
    // Assigned rather than added, so leftover falling speed does not weaken the jump.
    pRigidBody->mVelocity.y = mJump.initVel;
}

void PlayerMovement::Lock() {
    if (!IsReady()) return;
    // Bubble and dash are ended first, so the values set below have the last word over whatever
    // those calls change.
    if (mWater.mInWater) ExitBubble();
    if (mFire.mIsDashing) EndDash();
    mJump.mIsJumping = false;
    mMovement.mCanWalk = false;
    mJump.mIsGrounded = false;
    mFire.mDashAvailable = false;
    mEarth.mEarthAvailable = false;
    mWater.mBubbleAllowed = false;
    mIsLocked = true;
    pRigidBody->gravity = false;
    pRigidBody->mVelocity = {0, 0};
    mMovement.mIsWalking = false;
    pCollider->mColliders[0]->mGhost = true;
}

// Not a full mirror of Lock: grounded, dash, earth and bubble stay off here, and the contact
// handlers grant them again.
void PlayerMovement::Unlock() {
    if (!IsReady()) return;
    mMovement.mCanWalk = true;
    pRigidBody->gravity = true;
    mIsLocked = false;
    pCollider->mColliders[0]->mGhost = false;
}

void PlayerMovement::TakePower(int type) {
    if (!IsReady()) return;
    mOther.mPoweringUp = true;
    mOther.mTimer = 0;
    mFire.mDashAvailable = false;
    mWater.mBubbleAllowed = false;
    mEarth.mEarthAvailable = false;
    mAnimationStates.ChangeState("PlayerPowerUp");
    // Walk does not run during the pose, so the timer would freeze and the player would set off at
    // his old speed afterwards.
    mMovement.mTimer = 0;
    mMovement.mSpeed = 0;
    // Another type only shows the pose: there is no power behind it to switch on.
    if (type == 0)
        pLevelProperties->Earth = true;
    else if (type == 1)
        pLevelProperties->FireDash = true;
    else if (type == 2)
        pLevelProperties->Bubble = true;
}

void PlayerMovement::OnPlayerDeath(PlayerDeath*) {
    // The test of mIsDead keeps a second deadly hit from replaying the sound and restarting the
    // death timer.
    if (!IsReady() || pLevelProperties->Inmortal || mOther.mIsDead) return;
    AudioManager::GetInstance()->PlaySound("Die.wav", 1.0f);
    mOther.mIsDead = true;
    mOther.mTimer = 0;
    pRigidBody->gravity = false;
    pRigidBody->mVelocity = {0, 0};
}

void PlayerMovement::Dying() {
    mOther.mTimer += FrameTime();
    // Past deathTime each further update writes the same request again until the session acts on
    // it.
    if (mOther.mTimer >= mOther.deathTime) {
        SetEarthRelations(CollideAndNotify);
        SessionManager::GetInstance()->mRequest = Restart;
    }
    pRigidBody->mVelocity = {0, 0};
}

void PlayerMovement::ParalyzedUpdate() {
    mParalize.mTimer += FrameTime();
    // Set on every paralysed frame, so the player falls even if another state had switched gravity
    // off.
    pRigidBody->gravity = true;
    if (mParalize.mTimer >= mParalize.paralizeTime) {
        mParalize.mIsParalyzed = false;
        mIsLocked = false;
    }
}

void PlayerMovement::OnCollisionStarted(CollisionStarted* event) {
    if (!IsReady()) return;
    const Collider* other = GameObject::GetComponent<Collider>(event->pOther);
    if (!other || other->mColliders.empty()) return;
    const int g = OtherGroup(event);
    const int own = event->mOwnShapeIndex;
    if (IsEarth(g)) {
        // Counts earth contacts that have started and not ended. OnCollisionEnded must filter by
        // the same IsEarth test, or the count would drift.
        ++mEarth.mContacts;
        // Shape 0 is the body, which tells nothing about the side, so only the sensors are
        // recorded.
        if (own != 0) mEarth.mContactSide = own;
    }
    // Bumping a wall with a side sensor kills the walking speed.
    if ((own == 2 || own == 3) && IsGround(g) && !mEarth.mInEarth) mMovement.mTimer = 0;
    if (mFire.mIsDashing) DashContact(own, g, event->mContactPoint);
}

void PlayerMovement::OnCollisionPersisted(CollisionPersisted* event) {
    if (!IsReady()) return;
    const int g = OtherGroup(event);
    const int own = event->mOwnShapeIndex;
    if (IsEarth(g)) {
        if (!mEarth.mInEarth) mEarth.mEarthAvailable = true;
        mEarth.pEarthObject = event->pOther;
        if (own != 0) mEarth.mContactSide = own;
    }
    if (mFire.mIsDashing) DashContact(own, g, event->mContactPoint);
    // Feet on ground give the dash back and end the bubble. Grounded is withheld while paralysed,
    // dashing or charging, so a buffered jump cannot start then.
    if (own == 1 && IsGround(g) && !mEarth.mInEarth) {
        const bool paralyzed = mParalize.mIsParalyzed;
        if (!paralyzed && !mFire.mIsDashing && !mFire.mIsCharging) mJump.mIsGrounded = true;
        if (!mFire.mDashAvailable && !paralyzed) mFire.mDashAvailable = true;
        if (mWater.mInWater) ExitBubble();
        mWater.mBubbleAllowed = false;
    }
    // Every persisted contact decides both flags, so the last one of a step wins.
    const bool blocks = g == 4 || (g == 3 && !mEarth.mInEarth && !mFire.mIsDashing);
    mMovement.mCanMoveRight = !(own == 2 && blocks);
    mMovement.mCanMoveLeft = !(own == 3 && blocks);
}

void PlayerMovement::OnCollisionEnded(CollisionEnded* event) {
    if (!IsReady() || !event->pOtherShape) return;
    // The group comes from the shape the event carries, so the partner's current shape list is not
    // consulted as it is in OtherGroup.
    const int g = event->pOtherShape->mGroup;
    const int own = event->mOwnShapeIndex;
    if (IsEarth(g)) {
        --mEarth.mContacts;
        // Only the last contact to end leaves the earth. Passing between two touching earth
        // objects takes the count from 1 to 2 and back to 1, and the player stays in.
        if (mEarth.mInEarth && mEarth.mContacts == 0) ExitEarth();
        if (own != 0) mEarth.mContactSide = 0;
        mEarth.mEarthAvailable = false;
    }
    if (own == 1 && (g == 4 || (g == 3 && !mEarth.mInEarth))) {
        mJump.mIsGrounded = false;
        // Leaving the ground is what permits the bubble; the next feet contact withdraws it.
        if (!mFire.mIsDashing) mWater.mBubbleAllowed = true;
    }
    // In the air no persisted contact may follow to work the flags out again, so the end of the
    // wall contact frees that direction itself.
    if (own == 2 && IsGround(g)) mMovement.mCanMoveRight = true;
    if (own == 3 && IsGround(g)) mMovement.mCanMoveLeft = true;
}

void PlayerMovement::OnKeyHeld(KeyHeld* event) {
    if (!IsReady()) return;
    // Held rather than triggered, so Space pressed before reaching earth takes effect as soon as a
    // contact allows it.
    if (event->mKey == GLFW_KEY_SPACE && mEarth.mEarthAvailable) EnterEarth({0, 0});
    if (event->mKey == GLFW_KEY_LEFT_SHIFT && mWater.mBubbleAllowed) EnterBubble();
}

void PlayerMovement::OnKeyTriggered(KeyTriggered* event) {
    if (!IsReady()) return;
    if (event->mKey == GLFW_KEY_W) AppendJumpPress();
}

void PlayerMovement::OnKeyReleased(KeyReleased* event) {
    if (!IsReady()) return;
    if (event->mKey == GLFW_KEY_LEFT_SHIFT && mWater.mInWater) ExitBubble();
}

void PlayerMovement::OnMouseButtonTriggered(MouseButtonTriggered* event) {
    if (!IsReady()) return;
    // The same two conditions guard the controller trigger in Update, so both inputs obey one
    // cooldown.
    if (event->mButton == GLFW_MOUSE_BUTTON_LEFT && mFire.mDashAvailable && mFire.mCooldownTimer <= 0)
        StartChargeFire();
}

void PlayerMovement::OnControllerButtonHeld(ControllerButtonHeld* event) {
    if (!IsReady()) return;
    if (event->mButton == 2 && mEarth.mEarthAvailable) EnterEarth({0, 0});
}

void PlayerMovement::OnControllerButtonTriggered(ControllerButtonTriggered* event) {
    if (!IsReady()) return;
    // The talk zone blocks only this button; W in OnKeyTriggered still queues a jump there.
    if (event->mButton == 0 && !mInTalkZone) AppendJumpPress();
}
