#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the app shell (start, home screen, loading, doors, localisation), by
// its scene-file name.
void RegisterShellComponents(eng::ComponentRegistry& r);
