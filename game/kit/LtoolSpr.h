#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "game/framework/LToolsEnum.h"

// One quest item's picture as the scene data names it (a sprite resource path).
struct LtoolSpr {
    LToolsEnum toolEnum = LToolsEnum::Patchment;
    std::string spr;

    static void Reflect(eng::FieldTable<LtoolSpr>& t) {
        t.Field("toolEnum", &LtoolSpr::toolEnum).Field("spr", &LtoolSpr::spr);
    }
};
