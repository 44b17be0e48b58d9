#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the kit of reusable prop behaviours, by its scene-file name.
void RegisterKitComponents(eng::ComponentRegistry& r);
