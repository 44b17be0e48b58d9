/*
 * Sends the event name set in str to MyFlurry when Firebase is called.
 */
#include "game/interaction/AreaFirebase.h"

#include "engine/core/FieldTable.h"
#include "game/framework/MyFlurry.h"

void AreaFirebase::Reflect(eng::FieldTable<AreaFirebase>& t) { t.Field("str", &AreaFirebase::str); }

void AreaFirebase::Firebase() { MyFlurry::LogEvent(str); }
