#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"

#include "game/framework/CookFoodTypes.h"
#include "game/framework/LToolStatesEnum.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/WandSaveData.h"

// The one save record of progress and flags. Its field table gives the stored JSON: keys in table
// order, enums as their numbers, the quest-item map keyed by member name.
struct MyDataInfo {
    int dataVersion = 0;
    std::string storeVersion_ios;
    int OpenGameTimes = 0;  // start-button presses
    int GetInRoom = 0;      // arrivals at the home screen
    bool isStartClick = false;
    std::map<LToolsEnum, LToolStatesEnum> LToolItemInfos;
    bool unlockEhHoleDoor = false;
    std::vector<WandSaveData> createdWand;  // oldest first, at most 10
    bool unlockULRuneDoor = false;
    bool wentCheku = false;
    std::vector<std::string> unlockCharaM;  // doll names
    bool unlockDDWall = false;
    CookFoodTypes::FoodType justCookedFood = CookFoodTypes::FoodType::none;
    bool isUnlockDragon1 = false;
    bool isUnlockDragon2 = false;
    bool watchedOPAnim = false;
    bool watchedULAnim = false;

    // The record of a new install: store version "0.0.1", every quest item ToUse.
    static MyDataInfo FirstRun();
    // Gives every quest item that has no entry the state ToUse.
    void FillMissingToolStates();

    static void Reflect(eng::FieldTable<MyDataInfo>& t);

    bool operator==(const MyDataInfo&) const = default;
};
