// A sprite's data: its JSON, its resources, and the draw override that replaces its drawing.
#include <sstream>

#include "GraphicsFixture.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

// A component that draws its object's sprite itself, as the laser beam does.
class OverlayDrawer : public Component {
public:
    static RTTI sRTTI;
    explicit OverlayDrawer(GameObject* owner) : Component(owner) {}
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void Initialize() override {}
    // Raised by the override that the drawing test registers, so a draw that was skipped can be
    // told from one that merely left the same pixels.
    int mDraws = 0;
};
TOVI_REGISTER_COMPONENT(OverlayDrawer);

namespace {

class SpriteDataTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        // Twice as wide as high, so a size left over from the square default texture is noticed
        // after the switch.
        WriteSolidPng((mWorkspace->Resources() / "textures" / "wide.png").string(), 256, 128, kWhite);
    }
};

TEST_F(SpriteDataTest, InitializeLinksTheDefaultsAndListsTheSprite) {
    GameObject* object = MakeObject("Thing", {0, 0});
    Sprite* sprite = GameObject::AddComponent<Sprite>(object);
    ResourceManager* resources = ResourceManager::GetInstance();
    EXPECT_EQ(sprite->pTexture, resources->Find("e_default.png"));
    EXPECT_EQ(sprite->pSpecular, resources->Find("e_default_s.png"));
    EXPECT_EQ(sprite->pNormal, resources->Find("e_default_n.png"));
    EXPECT_EQ(sprite->mColor, Color(1, 1, 1, 1));
    EXPECT_EQ(sprite->mTransform, object->GetComponent<Transform>());
    EXPECT_TRUE(sprite->UsesResource(resources->Find("e_default_n.png")));
    EXPECT_FALSE(sprite->UsesResource(resources->Find("e_error.png")));
    // Held by reference, so the same name shows the list again after Shutdown, when the sprite
    // must have taken itself out.
    const auto& list = GraphicsManager::GetInstance()->mRenderizables;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], sprite);
    sprite->Shutdown();
    EXPECT_TRUE(list.empty());
}

TEST_F(SpriteDataTest, JsonReadsEachKeyByItsRuleAndRefitsTheSize) {
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    // These two are set here and left out of the JSON below, which shows that a missing key keeps
    // the member's value.
    sprite->mShininess = 8.0f;
    sprite->mShader = ShaderType::Normal;
    std::istringstream(R"({
        "mColor": {"g": 0.5},
        "pTexture": {"mPathName": "resources/textures/wide.png", "mIsLoaded": false},
        "mViewport": {"mSize": {"x": 0.5}},
        "mFlipX": true
    })") >> *sprite;
    // Booleans and the order are read always; the rest only when present.
    EXPECT_FALSE(sprite->mIsVisible);
    EXPECT_EQ(sprite->mOrder, 0);
    EXPECT_EQ(sprite->mColor, Color(1.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(sprite->pTexture, ResourceManager::GetInstance()->Find("wide.png"));
    // 256 pixels at 128 per unit make 2.0. Had the read only swapped the texture, the default's
    // 1.0 would still stand here.
    EXPECT_FLOAT_EQ(sprite->mTransform->mTextureSize.x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->mViewport.mSize.x, 0.5f);
    // The JSON names only x of the size, so y keeps its old value, just as r, b and a of the
    // colour do above.
    EXPECT_FLOAT_EQ(sprite->mViewport.mSize.y, 1.0f);
    EXPECT_TRUE(sprite->mFlipX);
    EXPECT_FALSE(sprite->mFlipY);
    EXPECT_FLOAT_EQ(sprite->mShininess, 8.0f);
    EXPECT_EQ(sprite->mShader, ShaderType::Normal);

    Json::Value out;
    sprite->ToJson(out);
    // The count fails when a key is added or dropped, even one that the checks below do not name.
    EXPECT_EQ(out.size(), 11u);
    // The shader goes out as the number of its enumerator, so reordering ShaderType would change
    // the meaning of saved files.
    EXPECT_EQ(out["mShader"].asInt(), 3);
    EXPECT_EQ(out["pTexture"]["mPathName"].asString(), "resources/textures/wide.png");
    EXPECT_TRUE(out["mFlipX"].asBool());
    EXPECT_EQ(out["mViewport"]["mSize"]["x"].asFloat(), 0.5f);

    // What was written reads back the same.
    Sprite* copy = MakeSprite("e_default.png", {0, 0});
    // The copy starts on another texture, so the matching pointer below can only come from the
    // JSON.
    copy->FromJson(out);
    EXPECT_EQ(copy->pTexture, sprite->pTexture);
    EXPECT_EQ(copy->mColor, sprite->mColor);
    EXPECT_EQ(copy->mShader, sprite->mShader);
    EXPECT_TRUE(copy->mFlipX);
}

TEST_F(SpriteDataTest, DrawOverrideReplacesTheSpritesDrawingWhenInView) {
    // The override is registered under the component's type name. It receives that component and
    // the two matrices but no sprite, so it looks the sprite up through the owner.
    Sprite::RegisterDrawOverride("OverlayDrawer", [](Component* component, const Mat4& projection,
                                                     const Mat4& view) {
        // This unchecked cast relies on the name above being that of OverlayDrawer.
        OverlayDrawer* drawer = static_cast<OverlayDrawer*>(component);
        ++drawer->mDraws;
        Sprite* sprite = drawer->pOwner->GetComponent<Sprite>();
        QuadDraw quad;
        quad.mShader = sprite->mShader;
        // Green, while both sprites are red, so the colour of a pixel tells who drew it.
        quad.mColor = Color(0, 1, 0, 1);
        // Twice the sprite's width, as a beam stretches its strip.
        quad.mModel = Math::Scale(sprite->mTransform->GetWorldMatrix(), {2.0f, 1.0f, 1.0f});
        quad.mView = view;
        quad.mProjection = projection;
        quad.pTexture = sprite->pTexture;
        quad.mUseSampler = true;
        GraphicsManager::GetInstance()->DrawTexturedQuad(quad);
    });
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    sprite->mColor = Color(1, 0, 0, 1);
    Sprite* plain = MakeSprite("e_default.png", {0, -2});
    plain->mColor = Color(1, 0, 0, 1);
    // Only the first sprite's object gets the component; the second has none and has to take the
    // ordinary path.
    OverlayDrawer* drawer = GameObject::AddComponent<OverlayDrawer>(sprite->pOwner);
    ASSERT_NE(drawer, nullptr);
    Render();
    EXPECT_EQ(drawer->mDraws, 1);
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kGreen));
    // The sprite itself ends at x = 0.5 and the doubled quad at 1.0, so green at 0.8 can only come
    // from the override.
    EXPECT_TRUE(Near(WorldPixel(0.8f, 0.0f), kGreen));
    EXPECT_TRUE(Near(WorldPixel(0.0f, -2.0f), kRed)) << "a sprite without the component draws itself";

    // Culled first: the override is not asked.
    sprite->mTransform->mPosition = {40.0f, 0.0f};
    Render();
    EXPECT_EQ(drawer->mDraws, 1);
    sprite->mTransform->mPosition = {0.0f, 0.0f};
    // Back in view but hidden: visibility is also decided before the override is asked, and the
    // count stays at 1.
    sprite->mIsVisible = false;
    Render();
    EXPECT_EQ(drawer->mDraws, 1);
}

}  // namespace
