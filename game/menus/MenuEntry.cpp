/*
 * Gives menu entries their shared behaviour: changing a texture without changing the collider's
 * world size, playing a sound at the effects volume, and passing cursor contacts to the button
 * director. The director is looked up by object name on every contact and not kept, so no pointer
 * to it can go stale between calls.
 */
#include "game/menus/MenuEntry.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "game/menus/ButtonDirector.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace menus {

void SwapTexture(GameObject* owner, Sprite* sprite, Resource* texture) {
    if (!owner || !sprite || !texture) return;
    std::string name;
    // SetTexture takes a name, so the texture's key is searched for by address: the map holds the
    // resources themselves, and the same address means the same entry.
    for (auto& entry : ResourceManager::GetInstance()->mResources)
        if (&entry.second == texture) {
            name = entry.first;
            break;
        }
    if (name.empty()) return;

    Transform* transform = owner->GetComponent<Transform>();
    // The old size has to be read before SetTexture, which overwrites it in the Transform. Without
    // a Transform both sizes are equal and the shapes keep their scale.
    const Vec2 before = transform ? transform->mTextureSize : Vec2{1, 1};
    sprite->SetTexture(name);
    const Vec2 after = transform ? transform->mTextureSize : before;
    Collider* collider = owner->GetComponent<Collider>();
    if (!collider) return;
    // A texture without a size (no data) leaves the Transform as it was: the shapes stay too.
    const float sx = after.x != 0.0f ? before.x / after.x : 1.0f;
    // A shape's world size follows its mSize times the texture size. If the width goes from 200 to
    // 100, sx is 2, and an mSize.x of 0.5 becomes 1: 0.5 x 200 and 1 x 100 are both 100.
    const float sy = after.y != 0.0f ? before.y / after.y : 1.0f;
    for (ColliderMesh* mesh : collider->mColliders) {
        mesh->mSize.x *= sx;
        mesh->mSize.y *= sy;
        // The mass is computed after the shape has its new size, as it depends on the shape.
        if (RigidBody* body = GameObject::GetComponent<RigidBody>(mesh->GetOwner())) body->ComputeMass();
    }
}

void PlayAtEffectsVolume(const char* sound) {
    AudioManager* audio = AudioManager::GetInstance();
    float volume = 1.0f;
    if (audio->pSfxGroup) audio->pSfxGroup->getVolume(&volume);
    audio->PlaySound(sound, volume);
}

ButtonDirector* FindDirector(const GameObject* entry) {
    GameObject* object = ObjectManager::GetInstance()->FindObjectByName("ButtonDirector");
    ButtonDirector* director = GameObject::GetComponent<ButtonDirector>(object);
    if (!director)
        ReportOnce("menu entry \"" + (entry ? entry->mName : std::string()) +
                   "\": no live object \"ButtonDirector\" with a ButtonDirector; hovering selects nothing");
    return director;
}

void EntryEntered(const GameObject* entry) {
    if (ButtonDirector* director = FindDirector(entry)) director->SelectByName(entry->mName);
}

void EntryLeft(const GameObject* entry, const Selectable* selectable) {
    ButtonDirector* director = FindDirector(entry);
    // Current is compared with the entry being left, so a late leave event cannot clear a
    // selection that has already moved to another entry.
    if (director && director->Current() == selectable) director->DeselectAll();
}

}  // namespace menus
