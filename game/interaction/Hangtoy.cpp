/*
 * Registers the inherited Toys fields and adds none of its own.
 */
#include "game/interaction/Hangtoy.h"

#include "engine/core/FieldTable.h"

void Hangtoy::Reflect(eng::FieldTable<Hangtoy>& t) { t.Inherit<Toys>(); }
