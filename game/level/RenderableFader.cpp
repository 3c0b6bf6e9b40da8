/*
 * Runs a slide show as a cycle of three phases per slide, driven by one timer. Update handles the
 * skip key and the hint, then either writes the alpha of a running fade or, when the phase is
 * over, calls Advance. Advance switches the phase flags and, after a fade-out, moves mIndex on and
 * lets ShowSlide swap the content. mIsText decides throughout whether the TextBox or the Sprite is
 * written, and either pointer may be null.
 */
#include "game/level/RenderableFader.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "game/level/NextLevel.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"

TOVI_REGISTER_COMPONENT(RenderableFader);

namespace {
constexpr int kStartButton = 7;
}

void RenderableFader::Initialize() { JoinUpdateList(); }

void RenderableFader::Shutdown() { LeaveUpdateList(); }

// A text show answers false even when mResources has entries, since it never displays them.
bool RenderableFader::UsesResource(Resource* resource) {
    if (mIsText) return false;
    return std::find(mResources.begin(), mResources.end(), resource) != mResources.end();
}

void RenderableFader::Start() {
    GameObject* target = mRenderablePath.Get();
    if (!target) target = pOwner;
    if (mIsText) {
        pTextBox = GameObject::AddComponent<TextBox>(target);
        if (pTextBox && !mTexts.empty()) pTextBox->mText = mTexts[0];
    } else {
        pSprite = GameObject::AddComponent<Sprite>(target);
        if (pSprite && !mResources.empty()) {
            pSprite->pTexture = mResources[0];
            pSprite->RefreshSize();
        }
    }
    // A show without slides shows nothing at all.
    if (mTimes.empty()) SetAlpha(0);
}

void RenderableFader::SetAlpha(float alpha) {
    if (mIsText) {
        if (pTextBox) pTextBox->mColor.a = alpha;
    } else if (pSprite) {
        pSprite->mColor.a = alpha;
    }
}

void RenderableFader::ShowSlide() {
    if (mIsText) {
        if (pTextBox && mIndex < mTexts.size()) {
            pTextBox->mText = mTexts[mIndex];
            pTextBox->mShownLetters = 0;  // an animated box types the new text from its start
        }
    } else if (pSprite && mIndex < mResources.size()) {
        pSprite->pTexture = mResources[mIndex];
        pSprite->RefreshSize();
    }
}

void RenderableFader::Update() {
    ObjectManager* objects = ObjectManager::GetInstance();
    // Stands before the end-of-show return below, so skipping still works when no slides are left.
    if (Input::IsKeyTriggered(GLFW_KEY_SPACE) || Input::IsControllerButtonTriggered(kStartButton)) {
        if (NextLevel* exit = GameObject::GetComponent<NextLevel>(objects->FindObjectByName("NextLevel")))
            exit->StartExit();
    }
    if (TextBox* hint = GameObject::GetComponent<TextBox>(objects->FindObjectByName("SkipText")))
        hint->mText = Input::mControllerPresent ? "Press Start to skip" : "Press Space to skip";

    // Past the last slide (or without any) the show is over.
    if (mIndex >= mTimes.size()) return;
    mTimer += 1.0f / 60.0f;
    const std::pair<float, float>& times = mTimes[mIndex];
    float phase = 0;
    if (mHolding) {
        if (mTimer < times.second) return;
        phase = times.second;
    } else {
        phase = times.first;
        // This branch serves both fades. With a fade of 0.5 s and the timer at 0.125, t is 0.25:
        // alpha 0.25 on the way in, 0.75 on the way out. The division is reached only when phase
        // exceeds the timer, so a fade of 0 seconds ends at once without dividing by zero.
        if (mTimer < phase) {
            const float t = mTimer / phase;
            SetAlpha(mFadingIn ? t : 1 - t);
            return;
        }
    }
    // The overshoot carries into the next phase.
    mTimer -= phase;
    Advance();
}

// The flags encode the phase: mFadingIn for the fade-in, mHolding for the hold, neither for the
// fade-out. The code below the two early returns therefore runs only at the end of a fade-out.
void RenderableFader::Advance() {
    if (mFadingIn) {
        mFadingIn = false;
        mHolding = true;
        return;
    }
    if (mHolding) {
        mHolding = false;
        return;
    }
    ++mIndex;
    mFadingIn = true;
    if (mIndex < mTimes.size()) {
        // The swap happens while the old slide is faded out, before the new fade-in starts.
        ShowSlide();
    } else if (!mNextLevel.empty()) {
        // Update returns early once mIndex reaches the slide count, so it does not bring about a
        // second request.
        SessionManager::GetInstance()->RequestLevel(mNextLevel.c_str());
        if (mIsText) {
            if (pTextBox) pTextBox->mOrder = -10;
        } else if (pSprite) {
            pSprite->mOrder = -10;
        }
    }
}
