/*
 * Turns std::rand draws into floats; RandomRange also accepts swapped bounds.
 */
#include "core/Random.h"

#include <cstdlib>

float Random01() { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); }

float RandomRange(float min, float max) { return Random01() * (max - min) + min; }
