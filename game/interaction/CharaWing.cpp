/*
 * Takes over the reflected fields of Toys and adds none.
 */
#include "game/interaction/CharaWing.h"

#include "engine/core/FieldTable.h"

void CharaWing::Reflect(eng::FieldTable<CharaWing>& t) { t.Inherit<Toys>(); }
