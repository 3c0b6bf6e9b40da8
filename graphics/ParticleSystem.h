#pragma once
// The drawable for sparks, dust, bubbles and the like: an ordered list of emitters (by value), each
// with its own pool of particles, updated once per frame and drawn with the particle program as
// textured, coloured, rotated quads, with alpha blending or, per emitter, additive blending. Particles
// get no camera tint and no lighting; each is one draw call, culled against the camera first.
//
// Game code addresses emitters by their index in mParticleEmit and switches mActive (freezes and
// hides), mEmitRate (0 lets the live particles run out) and mbUsePhysics; every field is read anew at
// each update.
#include <vector>

#include "core/Component.h"
#include "graphics/ParticleEmitter.h"

struct Resource;

class ParticleSystem : public Renderizable {
public:
    static RTTI sRTTI;
    explicit ParticleSystem(GameObject* owner) : Renderizable(owner) {}

    // {"mParticleEmit": [emitter, ...], "EmitterNumber": unsigned, "mOrder": int}. Reading ends with
    // exactly one emitter per array element, each linked to this system and the object's Transform.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // One default emitter when there is none; links the emitters; listed for drawing and updating.
    void Initialize() override;
    // Every active emitter, in list order.
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;
    void Draw(const Mat4& projection, const Mat4& view, Camera* camera) override;

    // Links a copy of emitter to this system and the object's Transform, names it "Emitter <n>" from a
    // program-wide counter, gives it the texture "e_default.png" and appends it.
    void AddEmitter(ParticleEmitter emitter);
    // The list from "mParticleEmit": resized to the array's length (surplus emitters at the end go,
    // missing ones come through AddEmitter), then emitter i reads element i.
    void ReadEmitters(const Json::Value& in);
    void WriteEmitters(Json::Value& out);

    std::vector<ParticleEmitter> mParticleEmit;
};
