/*
 * Registers the tag string in the field table under its own name.
 */
#include "game/rooms/CustomTitle.h"

#include "engine/core/FieldTable.h"

void CustomTitle::Reflect(eng::FieldTable<CustomTitle>& t) { t.Field("thisTitle", &CustomTitle::thisTitle); }
