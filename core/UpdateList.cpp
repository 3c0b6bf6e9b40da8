#include "core/UpdateList.h"

#include <algorithm>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"

UpdateList* UpdateList::GetInstance() {
    static UpdateList sList;
    return &sList;
}

void UpdateList::Add(Component* component) { mEntries.push_back(component); }

void UpdateList::Remove(Component* component) {
    mEntries.erase(std::remove(mEntries.begin(), mEntries.end(), component), mEntries.end());
}

const std::type_info* UpdateList::PlayerMovementType() {
    if (!mLookedUpPlayerMovement) {
        // Registration is static, so the answer cannot change once the program runs.
        mLookedUpPlayerMovement = true;
        for (const auto& entry : ObjectManager::GetInstance()->mBuilders)
            if (entry.first.mName == "PlayerMovement") pPlayerMovementType = entry.first.mTypeInfo;
    }
    return pPlayerMovementType;
}

void UpdateList::Update() {
    const std::size_t count = mEntries.size();
    const std::type_info* playerMovement = PlayerMovementType();

    if (GameObject* player = ObjectManager::GetInstance()->FindObjectByName("Player"))
        if (Component* controller = player->GetComponentByName("PlayerMovement")) controller->Update();

    // By position up to the count at entry: components that join now are first updated next frame.
    // One that leaves shifts the later entries down; the bound on the current size keeps the walk
    // inside the list, and since entries only ever move down no component is visited twice.
    for (std::size_t i = 0; i < count && i < mEntries.size(); ++i) {
        Component* component = mEntries[i];
        GameObject* owner = component->pOwner;
        if (!owner || !owner->mIsAlive || !owner->mIsActive) continue;
        if (mIsPaused && owner->mLayer != 9) continue;
        if (playerMovement && typeid(*component) == *playerMovement) continue;
        component->Update();
    }
}
