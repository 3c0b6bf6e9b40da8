#pragma once
// What the renderer benchmarks share: the calling thread's CPU clock and a placed object.
#include <time.h>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"

namespace bench {

// CPU seconds of the calling thread only (llvmpipe's rasteriser threads are not counted).
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline GameObject* MakeObject(Vec2 position, Vec2 size) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    Transform* transform = GameObject::AddComponent<Transform>(object);
    transform->mPosition = position;
    transform->mSize = size;
    return object;
}

}  // namespace bench
