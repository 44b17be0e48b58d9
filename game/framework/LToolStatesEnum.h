#pragma once
#include "engine/core/Enum.h"

// The saved state of one quest item. Callers compare by number (above ToUse = collected), so the
// order of the values matters.
ENG_ENUM(LToolStatesEnum, int, Hide, ToUse, IsUsing, WasUsed)
