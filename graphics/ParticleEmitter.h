#pragma once
// One source of particles of a ParticleSystem: a pool of Particle records spawned from random ranges
// at an emission shape (point, box, circle or line), moved, animated from their start to their end
// values over their lifetime, and recycled in place. Particles live in world space: once spawned they
// no longer follow the emitter.
//
// Each update visits at most mMaxActiveCount slots and spawns at most mEmitRate particles; every dead
// or expired slot it passes counts against the rate whether or not it is refilled. A looping emitter
// refills for ever; a one-shot emitter only until its pool holds mMaxActiveCount slots. The pool never
// shrinks, so a running emitter allocates nothing once it is full.
//
// Every [min, max] range draws r * (max - min) + min with its own random fraction r (Vec2 ranges x and
// y apart, colour ranges one r for all four channels); a 2 x 2 range is [start min, start max],
// [end min, end max].
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"
#include "core/Serializable.h"

class ParticleSystem;
class Transform;
struct Resource;

struct Particle {
    float mLifeTime = 0.0f;  // seconds
    float mAge = 0.0f;
    bool mIsAlive = false;
    Color mColor;
    Vec2 mStartVel, mEndVel;
    Vec2 mStartScale, mEndScale;
    float mStartDrag = 1.0f, mEndDrag = 1.0f;
    float mStartRot = 0.0f, mEndRot = 0.0f;  // degrees
    Color mStartColor, mEndColor;
    Vec2 mVel;
    float mDrag = 1.0f;
    Vec2 mPosition;  // world units
    Vec2 mScale;     // world units
    float mRot = 0.0f;  // degrees
};

class ParticleEmitter : public Serializable {
public:
    enum EmitShape : int { Point = 0, Box = 1, Circle = 2, Line = 3 };

    // The 24 keyed members, read and written in this order by the common rules.
    TOVI_MEMBERS(ParticleEmitter, pTexture, mMaxActiveCount, mEmitRate, mActive, mName, mbUsePhysics,
                   mbAnimateProperties, mbAnimatePhxProperties, mbLockedRotation, mLifeTimeRange, mColorRange,
                   mVelRange, mDragRange, mAngDragRange, mScaleRange, mRotRange, mEmitShapeType, mbEmitShapeFill,
                   mEmitShapeOffset, mEmitShapeSize, mIsLooping, mEmitShapeLineStart, mEmitShapeLineEnd,
                   mUseAdditive)

    ParticleEmitter();

    // One frame: advance, recycle and spawn (see the file comment).
    void Update();
    // A new particle stored into slot, or appended to the pool when slot is null.
    void Spawn(Particle* slot);
    // Moves and animates a live particle by one frame of the session's time.
    void Advance(Particle& particle);
    // Spawn positions: in or on a box of mEmitShapeSize; in or on a circle of radius x (for half of
    // the spawns) or y; on the segment mEmitShapeLineStart .. mEmitShapeLineEnd. All relative to the
    // world position of pTransform.
    void EmitInBox(Particle& particle);
    void EmitInCircle(Particle& particle);
    void EmitOnLine(Particle& particle);

    Resource* pTexture = nullptr;  // "e_default.png" once added to a system
    ParticleSystem* pSystem = nullptr;
    Transform* pTransform = nullptr;  // the system's object's Transform
    std::string mName;
    bool mActive = true;  // updated and drawn only while true
    unsigned mMaxActiveCount = 100;
    unsigned mLastMaxActiveCount = 100;
    unsigned mEmitRate = 10;
    bool mbUsePhysics = true;
    bool mbAnimateProperties = true;
    bool mbAnimatePhxProperties = true;
    bool mbLockedRotation = false;
    bool mIsLooping = true;
    bool mUseAdditive = false;
    float mLifeTimeRange[2] = {1.0f, 3.0f};
    Color mColorRange[2][2];
    Vec2 mVelRange[2][2] = {{{-1.0f, -1.0f}, {1.0f, 1.0f}}, {{5.0f, 5.0f}, {6.0f, 6.0f}}};
    float mDragRange[2][2] = {{1.0f, 1.0f}, {1.0f, 1.0f}};
    float mAngDragRange[2][2] = {{0.0f, 0.0f}, {0.0f, 0.0f}};  // kept for the data; nothing uses it
    Vec2 mScaleRange[2][2] = {{{0.390625f, 0.390625f}, {0.15625f, 0.15625f}},
                              {{0.078125f, 0.078125f}, {0.0390625f, 0.0390625f}}};
    float mRotRange[2][2] = {{0.0f, 0.0f}, {-180.0f, 180.0f}};
    int mEmitShapeType = Point;  // any other value emits as a point
    bool mbEmitShapeFill = false;
    Vec2 mEmitShapeOffset{0.0f, 0.0f};
    Vec2 mEmitShapeSize{1000.0f, 1000.0f};
    Vec2 mEmitShapeLineStart{0.0f, 0.0f};
    Vec2 mEmitShapeLineEnd{0.0f, 0.0f};
    std::vector<Particle> mParticles;
};
