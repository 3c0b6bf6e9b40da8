// The route through "meadow": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& MeadowRoute() {
    static const Route steps = {};
    return steps;
}

}  // namespace route
