#pragma once
#include "engine/core/Enum.h"

// The look of a headwear piece: worn on a head, or as it is carried and lies about.
ENG_ENUM(HatTypeEnum, int, Nothing, InTou, Hold)
