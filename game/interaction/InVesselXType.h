#pragma once
#include "engine/core/Enum.h"

// How the landing span of a polygon surface is found: where a horizontal line through the outline
// point nearest the drop crosses it (nearby), or from the leftmost to the rightmost corner.
ENG_ENUM(InVesselXType, int, nearby, limitInVessel)
