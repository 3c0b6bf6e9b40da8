// The route through "BossFight": from the level's first frame to the exit into "credits".
//
// The fight runs on its own clock once the player has touched the boss, so every wait below is
// counted from the level's first frame; the frame noted on each step is where it begins. The cursor
// positions are window pixels of a 1920 x 1080 view and aim the dash at the boss from where the
// player stands at that moment.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

namespace {
constexpr double kAimPhase2X = 1341, kAimPhase2Y = 401;  // from (-6.25, -4.1) toward the boss at home
constexpr double kAimPhase3X = 1356, kAimPhase3Y = 400;  // from about (-6, -4.1), the same way
}  // namespace

const Route& BossFightRoute() {
    static const Route steps = {
        // 0: the player lands, then walks right into the boss, which starts the fight; the intro
        // locks him beside the boss.
        {60, {}},
        {130, {GLFW_KEY_D}},
        // 190: phase 1. Once the intro lets him go, a short step puts him in the middle of the
        // boss's body, which reaches down to the floor; the attack hands line up at his height and
        // their clap meets the boss two frames before it would reach him: phase 2 begins (about
        // frame 1055) and the hands turn away.
        {410, {}},
        {8, {GLFW_KEY_D}},
        {512, {}},
        // 1120: the fire orb has landed beside him: a step away and back takes it (once it is
        // armed), then the power pose.
        {20, {GLFW_KEY_A}},
        {30, {GLFW_KEY_D}},
        {150, {}},
        // 1320: out to the left, clear of the bubbles the boss shoots straight down from its bubble.
        {130, {GLFW_KEY_A}},
        // 1450: the slam, the platforms, the bubble cycle; the boss comes out vulnerable and home
        // (about frame 2110 to 2170).
        {725, {}},
        // 2175: a full dash into the boss ends phase 2.
        {36, {}, true, kAimPhase2X, kAimPhase2Y},
        // 2211: the water orb lands where the boss stood: walk into it and hold the pose.
        {80, {}},
        {30, {GLFW_KEY_A}},
        {130, {}},
        // 2451: to x = -9.7, between the floor spikes and the side spikes, where the three pushes
        // pass above and below him.
        {115, {GLFW_KEY_A}},
        // 2566: hazard, three pushes, the hazard withdraws and the boss stays vulnerable at home.
        {2204, {}},
        // 4770: closer, then the decisive dash.
        {40, {GLFW_KEY_D}},
        {10, {}},
        {36, {}, true, kAimPhase3X, kAimPhase3Y},
        // 4856: the ending: everything sinks for 10 s, the screen fades, the text comes up.
        {1000, {}, false, kAimPhase3X, kAimPhase3Y},
        // 5856: Space leaves for the credits.
        {10, {GLFW_KEY_SPACE}, false, kAimPhase3X, kAimPhase3Y},
        {400, {}, false, kAimPhase3X, kAimPhase3Y},
    };
    return steps;
}

}  // namespace route
