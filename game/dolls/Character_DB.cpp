/*
 * Takes its data fields from TrayDoll and adds none.
 */
#include "game/dolls/Character_DB.h"

#include "engine/core/FieldTable.h"

void Character_DB::Reflect(eng::FieldTable<Character_DB>& t) { t.Inherit<TrayDoll>(); }
