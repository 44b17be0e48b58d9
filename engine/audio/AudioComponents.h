#pragma once
#include "engine/core/ComponentRegistry.h"

namespace eng {

// The component types of the sound module, by the names scene data uses; also plugs AudioClip
// into Resources.
void RegisterAudioComponents(ComponentRegistry& r);

}  // namespace eng
