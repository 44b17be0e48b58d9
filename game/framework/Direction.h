/*
 * Declares an int-based enumeration of the four directions in namespace Util.
 */
#pragma once
#include "engine/core/Enum.h"

namespace Util {

ENG_ENUM(Direction, int, up, down, left, right)

}  // namespace Util
