#pragma once
// The drawable that shows a string with a baked font: one textured quad per character, laid out from
// the object's position in world units (the pen runs along the world x axis, each letter turned about
// its own centre by the object's rotation), with kerning and "\n" line breaks. It can type its text
// out letter by letter (mIsAnimated), fade the newest letter in (mFadeIn) and jitter every letter at
// every draw (mIsVibrating). Text is neither culled nor tinted by the camera.
//
// Typing: letters 0 .. mShownLetters are drawn, so the first one shows at once; every mTimePerLetter
// seconds one more appears (a blank or line break after it comes along for free). The text is
// complete once mShownLetters reaches its length. Components restart the typing by setting
// mShownLetters to 0, or show the whole text at once with the length minus 1.
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Math.h"

class Font;
class Transform;
struct Resource;

class TextBox : public Renderizable {
public:
    static RTTI sRTTI;
    explicit TextBox(GameObject* owner) : Renderizable(owner) {}

    // The members in list order by the common rules; reading then sets the order to 500 and, when
    // mSize is not 11, bakes the shared font at mSize.
    TOVI_MEMBERS(TextBox, mColor, mText, pFont, mSize, mIsVisible, mIsAnimated, mFadeIn, mTimePerLetter, mOffset,
                 mIsVibrating)

    // The Transform, the default font "Roboto-Medium.ttf" when none is set, order 500, a bake when the
    // shared font is at another size; then listed for drawing and updating.
    void Initialize() override;
    // The typing step.
    void Update() override;
    void Shutdown() override;
    // The font resource, or the atlas texture of its font.
    bool UsesResource(Resource* resource) override;
    void Draw(const Mat4& projection, const Mat4& view, Camera* camera) override;

    // Whether the typing has shown the whole text.
    bool IsComplete() const { return mShownLetters >= mText.size(); }

    std::string mText;  // bytes; "\n" breaks the line, codes outside 32..122 draw nothing
    Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    Resource* pFont = nullptr;  // a ".ttf" resource
    float mSize = 11.0f;        // pixel size asked of the shared font
    float mTimePerLetter = 0.5f;
    unsigned mShownLetters = 0;  // index of the newest letter drawn while typing
    Vec2 mOffset{0.0f, 0.0f};    // of the pen origin, world units
    bool mIsVisible = true;
    bool mIsAnimated = false;
    bool mIsVibrating = false;
    bool mFadeIn = false;
    Transform* pTransform = nullptr;
    float mLetterTimer = 0.0f;  // seconds gathered toward the next letter

private:
    // The baked Font of pFont, or null (then nothing is drawn and nothing baked).
    Font* GetFont() const;
};
