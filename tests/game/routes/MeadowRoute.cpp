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
        {90, {}},   // the walk-in
        {40, {D}},  // into the bubble orb
        {130, {}},  // its pose
        {95, {D}},
        {20, {D, W}},       // off the edge of the chasm,
        {205, {D, Shift}},  // in the bubble, lifted by the winds past the flower to the far side
        {66, {D}},          // down, to the first geyser
        {190, {}},          // until it erupts
        {12, {W}},
        {60, {W, Shift}},  // lifted above the middle shelf
        {20, {D, Shift}},
        {52, {D}},  // down onto it, through the feather, to the second geyser
        {218, {}},  // until it erupts
        {12, {W}},
        {60, {W, Shift}},  // lifted above the cliff top
        {60, {D, Shift}},
        {692, {D}},    // past the moth and the wasp
        {18, {D, W}},  // over the low wall into the bear's ground
        {117, {D}},    // into the bear's sight
        {12, {A}},
        {18, {A, W}},  // back onto the ledge (and the honey pot) while it roars
        {22, {A}},
        {150, {}},  // it charges under the ledge into the wall and is stunned
        {205, {D}},
        {18, {D, W}},  // up the step into the village
        {287, {D}},    // past the well to the elder
        {40, {}},
        // The elder's talk: each press shows a line whole or the next one; after the fourth line the
        // talk ends and throws out the earth.
        // clang-format off
        {2, {F}}, {30, {}}, {2, {F}}, {30, {}}, {2, {F}}, {30, {}},
        {2, {F}}, {30, {}}, {2, {F}}, {30, {}}, {2, {F}}, {30, {}},
        {2, {F}}, {30, {}}, {2, {F}}, {30, {}}, {2, {F}}, {60, {}},
        // clang-format on
        // Away from the orb it landed beside, and back through it: taking it moves the boulder.
        {40, {A}},
        {600, {D}},  // through the tunnel to the exit
    };
    return steps;
}

}  // namespace route
