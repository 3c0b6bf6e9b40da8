#pragma once
// The menu arrow: one point per menu entry (the entry's own position plus an offset), moved beside
// the entry the button director selects, and parked far off screen when none is.
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"

class UIArrow : public Component {
public:
    static RTTI sRTTI;
    explicit UIArrow(GameObject* owner) : Component(owner) {}

    // "mObjects": [{"First": object name, "Second": offset {"x", "y"}}].
    TOVI_SERIALIZE(UIArrow, mObjects)

    void Initialize() override;
    // The points, from each named object's own (uncomposed) position plus its offset.
    void Start() override;
    void Shutdown() override;

    // Puts the arrow at point index; below 0, at the first point plus (5000, 5000), off screen, with
    // mIndex 0. A point whose object was missing, or an index past the points, leaves the arrow where
    // it is (reported once).
    void PointAt(int index);
    int PointCount() const { return static_cast<int>(mPositions.size()); }

    std::vector<std::pair<std::string, Vec2>> mObjects;
    std::vector<Vec2> mPositions;
    int mIndex = 0;

private:
    void MoveTo(Vec2 position);
    // Whether point i was found (its object existed at Start).
    std::vector<bool> mFound;
};
