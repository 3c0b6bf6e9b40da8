// Particle systems: emission counts and pool growth, recycling of expired slots, one-shot emitters,
// the active limit lowered and raised, motion and property animation, the emission shapes, JSON, and
// alpha against additive blending read back at sample pixels.
#include <glad/gl.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "GraphicsFixture.h"
#include "JsonText.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

namespace {

// Counts flags, not slots: an expired particle keeps its place in mParticles with mIsAlive false,
// so size() alone says nothing about how many are showing.
std::size_t AliveCount(const ParticleEmitter& emitter) {
    std::size_t alive = 0;
    for (const Particle& p : emitter.mParticles) alive += p.mIsAlive ? 1 : 0;
    return alive;
}

// The tests change an emitter's public fields, call Update (or Spawn) by hand and read mParticles
// directly. One Update is one frame, so ages and counts can be worked out from the number of
// calls.
class ParticleTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // Particles advance by the session's frame time.
        SessionManager::GetInstance();
        // A fixed seed makes std::rand return the same sequence in each test, so draws taken from
        // it, and checks with statistical limits such as the one in EmissionShapes, repeat from
        // run to run.
        std::srand(7);
    }

    // Each call makes a new object and system, so a test that calls it again works on separate
    // pools, each advanced only through its own pointer.
    ParticleSystem* MakeSystem(Vec2 position = {0, 0}) {
        GameObject* object = MakeObject("Sparks", position);
        return GameObject::AddComponent<ParticleSystem>(object);
    }

    // A single emitter of opaque, still, unit-sized particles of one colour that live for a minute.
    static void MakePlain(ParticleEmitter& e, const Color& colour) {
        // With both switches off, a particle keeps its spawn position, scale, rotation and colour,
        // so pixel tests can predict it and may overwrite its fields without the next frame
        // undoing that.
        e.mbUsePhysics = false;
        e.mbAnimateProperties = false;
        // Setting both ends of a range to one value leaves a random draw with a single possible
        // result; the loops below do this for both pairs of each range, so start and end values
        // agree too.
        e.mLifeTimeRange[0] = e.mLifeTimeRange[1] = 60.0f;
        for (auto& pair : e.mColorRange) pair[0] = pair[1] = colour;
        for (auto& pair : e.mScaleRange) pair[0] = pair[1] = Vec2{1.0f, 1.0f};
        for (auto& pair : e.mRotRange) pair[0] = pair[1] = 0.0f;
        // A rate and limit of one mean that the first Update makes exactly one particle and later
        // ones add none while it lives.
        e.mEmitRate = 1;
        e.mMaxActiveCount = 1;
    }
};

TEST_F(ParticleTest, ADefaultEmitterAppendsItsRateUntilThePoolIsFull) {
    ParticleSystem* system = MakeSystem({2, 3});
    ASSERT_EQ(system->mParticleEmit.size(), 1u);
    ParticleEmitter& e = system->mParticleEmit[0];
    EXPECT_EQ(e.pSystem, system);
    EXPECT_EQ(e.pTransform, system->pOwner->GetComponent<Transform>());
    EXPECT_EQ(e.pTexture, ResourceManager::GetInstance()->Find("e_default.png"));
    // Only the prefix is compared, since the number after it depends on how many emitters were
    // named earlier.
    EXPECT_EQ(e.mName.rfind("Emitter ", 0), 0u);

    system->Update();
    // The default rate is 10 and the default limit 100, so one Update gives 10 particles and ten
    // Updates fill the pool.
    ASSERT_EQ(e.mParticles.size(), 10u);
    for (const Particle& p : e.mParticles) {
        EXPECT_TRUE(p.mIsAlive);
        EXPECT_EQ(p.mPosition, (Vec2{2.0f, 3.0f}));
        EXPECT_EQ(p.mAge, 0.0f) << "not advanced in the update that spawned it";
        EXPECT_GE(p.mLifeTime, 1.0f);
        EXPECT_LE(p.mLifeTime, 3.0f);
    }
    for (int i = 1; i < 10; ++i) system->Update();
    EXPECT_EQ(e.mParticles.size(), 100u);
    EXPECT_EQ(AliveCount(e), 100u);
    // Full: 100 slots visited, nothing appended, older particles have aged.
    system->Update();
    EXPECT_EQ(e.mParticles.size(), 100u);
    // Slot 0 was filled by the first Update, which did not age it. Updates 2 to 11 each advanced
    // it once, which makes ten frame times.
    EXPECT_FLOAT_EQ(e.mParticles[0].mAge, 10.0f * SessionManager::GetInstance()->mDeltaTime);
}

TEST_F(ParticleTest, ExpiredSlotsAreRefilledInPlaceAndThePoolNeverGrowsOnceFull) {
    ParticleSystem* system = MakeSystem();
    ParticleEmitter& e = system->mParticleEmit[0];
    // A lifetime this short makes slots expire again and again over the 300 frames, so refilling
    // is exercised long after the pool has reached its limit.
    e.mLifeTimeRange[0] = e.mLifeTimeRange[1] = 0.1f;
    e.mEmitRate = 5;
    e.mMaxActiveCount = 20;
    const Particle* pool = nullptr;
    for (int frame = 0; frame < 300; ++frame) {
        system->Update();
        // The address is taken the first time the pool holds 20 slots. Growth before that may move
        // the storage, so an earlier address would prove nothing; after it, a changed address
        // means a reallocation.
        if (e.mParticles.size() == 20 && !pool) pool = e.mParticles.data();
        EXPECT_LE(e.mParticles.size(), 20u);
        for (const Particle& p : e.mParticles)
            if (p.mIsAlive) {
                // Advanced while younger than its lifetime, so at most one frame past it.
                EXPECT_LT(p.mAge, 0.1f + SessionManager::GetInstance()->mDeltaTime);
            }
    }
    EXPECT_EQ(e.mParticles.size(), 20u);
    EXPECT_EQ(e.mParticles.data(), pool) << "no reallocation once full";
    // Without this, a pool that filled once and then stayed dead would meet the other checks as
    // well.
    EXPECT_GT(AliveCount(e), 0u);
}

TEST_F(ParticleTest, AOneShotEmitterStopsRefillingAndGoesDark) {
    ParticleSystem* system = MakeSystem();
    ParticleEmitter& e = system->mParticleEmit[0];
    // Set before the first Update: a one-shot emitter still fills its pool at the usual rate, and
    // only the reuse of expired slots is turned off.
    e.mIsLooping = false;
    for (int i = 0; i < 10; ++i) system->Update();
    EXPECT_EQ(e.mParticles.size(), 100u);
    // Lifetimes are at most 3 s; the last one expires and is marked dead by the next pass.
    for (int i = 0; i < 200; ++i) system->Update();
    // The dead slots stay in the vector; only their flags change.
    EXPECT_EQ(e.mParticles.size(), 100u);
    EXPECT_EQ(AliveCount(e), 0u);
    // With all 100 slots dead and free, ten more updates would bring back up to 100 particles if
    // the emitter still refilled.
    for (int i = 0; i < 10; ++i) system->Update();
    EXPECT_EQ(AliveCount(e), 0u);
}

TEST_F(ParticleTest, LoweringTheLimitKillsTheSurplusAndRaisingItRefillsAtTheRate) {
    ParticleSystem* system = MakeSystem();
    ParticleEmitter& e = system->mParticleEmit[0];
    // At 60 seconds nothing expires during the test, so any change in the live count comes from
    // the limit alone.
    e.mLifeTimeRange[0] = e.mLifeTimeRange[1] = 60.0f;
    for (int i = 0; i < 10; ++i) system->Update();
    ASSERT_EQ(AliveCount(e), 100u);
    e.mMaxActiveCount = 50;
    system->Update();
    // The cut is made by slot index: 0 to 49 live on and 50 to 99 are marked dead, while the
    // vector keeps its 100 entries.
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(e.mParticles[i].mIsAlive, i < 50) << "slot " << i;
    e.mMaxActiveCount = 100;
    // Each update revives ten dead slots, so the count goes 60, 70, 80, 90, 100. The unchanged
    // size afterwards shows that slots were reused and none were appended.
    for (std::size_t expected = 60; expected <= 100; expected += 10) {
        system->Update();
        EXPECT_EQ(AliveCount(e), expected);
    }
    EXPECT_EQ(e.mParticles.size(), 100u);
}

TEST_F(ParticleTest, RateOrLimitZeroEmitsNothing) {
    ParticleSystem* system = MakeSystem();
    ParticleEmitter& e = system->mParticleEmit[0];
    e.mEmitRate = 0;
    for (int i = 0; i < 5; ++i) system->Update();
    EXPECT_TRUE(e.mParticles.empty());
    // The rate is put back so that the zero limit is the only thing left to stop emission; each
    // zero is tested on its own.
    e.mEmitRate = 10;
    e.mMaxActiveCount = 0;
    for (int i = 0; i < 5; ++i) system->Update();
    EXPECT_TRUE(e.mParticles.empty());
    // An inactive emitter is frozen.
    e.mMaxActiveCount = 100;
    // Rate and limit both allow emission again here, so an empty pool can only be due to mActive.
    e.mActive = false;
    system->Update();
    EXPECT_TRUE(e.mParticles.empty());
}

TEST_F(ParticleTest, MotionAndPropertyAnimation) {
    const float dt = SessionManager::GetInstance()->mDeltaTime;
    {
        SCOPED_TRACE("no physics: still, while scale, rotation and colour animate");
        ParticleSystem* system = MakeSystem({1, 1});
        ParticleEmitter& e = system->mParticleEmit[0];
        e.mbUsePhysics = false;
        e.mLifeTimeRange[0] = e.mLifeTimeRange[1] = 1.0f;
        // The first update spawns particle 0 and the other 30 advance it. Its animated values are
        // worked out from the age it had before each advance, so the last ones belong to 29 frame
        // times, not 30.
        for (int i = 0; i < 31; ++i) system->Update();
        const Particle& p = e.mParticles[0];
        EXPECT_EQ(p.mPosition, (Vec2{1.0f, 1.0f}));
        const float t = (29.0f * dt) / 1.0f;  // taken before the 30th advance
        EXPECT_NEAR(p.mScale.x, p.mStartScale.x + (p.mEndScale.x - p.mStartScale.x) * t, 1e-4f);
        // The tolerance is wider than for scale and colour because rotation is in degrees, where
        // the same relative rounding error is a larger number.
        EXPECT_NEAR(p.mRot, p.mStartRot + (p.mEndRot - p.mStartRot) * t, 1e-3f);
        EXPECT_NEAR(p.mColor.g, p.mStartColor.g + (p.mEndColor.g - p.mStartColor.g) * t, 1e-4f);
    }
    {
        SCOPED_TRACE("start drag compounding: the speed halves every update");
        ParticleSystem* system = MakeSystem();
        ParticleEmitter& e = system->mParticleEmit[0];
        // With this off the drag stays at its starting value instead of moving towards an end
        // value, so the factor is 0.5 in each update.
        e.mbAnimatePhxProperties = false;
        for (auto& pair : e.mDragRange) pair[0] = pair[1] = 0.5f;
        e.mEmitRate = 1;
        e.mMaxActiveCount = 1;
        e.mLifeTimeRange[0] = e.mLifeTimeRange[1] = 10.0f;
        system->Update();
        // Read after the spawning update, which does not advance the particle, so this is the
        // velocity before any drag.
        const Vec2 start = e.mParticles[0].mVel;
        Vec2 position = e.mParticles[0].mPosition;
        for (int k = 1; k <= 5; ++k) {
            system->Update();
            const Particle& p = e.mParticles[0];
            EXPECT_FLOAT_EQ(p.mVel.x, start.x * std::pow(0.5f, static_cast<float>(k)));
            // Drag is applied before the move, so each step uses the velocity already halved. A
            // start of 8 moves by 4, 2, 1, 0.5 and 0.25 times dt. Summing step by step also
            // follows the rounding of the particle's own position.
            position += p.mVel * dt;
            EXPECT_FLOAT_EQ(p.mPosition.x, position.x);
        }
    }
    {
        SCOPED_TRACE("locked rotation");
        ParticleSystem* system = MakeSystem();
        ParticleEmitter& e = system->mParticleEmit[0];
        e.mbLockedRotation = true;
        // Only the start range is fixed and the end range keeps its default. Twenty updates leave
        // particles of different ages in the pool, and each must still show exactly its start
        // rotation.
        e.mRotRange[0][0] = e.mRotRange[0][1] = 30.0f;
        for (int i = 0; i < 20; ++i) system->Update();
        for (const Particle& p : e.mParticles) EXPECT_EQ(p.mRot, 30.0f);
    }
}

TEST_F(ParticleTest, EmissionShapes) {
    ParticleSystem* system = MakeSystem({5, -2});
    ParticleEmitter& e = system->mParticleEmit[0];
    // The emitter's world position, subtracted from each particle so that the predicates below can
    // work in offsets from the emitter.
    const Vec2 w{5.0f, -2.0f};
    struct Case {
        const char* mName;
        int mShape;
        bool mFill;
        // A plain function pointer is enough, since the lambdas capture nothing.
        bool (*mOnShape)(Vec2 d);
    };
    // The predicates match the sizes set in the loop. A box of 4 x 2 reaches 2 units sideways and
    // 1 unit up and down from its centre, so (2, 0.3) is on the outline and (1.5, 0.3) is not. For
    // a circle the size is the radius, not the diameter: size 1 puts the outline at distance 1.
    // The line runs from (0, 0) to (2, 2), so x equals y along it.
    const Case cases[] = {
        {"box outline", ParticleEmitter::Box, false,
         [](Vec2 d) { return (std::fabs(std::fabs(d.x) - 2.0f) < 1e-5f && std::fabs(d.y) <= 1.0f + 1e-5f) ||
                             (std::fabs(std::fabs(d.y) - 1.0f) < 1e-5f && std::fabs(d.x) <= 2.0f + 1e-5f); }},
        {"box filled", ParticleEmitter::Box, true,
         [](Vec2 d) { return std::fabs(d.x) <= 2.0f && std::fabs(d.y) <= 1.0f; }},
        {"circle outline", ParticleEmitter::Circle, false,
         [](Vec2 d) { return std::fabs(std::hypot(d.x, d.y) - 1.0f) < 1e-4f; }},
        {"circle filled", ParticleEmitter::Circle, true, [](Vec2 d) { return std::hypot(d.x, d.y) <= 1.0f + 1e-4f; }},
        {"line", ParticleEmitter::Line, false,
         [](Vec2 d) { return std::fabs(d.x - d.y) < 1e-5f && d.x >= 0.0f && d.x <= 2.0f; }},
        {"unknown shape emits at the point", 9, false, [](Vec2 d) { return d == Vec2{0.5f, 0.0f}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        e.mParticles.clear();
        e.mEmitShapeType = c.mShape;
        e.mbEmitShapeFill = c.mFill;
        const bool isCircle = c.mShape == ParticleEmitter::Circle;
        e.mEmitShapeSize = isCircle ? Vec2{1.0f, 1.0f} : Vec2{4.0f, 2.0f};
        e.mEmitShapeLineStart = {0.0f, 0.0f};
        e.mEmitShapeLineEnd = {2.0f, 2.0f};
        // The unknown shape gets a non-zero offset, which shows that the offset still applies when
        // no shape is recognised.
        e.mEmitShapeOffset = c.mShape == 9 ? Vec2{0.5f, 0.0f} : Vec2{0.0f, 0.0f};
        int xEdges = 0;
        for (int i = 0; i < 200; ++i) {
            // A null slot asks for a new particle at the end of the pool, which is why back() is
            // the one just spawned. No Update runs, so its position is still the emission point.
            e.Spawn(nullptr);
            const Vec2 d = e.mParticles.back().mPosition - w;
            EXPECT_TRUE(c.mOnShape(d)) << "(" << d.x << ", " << d.y << ")";
            xEdges += std::fabs(std::fabs(d.x) - 2.0f) < 1e-5f ? 1 : 0;
        }
        // With 200 even draws the expected count is 100 and the standard deviation about 7, so the
        // limits below lie more than five deviations away on both sides.
        if (c.mShape == ParticleEmitter::Box && !c.mFill) {
            // Each pair of edges half of the time, whatever the proportions.
            EXPECT_GT(xEdges, 60);
            EXPECT_LT(xEdges, 140);
        }
    }
    // A vertical line has no y for an x: points lie along it.
    e.mEmitShapeType = ParticleEmitter::Line;
    e.mEmitShapeOffset = {0.0f, 0.0f};
    // Both ends have x = 1, so a slope taken as rise over run would be 4 / 0. The finite check on
    // y catches an infinity or NaN from such a division.
    e.mEmitShapeLineStart = {1.0f, -1.0f};
    e.mEmitShapeLineEnd = {1.0f, 3.0f};
    for (int i = 0; i < 50; ++i) {
        e.Spawn(nullptr);
        const Vec2 d = e.mParticles.back().mPosition - w;
        EXPECT_FLOAT_EQ(d.x, 1.0f);
        EXPECT_TRUE(std::isfinite(d.y) && d.y >= -1.0f && d.y <= 3.0f) << d.y;
    }
}

TEST_F(ParticleTest, JsonEndsWithOneLinkedEmitterPerElement) {
    ParticleSystem* system = MakeSystem();
    // EmitterNumber says 0 while the array holds three elements, and the system starts with one
    // default emitter. The array decides: three emitters result, neither zero nor four.
    system->FromJson(ParseJson(R"({"EmitterNumber": 0, "mOrder": 4, "mParticleEmit": [
        {"mMaxActiveCount": 5, "mEmitRate": 2, "mActive": true, "mName": "a", "mUseAdditive": true,
         "mLifeTimeRange": [0.5, {}], "mScaleRange": [[{"x": 2}, {}], []], "mEmitShapeType": 2,
         "mColorRange": [[{"g": 0.25}, {}], [{}, {}]], "pTexture": {"mPathName": "resources/textures/e_error.png"}},
        {"mName": "b"},
        {}]})"));
    ASSERT_EQ(system->mParticleEmit.size(), 3u);
    EXPECT_EQ(system->mOrder, 4);
    const Transform* transform = system->pOwner->GetComponent<Transform>();
    for (const ParticleEmitter& e : system->mParticleEmit) {
        EXPECT_EQ(e.pSystem, system);
        EXPECT_EQ(e.pTransform, transform);
    }
    const ParticleEmitter& a = system->mParticleEmit[0];
    EXPECT_EQ(a.mName, "a");
    EXPECT_EQ(a.mMaxActiveCount, 5u);
    EXPECT_TRUE(a.mUseAdditive);
    // A fresh emitter loops, so this shows that a missing bool is overwritten with false rather
    // than left at its default. Elements of the range arrays behave the other way and keep their
    // defaults.
    EXPECT_FALSE(a.mIsLooping) << "absent bools read false";
    EXPECT_FLOAT_EQ(a.mLifeTimeRange[0], 0.5f);
    EXPECT_FLOAT_EQ(a.mLifeTimeRange[1], 3.0f) << "an empty element keeps its value";
    EXPECT_FLOAT_EQ(a.mScaleRange[0][0].x, 2.0f);
    // Only x is given in the JSON, so y keeps the default start scale.
    EXPECT_FLOAT_EQ(a.mScaleRange[0][0].y, 0.390625f);
    EXPECT_EQ(a.mEmitShapeType, 2);
    EXPECT_FLOAT_EQ(a.mColorRange[0][0].g, 0.25f);
    EXPECT_FLOAT_EQ(a.mColorRange[0][0].r, 1.0f);
    // The JSON holds a whole path, but the resource is found by its file name.
    EXPECT_EQ(a.pTexture, ResourceManager::GetInstance()->Find("e_error.png"));
    const ParticleEmitter& c = system->mParticleEmit[2];
    EXPECT_EQ(c.mName, "");
    EXPECT_EQ(c.mMaxActiveCount, 0u) << "absent counts read 0";
    EXPECT_EQ(c.mEmitRate, 0u);
    // A missing texture falls back to the default picture instead of leaving the pointer null.
    EXPECT_EQ(c.pTexture, ResourceManager::GetInstance()->Find("e_default.png"));

    Json::Value out;
    system->ToJson(out);
    EXPECT_EQ(out["EmitterNumber"].asUInt(), 3u);
    EXPECT_EQ(out["mOrder"].asInt(), 4);
    ASSERT_EQ(out["mParticleEmit"].size(), 3u);
    // Counts the keys written for one emitter, so a field added to or dropped from ToJson makes
    // this fail.
    EXPECT_EQ(out["mParticleEmit"][0].size(), 24u);
    EXPECT_EQ(out["mParticleEmit"][0]["mScaleRange"][0][0]["x"].asFloat(), 2.0f);
    // Read back: the same three emitters.
    ParticleSystem* copy = MakeSystem();
    // The copy already has its default emitter; reading must replace it, or there would be four.
    copy->FromJson(out);
    ASSERT_EQ(copy->mParticleEmit.size(), 3u);
    EXPECT_EQ(copy->mParticleEmit[0].mName, "a");
    EXPECT_EQ(copy->mParticleEmit[1].mName, "b");
    EXPECT_TRUE(copy->UsesResource(ResourceManager::GetInstance()->Find("e_error.png")));
}

TEST_F(ParticleTest, AdditiveEmittersAddAndNormalOnesCoverAndTheBlendIsRestored) {
    MakeCamera({0, 0});
    // At 8 x 4 units the backdrop lies under all three sample points: both particles and the gap
    // between them.
    Sprite* backdrop = MakeSprite("e_default.png", {0, 0}, {8, 4});
    backdrop->mColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    ParticleSystem* system = MakeSystem({0, 0});
    // Puts the particles above the backdrop, whose order is left at its default. Blending needs
    // the blue in the frame before the red arrives.
    system->mOrder = 1;
    ParticleEmitter& additive = system->mParticleEmit[0];
    MakePlain(additive, Color(1.0f, 0.0f, 0.0f, 1.0f));
    additive.mUseAdditive = true;
    // The unit-sized particles are centred on x = -2 and x = 2, so they end at -1.5 and 1.5 and
    // leave the origin showing only the backdrop.
    additive.mEmitShapeOffset = {-2.0f, 0.0f};
    ParticleEmitter normal = ParticleEmitter();
    MakePlain(normal, Color(1.0f, 0.0f, 0.0f, 1.0f));
    normal.mEmitShapeOffset = {2.0f, 0.0f};
    // Adding an emitter may move those already in mParticleEmit, so from here on the test reaches
    // both by index and no longer through the reference taken above.
    system->AddEmitter(normal);
    system->Update();
    ASSERT_EQ(system->mParticleEmit[1].mParticles.size(), 1u);

    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kMagenta)) << "red added to the blue";
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kRed)) << "red over the blue";
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kBlue));
    GLint source = 0, destination = 0;
    // The blend function is global GL state. If the additive one were left set, whatever is drawn
    // next with blending would be added too.
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);

    // Half-transparent particles: additive adds half the red, alpha blending mixes half of it in.
    for (ParticleEmitter& e : system->mParticleEmit)
        for (Particle& p : e.mParticles) p.mColor.a = 0.5f;
    Render();
    // Red is 255 * 0.5, about 128, in both places. Additive blending keeps the blue at 255, while
    // alpha blending scales it by 1 - 0.5 to about 128.
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), {128, 0, 255, 255}));
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), {128, 0, 128, 255}));

    // Switched off: hidden, and frozen.
    system->mParticleEmit[0].mActive = false;
    // No Update runs in between, so the particle is still alive in the pool and only the drawing
    // step can have left it out.
    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kBlue));
}

TEST_F(ParticleTest, ParticlesAreDrawnRotatedAndCulledOutsideTheView) {
    MakeCamera({0, 0});
    ParticleSystem* system = MakeSystem({0, 0});
    ParticleEmitter& e = system->mParticleEmit[0];
    MakePlain(e, Color(0.0f, 1.0f, 0.0f, 1.0f));
    for (auto& pair : e.mScaleRange) pair[0] = pair[1] = Vec2{4.0f, 0.5f};
    system->Update();
    // The reference holds as long as the vector does not grow. The limit of one is reached and no
    // further Update follows.
    Particle& p = e.mParticles[0];
    Render();
    // The particle reaches 2 units sideways and 0.25 up and down, so (1.8, 0) is inside and (0, 1)
    // outside. Turning it by 90 degrees swaps the two reaches.
    EXPECT_TRUE(Near(WorldPixel(1.8f, 0.0f), kGreen));
    EXPECT_TRUE(Near(WorldPixel(0.0f, 1.0f), kBlack));
    p.mRot = 90.0f;
    Render();
    EXPECT_TRUE(Near(WorldPixel(1.8f, 0.0f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(0.0f, 1.8f), kGreen));
    // At 45 degrees a 1 x 1 particle has extents of 1.414 units; the limit along x is
    // (1.414 * 128 + 1920) / 2 / 128 = 8.21 units.
    for (auto& pair : e.mScaleRange) pair[0] = pair[1] = Vec2{1.0f, 1.0f};
    // The range set above concerns only particles still to be spawned, so the live one is resized
    // by hand.
    p.mScale = {1.0f, 1.0f};
    p.mRot = 45.0f;
    // The view ends at 1920 / 2 / 128 = 7.5 units. The turned square reaches 0.707 to the left, to
    // 7.443, so about 7 pixels of its corner show. Culling by its unturned half width of 0.5 would
    // put its edge at 7.65 and wrongly drop it.
    p.mPosition = {8.15f, 0.0f};
    Render();
    EXPECT_TRUE(Near(Pixel(1919, 540), kGreen)) << "kept: its corner reaches into the picture";
}

}  // namespace

TEST_F(ParticleTest, AnEmitterCountInTheBillionsReadsAtOnceAndUsesUpItsNames) {
    ParticleSystem* system = MakeSystem();
    system->AddEmitter(ParticleEmitter());
    // The running number cannot be known in advance, so it is read from a real emitter's name,
    // skipping the eight characters of "Emitter ".
    const unsigned before = static_cast<unsigned>(std::stoul(system->mParticleEmit.back().mName.substr(8)));
    // Dropping the emitter does not give its number back, so the next one would be before + 1
    // without the load.
    system->mParticleEmit.pop_back();
    // Three thousand million fits an unsigned 32-bit number but not a signed one. The count moves
    // only the naming; the array still decides that two emitters exist.
    system->FromJson(ParseJson(R"({"EmitterNumber": 3000000000, "mParticleEmit": [{"mName": "a"}, {}]})"));
    ASSERT_EQ(system->mParticleEmit.size(), 2u);
    EXPECT_EQ(system->mParticleEmit[0].mName, "a");
    // The next emitter is named as if all three thousand million had been added and dropped again.
    system->AddEmitter(ParticleEmitter());
    // With before at 4, for example, the name is "Emitter 3000000005". The sum is done in unsigned
    // arithmetic.
    EXPECT_EQ(system->mParticleEmit.back().mName, "Emitter " + std::to_string(before + 1u + 3000000000u));
}
