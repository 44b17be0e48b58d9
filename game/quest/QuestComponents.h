#pragma once
#include "engine/core/ComponentRegistry.h"

// Every component type of the quest items, by its scene-file name.
void RegisterQuestComponents(eng::ComponentRegistry& r);
