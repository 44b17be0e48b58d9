#pragma once
#include "engine/core/Enum.h"

// Whether a dragged model is touched through a flat (2D) or a box (3D) collider.
ENG_ENUM(Dimensionality, int, _2D, _3D)
