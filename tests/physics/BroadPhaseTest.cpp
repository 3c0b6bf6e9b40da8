// The broad phase must change nothing observable: the same scene stepped with it and with every pair
// tested gives the same events in the same order and the same positions, bit for bit, also when
// handlers move objects and remove shapes in the middle of the step.
#include <cstring>
#include <random>

#include "PhysicsFixture.h"
#include "core/ObjectManager.h"

namespace {

// Builds a random scene from a seed, steps it, and copies what can be observed into an Outcome;
// the first test does this with the broad phase off and then on and compares the two copies. Hooks
// change shapes and transforms while a step is running, so a broad phase working from stale bounds
// would show up as a differing event. RunScene tears its scene down before returning, so each run
// starts without the objects and contacts of the last one. The second test applies the same
// comparison, by event count, to sizes that overflow float.
struct Outcome {
    std::vector<CollisionRecord> mEvents;
    std::vector<Vec2> mPositions;
    std::vector<Vec2> mVelocities;
    size_t mContacts = 0;
};

class BroadPhaseTest : public PhysicsTest {
protected:
    // The same seed gives the same scene because both runs make the same draws in the same order,
    // so no draw may depend on broadPhase. Argument evaluation order and the standard
    // distributions vary between compilers, so a seed stands for one scene only within one build.
    Outcome RunScene(bool broadPhase, unsigned seed, int steps) {
        Physics()->mUseBroadPhase = broadPhase;
        // The log outlives a run; without this the second Outcome would also hold the first run's
        // events.
        Log().clear();
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> pos(-12, 12), size(0.2f, 2.5f), unit(0, 1);
        std::uniform_int_distribution<int> group(0, 8), shape(0, 1);
        std::vector<GameObject*> objects;
        // Static ground, walls and scattered static shapes.
        GameObject* ground = Object("ground", {0, -14}, {40, 2});
        Mesh(ground, 0, 1);
        objects.push_back(ground);
        for (int i = 0; i < 25; ++i) {
            GameObject* s =
                Object("static" + std::to_string(i), {pos(rng), pos(rng)}, {size(rng), size(rng)});
            TransformOf(s)->mRotation = unit(rng) < 0.3f ? unit(rng) * 360 : 0;
            Mesh(s, shape(rng), group(rng));
            objects.push_back(s);
        }
        for (int i = 0; i < 70; ++i) {
            GameObject* d = Body("dynamic" + std::to_string(i), {pos(rng), pos(rng)}, {size(rng), size(rng)});
            BodyOf(d)->gravity = unit(rng) < 0.8f;
            BodyOf(d)->mVelocity = {pos(rng), pos(rng)};
            TransformOf(d)->mRotation = unit(rng) < 0.3f ? unit(rng) * 360 : 0;
            ColliderMesh* m = Mesh(d, shape(rng), group(rng), {unit(rng) < 0.2f ? -1.0f : 1.0f, 1});
            m->mGhost = unit(rng) < 0.1f;
            if (unit(rng) < 0.3f) Mesh(d, shape(rng), group(rng), {0.5f, 0.5f}, {0.5f, 0});
            const float roll = unit(rng);
            Collider* collider = d->GetComponent<Collider>();
            Transform* t = TransformOf(d);
            // One roll picks at most one behaviour: 10% drop a shape, 10% jump, 5% grow, and the
            // other 75% only record. The hooks hold raw pointers, valid because objects are
            // destroyed only after the last step.
            if (roll < 0.1f) {
                // Drops its first shape at its first contact.
                d->GetComponent<CollisionRecorder>()->mHook = [collider](const std::string& type,
                                                                         CollisionEvent*) {
                    // A body with two meshes can lose both, one per Started event; a further call
                    // on the empty list does nothing.
                    if (type == "Started") collider->RemoveFirstMesh();
                };
            } else if (roll < 0.2f) {
                // Jumps away at each contact start: the remaining pairs of the step see it moved.
                d->GetComponent<CollisionRecorder>()->mHook = [t](const std::string& type, CollisionEvent*) {
                    if (type == "Started") t->mPosition = t->mPosition + Vec2{3, 2};
                };
            } else if (roll < 0.25f) {
                // Grows its shapes when a contact ends.
                d->GetComponent<CollisionRecorder>()->mHook = [collider](const std::string& type,
                                                                         CollisionEvent*) {
                    if (type == "Ended" && !collider->mColliders.empty())
                        collider->mColliders[0]->mSize = {2, 2};
                };
            }
            objects.push_back(d);
        }
        for (int s = 0; s < steps; ++s) Physics()->Update();
        Outcome out;
        out.mEvents = Log();
        // Every object gives a position but only those with a body give a velocity: 1 + 25 + 70 =
        // 96 positions against 70 velocities, so the two indices do not match.
        for (GameObject* o : objects) {
            out.mPositions.push_back(TransformOf(o)->mPosition);
            if (RigidBody* b = BodyOf(o)) out.mVelocities.push_back(b->mVelocity);
        }
        out.mContacts = Physics()->mContacts.size();
        // All results are copied by now; the object pointers and the contact list do not survive
        // these two calls.
        ObjectManager::GetInstance()->DestroyAll();
        Physics()->Clear();
        return out;
    }
};

// Comparing bytes is stricter than == for zeros, as 0 and -0 differ, yet accepts a NaN that both
// runs produced with the same bits.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(BroadPhaseTest, SameEventsAndPositionsAsTestingEveryPair) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        const Outcome direct = RunScene(false, seed, 40);
        const Outcome broad = RunScene(true, seed, 40);
        ASSERT_GT(direct.mEvents.size(), 20u);  // the scene does exercise the events
        // Fatal, because the loop below indexes both logs by the direct run's size.
        ASSERT_EQ(broad.mEvents.size(), direct.mEvents.size());
        for (size_t i = 0; i < direct.mEvents.size(); ++i) {
            const CollisionRecord& a = direct.mEvents[i];
            const CollisionRecord& b = broad.mEvents[i];
            // pOtherShape is left out because each run allocates its own meshes. The first
            // mismatch stops the test.
            ASSERT_TRUE(a.mType == b.mType && a.mReceiver == b.mReceiver && a.mOther == b.mOther &&
                        a.mOwnShapeIndex == b.mOwnShapeIndex && a.mOtherShapeIndex == b.mOtherShapeIndex &&
                        SameBits(a.mContactPoint.x, b.mContactPoint.x) &&
                        SameBits(a.mContactPoint.y, b.mContactPoint.y) && a.mIsGhost == b.mIsGhost)
                << "event " << i << ": " << a << " vs " << b;
        }
        ASSERT_EQ(broad.mPositions.size(), direct.mPositions.size());
        for (size_t i = 0; i < direct.mPositions.size(); ++i) {
            EXPECT_TRUE(SameBits(broad.mPositions[i].x, direct.mPositions[i].x) &&
                        SameBits(broad.mPositions[i].y, direct.mPositions[i].y))
                << "object " << i;
        }
        for (size_t i = 0; i < direct.mVelocities.size(); ++i)
            EXPECT_TRUE(SameBits(broad.mVelocities[i].x, direct.mVelocities[i].x) &&
                        SameBits(broad.mVelocities[i].y, direct.mVelocities[i].y));
        EXPECT_EQ(broad.mContacts, direct.mContacts);
    }
}

TEST_F(BroadPhaseTest, NonFiniteGeometryFallsBackToEveryPair) {
    GameObject* huge = Body("huge", {0, 0}, {1, 1});
    Mesh(huge, 0, 0, {1e38f, 1e38f});  // its half diagonal overflows to infinity
    // The centre lies 1e30 away, far inside the huge box's half width of 5e37, so the shapes
    // overlap.
    GameObject* wall = Object("wall", {1e30f, 0});
    Mesh(wall, 0, 1);
    Physics()->Update();
    // Saved before the log is cleared for the second half, which rebuilds the scene from its
    // starting positions with no previous contacts.
    const size_t withBroadPhase = Log().size();
    Log().clear();
    ObjectManager::GetInstance()->DestroyAll();
    Physics()->Clear();
    Physics()->mUseBroadPhase = false;
    GameObject* huge2 = Body("huge", {0, 0}, {1, 1});
    Mesh(huge2, 0, 0, {1e38f, 1e38f});
    GameObject* wall2 = Object("wall", {1e30f, 0});
    Mesh(wall2, 0, 1);
    Physics()->Update();
    EXPECT_EQ(withBroadPhase, Log().size());
}

}  // namespace
