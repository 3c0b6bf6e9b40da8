// The settings entries: sliders (placement from the group's volume, the mouse drag and its clamps,
// held controller steps, the name's first letter) and check boxes (full screen and mute, and the
// full-screen box keeping in step with F11).
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "audio/AudioManager.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/menus/ButtonDirector.h"
#include "game/menus/CheckBox.h"
#include "game/menus/Slider.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

namespace menutest {
namespace {

class SettingsTest : public MenuTest {
public:
    // A slider knob at position with children "Left" and "Right" at the given offsets, initialised
    // (it reads its group's volume) and started.
    static Slider* MakeSlider(const std::string& name, Vec2 position, Vec2 left = {-2, 0},
                              Vec2 right = {2, 0}, bool start = true) {
        // The order matters: the box and both track ends are in place before the Slider is added,
        // since the component works out its track and its starting position from them while it
        // initialises.
        GameObject* knob = MakeObject(name, position);
        AddBox(knob, {0.4f, 0.4f});
        GameObject::AddChild(knob, MakeObject("Left", left));
        GameObject::AddChild(knob, MakeObject("Right", right));
        Slider* slider = GameObject::AddComponent<Slider>(knob);
        // The same name MakeCursor gives by default, so that Touch with that cursor counts as
        // hovering the knob.
        slider->mReactingObject = "Cursor";
        if (start) slider->Start();
        return slider;
    }
    static float Volume(snd::ChannelGroup* group) {
        // A volume that is never written stays at -1, outside the range of 0 to 1 used here, and
        // so fails the comparison instead of passing as silence.
        float volume = -1;
        group->getVolume(&volume);
        return volume;
    }
    // The mouse at a world x on the camera at (0, 0), size 1, on the 1920 x 1080 screen.
    static void MouseAtWorld(float x, float y) {
        // The screen's centre is the world's origin and one unit is 128 pixels. Screen y grows
        // downwards, hence the minus: world (0.25, 1) becomes pixel (992, 412).
        Input::mCursorX = 960.0 + 128.0 * x;
        Input::mCursorY = 540.0 - 128.0 * y;
    }
    static void HoldMouse(bool held) {
        // Current and previous are set alike, so the table shows a steady state with neither a
        // press nor a release in it. A press has to be broadcast separately, as the drag test
        // does.
        Input::mMouseButtons[GLFW_MOUSE_BUTTON_LEFT].current = held ? 1 : 0;
        Input::mMouseButtons[GLFW_MOUSE_BUTTON_LEFT].previous = held ? 1 : 0;
    }
};

TEST_F(SettingsTest, TheKnobStartsAtTheGroupsVolumeAlongItsTrack) {
    GameObject::AddComponent<Camera>(MakeObject("Eye"));
    AudioManager* audio = AudioManager::GetInstance();
    // Set before the slider is made, because the slider reads the volume only while it
    // initialises.
    audio->pMusicGroup->setVolume(0.25f);
    Slider* slider = MakeSlider("music", {1, 3});
    // The children's offsets of -2 and 2 around x = 1 give a track from -1 to 3. A volume of 0.25
    // lies a quarter of the way along it: -1 + 0.25 * 4 = 0. The y of the knob is kept.
    EXPECT_EQ(slider->pTransform->mPosition, (Vec2{0, 3}));
    EXPECT_EQ(slider->mLeftEnd, (Vec2{-1, 3}));
    EXPECT_EQ(slider->mRightEnd, (Vec2{3, 3}));
    EXPECT_FLOAT_EQ(slider->mValue, 0.25f);
}

TEST_F(SettingsTest, TheFirstLetterOfTheNamePicksTheGroup) {
    AudioManager* audio = AudioManager::GetInstance();
    // Case counts: "MUSIC" begins with a capital M and drives the master group, while "music"
    // drives the music group. A null group means that no volume may change, which includes the
    // empty name.
    const struct {
        const char* name;
        snd::ChannelGroup* group;
    } cases[] = {{"Master", audio->pMasterGroup},
                 {"MUSIC", audio->pMasterGroup},
                 {"XSfx", audio->pSfxGroup},
                 {"music", audio->pMusicGroup},
                 {"Other", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        // All three groups start at full volume, so any group that was touched shows up as being
        // below 1.
        for (snd::ChannelGroup* group : {audio->pMasterGroup, audio->pSfxGroup, audio->pMusicGroup})
            group->setVolume(1.0f);
        Slider* slider = MakeSlider(c.name, {0, 0});
        slider->Select();
        // Button 4 steps the knob down. For a row with a group it starts at the right end, 2, and
        // ten steps of 0.05 bring it to 1.5, a volume of 3.5 / 4 = 0.875.
        ControllerButtonHeld left(4);
        for (int i = 0; i < 10; ++i) Broadcast(left);
        // Both sides are booleans: the expected group must have dropped and the other two must not
        // have.
        for (snd::ChannelGroup* group : {audio->pMasterGroup, audio->pSfxGroup, audio->pMusicGroup})
            EXPECT_EQ(Volume(group) < 1.0f, group == c.group) << "\"" << c.name << "\"";
        EXPECT_LT(slider->pTransform->mPosition.x, 2.0f) << "\"" << c.name << "\": the knob moves anyway";
        slider->Deselect();
        // The slider is deselected first, so it no longer listens, and the frame that follows runs
        // the clean-up before the next row builds its own knob.
        GameObject::Destroy(slider->pOwner);
        Frame();
    }
}

TEST_F(SettingsTest, HeldStepsMoveTheKnobByAFixedTravelAndStopAtTheEnds) {
    AudioManager* audio = AudioManager::GetInstance();
    // Half volume puts the knob in the middle of the track from -2 to 2, at x = 0.
    audio->pSfxGroup->setVolume(0.5f);
    Slider* slider = MakeSlider("XSfx", {0, 0});
    ControllerButtonHeld rightBumper(5);
    // Not selected: the held button is not listened to.
    Broadcast(rightBumper);
    EXPECT_FLOAT_EQ(Volume(audio->pSfxGroup), 0.5f);

    slider->Select();
    // Buttons 5 and 11 go up, 4 and 13 go down. The knob passes through 0.5, 0.65, 0.45 and 0.4,
    // then is stopped at 2 by the sixty steps up and at -2 by the two hundred steps down.
    const struct {
        int button;
        int frames;
    } steps[] = {{5, 10}, {11, 3}, {4, 4}, {13, 1}, {5, 60}, {13, 200}};
    // The expected position is built up in float with the same steps as the slider, so rounding
    // errors add up alike and the comparisons below can be exact.
    float x = slider->pTransform->mPosition.x;
    for (const auto& step : steps) {
        const bool up = step.button == 5 || step.button == 11;
        for (int i = 0; i < step.frames; ++i) {
            ControllerButtonHeld held(step.button);
            Broadcast(held);
            // The clamp belongs to each step, not to the end of a run. Without it the sixty steps
            // up would reach 3.4, and the way down would start from there.
            x = std::min(std::max(up ? x + 0.05f : x - 0.05f, -2.0f), 2.0f);
        }
        EXPECT_EQ(slider->pTransform->mPosition.x, x) << "button " << step.button;
        EXPECT_EQ(Volume(audio->pSfxGroup), (x - -2.0f) / (2.0f - -2.0f)) << "button " << step.button;
        // Ten frames of the right bumper on a track 4 units long raise the volume by 0.125.
        if (&step == &steps[0]) {
            EXPECT_NEAR(Volume(audio->pSfxGroup), 0.625f, 1e-6f);
        }
    }
    EXPECT_EQ(Volume(audio->pSfxGroup), 0.0f);

    slider->Deselect();
    // One more step up would give 0.0125 if the slider were still listening, so a volume of
    // exactly 0 shows that Deselect took effect.
    Broadcast(rightBumper);
    EXPECT_EQ(Volume(audio->pSfxGroup), 0.0f);
}

TEST_F(SettingsTest, DraggingFollowsTheMouseAndClampsToExactlyZeroAndOne) {
    GameObject::AddComponent<Camera>(MakeObject("Eye"));
    AudioManager* audio = AudioManager::GetInstance();
    audio->pMasterGroup->setVolume(0.5f);
    Slider* slider = MakeSlider("Master", {0, 1});
    GameObject* cursor = MakeCursor();

    // Held but not hovered: nothing.
    MouseAtWorld(5, 1);
    // The mouse is held far to the right of the knob. If holding alone were enough to drag, the
    // knob would leave x = 0.
    HoldMouse(true);
    slider->Update();
    EXPECT_EQ(slider->pTransform->mPosition, (Vec2{0, 1}));

    Touch(slider->pOwner, cursor);
    ASSERT_TRUE(slider->mIsHovered);
    MouseAtWorld(0.25f, 1);  // the grip: a quarter unit right of the knob's centre
    MouseButtonTriggered press(0);
    Broadcast(press);
    // The offset is the knob minus the mouse at the moment of the press: 0 - 0.25 = -0.25. It
    // keeps the grip under the mouse, so the knob does not jump to centre itself on it.
    EXPECT_FLOAT_EQ(slider->mDragOffset.x, -0.25f);
    EXPECT_EQ(slider->mDragOffset.y, 0.0f);

    // The volume comes from the mouse's clamped x, not from the knob's centre: (1.25 + 2) / 4 =
    // 0.8125. That is how both ends give exactly 0 and 1 in spite of the grip offset.
    const struct {
        float mouseX;
        float volume;
    } cases[] = {{1.25f, 0.8125f}, {9.0f, 1.0f}, {-9.0f, 0.0f}, {2.0f, 1.0f}, {-2.0f, 0.0f}};
    for (const auto& c : cases) {
        // The mouse is two units above the track, which must not matter: the knob's y is checked
        // to stay at 1.
        MouseAtWorld(c.mouseX, 3);
        slider->Update();
        float volume = -1;
        audio->pMasterGroup->getVolume(&volume);
        EXPECT_EQ(volume, c.volume) << "mouse at " << c.mouseX;
        // The clamp comes before the offset. A mouse at 1.25 puts the knob at 1, and one at -9 is
        // clamped to -2 and puts it at -2.25, a grip's width beyond the track's end.
        const float clamped = std::min(std::max(c.mouseX, -2.0f), 2.0f);
        EXPECT_FLOAT_EQ(slider->pTransform->mPosition.x, clamped - 0.25f) << "mouse at " << c.mouseX;
        EXPECT_EQ(slider->pTransform->mPosition.y, 1.0f) << "mouse at " << c.mouseX;
    }
    EXPECT_FLOAT_EQ(slider->mValue, 0.5f);  // the start value is not changed by dragging

    // With the button up, the new mouse position is ignored and the knob stays where the last drag
    // left it.
    HoldMouse(false);
    MouseAtWorld(1, 1);
    slider->Update();
    EXPECT_FLOAT_EQ(slider->pTransform->mPosition.x, -2.25f);
}

TEST_F(SettingsTest, ASliderWithoutATrackOrACameraStaysPutUntilItHasOne) {
    AudioManager* audio = AudioManager::GetInstance();
    audio->pMusicGroup->setVolume(0.5f);
    // "Left" and "Right" at one x, and a knob without them: neither moves nor sets a volume.
    Slider* flat = MakeSlider("music", {0, 0}, {1, -1}, {1, 1});
    flat->Select();
    ControllerButtonHeld step(5);
    Broadcast(step);
    EXPECT_EQ(flat->pTransform->mPosition, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Volume(audio->pMusicGroup), 0.5f);
    flat->Deselect();
    GameObject* lonely = MakeObject("music");
    Slider* noTrack = GameObject::AddComponent<Slider>(lonely);
    noTrack->Start();
    noTrack->Select();
    ControllerButtonHeld held(5);
    Broadcast(held);
    EXPECT_EQ(noTrack->pTransform->mPosition, (Vec2{0, 0}));
    noTrack->Deselect();

    // No camera on its layer at Initialize: the drag finds the one made later.
    Slider* slider = MakeSlider("music", {0, -3}, {-2, 0}, {2, 0});
    EXPECT_EQ(slider->pCamera, nullptr);
    GameObject* cursor = MakeCursor();
    Touch(slider->pOwner, cursor);
    // Well past the right end, so the volume must become exactly 1 as soon as the drag works.
    MouseAtWorld(9, 0);
    HoldMouse(true);
    slider->Update();
    EXPECT_EQ(slider->pTransform->mPosition.y, -3.0f);
    EXPECT_FLOAT_EQ(Volume(audio->pMusicGroup), 0.5f);
    Camera* eye = GameObject::AddComponent<Camera>(MakeObject("Eye"));
    // Nothing but the camera has changed since the last Update, so the new volume comes from the
    // slider looking for a camera again.
    slider->Update();
    EXPECT_EQ(slider->pCamera, eye);
    EXPECT_EQ(Volume(audio->pMusicGroup), 1.0f);
    // The input table is static, so the button is let go here and not left held beyond the test.
    HoldMouse(false);
}

TEST_F(SettingsTest, CheckBoxesToggleFullScreenOrMuteAndShowTheirState) {
    ResourceManager* resources = ResourceManager::GetInstance();
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    AudioManager* audio = AudioManager::GetInstance();
    // Builds a box with a text label as its child. The textures are set before Start, after which
    // the sprite is expected to show the one for the current state. No Sprite is added here, so
    // the box has to provide its own.
    auto makeBox = [&](const std::string& name) {
        GameObject* object = MakeObject(name);
        AddBox(object);
        GameObject* label = MakeObject(name + "Label");
        GameObject::AddComponent<TextBox>(label);
        GameObject::AddChild(object, label);
        CheckBox* box = GameObject::AddComponent<CheckBox>(object);
        box->pCheckedTex = resources->GetResource("ui_box_on.png");
        box->pUncheckedTex = resources->GetResource("ui_box_off.png");
        box->mReactedObjectName = "Cursor";
        box->Start();
        return box;
    };
    // The window opens full screen, but the graphics manager's flag starts false: the first menu's
    // "Fs" box starts unchecked, and its first press keeps the full screen and checks it.
    ASSERT_FALSE(graphics->mIsFullscreen);
    CheckBox* fs = makeBox("Fs");
    CheckBox* mute = makeBox("Mute");
    EXPECT_FALSE(fs->mIsChecked);
    EXPECT_EQ(fs->pSprite->pTexture, resources->Find("ui_box_off.png"));

    fs->Press();
    EXPECT_TRUE(graphics->mIsFullscreen);
    EXPECT_TRUE(fs->mIsChecked);
    EXPECT_EQ(fs->pSprite->pTexture, resources->Find("ui_box_on.png"));
    EXPECT_FALSE(audio->mIsMuted);

    mute->Press();
    EXPECT_TRUE(audio->mIsMuted);
    EXPECT_TRUE(mute->mIsChecked);
    EXPECT_EQ(mute->pSprite->pTexture, resources->Find("ui_box_on.png"));
    EXPECT_TRUE(graphics->mIsFullscreen);
    // The second press takes the mute back, so the check box works as a toggle and not as a switch
    // that can only be turned on.
    mute->Press();
    EXPECT_FALSE(audio->mIsMuted);

    // A new menu reads the mute back.
    audio->ToggleMute();
    // The mute was set past every box, so the new one can only have it from the audio manager. Its
    // name, "Mute2", also shows that the whole name need not be "Mute".
    EXPECT_TRUE(makeBox("Mute2")->mIsChecked);
    audio->ToggleMute();

    // F11 (the graphics manager's own toggle) leaves the window; the box follows on its next update.
    graphics->ToggleFullscreen();
    // The graphics manager does not notify the box, which still shows the old state until its own
    // Update compares the two.
    EXPECT_TRUE(fs->mIsChecked);
    fs->Update();
    EXPECT_FALSE(fs->mIsChecked);
    EXPECT_EQ(fs->pSprite->pTexture, resources->Find("ui_box_off.png"));
    mute->Update();
    EXPECT_FALSE(mute->mIsChecked);
}

TEST_F(SettingsTest, ACheckBoxTintsItselfAndItsLabelWhileSelectedAndPressesOnButtonZero) {
    GameObject* object = MakeObject("Mute");
    AddBox(object);
    Sprite* sprite = GameObject::AddComponent<Sprite>(object);
    // An unusual colour, so that Deselect must restore what the sprite had before and cannot pass
    // by setting white.
    sprite->mColor = Color(0.9f, 0.8f, 0.7f, 1.0f);
    GameObject* label = MakeObject("Label");
    TextBox* text = GameObject::AddComponent<TextBox>(label);
    GameObject::AddChild(object, label);
    CheckBox* box = GameObject::AddComponent<CheckBox>(object);
    box->mReactedObjectName = "Cursor";
    box->Start();
    // No textures were given to this box, so it falls back on the error picture.
    EXPECT_EQ(box->pCheckedTex, ResourceManager::GetInstance()->Find("e_error.png"));

    // Done right before Select, so that a request for the sound afterwards can only come from
    // selecting.
    ForgetSound("sfx_menu_tick_1.wav");
    box->Select();
    EXPECT_TRUE(SoundAsked("sfx_menu_tick_1.wav"));
    EXPECT_EQ(sprite->mColor, box->mHoveredColor);
    EXPECT_EQ(text->mColor, box->mHoveredColor);
    // The right mouse button must not press the box, whereas button 0 of the controller does.
    MouseButtonTriggered right(1);
    Broadcast(right);
    EXPECT_FALSE(box->mIsChecked);
    ControllerButtonTriggered a(0);
    Broadcast(a);
    EXPECT_TRUE(box->mIsChecked);
    box->Deselect();
    EXPECT_EQ(sprite->mColor, (Color(0.9f, 0.8f, 0.7f, 1.0f)));
    // The label was never given this colour: on Deselect it takes the sprite's original one.
    EXPECT_EQ(text->mColor, (Color(0.9f, 0.8f, 0.7f, 1.0f)));
    // A press that still got through would uncheck the box again, so it has to stay checked.
    MouseButtonTriggered left(0);
    Broadcast(left);
    EXPECT_TRUE(box->mIsChecked);
    // Pressing the box muted the audio, which is undone here.
    AudioManager::GetInstance()->ToggleMute();
}

}  // namespace
}  // namespace menutest
