#pragma once
// What the three kinds of menu entry (Button, CheckBox, Slider) share: the texture swap that keeps an
// entry's collider the same size in the world, the menu sounds, and the way an entry reaches the
// screen's button director when the cursor touches or leaves it.
#include <string>

class ButtonDirector;
class GameObject;
class Selectable;
class Sprite;
struct Resource;

namespace menus {

// Shows texture on the object's sprite (its Transform takes the texture's size) and scales every
// shape of the object's collider by old size / new size per axis, so the shapes keep their world size;
// bodies then refit their mass. A texture not registered under any name changes nothing.
void SwapTexture(GameObject* owner, Sprite* sprite, Resource* texture);

// A one-shot menu sound at the "SFX" group's current volume (1 when there is no group).
void PlayAtEffectsVolume(const char* sound);

// The ButtonDirector of the first live object named "ButtonDirector"; null (reported once, naming
// the entry) when there is none.
ButtonDirector* FindDirector(const GameObject* entry);

// The cursor touched the entry: the director selects it by name.
void EntryEntered(const GameObject* entry);
// The cursor left the entry: the director drops its selection, but only while the selection is this
// entry. The cursor jumps with the mouse, so one physics step may report entering the next entry
// before leaving this one; clearing the selection then would unselect the entry under the cursor.
void EntryLeft(const GameObject* entry, const Selectable* selectable);

}  // namespace menus
