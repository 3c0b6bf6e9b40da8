// The route through "cave": from the level's first frame to its exit trigger. It jumps up the rock
// steps and leaps the pit off the high one for the crystal, walks past the screamer (its cry holds the
// player a moment) and over the gaps beyond, under the spirit's beat and the laser worm's ledge, over
// the blocks and gaps, jumps for the gem over the gap past the second worm, climbs and drops again to
// the last checkpoint, stops in the crystal chamber while the camera shows the big spider and the
// rockfall shuts the arch, jumps for the glowing stone, takes the earth power, digs through the earth
// plug, dashes up onto the ledge, digs through the second plug and drops to the exit.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& CaveRoute() {
    static const Route steps = {
        {90, {}},  // the walk-in holds the keyboard
        {150, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},
        {24, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // up the rock steps
        {24, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the crystal, leaping the pit off the high step
        {256, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the first gap past the screamer
        {66, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the second gap
        {260, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the gap under the spirit
        {88, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // onto the block
        {25, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // over the gap beyond it
        {317, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the gap past the laser worm
        {63, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // onto the next block
        {239, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the gem, over its gap
        {142, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // up the steps again
        {24, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},
        {24, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // down over the pit
        {236, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the last gap
        {76, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // onto the last block
        {224, {GLFW_KEY_D}},
        {240, {}},  // watch the spider wake; the rockfall shuts the arch behind
        {40, {GLFW_KEY_D}},
        {16, {GLFW_KEY_D, GLFW_KEY_W}},  // the glowing stone
        {200, {GLFW_KEY_D}},  // the earth power, then on to the plug
        {4, {GLFW_KEY_D, GLFW_KEY_SPACE}},
        {150, {GLFW_KEY_D}},  // through the plug, out from under the low rock
        {10, {}},
        {31, {}, true, 1200, 200},  // charge, aimed up and right, onto the ledge
        {170, {GLFW_KEY_D}},
        {4, {GLFW_KEY_D, GLFW_KEY_SPACE}},  // the second plug
        {600, {GLFW_KEY_D}},
    };
    return steps;
}

}  // namespace route
