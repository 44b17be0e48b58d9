#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the ads, promotion and store stand-ins, by its scene-file name.
void RegisterServicesComponents(eng::ComponentRegistry& r);
