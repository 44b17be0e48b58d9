/*
 * Logs the event named in the component's str field through MyFlurry whenever Firebase is called.
 */
#include "game/services/AreaFirebase.h"

#include "engine/core/FieldTable.h"
#include "game/services/MyFlurry.h"

void AreaFirebase::Reflect(eng::FieldTable<AreaFirebase>& t) { t.Field("str", &AreaFirebase::str); }

void AreaFirebase::Firebase() { MyFlurry::LogEvent(str); }
