#pragma once
#include "engine/core/Enum.h"

// The kinds of headwear; a piece may be of several.
ENG_ENUM(TouShiType, int, hat, glasses, eyeMask, faceMask)
