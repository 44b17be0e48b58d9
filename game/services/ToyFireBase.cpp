/*
 * Lists str, the name of the event to send, for reflection.
 */
#include "game/services/ToyFireBase.h"

#include "engine/core/FieldTable.h"

void ToyFireBase::Reflect(eng::FieldTable<ToyFireBase>& t) { t.Field("str", &ToyFireBase::str); }
