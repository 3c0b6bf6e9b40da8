// Buttons: which inputs press them, the enabled switch, the sparkle, the hover and press sounds, and
// the texture swap that keeps the collider's world size.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/InputEvents.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/menus/Button.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace menutest {
namespace {

using ButtonTest = MenuTest;

// Start is called by hand, after the name and the action are set, so the button is ready without
// running a frame. Hovering is left to the tests, which set mIsHovered or call Select themselves.
Button* MakeButton(const std::string& name, ButtonAction action = ButtonAction::Named) {
    GameObject* object = MenuTest::MakeObject(name);
    MenuTest::AddBox(object);
    Button* button = GameObject::AddComponent<Button>(object);
    button->mReactedObjectName = "Cursor";
    button->mActionType = action;
    button->Start();
    return button;
}

// Sixteen cases run, two values for each of four conditions, and two of them press: button 0 on a
// hovered, enabled button, once from the mouse and once from the pad.
TEST_F(ButtonTest, OnlyButtonZeroOfAHoveredEnabledButtonPressesIt) {
    AddRecorder();
    struct Case {
        bool mouse;
        int button;
        bool hovered;
        bool enabled;
        bool pressed;
    };
    std::vector<Case> cases;
    for (bool mouse : {true, false})
        for (int button : {0, 1})
            for (bool hovered : {false, true})
                for (bool enabled : {false, true})
                    cases.push_back({mouse, button, hovered, enabled, button == 0 && hovered && enabled});
    for (const Case& c : cases) {
        // WindowSize is stored as 1, so the recorded "button Play 1" also shows that the button's
        // own action goes out with the press, not the Named default, which records as 0.
        Button* button = MakeButton("Play", ButtonAction::WindowSize);
        button->mIsHovered = c.hovered;
        button->mIsEnabled = c.enabled;
        Heard().clear();
        if (c.mouse) {
            MouseButtonTriggered event(c.button);
            Broadcast(event);
        } else {
            ControllerButtonTriggered event(c.button);
            Broadcast(event);
        }
        const std::vector<std::string> expected =
            c.pressed ? std::vector<std::string>{"button Play 1"} : std::vector<std::string>{};
        EXPECT_EQ(Heard(), expected) << (c.mouse ? "mouse" : "pad") << " button " << c.button
                                     << (c.hovered ? " hovered" : "") << (c.enabled ? " enabled" : "");
        // The button has to be gone before the next case, which makes another one named Play; a
        // hovered, enabled leftover would answer the next event too.
        GameObject::Destroy(button->pOwner);
        Frame();
    }
}

// The event is built without an on or off value; the names off and on tell what each broadcast
// does here, as the first flips mIsEnabled to false and the second flips it back.
TEST_F(ButtonTest, ActivationEventsSwitchTheButtonOffAndOnAgain) {
    AddRecorder();
    Button* button = MakeButton("Play");
    button->mIsHovered = true;
    ActivationEvent off;
    Broadcast(off);
    EXPECT_FALSE(button->mIsEnabled);
    Heard().clear();
    ForgetSound("sfx_menu_tick_2.wav");
    MouseButtonTriggered click(0);
    Broadcast(click);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(SoundAsked("sfx_menu_tick_2.wav"));

    ActivationEvent on;
    Broadcast(on);
    EXPECT_TRUE(button->mIsEnabled);
    Heard().clear();
    // Nothing hovers the button again, so this press also shows that the hover still counts after
    // being switched off and on.
    Broadcast(click);
    EXPECT_EQ(Heard(), std::vector<std::string>{"button Play 0"});
    EXPECT_TRUE(SoundAsked("sfx_menu_tick_2.wav"));
}

TEST_F(ButtonTest, SelectPlaysTheHoverSoundAndLightsTheSparkleOnlyWhileEnabled) {
    GameObject* object = MakeObject("Play");
    ParticleSystem* sparkle = GameObject::AddComponent<ParticleSystem>(object);
    AddBox(object);
    Button* button = GameObject::AddComponent<Button>(object);
    button->Start();
    ASSERT_FALSE(sparkle->mParticleEmit.empty());
    EXPECT_EQ(sparkle->mParticleEmit[0].mEmitRate, 0u);

    ForgetSound("sfx_menu_tick_1.wav");
    button->Select();
    EXPECT_TRUE(button->mIsHovered);
    EXPECT_EQ(sparkle->mParticleEmit[0].mEmitRate, 1u);
    EXPECT_TRUE(SoundAsked("sfx_menu_tick_1.wav"));
    button->Deselect();
    EXPECT_FALSE(button->mIsHovered);
    EXPECT_EQ(sparkle->mParticleEmit[0].mEmitRate, 0u);

    button->Select();
    // A press puts the sparkle out while the hover flag stays set, so the emit rate isn't a plain
    // copy of mIsHovered.
    button->Press();
    EXPECT_TRUE(button->mIsHovered);
    EXPECT_EQ(sparkle->mParticleEmit[0].mEmitRate, 0u);

    // The hover is ended first; otherwise mIsHovered would still be true from the earlier Select
    // and the refusal below couldn't be seen.
    button->Deselect();
    button->mIsEnabled = false;
    ForgetSound("sfx_menu_tick_1.wav");
    button->Select();
    EXPECT_FALSE(button->mIsHovered);
    EXPECT_EQ(sparkle->mParticleEmit[0].mEmitRate, 0u);
    EXPECT_FALSE(SoundAsked("sfx_menu_tick_1.wav"));
}

TEST_F(ButtonTest, EachStateShowsItsTextureAndTheColliderKeepsItsWorldSize) {
    ResourceManager* resources = ResourceManager::GetInstance();
    Button* button = MakeButton("Play");
    button->pIdleTexture = resources->GetResource("e_default.png");           // 128 x 128
    button->pHoveredTexture = resources->GetResource("ui_button.png");        // 320 x 64
    button->pClickedTexture = resources->GetResource("ui_button_small.png");  // 76 x 52
    // Deselect puts the idle picture on the sprite, so the reference size is taken at 128 x 128
    // pixels, which comes to 1 x 1 in world units.
    button->Deselect();
    ColliderMesh* mesh = button->pOwner->GetComponent<Collider>()->mColliders[0];
    const Vec2 world = mesh->GetWorldSize();
    EXPECT_FLOAT_EQ(world.x, 1.0f);
    EXPECT_FLOAT_EQ(world.y, 1.0f);

    // The steps run in order on one button, idle to hovered to clicked to idle, so each starts
    // from the size the last one left and an error in rescaling would carry over.
    const struct {
        void (Button::*step)();
        Resource* texture;
    } steps[] = {{&Button::Select, button->pHoveredTexture},
                 {&Button::Press, button->pClickedTexture},
                 {&Button::Deselect, button->pIdleTexture}};
    for (const auto& step : steps) {
        (button->*step.step)();
        EXPECT_EQ(button->pSprite->pTexture, step.texture) << step.texture->mPathName;
        EXPECT_NEAR(mesh->GetWorldSize().x, world.x, 1e-5f) << step.texture->mPathName;
        EXPECT_NEAR(mesh->GetWorldSize().y, world.y, 1e-5f) << step.texture->mPathName;
    }
    // The hovered plate is 2.5 times as wide as the idle one: the object grows, the shape does not.
    button->Select();
    EXPECT_FLOAT_EQ(button->pOwner->GetComponent<Transform>()->GetWorldScale().x, 2.5f);
}

TEST_F(ButtonTest, ItsMembersReadInListOrderWithTheTexturesDefaultingToTheBlankPicture) {
    GameObject* object = ReadObject(R"({"mName": "960", "mIsAlive": true, "mIsActive": true, "mComponents": {
        "Button": {"name": "Button", "value": {"mReactedObjectName": "Cursor",
            "pHoveredTexture": {"mPathName": "resources/textures/ui_button_hover.png"}, "mActionType": 1}}}})");
    Button* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    ResourceManager* resources = ResourceManager::GetInstance();
    EXPECT_EQ(button->mReactedObjectName, "Cursor");
    EXPECT_EQ(button->mActionType, ButtonAction::WindowSize);
    EXPECT_EQ(button->pIdleTexture, resources->Find("e_default.png"));
    // The lookup uses the bare file name although the JSON gives the full path; equal pointers
    // show that both lead to one resource.
    EXPECT_EQ(button->pHoveredTexture, resources->Find("ui_button_hover.png"));
    // The JSON lists no Sprite, so it comes with the Button.
    EXPECT_NE(object->GetComponent<Sprite>(), nullptr);
    Json::Value written;
    button->ToJson(written);
    EXPECT_EQ(written["mActionType"].asInt(), 1);
    // Three keys were read and five are written, so values left at their defaults are saved too.
    EXPECT_EQ(written.getMemberNames().size(), 5u);
}

}  // namespace
}  // namespace menutest
