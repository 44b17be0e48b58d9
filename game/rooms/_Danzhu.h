#pragma once
#include "engine/core/Enum.h"

// What a wall piece of the pinball table does to the ball that touches it: the launch wall, a
// bumper, a kicker edge, the two flipper faces and the drain.
ENG_ENUM(_Danzhu, int, start, suiji, add, left, right, refresh)
