/*
 * Moves its owner between points that are worked out once. Start turns each named object into a
 * position and a found flag, kept in two vectors that share an index, and PointAt looks both up to
 * move the owner's Transform. Start has to run before PointAt can move anything, and an object
 * that moves later does not shift its point.
 */
#include "game/menus/UIArrow.h"

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "graphics/ReportOnce.h"

TOVI_REGISTER_COMPONENT(UIArrow);

void UIArrow::Initialize() { JoinUpdateList(); }

void UIArrow::Shutdown() { LeaveUpdateList(); }

void UIArrow::Start() {
    ObjectManager* objects = ObjectManager::GetInstance();
    mPositions.clear();
    mFound.clear();
    for (const auto& entry : mObjects) {
        const GameObject* object = objects->FindObjectByName(entry.first);
        const Transform* transform = GameObject::GetComponent<Transform>(object);
        if (!transform)
            ReportOnce("UIArrow of \"" + pOwner->mName + "\": no live object \"" + entry.first +
                       "\" with a Transform; the arrow does not move to its point");
        // A point is stored even for a missing object, so index i keeps meaning entry i of
        // mObjects.
        mPositions.push_back(transform ? transform->mPosition + entry.second : entry.second);
        mFound.push_back(transform != nullptr);
    }
}

void UIArrow::MoveTo(Vec2 position) {
    if (Transform* transform = GameObject::AddComponent<Transform>(pOwner)) transform->mPosition = position;
}

void UIArrow::PointAt(int index) {
    if (index < 0) {
        mIndex = 0;
        // The first point stands for the menu: far from it, the arrow is off every menu camera.
        if (!mPositions.empty() && mFound[0]) MoveTo(mPositions[0] + Vec2{5000.0f, 5000.0f});
        return;
    }
    mIndex = index;
    if (index >= PointCount()) {
        ReportOnce("UIArrow of \"" + pOwner->mName + "\": point " + std::to_string(index) +
                   " asked for, but it has " + std::to_string(PointCount()) + "; the arrow stays");
        return;
    }
    if (mFound[static_cast<std::size_t>(index)]) MoveTo(mPositions[static_cast<std::size_t>(index)]);
}
