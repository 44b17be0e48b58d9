/*
 * Lets data set the scenes a door exit serves and the sorting order kept with it.
 */
#include "game/dolls/CharacterThroughDoorPoint.h"

#include "engine/core/FieldTable.h"

void CharacterThroughDoorPoint::Reflect(eng::FieldTable<CharacterThroughDoorPoint>& t) {
    t.Field("lastSceneName", &CharacterThroughDoorPoint::lastSceneName);
    t.Field("sortingOrder", &CharacterThroughDoorPoint::sortingOrder);
}
