// The route through "BossFight": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& BossFightRoute() {
    static const Route steps = {};
    return steps;
}

}  // namespace route
