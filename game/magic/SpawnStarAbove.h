#pragma once
#include "engine/core/Transform.h"

// The star burst of a filled quest slot, taken from the pool at the top edge of the marker's sprite
// (at the marker itself when it has none).
void SpawnStarAbove(const eng::Transform* marker);
