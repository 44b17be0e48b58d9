#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the dolls and dressing, by its scene-file name.
void RegisterDollsComponents(eng::ComponentRegistry& r);
