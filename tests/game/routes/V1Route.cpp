// The route through "v_1": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

namespace {
constexpr int D = GLFW_KEY_D;
constexpr int W = GLFW_KEY_W;
}  // namespace

const Route& V1Route() {
    static const Route steps = {
        {90, {}},
        {200, {D}},
        {6, {D, W}},
        {30, {D}},
        {12, {D, W}},
        {56, {D}},
        {12, {D, W}},
        {58, {D}},
        {12, {D, W}},
        {40, {D}},
        {479, {}},
        {20, {D}},
        {8, {D, W}},
        {18, {D}},
        {288, {}},
        {10, {D, W}},
        {125, {D}},
        {5, {}},
        {12, {}, true, 1900, 700},
        {50, {}},
        {160, {D}},
        {200, {}},
    };
    return steps;
}

}  // namespace route
