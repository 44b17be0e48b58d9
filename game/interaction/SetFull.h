#pragma once
#include "engine/core/Enum.h"

// What a full receptor does with the item it pushes out.
ENG_ENUM(SetFull, int, noMove, useGroundLine, useEndPos, toOtherBox, endPosOtherBox)
