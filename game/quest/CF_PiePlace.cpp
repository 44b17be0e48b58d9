/*
 * Gathers the parts of the pie board in one place for the steps to use: Reflect registers the ones
 * held as named fields, and Awake finds the two colliders itself.
 */
#include "game/quest/CF_PiePlace.h"

#include "engine/core/FieldTable.h"
#include "game/framework/FindHelper.h"

void CF_PiePlace::Reflect(eng::FieldTable<CF_PiePlace>& t) {
    t.Field("mian", &CF_PiePlace::mian)
        .Field("flour", &CF_PiePlace::flour)
        .Field("sugar", &CF_PiePlace::sugar)
        .Field("butters", &CF_PiePlace::butters)
        .Field("apples_Put", &CF_PiePlace::apples_Put)
        .Field("mian1_sheng", &CF_PiePlace::mian1_sheng)
        .Field("mian2_sheng", &CF_PiePlace::mian2_sheng)
        .Field("mian1_shu", &CF_PiePlace::mian1_shu)
        .Field("mian2_shu", &CF_PiePlace::mian2_shu)
        .Field("liao", &CF_PiePlace::liao)
        .Field("cherry", &CF_PiePlace::cherry);
}

void CF_PiePlace::Awake() {
    coll2D.Reset(GetComponent<eng::BoxCollider2D>());
    // Found by name, unlike the board's own box, so the child in the scene must keep the name
    // "dropColl".
    dropColl.Reset(FindHelper::FindChild<eng::BoxCollider2D>(transform(), "dropColl"));
}
