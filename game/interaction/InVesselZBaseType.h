#pragma once
#include "engine/core/Enum.h"

// How a held item's depth is set when its receptor lies inside a sorting group.
ENG_ENUM(InVesselZBaseType, int, baseThisZ, baseChild0Z, child0Z, posY)
