#pragma once
#include "engine/core/Math.h"

// The eating puff, from the pool, in the room shown at world point p (nothing when the effect is
// not loaded).
void PlaySmokePuff(const eng::Vector3& p);
