// The route through "cave": from the level's first frame to its exit trigger. It walks the rock path
// (the screamer's cry holds the player a moment), jumps for the crystal over the first pocket and the
// gem past the last worm, stops in the crystal chamber while the camera shows the big spider and the
// rockfall shuts the arch, jumps for the glowing stone, takes the earth power, digs through the earth
// plug, dashes up onto the ledge, digs through the second plug and drops to the exit.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& CaveRoute() {
    static const Route steps = {
        {90, {}},  // the walk-in holds the keyboard
        {160, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the crystal, over the first pocket
        {726, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the gem
        {220, {GLFW_KEY_D}},
        {240, {}},  // watch the spider wake; the rockfall shuts the arch behind
        {40, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the glowing stone
        {200, {GLFW_KEY_D}},             // the earth power, then on to the plug
        {4, {GLFW_KEY_D, GLFW_KEY_SPACE}},
        {150, {GLFW_KEY_D}},  // through the plug, out from under the low rock
        {10, {}},
        {31, {}, true, 1200, 200},  // charge, aimed up and right, onto the ledge
        {170, {GLFW_KEY_D}},
        {4, {GLFW_KEY_D, GLFW_KEY_SPACE}},  // the second plug
        {60 * 10, {GLFW_KEY_D}},
    };
    return steps;
}

}  // namespace route
