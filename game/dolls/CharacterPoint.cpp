/*
 * Exposes the name, sorting order, parent vessel and face of a doll's record to data; the
 * rotations and charaVesselCanUse are not listed.
 */
#include "game/dolls/CharacterPoint.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/Vessel.h"

void CharacterPoint::Reflect(eng::FieldTable<CharacterPoint>& t) {
    t.Field("characterName", &CharacterPoint::characterName);
    t.Field("sortingOrder", &CharacterPoint::sortingOrder);
    t.Field("parentVessel", &CharacterPoint::parentVessel);
    t.Field("face", &CharacterPoint::face);
}
