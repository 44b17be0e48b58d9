#pragma once
#include "engine/core/Enum.h"

// Whether a model button is touched through its flat (2D) or its box (3D) collider.
ENG_ENUM(_Space, int, _2D, _3D)
