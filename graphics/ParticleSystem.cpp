/*
 * Keeps a list of particle emitters, steps the active ones on each update and draws their live
 * particles as blended quads. New emitters come in through AddEmitter: Initialize uses it to fill
 * an empty list, FromJson and ReadEmitters to grow the list to the length of the JSON array before
 * the elements are read. Draw sets the uniforms of the pass first, then blending and texture per
 * emitter, then colour and matrix per particle. The counter behind the emitter names is shared by
 * all systems.
 */
#include "graphics/ParticleSystem.h"

#include <glad/gl.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"

TOVI_REGISTER_COMPONENT(ParticleSystem);
TOVI_REQUIRE_COMPONENTS(ParticleSystem, "Transform");

namespace {
// Emitters added anywhere in the program, for their names.
unsigned sEmittersAdded = 0;
}  // namespace

// Overwrites the name, texture and links the argument came with, so a caller sets its own name or
// texture on the stored emitter afterwards. The push_back may move the whole list, so references
// to emitters do not survive this call.
void ParticleSystem::AddEmitter(ParticleEmitter emitter) {
    emitter.pSystem = this;
    emitter.mName = "Emitter " + std::to_string(sEmittersAdded++);
    emitter.pTexture = ResourceManager::GetInstance()->GetResource("e_default.png");
    emitter.pTransform = GameObject::GetComponent<Transform>(pOwner);
    mParticleEmit.push_back(std::move(emitter));
}

void ParticleSystem::Initialize() {
    if (mParticleEmit.empty()) AddEmitter(ParticleEmitter());
    Transform* transform = GameObject::GetComponent<Transform>(pOwner);
    // Relinks emitters that were already in the list as well, so all of them share the Transform
    // the owner has now.
    for (ParticleEmitter& emitter : mParticleEmit) emitter.pTransform = transform;
    GraphicsManager::GetInstance()->AddRenderizable(this);
    JoinUpdateList();
}

void ParticleSystem::Update() {
    for (ParticleEmitter& emitter : mParticleEmit)
        if (emitter.mActive) emitter.Update();
}

void ParticleSystem::Shutdown() {
    GraphicsManager::GetInstance()->RemoveRenderizable(this);
    LeaveUpdateList();
}

bool ParticleSystem::UsesResource(Resource* resource) {
    // Inactive emitters count too: they keep their texture pointer and may be switched on again.
    for (const ParticleEmitter& emitter : mParticleEmit)
        if (emitter.pTexture == resource) return true;
    return false;
}

void ParticleSystem::ReadEmitters(const Json::Value& in) {
    const Json::Value& list = LookUpMember(in, "mParticleEmit");
    // The element count of the vector rule: an array's length, an object's member count, else 0.
    const std::size_t count = list.isArray() || list.isObject() ? list.size() : 0;
    // This resize only ever shrinks. Growing goes through AddEmitter, because a plain resize would
    // leave new emitters without system, Transform and texture.
    if (mParticleEmit.size() > count) mParticleEmit.resize(count);
    while (mParticleEmit.size() < count) AddEmitter(ParticleEmitter());
    for (std::size_t i = 0; i < count; ++i) mParticleEmit[i].FromJson(list[static_cast<Json::ArrayIndex>(i)]);
}

void ParticleSystem::WriteEmitters(Json::Value& out) {
    Json::Value& list = out["mParticleEmit"];
    // Starting from an empty array discards anything already under the key and makes a system
    // without emitters write [] instead of null.
    list = Json::Value(Json::arrayValue);
    for (ParticleEmitter& emitter : mParticleEmit) {
        Json::Value entry;
        emitter.ToJson(entry);
        list.append(entry);
    }
}

void ParticleSystem::FromJson(const Json::Value& in) {
    unsigned extra = 0;
    ReadMember(in, "EmitterNumber", extra);
    // ReadEmitters drops every emitter past the list's length again; adding those only to drop them
    // takes as long as the count says (billions, when data says so). Only the ones that stay are added,
    // and the names of the others are used up all the same, so every later emitter is named as before.
    const Json::Value& list = LookUpMember(in, "mParticleEmit");
    const std::size_t count = list.isArray() || list.isObject() ? list.size() : 0;
    // The comparison guards the unsigned subtraction, which would wrap to a huge number when the
    // list is shorter than what is already here.
    const std::size_t room = count > mParticleEmit.size() ? count - mParticleEmit.size() : 0;
    // With one emitter present, a list of 3 and an EmitterNumber of 5, room is 2, so 2 are added
    // and the counter skips 3 more names. With an EmitterNumber of 0 none are added here and
    // ReadEmitters adds both.
    const unsigned added = static_cast<unsigned>(std::min<std::size_t>(extra, room));
    for (unsigned i = 0; i < added; ++i) AddEmitter(ParticleEmitter());
    sEmittersAdded += extra - added;
    ReadEmitters(in);
    ReadMember(in, "mOrder", mOrder);
}

void ParticleSystem::ToJson(Json::Value& out) {
    WriteEmitters(out);
    out["EmitterNumber"] = static_cast<unsigned>(mParticleEmit.size());
    out["mOrder"] = mOrder;
}

void ParticleSystem::Draw(const Mat4& projection, const Mat4& view, Camera* camera) {
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    glEnable(GL_BLEND);
    glUseProgram(graphics->GetProgram(ShaderType::Particle));
    const ProgramUniforms& u = graphics->GetUniforms(ShaderType::Particle);

    const Transform* eye = camera->pOwner->GetComponent<Transform>();
    const Vec2 c = eye->mPosition;
    const Vec2 z = eye->mSize;
    const Vec2 v = camera->mViewport.mSize;

    const Mat3 identity;
    glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, identity.Data());
    // The matrices of the pass and the texture unit are the same for every particle.
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, view.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, projection.Data());
    glUniform1i(u.mDiffuse, 0);

    for (const ParticleEmitter& emitter : mParticleEmit) {
        if (!emitter.mActive) continue;
        glBlendFunc(GL_SRC_ALPHA, emitter.mUseAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // The unit is selected anew because a lit sprite drawn earlier leaves unit 1 or 2 active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, graphics->DiffuseTextureOf(emitter.pTexture));
        for (const Particle& particle : emitter.mParticles) {
            if (!particle.mIsAlive) continue;
            const Vec2 p = particle.mPosition;
            const float w = particle.mScale.x;
            const float h = particle.mScale.y;
            const float a = particle.mRot * kDegToRad;
            const float ca = std::cos(a);
            const float sa = std::sin(a);
            // Width and height of the upright box around the rotated quad: a 2 by 1 quad turned by
            // 90 degrees gives ex = 1 and ey = 2.
            const float ex = std::fabs(w * ca) + std::fabs(h * sa);
            const float ey = std::fabs(w * sa) + std::fabs(h * ca);
            // Skips the particle when its centre is further from the camera than half the box plus
            // half the view. With z.x = 1, v.x = 1280 and ex = 1 the limit is (128 + 1280) * 0.5 =
            // 704, reached at a distance of 5.5 units.
            if (std::fabs(c.x - p.x) * 128.0f / z.x > (ex * 128.0f / z.x + z.x * v.x) * 0.5f) continue;
            if (std::fabs(c.y - p.y) * 128.0f / z.y > (ey * 128.0f / z.y + z.y * v.y) * 0.5f) continue;

            Mat4 model = Math::Translate(Mat4(), {p.x, p.y, 0.0f});
            model = Math::Rotate(model, a, {0.0f, 0.0f, 1.0f});
            model = Math::Scale(model, {w, h, 1.0f});
            const Color& colour = particle.mColor;
            glUniform4f(u.mColor, colour.r, colour.g, colour.b, colour.a);
            glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, model.Data());
            graphics->DrawQuad();
        }
    }
    // Puts alpha blending back, since an additive last emitter would otherwise change how later
    // drawables blend.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
