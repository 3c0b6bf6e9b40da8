/*
 * Turns the fight's flags and contacts into action on the boss's side. Start gathers the level's
 * objects into the shared record and then resets the animation machine; Update runs that machine
 * first and afterwards acts on whichever flags are set: deadly hands, rising earth, platforms,
 * bubbles. OnCollisionStarted moves the phases on by setting flags and sending requests to both
 * the boss's and the hands' machines. A missing level object is reported and its step skipped, so
 * the rest of the fight goes on.
 */
#include "game/enemies/boss/Boss.h"

#include <cmath>

#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/level/NextLevel.h"
#include "game/player/PlayerMovement.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Boss);
TOVI_MEMBERS_IO(Boss)

namespace {

// Timers here add this fixed amount per Update, so they measure updates rather than real time.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEarthEase = 0.0098f;  // share of the distance the earth rises each frame
// Easing covers a share of what is left and so never quite arrives; a height within this margin of
// the target counts as risen.
constexpr float kEarthRisenMargin = 0.5f;
constexpr float kPi = 3.14159265358979f;

GameObject* Find(const char* name) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName(name);
    if (!object) ReportBossProblem(std::string("the level has no object \"") + name + "\"");
    return object;
}

// A null parent returns without a report, because the Find that looked for it has already named
// it.
GameObject* FindChild(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    for (GameObject* child = parent->pFirstChild; child; child = child->pSibling)
        if (child->mName == name) return child;
    ReportBossProblem("\"" + parent->mName + "\" has no child \"" + name + "\"");
    return nullptr;
}

}  // namespace

void Boss::Initialize() { JoinUpdateList(); }

void Boss::Shutdown() {
    LeaveUpdateList();
    BossFightShared::GetInstance().ClearBossHalf();
}

bool Boss::UsesResource(Resource* resource) { return SMBossBehaviour.UsesResource(resource); }

void Boss::Start() {
    BossFightShared& shared = BossFightShared::GetInstance();
    shared.ClearBossHalf();

    SMBossBehaviour.pOwner = pOwner;
    pTransform = GameObject::GetComponent<Transform>(pOwner);
    if (!pTransform)
        ReportBossProblem("the object \"" + pOwner->mName + "\" has no Transform; the boss does not move");
    mHome = pTransform ? pTransform->mPosition : Vec2{};

    // A missing object gives two lines: Find names it, then TransformOf tells what is left out
    // because of it.
    Transform* left = TransformOf(Find("SpawnerLeft"), "\"SpawnerLeft\"");
    Transform* right = TransformOf(Find("SpawnerRight"), "\"SpawnerRight\"");
    shared.pTilemapEarth = Find("TilemapEarth");
    pEarthTransform = TransformOf(shared.pTilemapEarth, "\"TilemapEarth\"");
    shared.pRightSpikes = TransformOf(FindChild(shared.pTilemapEarth, "RightSpikes"), "\"RightSpikes\"");
    shared.pDownSpikes = TransformOf(FindChild(shared.pTilemapEarth, "DownSpikes"), "\"DownSpikes\"");
    shared.pLeftSpikes = TransformOf(FindChild(shared.pTilemapEarth, "LeftSpikes"), "\"LeftSpikes\"");
    shared.pNextLevel = GameObject::GetComponent<NextLevel>(Find("NextLevel"));
    if (!shared.pNextLevel)
        ReportBossProblem("the level has no NextLevel on \"NextLevel\"; the fight's end leads nowhere");
    shared.pBossEmitter = GameObject::GetComponent<AudioEmitter>(pOwner);
    shared.pCamera = CamPath.Get();
    if (!shared.pCamera)
        ReportBossProblem("the boss's \"CamPath\" names no object of the level; the camera does not shake");
    shared.pPlayer = Find("Player");
    shared.pPlayerTransform = TransformOf(shared.pPlayer, "\"Player\"");
    shared.pWindPhase3 = Find("WindPhase3");
    shared.pToFade = Find("ToFade");
    shared.pText = FindChild(shared.pToFade, "Text");
    shared.pHandController = Find("HandController");
    shared.pBlackMass = Find("BlackMass");

    mSpawnLeft = left ? left->mPosition : Vec2{};
    mSpawnRight = right ? right->mPosition : Vec2{};
    Collider* collider = GameObject::GetComponent<Collider>(pOwner);
    // The list is tested first because front() on an empty one is undefined.
    pFirstShape = collider && !collider->mColliders.empty() ? collider->mColliders.front() : nullptr;
    if (!pFirstShape) ReportBossProblem("the boss has no collider shape; nothing can touch it");

    // Set on each Start because ClearBossHalf has just emptied the names.
    shared.mScreamSounds[0] = "boss_scream_1.wav";
    shared.mScreamSounds[1] = "boss_scream_2.wav";
    shared.mScreamSounds[2] = "boss_scream_3.wav";

    SubscribeHandler(pOwner, this, &Boss::OnCollisionStarted);
    // Last, so that states find the record, mHome and the spawn points already filled.
    SMBossBehaviour.Reset();
}

void Boss::Update() {
    BossFightShared& shared = BossFightShared::GetInstance();
    // Runs before the flags are looked at, so a flag changed by a state in this call takes effect
    // in the same frame.
    SMBossBehaviour.Update();

    // Neither flag is cleared here: the death is sent on each update while both hold, not once per
    // touch.
    if (mHandsAttacking && shared.HandTouchedPlayer) {
        if (shared.pPlayer) {
            PlayerDeath death;
            EventManager::GetInstance()->SendTo(shared.pPlayer, &death);
        } else {
            ReportBossProblem("no \"Player\" to kill");
        }
    }

    if (mEarthRising && pEarthTransform) {
        Vec2& earth = pEarthTransform->mPosition;
        // Each frame leaves 0.9902 of the distance. An earth that starts 11 below its target needs
        // about 314 frames, a little over 5 seconds, to come within the margin. Both axes move,
        // but the height alone decides when it has risen.
        earth += (mEarthTarget - earth) * kEarthEase;
        if (earth.y >= mEarthTarget.y - kEarthRisenMargin) mEarthRisen = true;
    } else if (mEarthRising) {
        // Without an earth the rise is the step left out: waiting for it would hold the player locked
        // and the hands in their fade-in for good.
        mEarthRisen = true;
    }

    if (mPlatformsActive) SpawnPlatforms();
    if (mInBubble) SpawnBubbles();
}

void Boss::SpawnPlatforms() {
    mPlatformTimer += kFrame;
    // With the default 0.75 a platform comes about every 45 updates. The sides alternate,
    // beginning with the right because mSpawnLeftNext starts out false. The timer keeps its value
    // while platforms are switched off.
    if (!(mPlatformTimer > mTimeBetweenPlatforms)) return;
    if (mSpawnLeftNext) {
        SpawnBossPlatform(mSpawnLeft, mDirectionPlatforms);
        mSpawnLeftNext = false;
    } else {
        SpawnBossPlatform(mSpawnRight, mDirectionPlatforms);
        mSpawnLeftNext = true;
    }
    mPlatformTimer = 0;
}

void Boss::SpawnBubbles() {
    // Cleared on each update in the bubble, so that "BossIdle" does not pull the boss home in the
    // meantime.
    mReturnHome = false;
    mBubbleTimer += kFrame;
    if (!(mBubbleTimer > mTimeBetweenBubbles)) return;
    mBubbleTimer = 0;
    // Always downward: from -45 degrees round to -135.
    const float angle = -kPi / 4.0f - Random01() * kPi / 2.0f;
    const Vec2 at = pTransform ? pTransform->mPosition : Vec2{};
    // Cosine and sine give a direction of length 1, so the speed is mBubbleStrength whatever the
    // angle: at strength 1, -90 degrees gives (0, -1) and -45 degrees about (0.71, -0.71).
    SpawnBossBubble(at, {std::cos(angle) * mBubbleStrength, std::sin(angle) * mBubbleStrength});
}

void Boss::OnCollisionStarted(CollisionStarted* event) {
    BossFightShared& shared = BossFightShared::GetInstance();
    GameObject* other = event->pOther;
    const bool isPlayer = other && other->mName == "Player";
    const bool mainShape = event->mOtherShapeIndex == 0;

    // Until the intro is over, the player's touch starts the fight: the music restarts, the player
    // is locked, and the boss and the hands are sent into their intro states together. Neither
    // mReady nor the lock is undone here.
    if (mainShape && isPlayer && !mReady) {
        AudioManager* audio = AudioManager::GetInstance();
        audio->mVolume = 1.0f;
        audio->RestartMusic();
        SMBossBehaviour.ChangeState("BossAppearing");
        if (PlayerMovement* player = GameObject::GetComponent<PlayerMovement>(shared.pPlayer))
            player->Lock();
        else
            ReportBossProblem("\"Player\" has no PlayerMovement; it is not locked for the intro");
        RequestOn(shared.pHandMachine, "HandsAppearing");
    }

    const PlayerMovement* hitter = isPlayer ? GameObject::GetComponent<PlayerMovement>(other) : nullptr;
    // Touching the boss is not enough: it must be open to a hit and the player in the middle of a
    // dash.
    if (mVulnerable && isPlayer && mainShape && hitter && hitter->mFire.mIsDashing) {
        SMBossBehaviour.ChangeState("BossScreaming");
        Collider* collider = GameObject::GetComponent<Collider>(shared.pBossObject);
        // As a trigger the shape no longer blocks, so the player can pass through the boss after
        // the hit.
        if (collider && !collider->mColliders.empty())
            collider->mColliders.front()->mGhost = true;
        else
            ReportBossProblem("the object \"Boss\" is missing or has no collider shape; it stays solid");
        // The two branches must exclude each other: this one sets mPhase3, and a separate test
        // after it would send the hands to "Dying" on the same contact. Clearing mVulnerable makes
        // further dashes harmless until it is set again.
        if (mPhase2) {
            RequestOn(shared.pHandMachine, "Phase3Hand");
            SMBossBehaviour.ChangeState("BossScreaming");
            mPhase2 = false;
            mPhase3 = true;
            mVulnerable = false;
        } else if (mPhase3) {
            RequestOn(shared.pHandMachine, "Dying");
            SMBossBehaviour.ChangeState("BossScreaming");
            mVulnerable = false;
        }
    }

    // The test of other keeps a null contact from matching an attack hand that was not found and
    // is null too.
    const bool attackHand = other && (other == shared.pARightHand || other == shared.pALeftHand);
    // An attack hand counts once, to open the second phase. Both flags are needed, because mPhase2
    // is false again during the third.
    if (mainShape && attackHand && !mPhase2 && !mPhase3) {
        SMBossBehaviour.ChangeState("BossScreaming");
        RequestOn(shared.pHandMachine, "Phase2Hand");
        mPhase2 = true;
    }
}
