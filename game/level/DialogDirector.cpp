/*
 * Runs a character's conversation as a small state machine and drives it from input and contacts.
 * Contacts decide mInRange, a talk input in range goes through Talk to Next, and Next either opens
 * the box or hands over to Advance, which ends in EndRange and Close after the last line. The
 * button reads the director's mIsOpen, mLine and pTextBox to choose sounds and to fade its prompt,
 * so these must be kept in step. Objects that other code may destroy are checked alive before
 * their TextBox is used.
 */
#include "game/level/DialogDirector.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <cstdint>

#include "audio/AudioEmitter.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/level/Archetypes.h"
#include "game/level/CameraAnimator.h"
#include "game/player/PlayerMovement.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(DialogDirector);
TOVI_REGISTER_COMPONENT(InteractiveButton);

TOVI_MEMBERS_IO(DialogSounds)

// ---- DialogDirector ---------------------------------------------------------------------------------

void DialogDirector::Initialize() {
    if (!mTextBox) mTextBox = ResourceManager::GetInstance()->GetResource("Default.arc");
}

bool DialogDirector::RangeIsUsable() const {
    if (mRange < mDialogRanges.size()) {
        const auto& [first, second] = mDialogRanges[mRange];
        if (first < mDialogs.size() && second <= mDialogs.size()) return true;
        ReportOnce("DialogDirector on \"" + pOwner->mName + "\": range " + std::to_string(mRange) + " (" +
                   std::to_string(first) + ", " + std::to_string(second) + ") reaches past its " +
                   std::to_string(mDialogs.size()) + " lines; nothing is said");
        return false;
    }
    ReportOnce("DialogDirector on \"" + pOwner->mName + "\" has no dialog range " + std::to_string(mRange) +
               "; nothing is said");
    return false;
}

TextBox* DialogDirector::LiveTextBox() {
    // A box destroyed by other hands stays recorded until Close, which still cancels the camera path.
    return pTextBox && ObjectManager::GetInstance()->IsAlive(pTextObject) ? pTextBox : nullptr;
}

void DialogDirector::Next() {
    if (mIsOpen) {
        Advance();
        return;
    }
    if (!RangeIsUsable()) return;
    GameObject* box = InstantiatePlaced(mTextBox, "DialogDirector on \"" + pOwner->mName + "\"");
    // Nothing has changed at this point, so a failed instance leaves the dialog closed and the
    // camera path unstarted.
    if (!box) return;
    if (CameraAnimator* path = pOwner->GetComponent<CameraAnimator>()) {
        path->ListForUpdate();
        path->StartPath();
    }
    box->GetComponent<Transform>()->mPosition = mTextPosition;

    GameObject* text = box->pFirstChild;
    while (text && text->mName != "Text") text = text->pSibling;
    if (text && !text->GetComponent<TextBox>())
        ReportOnce("DialogDirector on \"" + pOwner->mName +
                   "\": the \"Text\" child of its box has no TextBox; one is added");
    // The object is kept beside its TextBox because IsAlive is asked about the object; the TextBox
    // pointer alone could not be tested once its object is gone.
    pTextObject = text ? text : box;
    pTextBox = GameObject::AddComponent<TextBox>(pTextObject);
    pTextBox->mText = mDialogs[mDialogRanges[mRange].first];
    mIsOpen = true;
}

void DialogDirector::Advance() {
    TextBox* box = LiveTextBox();
    // If the box was destroyed elsewhere, the dialog stays open on the same line until Close
    // resets it.
    if (!box || !RangeIsUsable()) return;
    // Signed: an empty line (length 0) counts as typed, instead of wrapping to the largest count.
    const std::int64_t last = static_cast<std::int64_t>(box->mText.size()) - 1;
    // For a 10-letter line last is 9: with 4 letters shown, this call sets 9 and returns; the next
    // call finds 9 < 9 false and moves on. A box that is not animated moves on at once.
    if (box->mIsAnimated && static_cast<std::int64_t>(box->mShownLetters) < last) {
        box->mShownLetters = static_cast<unsigned>(last);
        return;
    }
    const auto [first, second] = mDialogRanges[mRange];
    ++mLine;
    if (first + mLine >= second) {
        mLine = 0;
        EndRange();
        return;
    }
    box->mText = mDialogs[first + mLine];
    box->mShownLetters = 0;
}

void DialogDirector::EndRange() {
    // Tested before mRange moves on, because the condition concerns the range that has just ended.
    if (mIntroSpawn && mDialogRanges[mRange].first == 0) {
        ResourceManager* resources = ResourceManager::GetInstance();
        if (resources->IsRegistered("EarthPower4Village.arc")) {
            resources->Load("EarthPower4Village.arc");
            if (GameObject* power = ObjectManager::GetInstance()->Instantiate(
                    resources->GetResource("EarthPower4Village.arc"))) {
                GameObject::AddComponent<Transform>(power)->mPosition =
                    Transform::GetWorldPosition(pOwner->GetComponent<Transform>());
                GameObject::AddComponent<RigidBody>(power)->mVelocity = {-3.0f, 20.0f};
            }
        } else {
            ReportOnce("DialogDirector on \"" + pOwner->mName +
                       "\": \"EarthPower4Village.arc\" does not exist; nothing is thrown");
        }
    }
    if (mRange + 1 < mDialogRanges.size()) ++mRange;
    Close();
}

// Also called with no dialog open, on key presses that are not talk actions. pTextBox is then
// null, so the camera path is left alone and only the open flag and line offset are reset.
void DialogDirector::Close() {
    if (pTextBox) {
        // A "Text" child has the box as its parent, so destroying the parent removes the whole
        // instance. A box that holds the text itself and has no parent is destroyed directly.
        if (LiveTextBox()) GameObject::Destroy(pTextObject->pParent ? pTextObject->pParent : pTextObject);
        pTextBox = nullptr;
        pTextObject = nullptr;
        if (CameraAnimator* path = pOwner->GetComponent<CameraAnimator>()) path->Cancel();
    }
    mIsOpen = false;
    // The next opening shows the range's first line; left as it was, the first Advance after a dialog
    // closed mid-range would jump ahead to the old offset.
    mLine = 0;
}

// ---- DialogSounds -----------------------------------------------------------------------------------

DialogSounds::DialogSounds() : mSound(ResourceManager::GetInstance()->GetResource("e_default.mp3")) {}

// ---- InteractiveButton ------------------------------------------------------------------------------

void InteractiveButton::Initialize() { JoinUpdateList(); }

void InteractiveButton::Shutdown() { LeaveUpdateList(); }

DialogDirector* InteractiveButton::Director() {
    if (!pDirector)
        ReportOnce("InteractiveButton on \"" + pOwner->mName +
                   "\" has no DialogDirector on its object; it does nothing");
    return pDirector;
}

TextBox* InteractiveButton::LivePrompt() {
    // Once the prompt's object is gone the pointer is dropped for good, and later updates skip the
    // prompt while talking still works.
    if (pPrompt && !ObjectManager::GetInstance()->IsAlive(pPromptObject)) pPrompt = nullptr;
    return pPrompt;
}

void InteractiveButton::Start() {
    SubscribeHandler(pOwner, this, &InteractiveButton::OnKeyTriggered);
    SubscribeHandler(pOwner, this, &InteractiveButton::OnControllerButtonTriggered);
    SubscribeHandler(pOwner, this, &InteractiveButton::OnCollisionPersisted);
    SubscribeHandler(pOwner, this, &InteractiveButton::OnCollisionEnded);
    pDirector = pOwner->GetComponent<DialogDirector>();
    // Called only for its report, so that a missing director is announced at Start and not first
    // at a talk action.
    Director();

    GameObject* prompt = ObjectManager::GetInstance()->CreateObject();
    Transform* place = GameObject::AddComponent<Transform>(prompt);
    place->mPosition = {0.0f, -3.0f};
    // The position is taken once: Update changes only the text and alpha, so the prompt does not
    // follow a character that moves later.
    if (const Transform* own = pOwner->GetComponent<Transform>()) place->mPosition.x = own->mPosition.x;
    place->mSize = {7.0f, 7.0f};
    pPrompt = GameObject::AddComponent<TextBox>(prompt);
    pPrompt->pFont = ResourceManager::GetInstance()->GetResource("Enchanted Land.ttf");
    pPrompt->mOffset = {-2.0f, 0.0f};
    pPrompt->mOrder = 500;
    pPrompt->mColor.a = 0.0f;
    pPromptObject = prompt;

    mInRange = false;
    pEmitter = GameObject::AddComponent<AudioEmitter>(pOwner);
}

void InteractiveButton::Update() {
    DialogDirector* director = pDirector;
    // Comes before the prompt test so that the stick still closes the dialog when the prompt has
    // been destroyed.
    if (director && Input::mControllerPresent && std::fabs(Input::GetAxis(0)) > 0.01f && director->mIsOpen)
        director->Close();
    TextBox* prompt = LivePrompt();
    if (!prompt) return;
    prompt->mText = Input::mControllerPresent ? "Press A to talk" : "Press F to talk";
    if (director && mInRange && !director->pTextBox) {
        // The step is per update and not scaled by frame time: about 100 updates from clear to
        // opaque, and the same back.
        if (prompt->mColor.a < 1.0f) prompt->mColor.a += 0.01f;
    } else if (prompt->mColor.a > 0.0f) {
        prompt->mColor.a -= 0.01f;
    }
}

void InteractiveButton::PlayNextSound() {
    if (mSounds.empty() || !pEmitter) return;
    // The wrap is made on the call after the last sound, so three sounds play as 0, 1, 2, 0.
    // Testing before the access also keeps the index valid if mSounds has become shorter.
    if (mNextSound >= mSounds.size()) mNextSound = 0;
    const DialogSounds& sound = mSounds[mNextSound++];
    pEmitter->mVolume = sound.mVolume;
    pEmitter->mPause = false;
    pEmitter->mLoop = false;
    pEmitter->pSound = sound.mSound;
    pEmitter->mType = EmitterGroup::SFX;
    pEmitter->Play();
}

void InteractiveButton::Talk() {
    DialogDirector* director = Director();
    if (!director) return;
    if (!director->mIsOpen) PlayNextSound();
    const unsigned line = director->mLine;
    director->Next();
    // A changed mLine means a new line is showing. Completing the typing leaves mLine as it was,
    // opening starts at 0 as Close left it, and ending the range clears mIsOpen, so none of these
    // plays a sound here.
    if (director->mIsOpen && director->mLine != line) PlayNextSound();
}

void InteractiveButton::OnKeyTriggered(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_F && mInRange) {
        Talk();
        return;
    }
    // F pressed out of range also arrives here and closes the dialog like any other key.
    if (pDirector) pDirector->Close();
}

void InteractiveButton::OnControllerButtonTriggered(ControllerButtonTriggered* event) {
    // Unlike other keys, other pad buttons leave the dialog open; with a controller it is the
    // stick, read in Update, that closes it.
    if (event->mButton == 0 && mInRange) Talk();
}

namespace {
bool IsPlayerBody(const CollisionEvent* event) {
    // Restricting this to shape 0 keeps the end of contact of another player shape from clearing
    // mInRange while the body is still inside.
    return event->pOther && event->pOther->mName == "Player" && event->mOtherShapeIndex == 0;
}
}  // namespace

void InteractiveButton::OnCollisionPersisted(CollisionPersisted* event) {
    if (!IsPlayerBody(event)) return;
    GameObject* player = event->pOther;
    const Sprite* look = player->GetComponent<Sprite>();
    const float dx = Transform::GetWorldPosition(player->GetComponent<Transform>()).x -
                     Transform::GetWorldPosition(pOwner->GetComponent<Transform>()).x;
    const bool flipped = look && look->mFlipX;
    // An unflipped sprite counts as looking towards larger x. At dx -2 the player is left of the
    // character, so unflipped faces it and flipped faces away; at dx 2 it is the reverse. At dx 0
    // either way counts as facing, and a player without a Sprite is treated as unflipped.
    const bool facesAway = (dx < 0.0f && flipped) || (dx > 0.0f && !flipped);
    // Worked out again at each persisting contact, so turning round inside the trigger switches
    // the range on or off without leaving it.
    mInRange = !facesAway;
    if (PlayerMovement* controller = player->GetComponent<PlayerMovement>())
        controller->mInTalkZone = mInRange;
}

void InteractiveButton::OnCollisionEnded(CollisionEnded* event) {
    if (!IsPlayerBody(event)) return;
    mInRange = false;
    if (PlayerMovement* controller = event->pOther->GetComponent<PlayerMovement>())
        controller->mInTalkZone = false;
}
