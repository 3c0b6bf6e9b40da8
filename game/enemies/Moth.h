#pragma once
// The moth flies back and forth between its start and "mEndOffset" from it, bobbing, and drops its
// "mParticle" archetype two units below itself every "mAttackTime" seconds; it plays "Wings.wav" in a
// loop. It reacts to nothing: the harm is in what it drops.
//
// Units: per update, no frame-time factor: the path advances "mVelocity" / 20 world units and the bob
// phase "mVariationVelocity" / 10 radians; "mHeightVariation" world units; "mAttackTime" seconds.
#include "core/Resource.h"
#include "game/enemies/EnemyBase.h"

class Moth : public EnemyBase {
public:
    static RTTI sRTTI;
    explicit Moth(GameObject* owner) : EnemyBase(owner) {}
    TOVI_SERIALIZE(Moth, mEndOffset, mHeightVariation, mVariationVelocity, mVelocity, mAttackTime, mParticle)

    // Holds the default archetype "Default.arc" (what "default.arc" falls back to, by its own name, so
    // no fallback warning is printed) until the data names one; keeps the player cache of the others.
    void Initialize() override;
    void Start() override;
    void Update() override;
    bool UsesResource(Resource* resource) override { return resource == mParticle; }

    Vec2 mEndOffset{1, 0};
    float mHeightVariation = 1.0f;
    float mVariationVelocity = 1.0f;
    float mVelocity = 1.0f;
    float mAttackTime = 1.0f;
    Transform* pTransform = nullptr;
    float mAngle = 0;
    float mProgress = 0;
    float mPathLength = 0;
    float mElapsed = 0;
    float mDirection = 1.0f;
    Vec2 mStart{0, 0};
    Vec2 mEnd{0, 0};
    Vec2 mPath{0, 0};
    AudioEmitter* pEmitter = nullptr;
    Resource* mParticle = nullptr;
};
