#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the house rooms' props, by its scene-file name.
void RegisterRoomsComponents(eng::ComponentRegistry& r);
