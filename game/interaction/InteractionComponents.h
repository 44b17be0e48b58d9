#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of touch routing, items, receptors, food, toys and placement, by its scene-file name.
void RegisterInteractionComponents(eng::ComponentRegistry& r);
