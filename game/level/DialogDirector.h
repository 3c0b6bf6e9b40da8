#pragma once
// A character's conversations and the talk prompt, two components on the character's object.
//
// DialogDirector holds the lines (mDialogs) grouped into ranges: range k shows lines First to
// Second - 1. Each talk action (Next) opens a box instanced from mTextBox at mTextPosition and shows
// the current range's first line in the TextBox of the box's direct child "Text" (or the box's own);
// further actions complete the typing of the line, show the next line, and after the last line end
// the range: the box closes and the next range is chosen (the last one repeats). While the box is
// open a CameraAnimator on the same object frames the scene. With mIntroSpawn, ending a range that
// starts at line 0 throws "EarthPower4Village.arc" out of the character. The boss-intro cutscene
// calls Next and Advance directly.
//
// InteractiveButton is the prompt: while the player's body stands in the character's trigger facing
// the character it fades in "Press F to talk" ("Press A to talk" with a controller) in
// "Enchanted Land.ttf" at world y -3, turns F or the pad's A into talk actions, plays the voice
// sounds in turn when the box opens and at each new line, and closes the dialog on any other key or
// a pushed stick.
//
// Broken data (no ranges, a range past the lines, a box archetype without a root Transform, a
// prompt without a director) makes the action do nothing, said once on stderr.
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Resource.h"

class AudioEmitter;
class TextBox;
struct CollisionPersisted;
struct CollisionEnded;
struct ControllerButtonTriggered;
struct KeyTriggered;

class DialogDirector : public Component {
public:
    static RTTI sRTTI;
    explicit DialogDirector(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(DialogDirector, mDialogs, mDialogRanges, mTextBox, mTextPosition, mIntroSpawn)

    // The box archetype defaults to "Default.arc"; never updated.
    void Initialize() override;
    bool UsesResource(Resource* resource) override { return resource == mTextBox; }

    // The talk action: opens the box at the current range's first line when closed, else Advance.
    void Next();
    // Completes the typing of the shown line, or shows the next line, or ends the range.
    void Advance();
    // Closes the box without ending the range (and cancels the camera path); the next opening starts
    // the range again from its first line.
    void Close();

    std::vector<std::string> mDialogs;
    std::vector<std::pair<unsigned, unsigned>> mDialogRanges;  // {First, Second}: lines First..Second-1
    Resource* mTextBox = nullptr;
    bool mIsOpen = false;
    Vec2 mTextPosition{0, 0};  // world position of the instanced box
    unsigned mLine = 0;        // offset of the shown line within the range
    unsigned mRange = 0;
    bool mIntroSpawn = false;
    TextBox* pTextBox = nullptr;  // while open; its object is checked alive at each use

private:
    // Whether mRange names a range whose lines exist; reports once when not.
    bool RangeIsUsable() const;
    void EndRange();
    // pTextBox while its object is alive, else null.
    TextBox* LiveTextBox();
    GameObject* pTextObject = nullptr;
};

// One voice sound of a character.
class DialogSounds : public Serializable {
public:
    // "e_default.mp3" until the data names one.
    DialogSounds();
    TOVI_MEMBERS(DialogSounds, mSound, mVolume)

    Resource* mSound = nullptr;
    float mVolume = 1.0f;
};

class InteractiveButton : public Component {
public:
    static RTTI sRTTI;
    explicit InteractiveButton(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(InteractiveButton, mSounds)

    void Initialize() override;
    // Subscribes to the talk keys and the player's contacts, makes the (invisible) prompt.
    void Start() override;
    // Closes the dialog on a pushed stick; the prompt's text and fade.
    void Update() override;
    void Shutdown() override;

    void OnKeyTriggered(KeyTriggered* event);
    void OnControllerButtonTriggered(ControllerButtonTriggered* event);
    void OnCollisionPersisted(CollisionPersisted* event);
    void OnCollisionEnded(CollisionEnded* event);

    AudioEmitter* pEmitter = nullptr;
    DialogDirector* pDirector = nullptr;
    TextBox* pPrompt = nullptr;  // its object is checked alive at each use
    std::vector<DialogSounds> mSounds;
    unsigned mNextSound = 0;
    bool mInRange = false;  // the player stands in the trigger facing the character

private:
    void Talk();
    void PlayNextSound();
    TextBox* LivePrompt();
    // The director, or null (reported once).
    DialogDirector* Director();
    GameObject* pPromptObject = nullptr;
};
