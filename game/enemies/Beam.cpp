/*
 * Grows a laser out of a fixed origin and draws it with a cap at each end. Start takes the origin
 * and makes the caps; Update lengthens the Transform's x size, moves the centre and the far cap to
 * match, and advances the picture index. Draw, reached through the sprite's override, reads that
 * size and index. The caps are separate objects, so each is checked for being alive before its
 * cached transform is touched.
 */
#include "game/enemies/Beam.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/enemies/EnemyBase.h"
#include "graphics/Animator.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(Beam);
// Transform is not in this list, so Start, Update and Draw each check for it.
TOVI_REQUIRE_COMPONENTS(Beam, "RigidBody, Sprite");

namespace {

const bool kBeamDrawsItself =
    (Sprite::RegisterDrawOverride("Beam",
                                  [](Component* beam, const Mat4& projection, const Mat4& view) {
                                      static_cast<Beam*>(beam)->Draw(projection, view);
                                  }),
     true);

Vec2 DirectionOf(float degrees) {
    const float radians = degrees * 0.017453292f;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    const float length = enemy::Length(d);
    return length > 0 ? d / length : Vec2{1, 0};
}

// A cap: a sheet of three columns shown one after another. The animator comes before the texture,
// so the texture is measured as three cells from the start.
GameObject* MakeCap(int layer, Vec2 at, const char* texture, Vec2 size) {
    GameObject* cap = ObjectManager::GetInstance()->CreateObject();
    cap->mName = "LaserCap";
    cap->mLayer = layer;
    Transform* transform = cap->AddComponent<Transform>();
    transform->mPosition = at;
    Animator* animator = cap->AddComponent<Animator>();
    animator->SetColumns(3);
    for (unsigned i = 0; i < 3; ++i) animator->mFrames[i].mFrame = i;
    cap->AddComponent<Sprite>()->SetTexture(texture);
    transform->mSize = size;
    return cap;
}

}  // namespace

void Beam::ToJson(Json::Value& out) { WriteMember(out, "Speed", Speed); }

void Beam::FromJson(const Json::Value& in) {
    if (in.isObject() && in.isMember("Speed")) ReadMember(in, "Speed", Speed);
}

void Beam::Initialize() {
    (void)kBeamDrawsItself;
    JoinUpdateList();
    pTransform = pOwner->GetComponent<Transform>();
    pSprite = pOwner->GetComponent<Sprite>();
}

void Beam::Start() {
    if (!pTransform) pTransform = pOwner->GetComponent<Transform>();
    if (!pSprite) pSprite = pOwner->GetComponent<Sprite>();
    if (!pTransform) {
        enemy::Report(pOwner, "the Beam has no Transform; it neither grows nor draws");
        return;
    }
    mGrowDirection = DirectionOf(pTransform->GetWorldRotation());
    mOrigin = pTransform->GetWorldPosition();
    // Half of the body's size at this moment plus 0.5: a body of 1 by 1 gives caps of (1 + 0.5) *
    // 0.5 = 0.75. Update does not resize them as the beam grows.
    const Vec2 capSize{(pTransform->mTextureSize.x * pTransform->mSize.x + 0.5f) * 0.5f,
                       (pTransform->mTextureSize.y * pTransform->mSize.y + 0.5f) * 0.5f};
    pStartCap = MakeCap(pOwner->mLayer, mOrigin, "LASER COMIENZO coloreado.png", capSize);
    pEndCap = MakeCap(pOwner->mLayer, mOrigin, "LASER FINAL pintado.png", capSize);
    pStartCapTransform = pStartCap->GetComponent<Transform>();
    pEndCapTransform = pEndCap->GetComponent<Transform>();
}

void Beam::Update() {
    if (!pTransform) return;
    const float dt = enemy::FrameTime();
    if (!mStopped) {
        const float theta = pTransform->GetWorldRotation();
        if (enemy::Alive(pStartCap)) pStartCapTransform->mRotation = theta;
        if (enemy::Alive(pEndCap)) pEndCapTransform->mRotation = theta;
        mGrowDirection = DirectionOf(theta);
        const RayCastResult hit = enemy::Ray(mOrigin, mGrowDirection, 6, pOwner, false);
        // A miss gives a reach of 0, so the test below asks for a hit too; without that the beam
        // would be cut to nothing. A hit 10 units away gives 8.5: at a size of 8.4 the beam still
        // grows, at 8.6 it is set back to 8.5 and stops.
        const float reach = hit.mHit ? 0.85f * enemy::Length(hit.mPoint - mOrigin) : 0.0f;
        if (hit.mHit && reach < pTransform->mSize.x) {
            pTransform->mSize.x = reach;
            mStopped = true;
        } else {
            pTransform->mSize.x += dt * Speed;
        }
        // The position is the beam's middle: at a length of 4 it lies 2 from the origin and the
        // end cap 4. The frame that stops the beam passes here too, so the shortened length is the
        // one placed.
        const float length = pTransform->mTextureSize.x * pTransform->mSize.x;
        pTransform->mPosition = mOrigin + mGrowDirection * (0.5f * length);
        if (enemy::Alive(pEndCap)) pEndCapTransform->mPosition = mOrigin + mGrowDirection * length;
    }
    mFrameTimer += dt;
    // Compared in double precision: six frames of 1/60 s sum to a float just above 0.1.
    if (mFrameTimer > 0.1) {
        mFrameIndex = (mFrameIndex + 1) % 3;
        // The excess is dropped, so one long frame of 0.25 s moves on by one picture, not two.
        mFrameTimer = 0;
    }
}

void Beam::Shutdown() { LeaveUpdateList(); }

void Beam::Draw(const Mat4& projection, const Mat4& view) {
    if (!pSprite || !pTransform) return;
    Viewport& viewport = pSprite->mViewport;
    viewport.mSize.x = pTransform->mSize.x;
    const float height = viewport.mSize.y;
    // Cut to one picture's height for the matrix, then put back; otherwise the next call would
    // divide it again, to a ninth.
    viewport.mSize.y = height / 3;
    viewport.mOrigin.y = static_cast<float>(mFrameIndex);
    QuadDraw quad;
    quad.mShader = pSprite->mShader;
    quad.mCoordTrans = viewport.GetMatrix();
    viewport.mSize.y = height;
    quad.mColor = pSprite->mColor;
    Mat4 model = pTransform->GetWorldMatrix();
    if (pSprite->mFlipX) model[0] = model[0] * -1.0f;
    if (pSprite->mFlipY) model[1] = model[1] * -1.0f;
    quad.mModel = model;
    quad.mView = view;
    quad.mProjection = projection;
    quad.pTexture = pSprite->pTexture;
    quad.mUseSampler = true;
    GraphicsManager::GetInstance()->DrawTexturedQuad(quad);
}
