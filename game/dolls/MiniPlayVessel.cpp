/*
 * Registers only the fields MiniPlayVessel inherits from Vessel, adding none.
 */
#include "game/dolls/MiniPlayVessel.h"

#include "engine/core/FieldTable.h"

void MiniPlayVessel::Reflect(eng::FieldTable<MiniPlayVessel>& t) { t.Inherit<Vessel>(); }
