#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the framework singletons, helpers and shared components, by its scene-file name.
void RegisterFrameworkComponents(eng::ComponentRegistry& r);
