#pragma once
// The player character's controller: turns polled input and input, collision and death events into the
// motion of the "Player" object. It owns seven parameter records read from level data, the character's
// animation state machine (whose states only read the flags below to pick an animation) and the
// program-wide jump buffer. The three powers (fire dash, digging, water bubble) are further operations
// of this component, kept in PlayerPowers.cpp.
//
// The update list calls Update for the first live "Player" before any other component, paused or not;
// the controller never joins the ordinary walk. Other components read the public flags and call Lock,
// Unlock, StartJump, TakePower and BounceDash.
//
// Units: times in seconds, 1/60 s per frame (timers add the session's frame time); walking and digging
// speeds are world units per frame added to the position; jump and dash speeds are body velocities in
// world units per second.
#include <deque>

#include "core/Component.h"
#include "core/Event.h"
#include "core/StateMachine.h"

class Camera;
class AudioEmitter;
class Collider;
class ColliderMesh;
class Transform;
class Sprite;
class RigidBody;
class OverrideStats;
class LevelProperties;
struct CollisionStarted;
struct CollisionPersisted;
struct CollisionEnded;
struct KeyHeld;
struct KeyTriggered;
struct KeyReleased;
struct MouseButtonTriggered;
struct ControllerButtonHeld;
struct ControllerButtonTriggered;

// Sent to the player object (or broadcast) by whatever kills the player; no payload.
struct PlayerDeath : Event {};

// What the controller needs from a level component that carries the player while he digs inside it
// (the moving platform): its own collision handlers ignore a player in earth, so digging in and out
// hands the player over through these. The level library sits above this one, so the controller
// finds the carrier as the earth object's component that implements this interface (the platform
// derives from Component and PlayerCarrier); such an object also counts as moving earth.
class PlayerCarrier {
public:
    virtual ~PlayerCarrier() = default;
    virtual bool IsPlayerOn() const = 0;
    virtual void PlayerLands(GameObject* player) = 0;
    virtual void PlayerLeaves(GameObject* player) = 0;
};

// Walking.
class Movement : public Serializable {
public:
    TOVI_MEMBERS(Movement, maxVel, accTime, turnSpeed)

    bool mCanWalk = true;      // Walk runs each frame
    bool mCanMoveRight = true;  // no wall at the right sensor
    bool mCanMoveLeft = true;   // no wall at the left sensor
    bool mIsWalking = false;    // a direction drives the walk this frame
    float mTimer = 0;           // signed ease timer, -accTime..+accTime
    float mSpeed = 0;           // displacement added to the position each frame
    float mDeadZone = 0.02f;    // timer values within +-mDeadZone count as standing
    float turnSpeed = 2;        // timer rate multiplier while reversing
    float maxVel = 10;          // top walking displacement per frame
    float accTime = 0.5f;       // time to reach top speed
};

// Jumping (variable height: the force is added while the jump is held, between Tmin and Tmax).
class Jump : public Serializable {
public:
    TOVI_MEMBERS(Jump, Tmin, Tmax, jumpForce, initVel)

    bool mIsJumping = false;
    bool mIsGrounded = false;
    float mTimer = 0;       // time since the jump started
    float jumpForce = 0;    // upward force added per frame while held
    float initVel = 20;     // vertical velocity set at the start
    float Tmin = 0.2f;
    float Tmax = 0.5f;
};

// The fire dash.
class Fire : public Serializable {
public:
    TOVI_MEMBERS(Fire, chargeTime, maxTime, vel, coolDown, bounceForce, mLerpSpeedIn, mZoomInMultiplier,
                 mLerpSpeedOut)

    bool mShapePending = true;  // the next charge frame turns shape 0 into the dash circle
    bool mBounced = false;      // the running dash was reflected by BounceDash
    bool mIsCharging = false;
    float mChargeTimer = 0;  // charge time; at release replaced by the charge ratio
    float chargeTime = 0;    // full charge time
    float mLerpSpeedIn = 0.1f;
    float mLerpSpeedOut = 0.3f;
    float mZoomInMultiplier = 0.5f;
    float mSpeed = 0;  // current dash speed
    bool mIsDashing = false;
    bool mDashAvailable = true;  // re-armed by landing
    Vec2 mDirection{0, 0};       // aim / dash direction
    float mDashTimer = 0;        // since the dash started or bounced
    float mCooldownTimer = 0;    // a new charge may start only when <= 0
    float maxTime = 0;           // dash duration at charge ratio 1
    float vel = 0;               // dash start speed
    float coolDown = 0;
    float bounceForce = 0;  // recoil factor when a dash hits a wall head-on
};

// Digging through earth.
class Earth : public Serializable {
public:
    TOVI_MEMBERS(Earth, maxVel, accTime, turnSpeed, enterForce, drag)

    bool mShapePending = true;  // the next digging frame turns shape 0 into the digging circle
    bool mInEarth = false;
    bool mEarthAvailable = false;      // a diggable surface is being touched
    int mContacts = 0;                 // current contacts with diggable shapes
    RigidBody* pCarrierBody = nullptr;  // the moving earth block dug into; checked alive at each use
    int mContactSide = 0;               // own sensor index (1-4) of the last diggable contact; 0 none
    Vec2 mTimer{0, 0};                  // ease timers for x and y
    Vec2 mSpeed{0, 0};                  // displacement per frame
    float mDeadZone = 0.02f;
    float turnSpeed = 2;
    float maxVel = 50;
    float accTime = 0.5f;
    float enterForce = 25;  // velocity added when entering
    float drag = 0.5f;      // velocity factor inside still earth
    GameObject* pEarthObject = nullptr;  // the diggable object touched last; checked alive at each use
    // The object owning pCarrierBody: its liveness is what makes the body pointer safe to read.
    GameObject* pCarrierObject = nullptr;
};

// The water bubble ("mWater" in data).
class Bubble : public Serializable {
public:
    TOVI_MEMBERS(Bubble, maxParryTime, fallVel, minWaterTime)

    bool mShapePending = true;  // the next bubble frame turns shape 0 into the bubble circle
    bool mInWater = false;
    bool mBubbleAllowed = true;  // airborne only
    float mTimer = 0;            // time in the bubble
    float minWaterTime = 0;
    float fallVel = 0;  // downward displacement per frame
    float maxParryTime = 0.3f;
};

class Paralize : public Serializable {
public:
    TOVI_MEMBERS(Paralize, paralizeTime)

    bool mParalyzeRequest = false;  // set by a paralysing projectile
    bool mIsParalyzed = false;
    float paralizeTime = 0;
    float mTimer = 0;
};

// Vertical speed limit, death, power-up pose.
class Other : public Serializable {
public:
    TOVI_MEMBERS(Other, MaxVelRB, deathTime, powerTime)

    bool mIsDead = false;
    float mTimer = 0;     // since death, or since a power was taken
    float deathTime = 0;  // death to level restart
    float MaxVelRB = 0;   // limit of the body's vertical speed (0 holds it at 0)
    float mNormalDrag = 0.99f;  // OverrideStats drag outside earth; the object's own value from Start
    bool mPoweringUp = false;
    float powerTime = 0;
};

class PlayerMovement : public Component {
public:
    static RTTI sRTTI;
    explicit PlayerMovement(GameObject* owner) : Component(owner) {}
    ~PlayerMovement() override = default;

    TOVI_MEMBERS(PlayerMovement, mMovement, mJump, mFire, mEarth, mWater, mParalize, mOther, mAnimationStates)

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    // ---- Called by other components ----
    void Lock();
    void Unlock();
    void StartJump();
    // 0 earth, 1 fire dash, 2 bubble: the power-up pose and the level switch.
    void TakePower(int type);
    // Reflects a running dash off a surface (death zones): contact point, surface centre, size,
    // rotation in degrees, shape kind (0 box, 1 circle).
    void BounceDash(Vec2 contactPoint, Vec2 centre, Vec2 size, float rotation, int shapeKind);
    void FireDash();

    // ---- Event handlers ----
    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionPersisted(CollisionPersisted* event);
    void OnCollisionEnded(CollisionEnded* event);
    void OnKeyHeld(KeyHeld* event);
    void OnKeyTriggered(KeyTriggered* event);
    void OnKeyReleased(KeyReleased* event);
    void OnMouseButtonTriggered(MouseButtonTriggered* event);
    void OnControllerButtonHeld(ControllerButtonHeld* event);
    void OnControllerButtonTriggered(ControllerButtonTriggered* event);
    void OnPlayerDeath(PlayerDeath* event);

    // ---- Powers (PlayerPowers.cpp) ----
    void ResetMainShape();
    void StartChargeFire();
    void ChargeFire();
    void Dash();
    void EndDash();
    void DashContact(int ownIndex, int otherGroup, Vec2 contactPoint);
    bool CanEnterEarth(Vec2 push);
    void EnterEarth(Vec2 push);
    void EarthMove();
    void ExitEarth();
    void EnterBubble();
    void BubbleUpdate();
    void ExitBubble();

    // ---- Internal steps ----
    void Walk();
    void JumpHold();
    void Dying();
    void ParalyzedUpdate();
    // The eased-speed step shared by walking and digging; mode +1, -1 or 0. Updates the timer in place.
    static float EaseAxis(float& timer, float maxVel, float accTime, float turnSpeed, float deadZone, int mode);

    // The program-wide jump buffer: a jump press appends six entries; it outlives levels.
    static std::deque<bool>& JumpBuffer();

    // Whether the object carries everything the controller drives (the components fetched in Start
    // and five collider shapes); when not, the controller idles and says so once, naming the object.
    bool IsReady();
    // Fetches the sibling components and the level switches (Start, or the first call before it).
    void CacheComponents();
    // pEarthObject and the carrier's body while their objects live; null otherwise.
    GameObject* EarthObject() const;
    RigidBody* CarrierBody() const;
    // The four table entries between the player's group 0 and the earth groups 3 and 7.
    static void SetEarthRelations(int relation);
    // One of the character's own sounds on its emitter (a one-shot effect; replaces the one before).
    void PlayEffect(const char* fileName);
    // Collider shape 0 becomes that form; the body's mass follows each change.
    void SetBodyShape(int shape, Vec2 position, Vec2 size);

    bool mInTalkZone = false;  // written by talk prompts: controller A then does not jump
    Camera* pCamera = nullptr;  // turns the mouse into a world point (the layer's camera)
    AudioEmitter* pEmitter = nullptr;
    Collider* pCollider = nullptr;
    Movement mMovement;
    Jump mJump;
    Fire mFire;
    Earth mEarth;
    Bubble mWater;
    Paralize mParalize;
    Other mOther;
    StateMachine mAnimationStates;
    bool mAfterEarth = false;   // the body shape was last changed for digging
    bool mAfterBubble = false;  // the body shape was last changed for the bubble
    bool mIsLocked = false;     // walking, jumps and the dash charge are ignored
    Vec2 mMainShapeSize{0, 0};  // world size of shape 0 captured in Start
    Vec2 mTextureSize{0, 0};    // the sprite texture's pixel size captured in Start
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;
    RigidBody* pRigidBody = nullptr;
    OverrideStats* pOverrideStats = nullptr;
    LevelProperties* pLevelProperties = nullptr;
    bool mComponentsFetched = false;  // the components have been fetched
};
