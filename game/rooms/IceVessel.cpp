/*
 * Passes on the field table of Vessel with nothing added.
 */
#include "game/rooms/IceVessel.h"

#include "engine/core/FieldTable.h"

void IceVessel::Reflect(eng::FieldTable<IceVessel>& t) { t.Inherit<Vessel>(); }
