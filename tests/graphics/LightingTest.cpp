// Lit programs: the directional light, spot-light cones, the normal map, and the lighting uniforms the
// sprite uploads.
#include <glad/gl.h>

#include <cmath>
#include <string>

#include "GraphicsFixture.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Light.h"
#include "graphics/Sprite.h"

using namespace graphicstest;

namespace {

class LightingTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
        // A normal tilted 60 degrees towards +x: (sin 60, 0, cos 60) = (0.866, 0, 0.5).
        WriteSolidPng(textures + "tilted_n.png", 16, 16, {238, 128, 191, 255});
        WriteSolidPng(textures + "shiny_s.png", 16, 16, kWhite);
    }

    Light* MakeLight(Vec2 position, float distance, float radius, float width) {
        GameObject* object = MakeObject("Light", position);
        Light* light = GameObject::AddComponent<Light>(object);
        light->mDistance = distance;
        light->mRadious = radius;
        light->mWidth = width;
        return light;
    }

    static void SetSun(Vec3 direction, float ambient, float diffuse, float specular) {
        GraphicsManager* g = GraphicsManager::GetInstance();
        g->mDirection = direction;
        g->mAmbient = Color(ambient, ambient, ambient, 1);
        g->mDiffuse = Color(diffuse, diffuse, diffuse, 1);
        g->mSpecular = Color(specular, specular, specular, 1);
    }

    static float Uniform1f(ShaderType type, const std::string& name) {
        const unsigned program = GraphicsManager::GetInstance()->GetProgram(type);
        float value = 0;
        glGetUniformfv(program, glGetUniformLocation(program, name.c_str()), &value);
        return value;
    }
    static int Uniform1i(ShaderType type, const std::string& name) {
        const unsigned program = GraphicsManager::GetInstance()->GetProgram(type);
        int value = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name.c_str()), &value);
        return value;
    }
    static Vec3 Uniform3f(ShaderType type, const std::string& name) {
        const unsigned program = GraphicsManager::GetInstance()->GetProgram(type);
        float v[3] = {};
        glGetUniformfv(program, glGetUniformLocation(program, name.c_str()), v);
        return {v[0], v[1], v[2]};
    }
};

TEST_F(LightingTest, DefaultDirectionalLightGivesAmbientPlusDiffuse) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0}, {4, 4});
    sprite->mShader = ShaderType::Material;
    Render();
    // (0.3 + 0.1) of white; the default specular map is black.
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), {102, 102, 102, 255}, 3));
}

TEST_F(LightingTest, SpotLightBrightensOnlyItsCone) {
    MakeCamera({0, 0});
    Sprite* floor = MakeSprite("e_default.png", {0, 0}, {14, 8});
    floor->mShader = ShaderType::Material;
    SetSun({0, 0, -1}, 0.2f, 0.0f, 0.0f);
    Light* light = MakeLight({-3, 0}, 2.0f, 1.0f, 0.5f);
    light->mColor = Color(0.0f, 0.6f, 0.0f, 1.0f);
    Render();
    const Rgba ambient{51, 51, 51, 255};
    // Right under the light: ambient plus the full green of the light (facing it squarely).
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 0.0f), {51, 51 + 153, 51, 255}, 4));
    // Inside the inner cone, off centre: brighter than ambient, a little less than the centre.
    const Rgba inner = WorldPixel(-3.0f + 0.7f, 0.0f);
    EXPECT_GT(inner[1], 51 + 100);
    EXPECT_LT(inner[1], 51 + 153);
    // Beyond the outer edge (1.5 units out) and far away: ambient only.
    EXPECT_TRUE(Near(WorldPixel(-3.0f + 1.6f, 0.0f), ambient));
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 1.6f), ambient));
    EXPECT_TRUE(Near(WorldPixel(3.0f, 0.0f), ambient));

    // The base program takes no light at all.
    floor->mShader = ShaderType::Base;
    Render();
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 0.0f), kWhite));
}

TEST_F(LightingTest, NormalMapTurnsTheSurfaceAndFollowsTheFlip) {
    MakeCamera({0, 0});
    SetSun({0, 0, -1}, 0.0f, 1.0f, 0.0f);
    Sprite* flat = MakeSprite("e_default.png", {-2, 0}, {2, 2});
    flat->mShader = ShaderType::Normal;
    Sprite* tilted = MakeSprite("e_default.png", {2, 0}, {2, 2});
    tilted->mShader = ShaderType::Normal;
    tilted->pNormal = ResourceManager::GetInstance()->GetResource("tilted_n.png");
    Sprite* material = MakeSprite("e_default.png", {0, 2.5f}, {2, 2});
    material->mShader = ShaderType::Material;
    material->pNormal = tilted->pNormal;  // not bound by the material program
    Render();
    // The sun straight down: a flat surface takes it all, one tilted by 60 degrees cos 60 = half.
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kWhite, 3));
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), {128, 128, 128, 255}, 5));
    EXPECT_TRUE(Near(WorldPixel(0.0f, 2.5f), kWhite, 3));

    // A light off to the right lights the right-facing surface more than its mirror image.
    SetSun({0, 0, -1}, 0.0f, 0.0f, 0.0f);
    Light* light = MakeLight({6, 0}, 1.0f, 40.0f, 1.0f);
    light->mColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    Render();
    const int facing = WorldPixel(2.0f, 0.0f)[0];
    tilted->mFlipX = true;
    Render();
    const int away = WorldPixel(2.0f, 0.0f)[0];
    EXPECT_GT(facing, away + 30) << "facing " << facing << " away " << away;
}

TEST_F(LightingTest, SpecularMapAddsTheSunsSpecular) {
    MakeCamera({0, 0});
    SetSun({0, 0, -1}, 0.1f, 0.0f, 0.5f);
    Sprite* shiny = MakeSprite("e_default.png", {-2, 0}, {2, 2});
    shiny->mShader = ShaderType::Material;
    shiny->mColor = Color(0, 0, 0, 1);  // no diffuse colour: only the specular shows
    shiny->pSpecular = ResourceManager::GetInstance()->GetResource("shiny_s.png");
    Sprite* dull = MakeSprite("e_default.png", {2, 0}, {2, 2});
    dull->mShader = ShaderType::Material;
    dull->mColor = Color(0, 0, 0, 1);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), {128, 128, 128, 255}, 3));
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kBlack));
}

TEST_F(LightingTest, SpotLightUniformsFollowTheLightList) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    sprite->mShader = ShaderType::Material;
    Light* first = MakeLight({1, 2}, 30.0f, 100.0f, 100.0f);
    first->mIntensity = 2.0f;
    first->mColor = Color(0.5f, 0.25f, 1.0f, 1.0f);
    Light* second = MakeLight({2, 0}, 30.0f, 100.0f, 100.0f);
    MakeLight({3, 0}, 30.0f, 100.0f, 100.0f);
    Render();
    const ShaderType m = ShaderType::Material;
    EXPECT_EQ(Uniform1i(m, "lightNum"), 3);
    EXPECT_NEAR(Uniform1f(m, "spotLights[0].cutOff"), 0.2873f, 1e-4);
    EXPECT_NEAR(Uniform1f(m, "spotLights[0].outerCutOff"), 0.1483f, 1e-4);
    const Vec3 position = Uniform3f(m, "spotLights[0].position");
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, 30.0f);
    const Vec3 colour = Uniform3f(m, "spotLights[0].color");
    EXPECT_FLOAT_EQ(colour.x, 1.0f);
    EXPECT_FLOAT_EQ(colour.y, 0.5f);
    EXPECT_FLOAT_EQ(colour.z, 2.0f);
    EXPECT_FLOAT_EQ(Uniform3f(m, "spotLights[1].position").x, 2.0f);

    // A light outside the camera's range leaves its slot as the program had it; it still counts.
    second->pOwner->GetComponent<Transform>()->mPosition = {5000.0f, 0.0f};
    Render();
    EXPECT_EQ(Uniform1i(m, "lightNum"), 3);
    EXPECT_FLOAT_EQ(Uniform3f(m, "spotLights[1].position").x, 2.0f);

    // Only the first 16 of 20 lights take part.
    for (int i = 0; i < 17; ++i) MakeLight({0, 0}, 30.0f, 100.0f, 100.0f);
    Render();
    EXPECT_EQ(Uniform1i(m, "lightNum"), 16);
}

TEST_F(LightingTest, MovingALightBetweenFramesChangesThePicture) {
    // The lighting is uploaded once per camera and program; the next frame must see the new place.
    MakeCamera({0, 0});
    Sprite* floor = MakeSprite("e_default.png", {0, 0}, {14, 8});
    floor->mShader = ShaderType::Material;
    SetSun({0, 0, -1}, 0.0f, 0.0f, 0.0f);
    Light* light = MakeLight({-3, 0}, 2.0f, 1.0f, 0.5f);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 0.0f), kWhite));
    EXPECT_TRUE(Near(WorldPixel(3.0f, 0.0f), kBlack));
    light->pOwner->GetComponent<Transform>()->mPosition = {3.0f, 0.0f};
    Render();
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 0.0f), kBlack));
    EXPECT_TRUE(Near(WorldPixel(3.0f, 0.0f), kWhite));
}

}  // namespace

namespace {

TEST_F(LightingTest, EachProgramBindsItsOwnMapsOnUnitsZeroToTwo) {
    MakeCamera({0, 0});
    Sprite* sprite = MakeSprite("e_default.png", {0, 0});
    sprite->pSpecular = ResourceManager::GetInstance()->GetResource("shiny_s.png");
    sprite->pNormal = ResourceManager::GetInstance()->GetResource("tilted_n.png");
    auto bound = [](int unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        return static_cast<unsigned>(texture);
    };
    auto unbindAll = [] {
        for (int unit = 0; unit < 3; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    };
    const unsigned diffuse = GraphicsManager::TextureOf(sprite->pTexture);
    const unsigned specular = GraphicsManager::TextureOf(sprite->pSpecular);
    const unsigned normal = GraphicsManager::TextureOf(sprite->pNormal);
    struct Case {
        ShaderType mShader;
        unsigned mUnit1, mUnit2;
    };
    const Case cases[] = {{ShaderType::Base, 0, 0}, {ShaderType::Material, specular, 0}, {ShaderType::Normal, specular, normal}};
    for (const Case& c : cases) {
        unbindAll();
        sprite->mShader = c.mShader;
        Render();
        EXPECT_EQ(bound(0), diffuse) << static_cast<int>(c.mShader);
        EXPECT_EQ(bound(1), c.mUnit1) << static_cast<int>(c.mShader);
        EXPECT_EQ(bound(2), c.mUnit2) << static_cast<int>(c.mShader);
    }
    // A lighting map a registry has unloaded falls back to the default map of its kind.
    sprite->pNormal->Unload();
    unbindAll();
    Render();
    EXPECT_EQ(bound(2), GraphicsManager::TextureOf(ResourceManager::GetInstance()->Find("e_default_n.png")));
}

}  // namespace
