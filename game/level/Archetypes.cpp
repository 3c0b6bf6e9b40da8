/*
 * Checks run from cheap to costly, first the kind, then the load, then the parsed JSON, and
 * ObjectManager is reached only when all of them pass.
 */
#include "game/level/Archetypes.h"

#include <json/value.h>

#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "graphics/ReportOnce.h"

GameObject* InstantiatePlaced(Resource* archetype, const std::string& who) {
    const std::string name = archetype ? archetype->mPathName : std::string("no resource");
    if (!archetype || archetype->mKind != ResourceKind::Archetype) {
        ReportOnce(who + ": \"" + name + "\" is not an archetype; nothing is shown");
        return nullptr;
    }
    // Data already held is used as it is; a load that leaves mData null is caught just below.
    if (!archetype->mData) archetype->Load();
    const Json::Value* root = static_cast<const Json::Value*>(archetype->mData);
    if (!root) {
        ReportOnce(who + ": archetype \"" + name + "\" could not be read; nothing is shown");
        return nullptr;
    }
    // A root that is no JSON object is replaced by the null value, because looking up a key in an
    // array or number is an error in JsonCpp.
    const Json::Value& components = root->isObject() ? (*root)["mComponents"] : Json::Value::nullSingleton();
    if (!components.isObject() || !components.isMember("Transform")) {
        ReportOnce(who + ": archetype \"" + name +
                   "\" has no Transform on its root object; nothing is shown");
        return nullptr;
    }
    return ObjectManager::GetInstance()->Instantiate(archetype);
}
