/*
 * Registers the board's apple and line lists with the field table.
 */
#include "game/quest/CF_ApplePlace.h"

#include "engine/core/FieldTable.h"

void CF_ApplePlace::Reflect(eng::FieldTable<CF_ApplePlace>& t) {
    t.Field("apples", &CF_ApplePlace::apples).Field("lines", &CF_ApplePlace::lines);
}
