/*
 * Draws an object's texture as a tinted quad, lit according to the chosen program, and keeps the
 * Transform's texture size in step with that texture. SetTexture and FromJson both end in
 * ApplyTextureSize, which divides the width by the animator's columns and lets a rigid body refit.
 * Draw goes from visibility and culling to the draw overrides, and only then uploads uniforms and
 * binds the maps. The override table is shared by all sprites.
 */
#include "graphics/Sprite.h"

#include <glad/gl.h>

#include <cmath>
#include <map>

#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Animator.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(Sprite);
TOVI_REQUIRE_COMPONENTS(Sprite, "Transform");

namespace {
std::map<std::string, Sprite::DrawOverride>& DrawOverrides() {
    // A function-local static is built on first use, so a registration made during static
    // initialisation elsewhere finds the table ready.
    static std::map<std::string, Sprite::DrawOverride> sOverrides;
    return sOverrides;
}

// The texture of a lighting map, or the default map of its kind when the sprite's map is missing or
// a registry unloaded it (binding nothing would sample whatever the unit last held).
unsigned MapTexture(const Resource* map, const char* defaultName) {
    const unsigned texture = GraphicsManager::TextureOf(map);
    if (texture != 0) return texture;
    return GraphicsManager::TextureOf(ResourceManager::GetInstance()->GetResource(defaultName));
}
}  // namespace

void Sprite::RegisterDrawOverride(const std::string& typeName, DrawOverride draw) {
    // Registering the same type name again replaces the earlier function.
    DrawOverrides()[typeName] = std::move(draw);
}

// Resets textures, colour and viewport, so values read or assigned to them before this call are
// lost; load the data afterwards. Flips, order, visibility, shininess and shader are left as they
// are.
void Sprite::Initialize() {
    mTransform = GameObject::AddComponent<Transform>(pOwner);
    // An animator initialised before the sprite (type-name order in a level load) has linked itself
    // already; one added later links itself in its own Initialize.
    mAnimator = GameObject::GetComponent<Animator>(pOwner);
    SetTexture("e_default.png");
    ResourceManager* resources = ResourceManager::GetInstance();
    pSpecular = resources->GetResource("e_default_s.png");
    pNormal = resources->GetResource("e_default_n.png");
    mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mViewport = Viewport();
    GraphicsManager::GetInstance()->AddRenderizable(this);
}

void Sprite::Shutdown() { GraphicsManager::GetInstance()->RemoveRenderizable(this); }

bool Sprite::UsesResource(Resource* resource) {
    // The lighting maps count even while mShader does not sample them.
    return resource == pTexture || resource == pSpecular || resource == pNormal;
}

void Sprite::ToJson(Json::Value& out) {
    WriteMember(out, "mIsVisible", mIsVisible);
    WriteMember(out, "mOrder", mOrder);
    WriteMember(out, "mColor", mColor);
    WriteMember(out, "pTexture", pTexture);
    WriteMember(out, "mViewport", mViewport);
    WriteMember(out, "mFlipX", mFlipX);
    WriteMember(out, "mFlipY", mFlipY);
    WriteMember(out, "pSpecular", pSpecular);
    WriteMember(out, "pNormal", pNormal);
    WriteMember(out, "mShininess", mShininess);
    WriteMember(out, "mShader", mShader);
}

void Sprite::FromJson(const Json::Value& in) {
    ReadMember(in, "mIsVisible", mIsVisible);
    ReadMember(in, "mOrder", mOrder);
    ReadMember(in, "mColor", mColor);
    ReadMember(in, "pTexture", pTexture);
    ReadMember(in, "mViewport", mViewport);
    ReadMember(in, "mFlipX", mFlipX);
    ReadMember(in, "mFlipY", mFlipY);
    ReadMember(in, "pSpecular", pSpecular);
    ReadMember(in, "pNormal", pNormal);
    ReadMember(in, "mShininess", mShininess);
    ReadMember(in, "mShader", mShader);
    // Needed because pTexture may have changed, while the Transform still holds the size of the
    // previous texture.
    RefreshSize();
}

void Sprite::SetTexture(const std::string& name) {
    pTexture = ResourceManager::GetInstance()->GetResource(name);
    if (!pTexture->mIsLoaded) pTexture->Load();
    // The object is one sheet cell wide: the animator on the object (linked or not) gives the cells.
    const Animator* animator = GameObject::GetComponent<Animator>(pOwner);
    // 0 columns means there is no animator, and the width stays undivided.
    ApplyTextureSize(pTexture, animator ? animator->mColumns : 0);
}

// Uses the linked animator only and does not load the texture; an unloaded one is reported and the
// size stays.
void Sprite::RefreshSize() { ApplyTextureSize(pTexture, mAnimator ? mAnimator->mColumns : 0); }

void Sprite::ApplyTextureSize(const Resource* texture, unsigned columns) {
    // Links the Transform on demand, so sizing also works before Initialize has run.
    if (!mTransform) mTransform = GameObject::AddComponent<Transform>(pOwner);
    // The kind must be checked before the cast below, which reads mData as TextureData.
    if (!texture || !texture->mIsLoaded || texture->mKind != ResourceKind::Texture || !texture->mData) {
        // A texture a registry has unloaded has no size to give; keeping the last one leaves the
        // object as it was instead of reading data that is gone.
        const std::string name = texture ? texture->mPathName : std::string("(no texture)");
        ReportOnce(name + ": sprite of object \"" + pOwner->mName +
                   "\" has no loaded texture; its size is left unchanged");
        return;
    }
    const TextureData* data = static_cast<const TextureData*>(texture->mData);
    mTransform->mTextureSize = {data->mWorldWidth, data->mWorldHeight};
    // A sheet 8 units wide with 4 columns gives an object 2 units wide; the height is not divided
    // by rows. The test also avoids a division by zero.
    if (columns != 0) mTransform->mTextureSize.x /= static_cast<float>(columns);
    // Comes after the new size is stored, so that the body refits to it and not to the old one.
    if (RigidBody* body = pOwner->GetComponent<RigidBody>()) body->ComputeMass();
}

bool Sprite::IsInView(const Camera* camera) const {
    const Vec2 p = mTransform->GetWorldPosition();
    const Vec2 scale = mTransform->GetWorldScale();
    const float theta = mTransform->GetWorldRotation() * kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // Half extents are not needed: ex and ey are the full sides of the upright box around the
    // rotated sprite, and the factor below scales them together with the view.
    const float ex = std::fabs(scale.x * c) + std::fabs(scale.y * s);
    const float ey = std::fabs(scale.x * s) + std::fabs(scale.y * c);

    const Transform* eye = camera->pOwner->GetComponent<Transform>();
    // A camera whose object has no Transform sees no sprites.
    if (!eye) return false;
    const Vec2 q = eye->mPosition;
    const Vec2 z = eye->mSize;
    const Vec2 v = camera->mViewport.mSize;
    // An exact touch test would use 0.5. With z.x = 1, v.x = 1000 and ex = 2 the limit is 0.7 *
    // (256 + 1000) = 879.2, about 6.9 units, where 0.5 would cull from about 4.9.
    if (std::fabs(q.x - p.x) * 128.0f / z.x > 0.7f * (ex * 128.0f / z.x + z.x * v.x)) return false;
    if (std::fabs(q.y - p.y) * 128.0f / z.y > 0.7f * (ey * 128.0f / z.y + z.y * v.y)) return false;
    return true;
}

void Sprite::Draw(const Mat4& projection, const Mat4& view, Camera* camera) {
    if (!mIsVisible) return;
    if (!IsInView(camera)) return;

    // Runs after the visibility and culling tests, so a replacement is skipped along with its
    // sprite. The map is ordered by type name, and the first type found on the object wins.
    for (const auto& entry : DrawOverrides()) {
        if (Component* replacement = pOwner->GetComponentByName(entry.first)) {
            entry.second(replacement, projection, view);
            return;
        }
    }

    GraphicsManager* graphics = GraphicsManager::GetInstance();
    // Must precede the uploads below, because glUniform calls write to the program in use.
    glUseProgram(graphics->GetProgram(mShader));
    const ProgramUniforms& u = graphics->GetUniforms(mShader);

    // The animator's cell replaces the viewport once an animator links itself.
    const Mat3 coordTrans = mAnimator ? mAnimator->GetFrameTransform() : mViewport.GetMatrix();
    glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, coordTrans.Data());

    const Color& tint = camera->mTint;
    glUniform4f(u.mColor, tint.r * mColor.r, tint.g * mColor.g, tint.b * mColor.b, tint.a * mColor.a);

    Mat4 model = mTransform->GetWorldMatrix();
    // The flip is made in the model matrix and not in the texture coordinates, so it works alike
    // for an animator's cell and a viewport.
    if (mFlipX) model[0] = model[0] * -1.0f;
    if (mFlipY) model[1] = model[1] * -1.0f;
    glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, model.Data());
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, view.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, projection.Data());

    glUniform1i(u.mDiffuse, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, graphics->DiffuseTextureOf(pTexture));

    // Diffuse, specular and normal maps use units 0, 1 and 2, and each sampler uniform must match
    // the unit its texture is bound to. Base stops at the diffuse map and Material at the specular
    // one.
    if (mShader != ShaderType::Base) {
        glUniform1i(u.mSpecular, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, MapTexture(pSpecular, "e_default_s.png"));
        glUniform1f(u.mShininess, mShininess);
        graphics->ApplyLighting(mShader, camera);
        if (mShader != ShaderType::Material) {
            glUniform1i(u.mNormal, 2);
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, MapTexture(pNormal, "e_default_n.png"));
        }
    }

    graphics->DrawQuad();
}
