/*
 * Maps the save record to its stored keys and supplies its starting values. The strings in the
 * table are the file format: changing one means that values saved under the old key are no longer
 * found.
 */
#include "game/framework/MyDataInfo.h"

#include "engine/core/FieldTable.h"

void MyDataInfo::Reflect(eng::FieldTable<MyDataInfo>& t) {
    using eng::EnumAsNumber;
    using eng::MapOf;
    t.Field("dataVersion", &MyDataInfo::dataVersion);
    t.Field("storeVersion_ios", &MyDataInfo::storeVersion_ios);
    t.Field("OpenGameTimes", &MyDataInfo::OpenGameTimes);
    t.Field("GetInRoom", &MyDataInfo::GetInRoom);
    t.Field("isStartClick", &MyDataInfo::isStartClick);
    // States are stored as numbers, so reordering LToolStatesEnum would change the meaning of
    // existing saves.
    t.Field<MapOf<LToolsEnum, LToolStatesEnum, EnumAsNumber<LToolStatesEnum>>>("LToolItemInfos",
                                                                             &MyDataInfo::LToolItemInfos);
    t.Field("unlockEhHoleDoor", &MyDataInfo::unlockEhHoleDoor);
    t.Field("createdWand", &MyDataInfo::createdWand);
    t.Field("unlockULRuneDoor", &MyDataInfo::unlockULRuneDoor);
    t.Field("wentCheku", &MyDataInfo::wentCheku);
    t.Field("unlockCharaM", &MyDataInfo::unlockCharaM);
    t.Field("unlockDDWall", &MyDataInfo::unlockDDWall);
    t.Field<EnumAsNumber<CookFoodTypes::FoodType>>("justCookedFood", &MyDataInfo::justCookedFood);
    t.Field("isUnlockDragon1", &MyDataInfo::isUnlockDragon1);
    t.Field("isUnlockDragon2", &MyDataInfo::isUnlockDragon2);
    t.Field("watchedOPAnim", &MyDataInfo::watchedOPAnim);
    t.Field("watchedULAnim", &MyDataInfo::watchedULAnim);
}

MyDataInfo MyDataInfo::FirstRun() {
    MyDataInfo record;
    record.storeVersion_ios = "0.0.1";
    // A default record has an empty item map, so it is filled here.
    record.FillMissingToolStates();
    return record;
}

void MyDataInfo::FillMissingToolStates() {
    // Existing entries win: a record holding just Apple as WasUsed keeps it and gains ToUse for
    // the other 29. The cast relies on item numbers without gaps.
    for (int i = 0; i < eng::EnumCount<LToolsEnum>(); ++i)
        LToolItemInfos.try_emplace(static_cast<LToolsEnum>(i), LToolStatesEnum::ToUse);
}
