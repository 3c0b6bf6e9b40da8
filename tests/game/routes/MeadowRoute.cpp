// The route through "meadow": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

namespace {
constexpr int A = GLFW_KEY_A, D = GLFW_KEY_D, W = GLFW_KEY_W, F = GLFW_KEY_F;
constexpr int Shift = GLFW_KEY_LEFT_SHIFT;
}  // namespace

const Route& MeadowRoute() {
    static const Route steps = {
        {90, {}},  // the walk-in
        {40, {D}},
        {130, {}},  // the orb's pose
        {95, {D}},
        {20, {D, W}},
        {205, {D, Shift}},
        {66, {D}},
        {190, {}},
        {12, {W}},
        {60, {W, Shift}},
        {20, {D, Shift}},
        {52, {D}},
        {218, {}},
        {12, {W}},
        {60, {W, Shift}},
        {60, {D, Shift}},
        {692, {D}},
        {18, {D, W}},
        {117, {D}},  // into the bear's sight
        {12, {A}},
        {18, {A, W}},  // back onto the ledge while it roars
        {22, {A}},
        {150, {}},  // it charges under the ledge into the wall and is stunned
        {205, {D}},
        {18, {D, W}},  // up the step into the village
        {287, {D}},
        {40, {}},
        // The elder's talk: each press shows a line whole or the next one; after the fourth line the
        // talk ends and throws out the earth.
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {30, {}},
        {2, {F}},
        {60, {}},
        {40, {A}},
        {600, {D}},
    };
    return steps;
}

}  // namespace route
