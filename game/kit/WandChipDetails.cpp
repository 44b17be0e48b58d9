/*
 * Names the fields of a wand part's row and of its nested position for the field table.
 */
#include "game/kit/WandChipDetails.h"

#include "engine/core/FieldTable.h"

void WandChipPos::Reflect(eng::FieldTable<WandChipPos>& t) {
    t.Field("x", &WandChipPos::x).Field("y", &WandChipPos::y).Field("z", &WandChipPos::z);
}

void WandChipDetails::Reflect(eng::FieldTable<WandChipDetails>& t) {
    // Mapped as a number, so reordering WandChipType would change what existing rows mean.
    t.Field<eng::EnumAsNumber<WandChipType>>("chipType", &WandChipDetails::chipType);
    t.Field("chipName", &WandChipDetails::chipName)
        .Field("lPos", &WandChipDetails::lPos)
        .Field("sortingOrder", &WandChipDetails::sortingOrder)
        .Field("hexColor", &WandChipDetails::hexColor);
}
