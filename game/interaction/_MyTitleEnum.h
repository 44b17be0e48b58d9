#pragma once
#include "engine/core/Enum.h"

// The titles of receptors and items: an item lands on a receptor only when the receptor's title is
// in the item's title list. 13..17 are the doll's body parts, 23..31 their mini-play twins, 32..59
// the quest items (named as the quest items are).
ENG_ENUM(_MyTitleEnum, int, ground, groundVessel, rock, chair, shelf, trash, justCharacter, food, cup, neverIn,
         door, yijia, Glasses, characters_hand, characters_Tou, characters_body, character_Mouth, characters_Wing,
         animal, hatShelf, CoffeeKettle, juiceFruit, coffeeCup, ground_mini, groundVessel_mini, rock_mini,
         chair_mini, shelf_mini, trash_mini, justCharacter_mini, food_mini, cup_mini, Patchment, Hexagram,
         DeerHorn, Apple, Flour, Butter, Spice, Sugar, Berries, Meat, Crystal_Yellow, Crystal_Green, Crystal_Red,
         Crystal_Blue, OxHor, Soil, HollyWater, OldBook, JigsawPuzzle_LD, JigsawPuzzle_LU, JigsawPuzzle_RD, Crown,
         FlowerKey, Seed, CrystalKey, Reel_Purple, Reel_Blue, Reel_Yellow, hangCooker, woods, tags, guo, pen,
         torch, weaponRack, fishCan, dragonCoin, ddCooker, ddTower, ApplePie, Steak, hangtoys, justbook, egg, cake,
         panzi, banshou, chuizi, yusan, qizi, bazi, cutFood, pet, fire, shouban, chocolate, ice)
