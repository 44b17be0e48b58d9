#pragma once
#include "engine/core/Enum.h"

// The keys of the language tables ("general/config/binary/langs/<language>-lang"); a member's name
// is its key there. The room and magic-place names are the scene member names, so a scene name
// passed to LocalizationConfig::Get comes back as that scene's title.
// clang-format off
ENG_ENUM(LocalizationKey, int,
    SelectRoom, ElvesHole, GroundBase, Dungeon, UndergroundLab, DesignWand, DragonDen, CookFood,
    Remains, BedRoom, Cheku, GameRoom, Keting, Canting, Yongchi, Garden, Lingjian, Main_Start,
    Home_SuggestTitle, Home_SuggestEnter, Home_OpenStart, Home_Close, Loading_Tip, Home_TuiJian, Home_Privacy)
// clang-format on
