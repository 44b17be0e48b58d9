/*
 * Follows the saved record through its whole life: created on a first run, written to the
 * preferences under "data", read back, repaired when damaged, and carried over to the next run.
 * SaveReadInfo holds the record in memory and hands out a reference, so a change reaches storage
 * only when something triggers a write. MyDataInfoJson does the conversion and is also tested
 * alone. Each test that needs storage sets up its own Harness, and any text to be loaded must be
 * stored before the record is first asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/MyDataInfoJson.h"
#include "game/framework/SaveReadInfo.h"

namespace {

// Compared as one string, so field order, spacing and number form all count. Tools are keyed by
// name in enumeration order, while their states are numbers; 1 is ToUse.
constexpr const char* kFirstRunJson =
    R"({"dataVersion":0,"storeVersion_ios":"0.0.1","OpenGameTimes":0,"GetInRoom":0,"isStartClick":false,)"
    R"("LToolItemInfos":{"Patchment":1,"Hexagram":1,"DeerHorn":1,"Apple":1,"Flour":1,"Butter":1,"Spice":1,)"
    R"("Sugar":1,"Berries":1,"Meat":1,"Crystal_Yellow":1,"Crystal_Green":1,"Crystal_Red":1,"Crystal_Blue":1,)"
    R"("OxHor":1,"Soil":1,"HollyWater":1,"OldBook":1,"JigsawPuzzle_LD":1,"JigsawPuzzle_LU":1,)"
    R"("JigsawPuzzle_RD":1,"Crown":1,"FlowerKey":1,"Seed":1,"CrystalKey":1,"Reel_Purple":1,"Reel_Blue":1,)"
    R"("Reel_Yellow":1,"ApplePie":1,"Steak":1},"unlockEhHoleDoor":false,"createdWand":[],)"
    R"("unlockULRuneDoor":false,"wentCheku":false,"unlockCharaM":[],"unlockDDWall":false,"justCookedFood":0,)"
    R"("isUnlockDragon1":false,"isUnlockDragon2":false,"watchedOPAnim":false,"watchedULAnim":false})";

TEST(SaveReadInfo, FirstRunWritesTheRecordInFieldOrderAndReadsItBack) {
    eng::testing::Harness h;
    // Guards the premise: with a record already stored, this would not be a first run.
    ASSERT_FALSE(eng::Preferences::HasKey("data"));
    // Asking for the record is enough to create and store it; no save is called here.
    MyDataInfo& record = SaveReadInfo::Instance()->DataInfo();
    EXPECT_EQ(eng::Preferences::GetString("data"), kFirstRunJson);
    EXPECT_EQ(record, MyDataInfo::FirstRun());
    EXPECT_EQ(record.LToolItemInfos.size(), 30u);
    // An absent record is the normal start, so it must not be logged as an error.
    EXPECT_EQ(h.log().ErrorCount(), 1);  // only the singleton's own "Instance----------->"
}

TEST(SaveReadInfo, WritesEveryFieldAndReadsItBackUnchanged) {
    MyDataInfo r = MyDataInfo::FirstRun();
    r.OpenGameTimes = 3;
    r.GetInRoom = 7;
    r.LToolItemInfos[LToolsEnum::HollyWater] = LToolStatesEnum::WasUsed;
    // The second wand has no chips and must come back as a wand with an empty list rather than
    // disappear.
    r.createdWand = {WandSaveData{{"star", "moon"}}, WandSaveData{}};
    r.unlockCharaM = {"Anna"};
    r.justCookedFood = CookFoodTypes::FoodType::steak;
    r.watchedULAnim = true;
    const std::string text = MyDataInfoJson::Write(r);
    EXPECT_NE(text.find(R"("createdWand":[{"chipNames":["star","moon"]},{"chipNames":[]}])"), std::string::npos);
    // Enumeration fields are written as numbers, so steak appears as 2.
    EXPECT_NE(text.find(R"("justCookedFood":2)"), std::string::npos);
    std::vector<std::string> problems;
    EXPECT_EQ(MyDataInfoJson::Read(text, problems), r);
    EXPECT_TRUE(problems.empty());
}

// Older, partial and odd records read without losing what they hold.
TEST(SaveReadInfo, PartialRecordsKeepNewRecordValuesAndAllQuestItems) {
    struct Case {
        const char* name;
        const char* json;
        int storedTools;  // entries taken from the text (the rest are ToUse)
    };
    // An unknown field, a null in place of a container and an unknown tool name are passed over
    // without a problem being noted. In the last case the key "3" must not be taken as the tool
    // with number 3.
    const Case cases[] = {
        {"no watchedULAnim, unknown key", R"({"OpenGameTimes":4,"somethingNew":[1,2],"LToolItemInfos":{"Seed":3}})", 1},
        {"null map and lists", R"({"OpenGameTimes":4,"LToolItemInfos":null,"createdWand":null,"unlockCharaM":null})", 0},
        {"stray map key", R"({"OpenGameTimes":4,"LToolItemInfos":{"Seed":3,"Unicorn":2,"3":2}})", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        std::optional<MyDataInfo> r = MyDataInfoJson::Read(c.json, problems);
        ASSERT_TRUE(r) << c.name;
        EXPECT_TRUE(problems.empty()) << c.name;
        EXPECT_EQ(r->OpenGameTimes, 4) << c.name;
        EXPECT_FALSE(r->watchedULAnim) << c.name;
        EXPECT_TRUE(r->createdWand.empty() && r->unlockCharaM.empty()) << c.name;
        ASSERT_EQ(r->LToolItemInfos.size(), 30u) << c.name;
        // Seed is the one tool that the texts set, with 3 meaning WasUsed. Where the map was null
        // it keeps ToUse like the others.
        EXPECT_EQ(r->LToolItemInfos[LToolsEnum::Seed],
                  c.storedTools ? LToolStatesEnum::WasUsed : LToolStatesEnum::ToUse)
            << c.name;
        EXPECT_EQ(r->LToolItemInfos[LToolsEnum::Patchment], LToolStatesEnum::ToUse) << c.name;
    }
}

// A text that cannot be read in full is kept aside, logged, and as much as possible is kept.
TEST(SaveReadInfo, UnreadableTextIsBackedUpAndLogged) {
    struct Case {
        const char* stored;
        int openGameTimes;  // what the record in memory holds afterwards
    };
    // When the text as a whole is no usable object, a new record takes its place and the count is
    // 0. In the last case only two values are bad: "two" is no number and 9 is no state, so the
    // good count of 5 is kept.
    for (const Case& c : {Case{"{\"OpenGameTimes\":5,", 0}, Case{"[1,2]", 0}, Case{"", 0},
                          Case{R"({"OpenGameTimes":5,"GetInRoom":"two","LToolItemInfos":{"Seed":9}})", 5}}) {
        // A harness per case, so that SaveReadInfo is resolved again and loads the text stored
        // below.
        eng::testing::Harness h;
        eng::Preferences::SetString("data", c.stored);
        MyDataInfo& record = SaveReadInfo::Instance()->DataInfo();
        EXPECT_EQ(record.OpenGameTimes, c.openGameTimes) << c.stored;
        EXPECT_EQ(record.GetInRoom, 0) << c.stored;
        EXPECT_EQ(record.LToolItemInfos.size(), 30u) << c.stored;
        EXPECT_EQ(eng::Preferences::GetString(SaveReadInfo::kBackupKey), c.stored);
        EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "data_unreadable")) << c.stored;
        // The backup survives the next save of the record.
        SaveReadInfo::Instance()->CreateJson();
        // That save overwrites "data", which leaves the backup as the only copy of the original
        // text.
        EXPECT_EQ(eng::Preferences::GetString(SaveReadInfo::kBackupKey), c.stored);
    }
}

TEST(SaveReadInfo, CreateJsonReplacesTheRecordAndQuitWritesTheCurrentOne) {
    eng::testing::Harness h;
    SaveReadInfo* save = SaveReadInfo::Instance();
    MyDataInfo given = MyDataInfo::FirstRun();
    given.GetInRoom = 9;
    // With an argument, CreateJson replaces the record in memory and writes it at once; without
    // one, it writes the record already held.
    save->CreateJson(given);
    EXPECT_EQ(save->DataInfo().GetInRoom, 9);
    EXPECT_NE(eng::Preferences::GetString("data").find(R"("GetInRoom":9)"), std::string::npos);

    // Changed through the reference only, so at this point storage still has the old value.
    save->DataInfo().unlockDDWall = true;
    // Switching the object off triggers the write that is checked next.
    save->gameObject()->SetActive(false);
    EXPECT_NE(eng::Preferences::GetString("data").find(R"("unlockDDWall":true)"), std::string::npos);
}

// Two runs of the program against one data folder: the second reads what the first saved.
TEST(SaveReadInfo, SaveSurvivesARestart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "save-read-info-restart";
    // Leftovers from an interrupted run would make the first pass start above 0.
    std::filesystem::remove_all(dir);
    eng::testing::HarnessOptions options;
    options.dataDir = dir;
    for (int run = 1; run <= 2; ++run) {
        // Lives for one pass of the loop; its end is the end of that run, and only the folder
        // carries over.
        eng::testing::Harness h(options);
        MyDataInfo& record = SaveReadInfo::Instance()->DataInfo();
        // The first run finds 0 and saves 1, and the second finds that 1.
        EXPECT_EQ(record.OpenGameTimes, run - 1);
        ++record.OpenGameTimes;
        SaveReadInfo::Instance()->CreateJson();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
