// The shipped level "BossFight" as the session opens it from a copy of the built resources: the
// fight's types are registered, its named objects carry what the fight reads, every animated state's
// frame list matches its sheet, and the arena keeps the rules that make the fight winnable.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Hand.h"
#include "game/enemies/boss/HandPhases.h"
#include "game/enemies/boss/Phase1States.h"
#include "game/enemies/boss/Phase23States.h"
#include "game/player/PlayerMovementAnimation.h"
#include "graphics/Animator.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace {

// Edges of a shape in world units, with y growing upwards.
struct Extent {
    float left, right, bottom, top;
};

// Half the size is laid off on both sides of the centre: centre (2, 1) with size (4, 2) gives left
// 0, right 4, bottom 0 and top 2. Rotation is not considered, so the result is the box of an
// upright shape.
Extent WorldExtent(const ColliderMesh* mesh) {
    const Vec2 c = mesh->GetWorldCenter(), s = mesh->GetWorldSize();
    return {c.x - s.x / 2, c.x + s.x / 2, c.y - s.y / 2, c.y + s.y / 2};
}

// Compares two ranges on one axis. The comparison is strict, so ranges that merely touch do not
// overlap: for 0 to 1 and 1 to 2, the test 1 < 1 fails.
bool Overlap(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

// Opens the level anew for each test and unloads it afterwards, so a test may spawn objects or
// load textures without affecting the next one. No frames are run here: the tests judge the level
// as it stands right after opening.
class BossLevel : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        mSession = SessionManager::GetInstance();
        mSession->mLevelName = "BossFight";
        // The level's name and registry have to be in place before OpenLevel, which builds the
        // objects that refer to those resources.
        ResourceManager::GetInstance()->LoadRegistry("BossFight");
        mSession->OpenLevel();
    }
    void TearDown() override {
        mSession->UnloadLevel();
        mWorkspace.reset();
    }
    static GameObject* Find(const std::string& name) {
        return ObjectManager::GetInstance()->FindObjectByName(name);
    }
    // Gives null when the object has no collider or fewer shapes than the index asks for. The
    // object itself must exist, because the lookup is used without a check. Tests that need a
    // clear message assert the pointer first.
    static ColliderMesh* Shape(const std::string& object, int index = 0) {
        Collider* collider = Find(object)->GetComponent<Collider>();
        return collider && static_cast<int>(collider->mColliders.size()) > index ? collider->mColliders[index]
                                                                                 : nullptr;
    }
    // The state is fetched by its built name and cast to the type that goes with it, so the phase
    // has to be 1, 2 or 3. The inner machine belongs to the state, and the reference lasts as long
    // as the level is open.
    static StateMachine& Nested(int phase) {
        StateMachine& hands = Find("HandController")->GetComponent<Hand>()->SMHandBehaviour;
        State* state = hands.GetState("Phase" + std::to_string(phase) + "Hand");
        if (phase == 1) return static_cast<Phase1Hand*>(state)->SMHand1Behaviour;
        if (phase == 2) return static_cast<Phase2Hand*>(state)->SMHand2Behaviour;
        return static_cast<Phase3Hand*>(state)->SMHand3Behaviour;
    }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
    SessionManager* mSession = nullptr;
};

}  // namespace

TEST_F(BossLevel, TheFightsTypesAreRegisteredUnderTheirNames) {
    // The lookup gets a temporary RTTI made from the name alone, with no parent. A builder is
    // found just when a component was registered under exactly this text, which is what a level
    // file relies on.
    for (const char* component : {"Boss", "Hand", "HandAnimator", "BossCamMovement", "ForeverAlive"})
        EXPECT_NE(ObjectManager::GetInstance()->GetBuilder(RTTI(component, nullptr)), nullptr) << component;
    // These are state names as level files spell them, covering the boss, the hands' animations,
    // the hand controller's phases and the steps nested in the phases. Renaming a state class
    // means changing the level and this list with it.
    for (const char* state : {"BossAppearing",
                              "BossAnimation",
                              "BossIdle",
                              "BossScreaming",
                              "BossEnterBubble",
                              "BossUpdateBubble",
                              "BossExitBubble",
                              "BossVulnerable",
                              "HandIdle",
                              "HandClosing",
                              "HandFirePunch",
                              "HandPushing",
                              "HandsAppearing",
                              "Phase1Hand",
                              "Phase2Hand",
                              "Phase3Hand",
                              "Dying",
                              "Phase1Idle",
                              "Phase1CreatePlatforms",
                              "Phase1FireAttack",
                              "Phase2Change",
                              "Phase2Idle",
                              "Phase2CreatePlatforms",
                              "Phase2Bubbles",
                              "Phase3Change",
                              "Phase3Idle",
                              "Phase3CreateHazard",
                              "Phase3Attack",
                              "Phase3RemoveHazard"})
        EXPECT_NE(GetStateBuilder(state), nullptr) << state;
}

TEST_F(BossLevel, TheNamedObjectsCarryWhatTheFightReads) {
    // A row ties an object to the components it must carry. Components beyond the list are
    // allowed, so the level can add decoration without breaking the test.
    struct Row {
        const char* object;
        std::initializer_list<const char*> components;
    };
    const Row rows[] = {
        {"Boss", {"Boss", "Transform", "Sprite", "Animator", "Collider", "AudioEmitter"}},
        {"HandController", {"Hand", "Transform"}},
        {"ARightHand", {"Transform", "Sprite", "Collider", "RigidBody", "HandAnimator", "Animator"}},
        {"ALeftHand", {"Transform", "Sprite", "Collider", "RigidBody", "HandAnimator", "Animator"}},
        {"ERightHand", {"Transform", "Sprite", "Collider", "RigidBody", "HandAnimator", "Animator"}},
        {"ELeftHand", {"Transform", "Sprite", "Collider", "RigidBody", "HandAnimator", "Animator"}},
        {"TilemapEarth", {"TileMap", "Transform", "ParticleSystem", "Collider"}},
        {"RightSpikes", {"Transform", "Collider", "DeathZone"}},
        {"DownSpikes", {"Transform", "Collider", "DeathZone"}},
        {"LeftSpikes", {"Transform", "Collider", "DeathZone"}},
        {"SpawnerLeft", {"Transform"}},
        {"SpawnerRight", {"Transform"}},
        {"WindPhase3", {"ParticleSystem"}},
        {"EarthParticle1", {"ParticleSystem"}},
        {"EarthParticle2", {"ParticleSystem"}},
        {"ToFade", {"Sprite", "Transform"}},
        {"Text", {"TextBox"}},
        {"BlackMass", {"Transform"}},
        {"MusicKeeper", {"ForeverAlive"}},
        {"NextLevel", {"NextLevel"}},
        {"CameraPlayer", {"Camera", "BossCamMovement", "Transform"}},
        {"Player", {"PlayerMovement", "Transform", "Collider"}},
    };
    for (const Row& row : rows) {
        GameObject* object = Find(row.object);
        // A missing object ends the test here, because the lines below would go through the null
        // pointer. A missing component is merely recorded, so one run can report several.
        ASSERT_NE(object, nullptr) << row.object;
        for (const char* component : row.components)
            EXPECT_NE(object->GetComponentByName(component), nullptr) << row.object << " " << component;
    }
    // The spikes must hang under the earth so that they rise along with it. TheArenaIsWinnable
    // counts on this when it adds the earth's lift to their edges.
    for (const char* child : {"RightSpikes", "DownSpikes", "LeftSpikes"})
        EXPECT_EQ(Find(child)->pParent, Find("TilemapEarth")) << child;
    EXPECT_EQ(Find("Text")->pParent, Find("ToFade"));
    for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"}) {
        // Positions in the phase states are relative to the controller, so the hands have to be
        // its direct children. They start transparent and without gravity, so they neither show
        // nor fall before a phase uses them.
        EXPECT_EQ(Find(hand)->pParent, Find("HandController")) << hand;
        EXPECT_EQ(Find(hand)->GetComponent<Sprite>()->mColor.a, 0.0f) << hand;
        EXPECT_FALSE(Find(hand)->GetComponent<RigidBody>()->gravity) << hand;
        EXPECT_EQ(Find(hand)->GetComponent<ParticleSystem>(), nullptr) << hand;
    }
    EXPECT_EQ(Find("Boss")->GetComponent<Sprite>()->mColor.a, 0.0f);
    EXPECT_EQ(Find("Boss")->GetComponent<ParticleSystem>(), nullptr);
    AudioEmitter* emitter = Find("Boss")->GetComponent<AudioEmitter>();
    // The emitter starts paused, so opening the level does not set off a boss sound.
    EXPECT_TRUE(emitter->mPause);
    EXPECT_EQ(emitter->mType, EmitterGroup::SFX);
    EXPECT_EQ(Find("ToFade")->GetComponent<Sprite>()->mColor.a, 0.0f);
    // These are lower bounds, so extra emitters do no harm. The arena in BossFixture writes the
    // same numbers by default: 3 for the earth, 2 for the wind and 4 for each earth particle
    // object.
    EXPECT_GE(Find("TilemapEarth")->GetComponent<ParticleSystem>()->mParticleEmit.size(), 3u);
    EXPECT_GE(Find("WindPhase3")->GetComponent<ParticleSystem>()->mParticleEmit.size(), 2u);
    EXPECT_GE(Find("EarthParticle1")->GetComponent<ParticleSystem>()->mParticleEmit.size(), 4u);
    EXPECT_GE(Find("EarthParticle2")->GetComponent<ParticleSystem>()->mParticleEmit.size(), 4u);

    // The record is filled and the camera path resolves.
    const BossFightShared& shared = BossFightShared::GetInstance();
    // The shared record is a single instance that outlives a level. Comparing it with the objects
    // found now shows that it points into this level and not into one opened by an earlier test.
    EXPECT_EQ(shared.pCamera, Find("CameraPlayer"));
    EXPECT_NE(shared.pNextLevel, nullptr);
    EXPECT_EQ(shared.pBoss, Find("Boss")->GetComponent<Boss>());
}

TEST_F(BossLevel, TheMachinesStartWhereTheFightNeedsThem) {
    // The initial state is read, not the current one, so the test checks what the level file says
    // and does not depend on how far a machine has got.
    Boss* boss = Find("Boss")->GetComponent<Boss>();
    EXPECT_EQ(std::string(boss->SMBossBehaviour.pInitialState->GetName()), "BossIdle");
    StateMachine& hands = Find("HandController")->GetComponent<Hand>()->SMHandBehaviour;
    EXPECT_EQ(std::string(hands.pInitialState->GetName()), "Phase1Hand");
    // The intro state hands over to the phase named here, so the name has to be that of a state in
    // the same machine.
    EXPECT_EQ(static_cast<HandsAppearing*>(hands.GetState("HandsAppearing"))->firstPhase, "Phase1Hand");
    EXPECT_EQ(std::string(Nested(1).pInitialState->GetName()), "Phase1Idle");
    EXPECT_EQ(std::string(Nested(2).pInitialState->GetName()), "Phase2Change");
    EXPECT_EQ(std::string(Nested(3).pInitialState->GetName()), "Phase3Change");
    for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"})
        EXPECT_EQ(std::string(
                      Find(hand)->GetComponent<HandAnimator>()->SMHandAnimBehaviour.pInitialState->GetName()),
                  "HandIdle")
            << hand;
}

TEST_F(BossLevel, EveryAnimatedStateHasFramesForEachCellAndTheOneShotsDoNotLoop) {
    // The states that wait for their last frame.
    const std::set<std::string> oneShots = {"BossAppearing",  "BossScreaming",  "BossEnterBubble",
                                            "BossExitBubble", "BossVulnerable", "HandClosing",
                                            "HandFirePunch",  "HandPushing"};
    ResourceManager* resources = ResourceManager::GetInstance();
    // An assertion that fails inside the lambda leaves the lambda alone, so the remaining owners
    // are still checked. The cell width is kept per call: the boss and a hand may differ in size,
    // while the states of one owner may not.
    auto check = [&](const std::string& owner, StateMachine& machine) {
        float cellWidth = -1;
        for (auto& entry : machine.mRegisteredStates) {
            // The cast gives null for a state that is not an animated one. Such a state has no
            // sheet or frame times to compare, so the check of this owner stops there.
            auto* state = dynamic_cast<PlayerMovementAnimation*>(entry.second);
            ASSERT_NE(state, nullptr) << entry.first;
            SCOPED_TRACE(owner + " " + entry.first);
            const std::string sheet = PlayerMovementAnimation::FileNameOf(state->mAnimation);
            ASSERT_FALSE(sheet.empty());
            // Resources are compared by pointer, so a state that ended up with the error picture
            // fails here even though its file name is not empty.
            EXPECT_NE(state->mAnimation, resources->Find("e_error.png"));
            ASSERT_FALSE(state->mAnimationTimes.empty());
            // The texture is requested by file name before its size is read, because the
            // dimensions are in mData and that must not be null.
            Resource* texture = resources->GetResource(sheet);
            ASSERT_NE(texture->mData, nullptr);
            const auto* data = static_cast<const TextureData*>(texture->mData);
            const Vec2 size{data->mWorldWidth, data->mWorldHeight};
            // One row of equal cells: the sheet is as many cells wide as the state has frames, and every
            // state of the object has the same cell, so the object keeps its size.
            const float cell = size.x / state->mAnimationTimes.size();
            // In a sheet 8 wide and 2 high, four frames give 8 / 4 = 2, equal to the height. Three
            // frame times for the same sheet would give about 2.67 and fail, so a forgotten or
            // extra entry shows up here. It also means that cells are square.
            EXPECT_FLOAT_EQ(cell, size.y) << sheet;
            // The negative start value means that no state has been measured yet. The first one
            // sets the width and the later ones are compared with it, so the order in which the
            // states come does not matter.
            if (cellWidth < 0) cellWidth = cell;
            EXPECT_EQ(cell, cellWidth) << sheet;
            // A looping animation has no end to wait for, and the fight would hang in that state.
            // States outside the set, such as "BossIdle" and "HandIdle", may loop or not.
            if (oneShots.count(entry.first)) {
                EXPECT_FALSE(state->mIsLooping);
            }
        }
    };
    check("Boss", Find("Boss")->GetComponent<Boss>()->SMBossBehaviour);
    for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"})
        check(hand, Find(hand)->GetComponent<HandAnimator>()->SMHandAnimBehaviour);
}

TEST_F(BossLevel, TheArenaIsWinnable) {
    const ColliderMesh* body = Shape("Player", 0);
    const ColliderMesh* bossShape = Shape("Boss", 0);
    // Both shapes are used below without further checks, so a missing one has to end the test
    // here.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(bossShape, nullptr);
    const Extent player = WorldExtent(body);
    const Extent boss = WorldExtent(bossShape);
    const Extent floor = WorldExtent(Shape("Arena", 0));

    // The player stands on the floor left of the boss, and walking right meets the boss's first shape.
    EXPECT_NEAR(player.bottom, floor.top, 0.1f);
    EXPECT_LT(player.right, boss.left);
    // Being to the left is not enough: the heights must overlap as well, or the player would walk
    // under or over the boss's shape.
    EXPECT_TRUE(Overlap(player.bottom, player.top, boss.bottom, boss.top));
    EXPECT_EQ(bossShape->mGroup, 6);
    EXPECT_FALSE(bossShape->mGhost);

    // The earth rises to (0, 11): its top then is not above the locked player's feet.
    Transform& earth = *Find("TilemapEarth")->GetComponent<Transform>();
    // With x at 0 the way to (0, 11) is straight up, so adding one vertical distance to the edges
    // is enough in the checks that follow.
    EXPECT_EQ(earth.mPosition.x, 0.0f);
    const Extent earthNow = WorldExtent(Shape("TilemapEarth", 0));
    // The distance still to rise is 11 minus the present height. With the earth at y 1 and its top
    // at -4, the lift is 10 and the top ends at 6, which must not be above the player's feet. The
    // small tolerance absorbs float rounding when the two are level.
    EXPECT_LE(earthNow.top + (11.0f - earth.mPosition.y), player.bottom + 1e-4f);
    EXPECT_LT(earth.mPosition.y, 10.5f) << "it has to rise";

    // The hand controller is unscaled; the intro's slam at local -8 meets the earth before it rises,
    // the phases' slams meet the floor after it.
    Transform& controller = *Find("HandController")->GetComponent<Transform>();
    // With size 1 and no rotation, a hand's local position becomes a world position by adding the
    // controller's position. The checks below do exactly that and would be wrong for a scaled or
    // turned controller.
    EXPECT_EQ(controller.mSize, (Vec2{1, 1}));
    EXPECT_EQ(controller.mRotation, 0.0f);
    // This is the distance from the hand's position to its upper edge, used below as half its
    // height in both directions. It is measured on one hand and stands for the four of them.
    const float handHalf =
        WorldExtent(Shape("ELeftHand")).top - Find("ELeftHand")->GetComponent<Transform>()->mPosition.y;
    // The lower edge of the hand is compared with the ground it should strike. With the controller
    // at y 0 and a half height of 0.5, the edge is at -8.5, so the earth's top may lie between
    // -9.1 and -7.9.
    EXPECT_NEAR(controller.mPosition.y - 8 - handHalf, earthNow.top, 0.6f);
    auto* slam = static_cast<Phase1CreatePlatforms*>(Nested(1).GetState("Phase1CreatePlatforms"));
    EXPECT_NEAR(controller.mPosition.y + slam->EndPos.y - handHalf, floor.top, 0.6f);

    // Hover points apart and off the boss; earth hands step aside inside the arena.
    const float handW = WorldExtent(Shape("ALeftHand")).right - WorldExtent(Shape("ALeftHand")).left;
    // True when a hand centred at the point clears the box on at least one side. For a hand 2 wide
    // and a box from x -1 to 1, the point x = 3 gives 3 - 1 = 2, which is beyond 1. Touching edges
    // do not count as clear.
    auto offBoss = [&](Vec2 p, const Extent& b) {
        return p.x + handW / 2 < b.left || p.x - handW / 2 > b.right || p.y + handHalf < b.bottom ||
               p.y - handHalf > b.top;
    };
    auto* idle1 = static_cast<Phase1Idle*>(Nested(1).GetState("Phase1Idle"));
    EXPECT_TRUE(offBoss(idle1->LeftPos, boss));
    EXPECT_TRUE(offBoss(idle1->RightPos, boss));
    EXPECT_LT(idle1->LeftPos.x, idle1->RightPos.x);
    auto* attack1 = static_cast<Phase1FireAttack*>(Nested(1).GetState("Phase1FireAttack"));
    for (Vec2 p : {attack1->SeparationLeft, attack1->SeparationRight}) {
        EXPECT_GT(p.x, floor.left);
        EXPECT_LT(p.x, floor.right);
    }
    // A place at the boss's height that the launched hands (4.5 apart from their hover points) do not
    // reach.
    const float reach =
        std::max(std::fabs(idle1->LeftPos.x), std::fabs(idle1->RightPos.x)) + 4.5f + handW / 2;
    // With hover points at x -5 and 5 and a hand 1 wide, the reach is 5 + 4.5 + 0.5 = 10. The
    // floor must extend beyond that by more than the player's width, so there is room to stand at
    // its right end.
    EXPECT_GT(floor.right - (player.right - player.left), reach);

    for (int phase : {2, 3}) {
        auto* change =
            static_cast<PhaseChange*>(Nested(phase).GetState(phase == 2 ? "Phase2Change" : "Phase3Change"));
        EXPECT_GT(change->mEndPos.x, floor.left);
        EXPECT_LT(change->mEndPos.x, floor.right);
        EXPECT_GT(change->mEndPos.y, floor.top);
        // The boss moves to another height when the phase changes, so its box is shifted by the
        // difference. From y 2 to an end at y 5, both edges go up by 3. The hover points are then
        // tested against the box at its new height, while its left and right edges are kept.
        Extent drifted = boss;
        drifted.bottom += change->mEndPos.y - Find("Boss")->GetComponent<Transform>()->mPosition.y;
        drifted.top += change->mEndPos.y - Find("Boss")->GetComponent<Transform>()->mPosition.y;
        EXPECT_TRUE(offBoss(change->LeftPos, drifted)) << phase;
        EXPECT_TRUE(offBoss(change->RightPos, drifted)) << phase;
    }

    // Phase 3: the pushes travel, the hazard withdraws as far as it came, the raised spikes leave ground
    // free, and the gap between the pushing hands holds the player and a hand.
    auto* push = static_cast<Phase3Attack*>(Nested(3).GetState("Phase3Attack"));
    EXPECT_EQ(push->endingXPos, -8.5f);
    EXPECT_NE(push->endingXPos, push->startingXPos);
    EXPECT_EQ(static_cast<Phase3RemoveHazard*>(Nested(3).GetState("Phase3RemoveHazard"))->HowMuch, 2.5f);
    // The left side is the distance between the centres of the two hands. Taking half a hand's
    // height off at both ends leaves the opening: a separation of 2 and a half height of 0.5 leave
    // 4 - 1 = 3, and the player's height has to be less than that.
    EXPECT_GT(2 * push->mSeparation, (player.top - player.bottom) + 2 * handHalf);
    const float lift = 11.0f - earth.mPosition.y;
    const Extent down = WorldExtent(Shape("DownSpikes")), right = WorldExtent(Shape("RightSpikes")),
                 left = WorldExtent(Shape("LeftSpikes"));
    // The spikes ride on the earth, so its lift is added to their present edge. They must end
    // below the floor and come above it with the further 2.5. An edge 1 below the floor after the
    // lift would stand 1.5 above it once raised.
    EXPECT_LT(down.top + lift, floor.top) << "hidden until raised";
    EXPECT_GT(down.top + lift + 2.5f, floor.top) << "deadly once raised";
    // The side spikes move inwards by 2.5 and narrow the ground from both ends. With the left ones
    // ending at x -9 and the middle ones starting at -2, the free strip is -2 - (-6.5) = 4.5. It
    // must exceed two player widths, on the right as well.
    const float freeLeft = down.left - (left.right + 2.5f);
    const float freeRight = (right.left - 2.5f) - down.right;
    EXPECT_GT(freeLeft, 2 * (player.right - player.left));
    EXPECT_GT(freeRight, 2 * (player.right - player.left));
    for (const char* spikes : {"RightSpikes", "DownSpikes", "LeftSpikes"}) {
        // A ghost shape reports contact without blocking, so spikes and hands can pass through the
        // player's place instead of pushing against it. They share group 5 with the boss's bubble.
        EXPECT_TRUE(Shape(spikes)->mGhost) << spikes;
        EXPECT_EQ(Shape(spikes)->mGroup, 5) << spikes;
    }
    for (const char* hand : {"ARightHand", "ALeftHand", "ERightHand", "ELeftHand"}) {
        EXPECT_TRUE(Shape(hand)->mGhost) << hand;
        EXPECT_EQ(Shape(hand)->mGroup, 5) << hand;
    }
    EXPECT_EQ(Shape("Arena")->mGroup, 4);
}

TEST_F(BossLevel, TheSpawnedArchetypesCarryWhatTheFightSetsAndTheirShapes) {
    // The component column names what gives the spawned object its effect, beyond the Transform,
    // RigidBody, Collider and Sprite that the loop expects of every archetype listed.
    struct Row {
        const char* archetype;
        int group;
        bool ghost;
        bool gravity;
        const char* component;
    };
    const Row rows[] = {{"BossPlatform.arc", 4, false, false, "TimedDestructor"},
                        {"BossBubble.arc", 5, true, false, "DeathZone"},
                        {"FirePower.arc", 8, false, true, "PowerUp"},
                        {"WaterPower.arc", 8, false, true, "PowerUp"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.archetype);
        GameObject* made = SpawnArchetypeAt(row.archetype, {3, 4}, {0, -1});
        ASSERT_NE(made, nullptr);
        // The spawn point (3, 4) is away from the origin, so an archetype left at a default
        // position would not pass by chance.
        EXPECT_EQ(made->GetComponent<Transform>()->mPosition, (Vec2{3, 4}));
        EXPECT_EQ(made->GetComponent<RigidBody>()->gravity, row.gravity);
        EXPECT_NE(made->GetComponentByName(row.component), nullptr);
        // The collider and its list are asserted before the first shape is read, since an
        // archetype without shapes would make the index invalid.
        ASSERT_NE(made->GetComponent<Collider>(), nullptr);
        ASSERT_FALSE(made->GetComponent<Collider>()->mColliders.empty());
        EXPECT_EQ(made->GetComponent<Collider>()->mColliders[0]->mGroup, row.group);
        EXPECT_EQ(made->GetComponent<Collider>()->mColliders[0]->mGhost, row.ghost);
        EXPECT_NE(made->GetComponent<Sprite>()->pTexture,
                  ResourceManager::GetInstance()->Find("e_error.png"));
    }
    // The bubble is made through the fight's own spawn function here, so its shape is checked on
    // the path the fight uses and not just through the general one.
    EXPECT_EQ(SpawnBossBubble({0, 0}, {0, -1})->GetComponent<Collider>()->mColliders[0]->mShape, 1)
        << "a circle";
}
