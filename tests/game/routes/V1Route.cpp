// The route through "v_1": from the level's first frame to its exit trigger. Frame counts are tuned
// to the level's moving parts (the rafts, the earth block, the hedgehog and the boar all start with
// the level), so a step changed early shifts everything after it.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

namespace {
constexpr int D = GLFW_KEY_D;
constexpr int W = GLFW_KEY_W;
// The dash is aimed low to the right of the window's centre: whatever the window's size, the aim
// is flatter than 45 degrees, so the dash slides along the floor.
constexpr double kAimX = 1900, kAimY = 700;
}  // namespace

const Route& V1Route() {
    static const Route steps = {
        {90, {}},  // the fade-in; the player lands at the spawn
        // Past the tutorial hints and the first checkpoint, up the two steps: the spider drops
        // behind the running player.
        {200, {D}},
        {6, {D, W}},
        {30, {D}},
        {12, {D, W}},
        {56, {D}},
        // Onto the ledge with the first collectible, then over the frog below its end.
        {12, {D, W}},
        {58, {D}},
        {12, {D, W}},
        {40, {D}},  // into the orb above the shrine: the fire dash
        // Wait for the raft to come back, ride it across the thorns, jump off at the far end.
        {479, {}},
        {20, {D}},
        {8, {D, W}},
        {18, {D}},
        {288, {}},
        {10, {D, W}},
        // The second checkpoint, then the log walls closing the tunnel: a dash breaks through.
        {125, {D}},
        {5, {}},
        {12, {}, true, kAimX, kAimY},
        {50, {}},
        // Through the tunnel and up the step; onto the earth block when it is down, off at the top.
        {130, {D}},
        {6, {D, W}},
        {25, {D}},
        {34, {}},
        {12, {D, W}},
        {8, {D}},
        {97, {}},
        {10, {D, W}},
        // Along the cliff, up to the second collectible, down the far side.
        {100, {D}},
        {12, {D, W}},
        // Over the first thorn pit, over the hedgehog.
        {280, {D}},
        {12, {D, W}},
        {122, {D}},
        {6, {D, W}},
        // At the edge of the wide pit: wait for the second raft, ride it, jump off at its far end.
        {28, {D}},
        {387, {}},
        {10, {D}},
        {8, {D, W}},
        {14, {D}},
        {269, {}},
        {12, {D, W}},
        // Over the last pit, a hop onto the mushroom (jump held: the bonus) and over the wall.
        {69, {D}},
        {12, {D, W}},
        {72, {D}},
        {6, {D, W}},
        {18, {D}},
        {30, {D, W}},
        // Along the last run to the low ledge with the third collectible; down over the boar when
        // it trots away, past the keeper and into the cave mouth.
        {398, {D}},
        {12, {D, W}},
        {40, {D}},
        {126, {}},
        {12, {D, W}},
        {500, {D}},
        {200, {}},
    };
    return steps;
}

}  // namespace route
