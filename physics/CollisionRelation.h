#pragma once
// What happens when a shape of one collision group meets a shape of another: a value of the 9 x 9
// relation table (row = group of the pair's first shape, column = group of its second).
#include <cstdint>

enum CollisionRelation : int32_t {
    CollideAndNotify = 0,  // resolved, and both objects get collision events
    NotifyOnly = 1,        // events only, no physical response
    CollideSilently = 2,   // resolved, no events
    Ignore = 3,            // never tested; ray casts pass through
};

constexpr int kCollisionGroups = 9;
