#pragma once
#include "engine/core/Enum.h"

// The game's scenes. Scene objects, their music ("<member>_Bg") and resources ("SceneObjs/<member>")
// are named by member name.
// clang-format off
ENG_ENUM(SceneNameType, int,
    None, Loading, SelectRoom, ElvesHole, GroundBase, Dungeon, UndergroundLab, DesignWand, DragonDen,
    CookFood, Remains, FoodTest, BedRoom, Cheku, GameRoom, Keting, Canting, Yongchi, Garden, Lingjian,
    Main_Start)
// clang-format on
