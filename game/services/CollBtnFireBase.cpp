/*
 * Enters the event name str in the class's field table.
 */
#include "game/services/CollBtnFireBase.h"

#include "engine/core/FieldTable.h"

void CollBtnFireBase::Reflect(eng::FieldTable<CollBtnFireBase>& t) { t.Field("str", &CollBtnFireBase::str); }
