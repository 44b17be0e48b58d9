#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the props kit, by its scene-file name.
void RegisterKitComponents(eng::ComponentRegistry& r);
