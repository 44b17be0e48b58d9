#pragma once
#include "engine/core/Enum.h"

// The kinds of wand part; a wand holds at most one of each.
ENG_ENUM(WandChipType, int, stick, light, frame, stone)
