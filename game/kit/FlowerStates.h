#pragma once
#include "engine/core/Enum.h"

// The stage of a flower-bed patch; each stage's plant is a template named after it.
ENG_ENUM(FlowerStates, int, nothing, seeding, growing, grown)

// The kind sown on a patch; the growing and grown templates are named after it.
ENG_ENUM(FlowerType, int, nothing, aa, bb, cc, dd)
