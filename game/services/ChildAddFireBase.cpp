/*
 * Enters the event name str in the class's field table.
 */
#include "game/services/ChildAddFireBase.h"

#include "engine/core/FieldTable.h"

void ChildAddFireBase::Reflect(eng::FieldTable<ChildAddFireBase>& t) { t.Field("str", &ChildAddFireBase::str); }
