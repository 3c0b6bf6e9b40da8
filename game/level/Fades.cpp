/*
 * Timed colour changes that share one pattern: Update derives a colour from mTimer, advances the
 * timer by the session's frame time and acts once the duration is reached. They differ in how they
 * start and end: some run from Initialize, InterpolateColor waits for Begin, which FadeSpider
 * calls on contact, and the text fade waits for its text to be typed. At the end an object is
 * either destroyed or its component leaves the update list.
 */
#include "game/level/Fades.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(FadeIn);
TOVI_REQUIRE_COMPONENTS(FadeIn, "Sprite");
TOVI_REGISTER_COMPONENT(FadeOut);
TOVI_REQUIRE_COMPONENTS(FadeOut, "Sprite");
TOVI_REGISTER_COMPONENT(InterpolateColor);
TOVI_REQUIRE_COMPONENTS(InterpolateColor, "Sprite");
TOVI_REGISTER_COMPONENT(FadeSpider);
TOVI_REGISTER_COMPONENT(DestroyWhenTextFinishes);

namespace {
// The sprite found at Initialize, or (data may list the fade before the Sprite is there) the one the
// object has now; null when it has none, said once per object name and component.
Sprite* SpriteOf(Component* fade, Sprite*& cached, const char* type) {
    if (!cached) cached = fade->pOwner->GetComponent<Sprite>();
    if (!cached)
        ReportOnce(std::string(type) + " on object \"" + fade->pOwner->mName +
                   "\" has no Sprite to fade; it does nothing");
    return cached;
}
}  // namespace

// ---- FadeIn -----------------------------------------------------------------------------------------

void FadeIn::Initialize() {
    JoinUpdateList();
    pSprite = pOwner->GetComponent<Sprite>();
    pSessionManager = SessionManager::GetInstance();
}

void FadeIn::Shutdown() { LeaveUpdateList(); }

void FadeIn::Update() {
    Sprite* sprite = SpriteOf(this, pSprite, "FadeIn");
    if (!sprite) return;
    // The alpha of the timer before this frame's step, so the last one written is one step above 0.
    // A zero (or negative) duration writes the end state instead of a division by zero.
    sprite->mColor.a = mTime > 0.0f ? 1.0f - mTimer / mTime : 0.0f;
    mTimer += pSessionManager->mDeltaTime;
    if (mTime <= mTimer) GameObject::Destroy(pOwner);
}

// ---- FadeOut ----------------------------------------------------------------------------------------

void FadeOut::Initialize() {
    JoinUpdateList();
    pSprite = pOwner->GetComponent<Sprite>();
    pSessionManager = SessionManager::GetInstance();
}

void FadeOut::Shutdown() { LeaveUpdateList(); }

void FadeOut::Update() {
    Sprite* sprite = SpriteOf(this, pSprite, "FadeOut");
    if (!sprite) return;
    // With mTime 2, a timer of 0.5 gives alpha 0.25. A duration of zero or less takes the end
    // value and avoids the division.
    sprite->mColor.a = mTime > 0.0f ? mTimer / mTime : 1.0f;
    mTimer += pSessionManager->mDeltaTime;
    if (mTime <= mTimer) {
        // The alpha above came from the timer before this step and so falls short of 1. The end
        // value has to be written here, since no further update follows.
        sprite->mColor.a = 1.0f;
        LeaveUpdateList();
    }
}

// ---- InterpolateColor -------------------------------------------------------------------------------

void InterpolateColor::Initialize() {
    pSprite = pOwner->GetComponent<Sprite>();
    pSessionManager = SessionManager::GetInstance();
}

void InterpolateColor::Shutdown() {
    // Also reached when Begin never ran or the run has already ended, so leaving the list must be
    // harmless for a component that is not on it.
    LeaveUpdateList();
    mRunning = false;
}

void InterpolateColor::Begin() {
    if (mRunning) return;
    Sprite* sprite = SpriteOf(this, pSprite, "InterpolateColor");
    // Returns before mRunning is set, so a later Begin can still start once the object has a
    // Sprite.
    if (!sprite) return;
    mStart = sprite->mColor;
    mRunning = true;
    JoinUpdateList();
}

void InterpolateColor::Update() {
    Sprite* sprite = SpriteOf(this, pSprite, "InterpolateColor");
    if (!sprite) return;
    // A channel going from 0.2 to 1 with mTime 2 stands at 0.2 + 0.8 * 0.25 = 0.4 when the timer
    // is 0.5; alpha moves in the same way. With a zero duration this is skipped and the end test
    // below writes mEnd in the same update.
    if (mTime > 0.0f) sprite->mColor = mStart + (mEnd - mStart) * (mTimer / mTime);
    mTimer += pSessionManager->mDeltaTime;
    if (mTime <= mTimer) {
        sprite->mColor = mEnd;
        LeaveUpdateList();
        mRunning = false;
    }
}

// ---- FadeSpider -------------------------------------------------------------------------------------

void FadeSpider::Initialize() { SubscribeHandler(pOwner, this, &FadeSpider::OnCollisionStarted); }

void FadeSpider::OnCollisionStarted(CollisionStarted* event) {
    if (!event->pOther || event->pOther->mName != "Player") return;
    GameObject* spider = ObjectManager::GetInstance()->FindObjectByName("BigCrystalSpider");
    InterpolateColor* colour = GameObject::GetComponent<InterpolateColor>(spider);
    // Covers both a missing spider and one without the component; the report tells the two apart.
    if (!colour) {
        ReportOnce("FadeSpider on object \"" + pOwner->mName + "\": " +
                   (spider ? "\"BigCrystalSpider\" has no InterpolateColor"
                           : "there is no live \"BigCrystalSpider\"") +
                   "; nothing is lit");
        return;
    }
    colour->Begin();
}

// ---- DestroyWhenTextFinishes ------------------------------------------------------------------------

void DestroyWhenTextFinishes::Initialize() { JoinUpdateList(); }

void DestroyWhenTextFinishes::Shutdown() { LeaveUpdateList(); }

void DestroyWhenTextFinishes::Start() {
    pTextBox = nullptr;
    pTextObject = nullptr;
    for (GameObject* child = pOwner->pFirstChild; child; child = child->pSibling) {
        if (child->mName != "Text") continue;
        pTextObject = child;
        pTextBox = child->GetComponent<TextBox>();
        // The search stops at the first "Text" child even if it has no TextBox; pTextBox then
        // stays null and Update does nothing.
        break;
    }
}

void DestroyWhenTextFinishes::Update() {
    // When other code destroys the text first, the pointer is dropped and this component no longer
    // removes its object.
    if (pTextBox && !ObjectManager::GetInstance()->IsAlive(pTextObject)) pTextBox = nullptr;
    // The timer stands still until the whole text is shown. An empty text passes at once, since 0
    // < 0 is false.
    if (!pTextBox || pTextBox->mShownLetters < pTextBox->mText.size()) return;
    mTimer += SessionManager::GetInstance()->mDeltaTime;
    // The timer has already been advanced, unlike in FadeIn, so the first alpha written is one
    // step below 1. With Time 1, a timer of 0.25 gives 0.75.
    const float alpha = Time > 0.0f ? 1.0f - mTimer / Time : 0.0f;
    pTextBox->mColor.a = alpha;
    // Looked up at each update because the board is optional: without a Sprite only the text
    // fades.
    if (Sprite* board = pOwner->GetComponent<Sprite>()) board->mColor.a = alpha;
    if (mTimer >= Time) GameObject::Destroy(pOwner);
}
