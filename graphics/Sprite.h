#pragma once
// The drawable that shows a textured quad for its object. The object's Transform (required) places,
// sizes and turns it; the texture, or the sheet cell an Animator chooses, fills it; mColor tints it.
// The program mShader decides the lighting: Base none, Material the directional light, up to 16 spot
// lights and a specular map, Normal a normal map besides. The sprite also tells its Transform the
// world size of its texture, which sizes the object.
//
// A component type registered as a draw override (below) replaces the sprite's own drawing on the
// objects that carry it: the laser beam draws its object's sprite as a strip of its own length.
#include <functional>
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Math.h"
#include "graphics/ShaderType.h"
#include "graphics/Viewport.h"

class Animator;
class Transform;
struct Resource;

class Sprite : public Renderizable {
public:
    static RTTI sRTTI;
    explicit Sprite(GameObject* owner) : Renderizable(owner) {}

    // The keys "mIsVisible", "mOrder", "mColor", "pTexture", "mViewport", "mFlipX", "mFlipY",
    // "pSpecular", "pNormal", "mShininess", "mShader", each by its own rule; reading ends with
    // RefreshSize.
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // Links the Transform (added if missing), the default textures and white; then listed for drawing.
    void Initialize() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;
    void Draw(const Mat4& projection, const Mat4& view, Camera* camera) override;

    // The texture of that name (its extension's default when not registered), loaded if needed; then
    // the object's size follows it (RefreshSize).
    void SetTexture(const std::string& name);
    // The Transform's texture size = the texture's world size, the width divided by the Animator's
    // column count; a rigid body refits its mass. A texture without data leaves the size unchanged.
    void RefreshSize();
    // Whether the sprite passes the culling test of this camera (both axes, 40 % margin).
    bool IsInView(const Camera* camera) const;

    // A component type whose presence on an object draws that object's sprites in their place. draw is
    // called with the component (of that type) and the camera's projection and view matrices.
    using DrawOverride = std::function<void(Component* component, const Mat4& projection, const Mat4& view)>;
    static void RegisterDrawOverride(const std::string& typeName, DrawOverride draw);

    bool mIsVisible = true;
    Color mColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool mFlipX = false;
    bool mFlipY = false;
    Resource* pTexture = nullptr;
    // While set, the animator chooses the texture cell (it links itself when it is initialised).
    Animator* mAnimator = nullptr;
    Resource* pSpecular = nullptr;
    Resource* pNormal = nullptr;
    float mShininess = 16.0f;
    ShaderType mShader = ShaderType::Base;
    Transform* mTransform = nullptr;
    // The texture-coordinate transform while no animator is linked.
    Viewport mViewport;

private:
    void ApplyTextureSize(const Resource* texture, unsigned columns);
};
