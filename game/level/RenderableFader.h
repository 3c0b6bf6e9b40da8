#pragma once
// A slide show on one object: images (textures on a Sprite) or texts (strings in a TextBox), each
// fading in over First seconds, held Second seconds and fading out over First seconds; after the last
// one mNextLevel is requested. Space or controller button 7 (Start) hands over to the level exit
// ("NextLevel") while the slides go on under its fade, and a text object "SkipText" shows the hint for
// the input in use.
//
// The slide count is the length of mTimes. A show never reads past a list: after the last slide with
// an empty mNextLevel the slides stop (skip and hint go on), an empty mTimes shows nothing, and a slide
// without its texture or text keeps the one before.
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"

class Sprite;
class TextBox;

class RenderableFader : public Component {
public:
    static RTTI sRTTI;
    explicit RenderableFader(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(RenderableFader, mRenderablePath, mIsText, mTexts, mResources, mTimes, mNextLevel)

    void Initialize() override;
    // Picks the object (mRenderablePath, else its own), gets or adds its Sprite or TextBox and puts the
    // first slide in; the first update writes the alpha.
    void Start() override;
    // Skip, hint, then one step of the show (1/60 s).
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    // Ends the current phase: fade-in to hold, hold to fade-out, fade-out to the next slide or, after
    // the last, to the next level.
    void Advance();

    ObjectPath mRenderablePath;
    bool mIsText = false;
    std::vector<std::string> mTexts;
    std::vector<Resource*> mResources;
    std::vector<std::pair<float, float>> mTimes;  // per slide: fade seconds, hold seconds
    unsigned mIndex = 0;
    float mTimer = 0;
    std::string mNextLevel;
    Sprite* pSprite = nullptr;    // the renderable of an image show
    TextBox* pTextBox = nullptr;  // the renderable of a text show
    bool mFadingIn = true;
    bool mHolding = false;

private:
    void SetAlpha(float alpha);
    // Shows slide mIndex; a slide without its texture or text keeps the one before.
    void ShowSlide();
};
