/*
 * Runs a pool of particles that are spawned, aged and retired as Update is called. Update walks
 * mParticles once, sending living particles to Advance and offering dead or expired slots to
 * Spawn, then appends new ones if the limit and rate leave room. Spawn picks random start and end
 * values from the configured ranges and a position from the emitter's shape; Advance blends
 * between the two by age. Slots are reused in place and not erased here, so readers must check
 * mIsAlive.
 */
#include "graphics/ParticleEmitter.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/Random.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/ParticleSystem.h"

namespace {
Vec2 RandomVec(Vec2 min, Vec2 max) {
    const float x = RandomRange(min.x, max.x);
    const float y = RandomRange(min.y, max.y);
    return {x, y};
}

// t is not clamped; Advance keeps it below 1. From 2 to 6, t = 0.25 gives 3.
Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A random fraction mapped to [-1, 1]; its sign picks one of two halves.
float RandomSign() { return Random01() * 2.0f - 1.0f; }
}  // namespace

TOVI_MEMBERS_IO(ParticleEmitter)

ParticleEmitter::ParticleEmitter() {
    // Row 0 bounds the start colour and row 1 the end colour. Both end bounds have alpha 0, so by
    // default animated particles fade out.
    mColorRange[0][0] = Color(1.0f, 0.0f, 0.0f, 1.0f);
    mColorRange[0][1] = Color(248.0f / 255.0f, 0.0f, 0.0f, 1.0f);
    mColorRange[1][0] = Color(1.0f, 1.0f, 0.0f, 0.0f);
    mColorRange[1][1] = Color(47.0f / 255.0f, 111.0f / 255.0f, 0.0f, 0.0f);
}

void ParticleEmitter::Update() {
    const unsigned limit = mMaxActiveCount;
    const unsigned rate = mEmitRate;
    unsigned visited = 0;
    unsigned spawned = 0;
    for (Particle& particle : mParticles) {
        if (visited >= limit) {
            // Slots past a lowered limit die; a raised limit leaves the rest untouched this time.
            if (mLastMaxActiveCount < limit) break;
            particle.mIsAlive = false;
            continue;
        }
        ++visited;
        if (particle.mIsAlive && particle.mLifeTime > particle.mAge) {
            Advance(particle);
            continue;
        }
        // Without looping, a dead slot is refilled only while the pool is smaller than the limit.
        if (spawned < rate && (mIsLooping || mParticles.size() < limit))
            Spawn(&particle);
        else if (particle.mIsAlive)
            particle.mIsAlive = false;
        // Counts each dead slot passed, refilled or not, against the rate. With looping, rate 3,
        // limit 10 and a pool of 4 with 2 dead, both are refilled and one more is appended below.
        ++spawned;
    }
    // Appending waits until the walk is over because push_back may reallocate mParticles and
    // invalidate the loop's iterators.
    if (visited < limit)
        for (; spawned < rate; ++spawned) Spawn(nullptr);
    mLastMaxActiveCount = limit;
}

// Fills a local particle first, then overwrites the given slot, or appends when slot is null.
void ParticleEmitter::Spawn(Particle* slot) {
    Particle particle;
    switch (mEmitShapeType) {
        case Box: EmitInBox(particle); break;
        case Circle: EmitInCircle(particle); break;
        case Line: EmitOnLine(particle); break;
        default: {
            // The local position of the system's object (parents not applied).
            GameObject* owner = pSystem ? pSystem->pOwner : nullptr;
            Transform* transform = owner ? GameObject::AddComponent<Transform>(owner) : pTransform;
            particle.mPosition = transform ? transform->mPosition : Vec2{};
            break;
        }
    }
    particle.mPosition += mEmitShapeOffset;

    particle.mLifeTime = RandomRange(mLifeTimeRange[0], mLifeTimeRange[1]);
    particle.mStartScale = RandomVec(mScaleRange[0][0], mScaleRange[0][1]);
    particle.mEndScale = RandomVec(mScaleRange[1][0], mScaleRange[1][1]);
    particle.mStartRot = RandomRange(mRotRange[0][0], mRotRange[0][1]);
    particle.mEndRot = RandomRange(mRotRange[1][0], mRotRange[1][1]);
    particle.mStartVel = RandomVec(mVelRange[0][0], mVelRange[0][1]);
    particle.mEndVel = RandomVec(mVelRange[1][0], mVelRange[1][1]);
    particle.mStartDrag = RandomRange(mDragRange[0][0], mDragRange[0][1]);
    particle.mEndDrag = RandomRange(mDragRange[1][0], mDragRange[1][1]);
    // One random fraction serves all the channels, so the colour lies on the straight blend
    // between the two bounds; RandomVec draws x and y separately.
    particle.mStartColor = Lerp(mColorRange[0][0], mColorRange[0][1], Random01());
    particle.mEndColor = Lerp(mColorRange[1][0], mColorRange[1][1], Random01());

    particle.mAge = 0.0f;
    // The current values begin at the start values, so a property that is not animated simply
    // keeps them.
    particle.mScale = particle.mStartScale;
    particle.mRot = particle.mStartRot;
    particle.mVel = particle.mStartVel;
    particle.mDrag = particle.mStartDrag;
    particle.mColor = particle.mStartColor;
    particle.mIsAlive = true;

    if (slot)
        *slot = particle;
    else
        mParticles.push_back(particle);
}

void ParticleEmitter::Advance(Particle& particle) {
    const float dt = SessionManager::GetInstance()->mDeltaTime;
    // Taken before the age grows, so the first step uses t = 0. Update calls this only while mAge
    // is below mLifeTime, which keeps the divisor positive and t under 1: with lifetime 2 and
    // steps of 0.5, t runs 0, 0.25, 0.5, 0.75, and then the particle expires.
    const float t = particle.mAge / particle.mLifeTime;
    particle.mAge += dt;
    if (mbUsePhysics) {
        if (mbAnimatePhxProperties) {
            particle.mVel = Lerp(particle.mStartVel, particle.mEndVel, t);
            particle.mDrag = Lerp(particle.mStartDrag, particle.mEndDrag, t);
        }
        // Once on the interpolated velocity, or compounding every update on the start drag.
        particle.mVel *= particle.mDrag;
        particle.mPosition += particle.mVel * dt;
    }
    if (mbAnimateProperties) {
        particle.mScale = Lerp(particle.mStartScale, particle.mEndScale, t);
        if (!mbLockedRotation) particle.mRot = Lerp(particle.mStartRot, particle.mEndRot, t);
        particle.mColor = Lerp(particle.mStartColor, particle.mEndColor, t);
    }
}

void ParticleEmitter::EmitInBox(Particle& particle) {
    const Vec2 w = Transform::GetWorldPosition(pTransform);
    const float sx = mEmitShapeSize.x;
    const float sy = mEmitShapeSize.y;
    float x = RandomRange(-sx / 2.0f, sx / 2.0f);
    float y = RandomRange(-sy / 2.0f, sy / 2.0f);
    if (!mbEmitShapeFill) {
        // Snap to a pair of edges, each pair with probability one half whatever the proportions.
        if (RandomSign() >= 0.0f)
            x = RandomSign() >= 0.0f ? sx / 2.0f : -sx / 2.0f;
        else
            y = RandomSign() >= 0.0f ? sy / 2.0f : -sy / 2.0f;
    }
    particle.mPosition = {w.x + x, w.y + y};
}

// Splits the circle at its diagonals into two pairs of quarter arcs and picks a pair at random.
// mEmitShapeSize.x is the radius for one pair and y for the other, so they must be equal for a
// round shape.
void ParticleEmitter::EmitInCircle(Particle& particle) {
    const Vec2 w = Transform::GetWorldPosition(pTransform);
    if (RandomSign() >= 0.0f) {
        // Top and bottom quarter arcs: x first, then the half chord at that x.
        const float radius = mEmitShapeSize.x;
        // Half the width of a quarter arc, radius / sqrt(2): 7.07 for radius 10. It keeps the acos
        // argument within -1 to 1.
        const float k = std::sqrt(2.0f) * radius * 0.5f;
        const float x = RandomRange(w.x - k, w.x + k);
        // The half chord by Pythagoras: for radius 10 and x 6 from the centre, h is 8.
        const float h = radius * std::sin(std::acos((x - w.x) / radius));
        float y;
        if (mbEmitShapeFill)
            y = RandomRange(w.y - h, w.y + h);
        else
            y = RandomSign() < 0.0f ? w.y - h : w.y + h;
        particle.mPosition = {x, y};
    } else {
        // Left and right quarter arcs: y first.
        const float radius = mEmitShapeSize.y;
        const float k = std::sqrt(2.0f) * radius * 0.5f;
        const float y = RandomRange(w.y - k, w.y + k);
        const float half = radius * std::cos(std::asin((y - w.y) / radius));
        float x;
        if (mbEmitShapeFill)
            x = RandomRange(w.x - half, w.x + half);
        else
            x = RandomSign() < 0.0f ? w.x - half : w.x + half;
        particle.mPosition = {x, y};
    }
}

void ParticleEmitter::EmitOnLine(Particle& particle) {
    const Vec2 w = Transform::GetWorldPosition(pTransform);
    const Vec2 s = mEmitShapeLineStart;
    const Vec2 e = mEmitShapeLineEnd;
    const float r = Random01();
    // The line's ends are offsets from the emitter's world position. From (0, 0) to (4, 2), r =
    // 0.25 gives x = 1 and y = 3 / 4 * -2 + 2 = 0.5.
    const float x = r * (e.x - s.x) + s.x;
    // The point of the segment at that x. A vertical segment has no y for an x: the same fraction
    // places the point along it instead, which is what the formula gives for every other segment.
    const float y = e.x != s.x ? (e.x - x) / (e.x - s.x) * (s.y - e.y) + e.y : r * (e.y - s.y) + s.y;
    particle.mPosition = {w.x + x, w.y + y};
}
