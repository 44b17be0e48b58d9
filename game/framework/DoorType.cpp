/*
 * Enters the door's three data members in the field table under their own names.
 */
#include "game/framework/DoorType.h"

#include "engine/core/FieldTable.h"

void DoorType::Reflect(eng::FieldTable<DoorType>& t) {
    t.Field("nextSceneNameType", &DoorType::nextSceneNameType)
        .Field("isDoorOpen", &DoorType::isDoorOpen)
        .Field("defaultIsOpen", &DoorType::defaultIsOpen);
}
