/*
 * Registers the wand's list of part names as a field.
 */
#include "game/framework/WandSaveData.h"

#include "engine/core/FieldTable.h"

void WandSaveData::Reflect(eng::FieldTable<WandSaveData>& t) { t.Field("chipNames", &WandSaveData::chipNames); }
