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
        {130, {D}},
        {6, {D, W}},
        {25, {D}},
        {34, {}},
        {12, {D, W}},
        {8, {D}},
        {97, {}},
        {10, {D, W}},
        {100, {D}},
        {12, {D, W}},
        {280, {D}},
        {12, {D, W}},
        {122, {D}},
        {6, {D, W}},
        {28, {D}},
        {387, {}},
        {10, {D}},
        {8, {D, W}},
        {14, {D}},
        {269, {}},
        {12, {D, W}},
        {69, {D}},
        {12, {D, W}},
        {72, {D}},
        {6, {D, W}},
        {18, {D}},
        {30, {D, W}},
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
