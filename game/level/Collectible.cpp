/*
 * A pick-up whose found state lives in CollectedTable, outside the object, so it outlasts the
 * object that set it. Start reads the table and either removes the object or equips it with its
 * notification; a later contact writes the table and removes the object. Both paths ask HasEntry
 * before they index the table.
 */
#include "game/level/Collectible.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "game/level/Notification.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Collectible);
TOVI_REQUIRE_COMPONENTS(Collectible, "Collider");

void Collectible::ToJson(Json::Value& out) {
    WriteMember(out, "mLevel", mLevel);
    WriteMember(out, "mNum", mNum);
}

void Collectible::FromJson(const Json::Value& in) {
    const Json::Value& level = LookUpMember(in, "mLevel");
    if (!level.isNull()) mLevel = level.asInt();
    mNum = LookUpMember(in, "mNum").asUInt();
}

void Collectible::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &Collectible::OnCollisionStarted);
}

void Collectible::Shutdown() { LeaveUpdateList(); }

bool Collectible::HasEntry() const {
    // mNum is unsigned, so its upper bound is enough, while mLevel can be negative and needs both:
    // (2, 2) passes, (-1, 0) and (0, 3) do not.
    if (mLevel >= 0 && mLevel <= 2 && mNum <= 2) return true;
    ReportOnce("Collectible on object \"" + pOwner->mName + "\": mLevel " + std::to_string(mLevel) +
               ", mNum " + std::to_string(mNum) + " is outside the 3 x 3 table; it is never recorded");
    return false;
}

void Collectible::Start() {
    // HasEntry must stay first: the short circuit keeps a pair outside the table from being used
    // as an index.
    if (HasEntry() && CollectedTable[mLevel][mNum]) {
        GameObject::Destroy(pOwner);
        return;
    }
    TriggerNotification* message = GameObject::AddComponent<TriggerNotification>(pOwner);
    message->mArchKey = ResourceManager::GetInstance()->GetResource("CollectibleNotification.arc");
    message->mPosOut = {12.1f, 3.3f};
}

void Collectible::OnCollisionStarted(CollisionStarted* event) {
    if (!event->pOther || event->pOther->mTag != 0) return;
    // A pair outside the table skips only the record; the sound and the removal below still
    // follow.
    if (HasEntry()) CollectedTable[mLevel][mNum] = true;
    AudioManager::GetInstance()->PlaySound("Collectible.wav", 0.5f);
    // The object dies at once, so the player's other shapes touching it in this step reach no handler
    // of it: the pick-up is heard and announced once.
    GameObject::Destroy(pOwner);
}
