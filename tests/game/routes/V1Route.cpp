// The route through "v_1": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& V1Route() {
    static const Route steps = {};
    return steps;
}

}  // namespace route
