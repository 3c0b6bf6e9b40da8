// The route through "cave": from the level's first frame to its exit trigger.
#include <GLFW/glfw3.h>

#include "Route.h"

namespace route {

const Route& CaveRoute() {
    static const Route steps = {{60 * 40, {GLFW_KEY_D}}};
    return steps;
}

}  // namespace route
