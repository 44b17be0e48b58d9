/*
 * Registers the plate's object and transform references as scene data, and looks up the two
 * colliders on waking; those are not registered, so a new receptor box must be fetched in Awake as
 * well.
 */
#include "game/quest/CF_SteakPlace.h"

#include "engine/core/FieldTable.h"
#include "game/framework/FindHelper.h"

void CF_SteakPlace::Reflect(eng::FieldTable<CF_SteakPlace>& t) {
    t.Field("sheng", &CF_SteakPlace::sheng)
        .Field("shu", &CF_SteakPlace::shu)
        .Field("jiang", &CF_SteakPlace::jiang)
        .Field("cu", &CF_SteakPlace::cu)
        .Field("xi", &CF_SteakPlace::xi)
        .Field("cai", &CF_SteakPlace::cai)
        .Field("berriesTf", &CF_SteakPlace::berriesTf);
}

void CF_SteakPlace::Awake() {
    coll2D.Reset(GetComponent<eng::BoxCollider2D>());
    dropColl.Reset(FindHelper::FindChild<eng::BoxCollider2D>(transform(), "dropColl"));
}
