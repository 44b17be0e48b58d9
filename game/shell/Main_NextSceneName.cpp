/*
 * Binds the scene name field to its entry in the data.
 */
#include "game/shell/Main_NextSceneName.h"

#include "engine/core/FieldTable.h"

void Main_NextSceneName::Reflect(eng::FieldTable<Main_NextSceneName>& t) {
    t.Field("nextSceneName", &Main_NextSceneName::nextSceneName);
}
