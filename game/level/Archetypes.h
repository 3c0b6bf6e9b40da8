#pragma once
// Instancing an archetype that the caller is about to place: level data may name a file that is no
// archetype (an unregistered name falls back to "Default.arc", a typo to another kind) or one whose
// root has no Transform. Those are refused before anything is created, with one stderr line naming
// the component's object, the archetype and the problem.
#include <string>

class GameObject;
struct Resource;

// The started root of a new instance of the archetype, or null (reported once) when the resource is
// no archetype, cannot be read, or its root object has no Transform. who names the caller in the
// report, e.g. "TriggerNotification on \"Hint\"".
GameObject* InstantiatePlaced(Resource* archetype, const std::string& who);
