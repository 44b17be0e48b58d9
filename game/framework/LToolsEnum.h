#pragma once
#include "engine/core/Enum.h"

// The 30 quest items, 0 to 29 without gaps; the keys of the saved quest-item states. Each member has
// a receptor and item title of the same name, so names are converted by member name, never number.
// clang-format off
ENG_ENUM(LToolsEnum, int,
    Patchment, Hexagram, DeerHorn, Apple, Flour, Butter, Spice, Sugar, Berries, Meat, Crystal_Yellow,
    Crystal_Green, Crystal_Red, Crystal_Blue, OxHor, Soil, HollyWater, OldBook, JigsawPuzzle_LD,
    JigsawPuzzle_LU, JigsawPuzzle_RD, Crown, FlowerKey, Seed, CrystalKey, Reel_Purple, Reel_Blue,
    Reel_Yellow, ApplePie, Steak)
// clang-format on
