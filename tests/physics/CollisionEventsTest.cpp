// Detection and events of the step: the relation table, event order and payload, pause, Clear,
// destroyed partners, and shapes removed by handlers while the step runs.
#include <algorithm>

#include "PhysicsFixture.h"
#include "core/ObjectManager.h"
#include "physics/PhysicsService.h"

namespace {

// Steps small scenes and checks which contacts arise, which objects are told, in what order and
// with what payload. Each test runs twice, once with the broad phase and once testing every pair,
// and has to pass unchanged both ways. The usual layout is two unit boxes 0.9 apart, which overlap
// by 0.1; the mesh groups then decide whether the pair is ignored, notified or pushed. The
// recorders append to one shared log, so tests clear it after set-up steps whose events they do
// not want to count.
class CollisionEventsTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base set-up goes first, so nothing it sets can override the parameter.
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics()->mUseBroadPhase = GetParam();
    }
    // Reduces the log to strings such as "Started:A", in the order of delivery, so a whole
    // sequence is compared at once. Payload fields are checked on the records themselves.
    std::vector<std::string> Types() const {
        std::vector<std::string> out;
        for (const CollisionRecord& r : CollisionRecorder::Log()) out.push_back(r.mType + ":" + r.mReceiver);
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST_P(CollisionEventsTest, RelationTableDecidesContactsEventsAndResponse) {
    // One row of the table: the two groups, whether B is built without a body, and the expected
    // contact count, events and movement of A. The third and fourth rows use groups 2 and 4 both
    // ways round, because the result depends on which group is on the dynamic side.
    struct Case {
        const char* mName;
        int mGroupA, mGroupB;
        bool mBStatic;
        size_t mContacts;
        bool mEvents;
        bool mPushed;
    } cases[] = {
        {"4 meets 4: collide silently", 4, 4, false, 1, false, true},
        {"0 meets 1: collide and notify", 0, 1, false, 1, true, true},
        {"dynamic 2 meets static 4: notify only", 2, 4, true, 1, true, false},
        {"dynamic 4 meets static 2: ignored", 4, 2, true, 0, false, false},
        {"0 meets 0: ignored", 0, 0, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        Log().clear();
        GameObject* a = Body("A", {0, 0});
        Mesh(a, 0, c.mGroupA);
        GameObject* b = c.mBStatic ? Object("B", {0.9f, 0}) : Body("B", {0.9f, 0});
        Mesh(b, 0, c.mGroupB);
        Physics()->Update();
        EXPECT_EQ(Physics()->mContacts.size(), c.mContacts);
        if (c.mEvents) {
            ASSERT_EQ(Types(), (Strings{"Started:A", "Started:B"}));
            const CollisionRecord& r = Log()[0];
            EXPECT_EQ(r.mOther, "B");
            EXPECT_FALSE(r.mIsGhost);
        } else {
            EXPECT_TRUE(Log().empty());
        }
        if (c.mContacts) {
            // Half widths of 0.5 each minus the distance: 1 - 0.9 = 0.1. The normal points from A
            // towards B, along +x.
            EXPECT_NEAR(Physics()->mContacts[0].mPenetration, 0.1f, 1e-5f);
            EXPECT_FLOAT_EQ(Physics()->mContacts[0].mNormal.x, 1);
        }
        // Only x is compared, since a push acts along the contact normal.
        EXPECT_EQ(TransformOf(a)->mPosition.x != 0, c.mPushed);
        // Each case needs an empty world; a pair left from the previous case would add its own
        // contacts and events.
        ObjectManager::GetInstance()->DestroyAll();
        Physics()->Clear();
    }
}

TEST_P(CollisionEventsTest, PairLifeStartedPersistedEnded) {
    // Notify only (dynamic group 0 against static group 2), so nothing moves. A's second mesh touches.
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 0, {1, 1}, {-50, 0});
    // The first mesh sits 50 units away, so the contact involves A's index 1 and B's index 0. With
    // different indices, swapped own and other values would be noticed.
    ColliderMesh* aTouching = Mesh(a, 0, 0);
    GameObject* b = Object("B", {0.9f, 0});
    ColliderMesh* bMesh = Mesh(b, 0, 2);
    for (int i = 0; i < 3; ++i) Physics()->Update();
    // A's meshes are now centred at -55 and -5, both clear of B, whose left edge is at 0.4.
    TransformOf(a)->mPosition = {-5, 0};
    Physics()->Update();
    Physics()->Update();  // apart and already ended: nothing more
    // Two events per step: Started in step 1, Persisted in steps 2 and 3, Ended in step 4, none in
    // step 5. That makes 8 records, with the Ended pair at 6 and 7.
    ASSERT_EQ(Types(), (Strings{"Started:A", "Started:B", "Persisted:A", "Persisted:B", "Persisted:A",
                                "Persisted:B", "Ended:A", "Ended:B"}));
    const CollisionRecord& toA = Log()[0];
    EXPECT_EQ(toA.mOther, "B");
    EXPECT_EQ(toA.mOwnShapeIndex, 1);
    EXPECT_EQ(toA.mOtherShapeIndex, 0);
    EXPECT_EQ(toA.pOtherShape, bMesh);
    // The point is B's corner inside A's range: x = 0.9 - 0.5 = 0.4 and y = 0.5. Both receivers
    // get the same world point, while own and other are exchanged for B.
    EXPECT_FLOAT_EQ(toA.mContactPoint.x, 0.4f);
    EXPECT_FLOAT_EQ(toA.mContactPoint.y, 0.5f);
    const CollisionRecord& toB = Log()[1];
    EXPECT_EQ(toB.mOther, "A");
    EXPECT_EQ(toB.mOwnShapeIndex, 0);
    EXPECT_EQ(toB.mOtherShapeIndex, 1);
    EXPECT_EQ(toB.pOtherShape, aTouching);
    EXPECT_FLOAT_EQ(toB.mContactPoint.x, 0.4f);
    // An ended contact has no point, so the event carries zeros.
    for (const CollisionRecord* ended : {&Log()[6], &Log()[7]}) {
        EXPECT_EQ(ended->mContactPoint.x, 0);
        EXPECT_EQ(ended->mContactPoint.y, 0);
    }
}

// The box is the dynamic side, yet the circle becomes side A of the contact, and events go to side
// A first.
TEST_P(CollisionEventsTest, CircleIsToldFirstWhenABoxMeetsIt) {
    GameObject* box = Body("box", {0, 0});
    Mesh(box, 0, 0);
    GameObject* ball = Object("ball", {0.9f, 0});
    Mesh(ball, 1, 2);
    Physics()->Update();
    EXPECT_EQ(Types(), (Strings{"Started:ball", "Started:box"}));
    ASSERT_EQ(Physics()->mContacts.size(), 1u);
    // The relation was taken before the sides were exchanged: dynamic 0 against static 2.
    EXPECT_EQ(Physics()->mContacts[0].mRelation, NotifyOnly);
    EXPECT_EQ(Physics()->mContacts[0].pObjectA, ball);
}

// Groups 0 and 1 push each other in the relation table test, so the ghost flag is what stops the
// response here. One ghost shape is enough to mark the events of both sides.
TEST_P(CollisionEventsTest, GhostReportsButIsNotPushed) {
    GameObject* ghost = Body("ghost", {0, 0});
    Mesh(ghost, 0, 0)->mGhost = true;
    BodyOf(ghost)->mVelocity = {0, -10};
    GameObject* wall = Object("wall", {0.9f, 0});
    Mesh(wall, 0, 1);
    Physics()->Update();
    ASSERT_EQ(Types(), (Strings{"Started:ghost", "Started:wall"}));
    EXPECT_TRUE(Log()[0].mIsGhost);
    EXPECT_TRUE(Log()[1].mIsGhost);
    EXPECT_FLOAT_EQ(BodyOf(ghost)->mVelocity.y, -10);
    EXPECT_FLOAT_EQ(TransformOf(ghost)->mPosition.x, 0);
}

// The boxes overlap by 0.5 + 0.5 - 0.95 = 0.05. While paused, neither gravity nor the overlap may
// change the body, but contacts still advance from Started to Persisted.
TEST_P(CollisionEventsTest, PausedStepDetectsAndReportsButMovesNothing) {
    GameObject* body = Body("body", {0, 0.95f});
    BodyOf(body)->gravity = true;
    Mesh(body, 0, 0);
    GameObject* ground = Object("ground", {0, 0}, {10, 1});
    Mesh(ground, 0, 1);
    PhysicsService::GetInstance()->OnTogglePause(true);
    for (int i = 0; i < 3; ++i) {
        BodyOf(body)->mForce.x += 10;
        Physics()->Update();
    }
    EXPECT_EQ(Types(), (Strings{"Started:body", "Started:ground", "Persisted:body", "Persisted:ground",
                                "Persisted:body", "Persisted:ground"}));
    EXPECT_FLOAT_EQ(TransformOf(body)->mPosition.y, 0.95f);
    EXPECT_EQ(BodyOf(body)->mVelocity.y, 0);
    // 3 steps of 10 add up, because a paused step does not consume the force.
    EXPECT_FLOAT_EQ(BodyOf(body)->mForce.x, 30);
    // The forces of the pause act together at the first unpaused step, then are gone.
    PhysicsService::GetInstance()->OnTogglePause(false);
    Physics()->Update();
    EXPECT_GT(BodyOf(body)->mVelocity.x, 0);
    EXPECT_EQ(BodyOf(body)->mForce.x, 0);
}

// Groups 2 and 4 only notify here, so A stays in place and the pair still overlaps after Clear.
// The objects live on too, but their shapes are no longer registered and have to be added again by
// hand.
TEST_P(CollisionEventsTest, ClearSendsNothingAndTheNextStepStartsAfresh) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 2);
    GameObject* b = Object("B", {0.9f, 0});
    Mesh(b, 0, 4);
    Physics()->Update();
    Log().clear();
    Physics()->Clear();
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Physics()->mDynamicShapes.empty());
    EXPECT_TRUE(Physics()->mPreviousContacts.empty());
    // Registered again (as a new level would), the pair starts over.
    Physics()->AddShape(a->GetComponent<Collider>()->mColliders[0], true);
    Physics()->AddShape(b->GetComponent<Collider>()->mColliders[0], false);
    Physics()->Update();
    // Started rather than Persisted shows that the old contact was forgotten.
    EXPECT_EQ(Types(), (Strings{"Started:A", "Started:B"}));
}

TEST_P(CollisionEventsTest, UnloadSendsNoCollisionEvents) {
    // The destroyed object comes first in the object list, so it is deleted before the live one.
    GameObject* doomed = Body("doomed", {0, 0});
    Mesh(doomed, 0, 2);
    GameObject* survivor = Object("survivor", {0.9f, 0});
    Mesh(survivor, 0, 4);
    Physics()->Update();
    Log().clear();
    GameObject::Destroy(doomed);
    // The order matters: begin, delete the objects, then finish. Outside an unload, deleting an
    // object tells its live partner that the contact ended, as DestroyedPartnerEndsItsContacts
    // shows; the survivor must hear nothing here.
    PhysicsService::GetInstance()->OnUnloadBegin();
    ObjectManager::GetInstance()->DestroyAll();
    PhysicsService::GetInstance()->OnUnload();
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Physics()->mPreviousContacts.empty());
}

// A touches B on its right and C on its left. Removing B's collider drops the contact between A
// and B without an Ended event, and the contact with C has to go on as Persisted, not start again.
TEST_P(CollisionEventsTest, RemovingALiveObjectsColliderLeavesTheOtherContactsAlone) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 2);
    GameObject* b = Object("B", {0.9f, 0});
    Mesh(b, 0, 4);
    GameObject* c = Object("C", {-0.9f, 0});
    Mesh(c, 0, 4);
    Physics()->Update();
    Log().clear();
    // Only an unload drops every contact; a collider taken off a live object drops its own.
    b->RemoveComponent<Collider>();
    EXPECT_TRUE(Log().empty());
    Physics()->Update();
    EXPECT_EQ(Types(), (Strings{"Persisted:A", "Persisted:C"}));
}

TEST_P(CollisionEventsTest, DestroyedPartnerEndsItsContacts) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 2);
    GameObject* b = Object("B", {0.9f, 0});
    Mesh(b, 0, 4);
    // B destroys A from its Started handler: in the same step A's partners of the previous step hear
    // CollisionEnded (none yet); at the deletion B hears CollisionEnded for this step's contact.
    Physics()->Update();
    Log().clear();
    // Destroy only marks A as dead, and it is deleted at Cleanup, so the captured pointer stays
    // valid for the whole step. No Persisted event follows the deletion.
    b->GetComponent<CollisionRecorder>()->mHook = [a](const std::string& type, CollisionEvent*) {
        if (type == "Persisted") GameObject::Destroy(a);
    };
    Physics()->Update();
    // Step 3 of the step: A is dead and B alive, so B hears that the previous contact ended.
    EXPECT_EQ(Types(), (Strings{"Persisted:A", "Persisted:B", "Ended:B"}));
    Log().clear();
    ObjectManager::GetInstance()->Cleanup();
    // The second Ended is for the contact recorded in the step that killed A; the first one closed
    // the contact of the step before.
    ASSERT_EQ(Types(), (Strings{"Ended:B"}));
    EXPECT_EQ(Log()[0].mOther, "A");
    EXPECT_EQ(Log()[0].mOwnShapeIndex, 0);
    EXPECT_EQ(Log()[0].mContactPoint.x, 0);
    EXPECT_TRUE(Physics()->mPreviousContacts.empty());
    Log().clear();
    Physics()->Update();
    EXPECT_TRUE(Log().empty());
}

// Ended goes to live partners only, and here both sides are already dead when they are deleted.
TEST_P(CollisionEventsTest, TwoObjectsDestroyedTogetherTellEachOtherNothing) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 2);
    GameObject* b = Object("B", {0.9f, 0});
    Mesh(b, 0, 4);
    Physics()->Update();
    Log().clear();
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    ObjectManager::GetInstance()->Cleanup();
    EXPECT_TRUE(Log().empty());
}

TEST_P(CollisionEventsTest, HandlerRemovingItsOwnShapeDuringTheStep) {
    // Two projectiles against two walls; each drops its shape on its first contact.
    GameObject* wall1 = Object("wall1", {1, 0});
    Mesh(wall1, 0, 1);
    // A shot at (0.2, 0.2) overlaps both walls: it is 0.8 away in x, and 0.2 or 0.3 away in y.
    // Without the removal each shot would also notify wall2. The shots overlap each other as well,
    // but group 0 ignores group 0.
    GameObject* wall2 = Object("wall2", {1, 0.5f});
    Mesh(wall2, 0, 1);
    std::vector<GameObject*> shots;
    for (const char* name : {"shot1", "shot2"}) {
        GameObject* shot = Body(name, {0.2f, 0.2f});
        Mesh(shot, 0, 0);
        Collider* collider = shot->GetComponent<Collider>();
        shot->GetComponent<CollisionRecorder>()->mHook = [collider](const std::string& type,
                                                                    CollisionEvent*) {
            if (type == "Started") collider->RemoveFirstMesh();
        };
        shots.push_back(shot);
    }
    Physics()->Update();
    // Each shot meets wall1 first and is tested no further; the wall still hears its event.
    EXPECT_EQ(Types(), (Strings{"Started:shot1", "Started:wall1", "Started:shot2", "Started:wall1"}));
    // Removing a shape also takes out the contact just recorded for it, so no later stage of the
    // step can reach the freed mesh.
    EXPECT_TRUE(Physics()->mContacts.empty());
    EXPECT_EQ(Physics()->mDynamicShapes.size(), 0u);
    EXPECT_EQ(Physics()->mStaticShapes.size(), 2u);
    Log().clear();
    Physics()->Update();
    EXPECT_TRUE(Log().empty());
}

// The shot and the late body both overlap the wall, at distances 0.8 and 0.6. The shot is tested
// first, and its handler frees the static mesh that the late body would meet next, so the running
// step has to notice the removal.
TEST_P(CollisionEventsTest, HandlerRemovingThePartnerShapeDuringTheStep) {
    GameObject* wall = Object("wall", {1, 0});
    Collider* wallCollider = wall->GetComponent<Collider>();
    Mesh(wall, 0, 1);
    GameObject* shot = Body("shot", {0.2f, 0});
    Mesh(shot, 0, 0);
    GameObject* late = Body("late", {0.4f, 0});
    Mesh(late, 0, 0);
    shot->GetComponent<CollisionRecorder>()->mHook = [wallCollider](const std::string& type,
                                                                    CollisionEvent*) {
        if (type == "Started") wallCollider->RemoveFirstMesh();
    };
    Physics()->Update();
    // The shot's handler removes the wall's mesh: the wall still hears the event built for it, and
    // the later body no longer meets the wall.
    EXPECT_EQ(Types(), (Strings{"Started:shot", "Started:wall"}));
    EXPECT_TRUE(Physics()->mContacts.empty());
    EXPECT_TRUE(Physics()->mStaticShapes.empty());
}

// By height alone the boxes overlap by 0.5, but a width of 0 leaves one box axis without length.
// Normalising it would divide 0 by 0, and the NaN would spread into velocity and position, hence
// the checks after 5 steps with gravity.
TEST_P(CollisionEventsTest, ZeroSizedBoxTouchesNothing) {
    GameObject* flat = Body("flat", {0, 0.5f});
    BodyOf(flat)->gravity = true;
    Mesh(flat, 0, 0, {0, 1});
    GameObject* ground = Object("ground", {0, 0}, {10, 1});
    Mesh(ground, 0, 1);
    for (int i = 0; i < 5; ++i) Physics()->Update();
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(std::isnan(BodyOf(flat)->mVelocity.y));
    EXPECT_FALSE(std::isnan(TransformOf(flat)->mPosition.y));
}

// The two meshes coincide completely, so they would touch if shapes of one object were ever
// paired.
TEST_P(CollisionEventsTest, SameObjectShapesNeverPair) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 1);
    Mesh(a, 0, 1);
    Physics()->Update();
    EXPECT_TRUE(Physics()->mContacts.empty());
    EXPECT_TRUE(Log().empty());
}

// Both B and C overlap A by 0.5. A against B has both groups out of range, A against C only the
// dynamic one; either must count as ignored instead of indexing past the relation table.
TEST_P(CollisionEventsTest, GroupOutsideTheTableTouchesNothing) {
    GameObject* a = Body("A", {0, 0});
    Mesh(a, 0, 9);
    GameObject* b = Object("B", {0.5f, 0});
    Mesh(b, 0, -1);
    GameObject* c = Object("C", {0.5f, 0});
    Mesh(c, 0, 1);
    a->GetComponent<Collider>()->mColliders[0]->mGroup = 9;
    Physics()->Update();
    EXPECT_TRUE(Physics()->mContacts.empty());
    EXPECT_TRUE(Log().empty());
}

// The generated names end in the mode, as in
// PairTests/CollisionEventsTest.SameObjectShapesNeverPair/BroadPhase, so a failure shows at once
// which way of finding pairs is affected. googletest needs these suffixes to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(PairTests, CollisionEventsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("BroadPhase") : std::string("EveryPair");
                         });

}  // namespace
