#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "game/framework/LToolsEnum.h"

// One entry of the hint book: an item, its picture on the book page and its larger clue picture.
struct PageInfo {
    LToolsEnum hintEnum = LToolsEnum::Patchment;
    std::string lSpr;
    std::string rSpr;

    static void Reflect(eng::FieldTable<PageInfo>& t) {
        t.Field("hintEnum", &PageInfo::hintEnum).Field("lSpr", &PageInfo::lSpr).Field("rSpr", &PageInfo::rSpr);
    }
};
