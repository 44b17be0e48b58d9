#pragma once
#include "engine/core/Enum.h"

// A dress keeps a doll's legs straight while carried and seated.
ENG_ENUM(clothesType, int, normal = 0, dress = 1)
