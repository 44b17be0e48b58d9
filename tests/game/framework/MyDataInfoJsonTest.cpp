/*
 * Writes a game record to JSON, reads it back and checks that nothing is lost, then feeds in
 * damaged values and checks how far the damage spreads. Read returns the record and appends one
 * line per rejected value to a list, each starting with the path of the field. The last test takes
 * the same route through the stored preferences, where the record, the backup copy and the log
 * must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/MyDataInfoJson.h"
#include "game/framework/SaveReadInfo.h"

namespace {

// A record in which every field differs from the new-record value.
MyDataInfo EveryFieldSet() {
    // Starts from the new record and overrides field by field. A field added to MyDataInfo needs a
    // line here too, or the round trip below could not tell a lost value from a default one.
    MyDataInfo r = MyDataInfo::FirstRun();
    r.dataVersion = 2;
    r.storeVersion_ios = "1.4.0";
    r.OpenGameTimes = 12;
    r.GetInRoom = 30;
    r.isStartClick = true;
    for (LToolsEnum tool : eng::EnumValues<LToolsEnum>()) r.LToolItemInfos[tool] = LToolStatesEnum::WasUsed;
    r.unlockEhHoleDoor = true;
    r.createdWand = {WandSaveData{{"star", "moon"}}, WandSaveData{{"leaf"}}};
    r.unlockULRuneDoor = true;
    r.wentCheku = true;
    r.unlockCharaM = {"Anna", "Ben"};
    r.unlockDDWall = true;
    r.justCookedFood = CookFoodTypes::FoodType::applePie;
    r.isUnlockDragon1 = true;
    r.isUnlockDragon2 = true;
    r.watchedOPAnim = true;
    r.watchedULAnim = true;
    return r;
}

TEST(MyDataInfoJson, EveryFieldSurvivesAWriteAndARead) {
    const MyDataInfo r = EveryFieldSet();
    // Shows only that some field differs from the new record; it does not prove that each one
    // does.
    ASSERT_NE(r, MyDataInfo::FirstRun());
    const std::string text = MyDataInfoJson::Write(r);
    std::vector<std::string> problems;
    EXPECT_EQ(MyDataInfoJson::Read(text, problems), r);
    EXPECT_TRUE(problems.empty());
    // Writing what was read must give the same text again, which also covers the order and form of
    // the output.
    EXPECT_EQ(MyDataInfoJson::Write(*MyDataInfoJson::Read(text, problems)), text);
}

// Hostile values cost their own field (or list entry), never the rest of the record.
TEST(MyDataInfoJson, ABadValueFallsBackForItsFieldAlone) {
    struct Case {
        const char* json;
        const char* noted;
    };
    const Case cases[] = {
        {R"({"OpenGameTimes":5,"GetInRoom":1e400,"unlockCharaM":["Anna"]})", "/GetInRoom: a number out of range"},
        {R"({"OpenGameTimes":5,"GetInRoom":4294967301,"unlockCharaM":["Anna"]})", "/GetInRoom: out of range"},
        {R"({"OpenGameTimes":5,"GetInRoom":-1e19,"unlockCharaM":["Anna"]})", "/GetInRoom: out of range"},
        {R"({"OpenGameTimes":5,"unlockCharaM":["\ud800","Anna"]})", "/unlockCharaM/0: a string that is not valid"},
        {R"({"OpenGameTimes":5,"unlockCharaM":["Anna"],"storeVersion_ios":"\udfff"})", "/storeVersion_ios: a string"},
        {R"({"OpenGameTimes":5,"unlockCharaM":["Anna"],"justCookedFood":4294967297})", "/justCookedFood: out of range"},
        {R"({"OpenGameTimes":5,"unlockCharaM":["Anna"],"LToolItemInfos":{"Seed":4294967298}})",
         "/LToolItemInfos/Seed: out of range"},
        {R"({"OpenGameTimes":5,"unlockCharaM":["Anna"],"createdWand":[{"chipNames":["\ud800"]}]})",
         "/createdWand/0/chipNames/0: a string"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const std::optional<MyDataInfo> r = MyDataInfoJson::Read(c.json, problems);
        ASSERT_TRUE(r) << c.json;
        EXPECT_EQ(r->OpenGameTimes, 5) << c.json;
        // The checks from here on are the same for every case: a field that is absent and a field
        // that was rejected both end up with the new-record value.
        EXPECT_EQ(r->GetInRoom, 0) << c.json;
        EXPECT_EQ(r->unlockCharaM, std::vector<std::string>{"Anna"}) << c.json;
        EXPECT_EQ(r->storeVersion_ios, "") << c.json;
        EXPECT_EQ(r->justCookedFood, CookFoodTypes::FoodType::none) << c.json;
        EXPECT_EQ(r->LToolItemInfos.at(LToolsEnum::Seed), LToolStatesEnum::ToUse) << c.json;
        // Exactly one problem, so a bad value is neither passed over silently nor reported twice.
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.noted), std::string::npos) << problems[0];
    }
}

// The same text stored under "data": the record in memory keeps the good fields, the text is kept
// aside, and the log names the field.
TEST(MyDataInfoJson, AStoredRecordWithAnOverflowKeepsItsProgress) {
    eng::testing::Harness h;
    // 1e400 is beyond the largest double, about 1.8e308. The text is stored before the record is
    // first asked for, so that loading meets it.
    const std::string stored = R"({"OpenGameTimes":5,"GetInRoom":1e400,"wentCheku":true})";
    eng::Preferences::SetString("data", stored);
    const MyDataInfo& record = SaveReadInfo::Instance()->DataInfo();
    EXPECT_EQ(record.OpenGameTimes, 5);
    EXPECT_TRUE(record.wentCheku);
    // The stored text has no LToolItemInfos at all, yet the map is filled with an entry for each
    // of the 30 tools.
    EXPECT_EQ(record.LToolItemInfos.size(), 30u);
    EXPECT_EQ(eng::Preferences::GetString(SaveReadInfo::kBackupKey), stored);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "/GetInRoom: a number out of range: 1e400"));
}

}  // namespace
