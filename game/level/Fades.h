#pragma once
// Colour changes over time on the Sprite of the fade's own object (or the TextBox of a "Text" child):
// - FadeIn: opaque to clear over mTime seconds, then the object is destroyed (a black overlay fades
//   the scene in);
// - FadeOut: clear to opaque over mTime seconds, then it stops and the object stays opaque;
// - InterpolateColor: idle until Begin, then the whole colour moves in a straight line from the colour
//   at Begin to mEnd over mTime seconds;
// - FadeSpider: the player touching its object starts the InterpolateColor of "BigCrystalSpider";
// - DestroyWhenTextFinishes: once the child "Text" has typed its whole text, that text fades out over
//   Time seconds and the object goes; a Sprite on the object itself (a signpost's board) fades with
//   the text, so the two leave together.
//
// Timers add the session's frame time (1/60 s); a duration of 0 ends in the first update in the end
// state. Code adds FadeIn and FadeOut to an object that already has its Sprite
// (GameObject::AddComponent, which lists the fade for update at once) and sets mTime before the next
// frame. A fade whose object has no Sprite does nothing (said once on stderr).
#include "core/Color.h"
#include "core/Component.h"

class SessionManager;
class Sprite;
class TextBox;
struct CollisionStarted;

class FadeIn : public Component {
public:
    static RTTI sRTTI;
    explicit FadeIn(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(FadeIn, mTime)

    // Listed for update; takes the Sprite and the session.
    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    float mTime = 1.0f;  // seconds
    Sprite* pSprite = nullptr;
    float mTimer = 0.0f;
    SessionManager* pSessionManager = nullptr;
};

class FadeOut : public Component {
public:
    static RTTI sRTTI;
    explicit FadeOut(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(FadeOut, mTime)

    void Initialize() override;
    // Leaves the update list once opaque; the component stays on the object.
    void Update() override;
    void Shutdown() override;

    float mTime = 1.0f;  // seconds
    Sprite* pSprite = nullptr;
    float mTimer = 0.0f;
    SessionManager* pSessionManager = nullptr;
};

class InterpolateColor : public Component {
public:
    static RTTI sRTTI;
    explicit InterpolateColor(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(InterpolateColor, mTime, mEnd)

    // Takes the Sprite and the session; not listed until Begin.
    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    // Starts the interpolation from the sprite's current colour. The timer is never reset, so after
    // the end a new Begin snaps the sprite to mEnd at the next update. While running it does nothing:
    // a player's several shapes touching a trigger in one step must not speed it up.
    void Begin();

    Color mEnd{0.0f, 0.0f, 0.0f, 1.0f};
    float mTime = 1.0f;  // seconds
    Sprite* pSprite = nullptr;
    float mTimer = 0.0f;
    SessionManager* pSessionManager = nullptr;
    Color mStart{0.0f, 0.0f, 0.0f, 1.0f};
    bool mRunning = false;  // listed for update by Begin
};

class FadeSpider : public Component {
public:
    static RTTI sRTTI;
    explicit FadeSpider(GameObject* owner) : Component(owner) {}

    // "Dummy" has no effect.
    TOVI_SERIALIZE(FadeSpider, Dummy)

    // Subscribes to CollisionStarted; never updated.
    void Initialize() override;
    // Any shape of the "Player" starts the big spider's InterpolateColor.
    void OnCollisionStarted(CollisionStarted* event);

    int Dummy = 0;
};

class DestroyWhenTextFinishes : public Component {
public:
    static RTTI sRTTI;
    explicit DestroyWhenTextFinishes(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(DestroyWhenTextFinishes, Time)

    void Initialize() override;
    // Finds the TextBox of the first direct child named "Text" (none: it waits for ever).
    void Start() override;
    void Update() override;
    void Shutdown() override;

    float Time = 1.0f;  // seconds of the text's fade-out
    TextBox* pTextBox = nullptr;
    float mTimer = 0.0f;

private:
    GameObject* pTextObject = nullptr;  // pTextBox's object, checked alive at each use
};
