/*
 * Checks the food table that FoodCompose holds, from the JSON it reads to the questions asked of
 * it: lookup by id or name, which pairs combine, and which foods can be sliced. The fixture puts a
 * new table component in a new harness before the body of a test starts. Some tests inspect the
 * shipped records, while others call ReadTable with a small JSON literal, which replaces the
 * records held so far. FoodTitle descriptors carry a link to their record into the combine and
 * slice queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Records.h"
#include "engine/data/Resources.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/DontDestory.h"

namespace {

class FoodTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        eng::GameObject::Create("FoodTable")->AddComponent<FoodCompose>();
    }

    // A descriptor on a fresh object, linked to the record of that name.
    FoodTitle* Title(const std::string& name) {
        // The link is looked up once, here, so call this after ReadTable. For a name without a
        // record the lookup gives nothing and the descriptor stays unlinked, which the "Nowhere"
        // cases rely on.
        eng::GameObject* go = eng::GameObject::Create(name);
        FoodTitle* t = go->AddComponent<FoodTitle>();
        t->foodName = name;
        t->foodInfo = FoodCompose::Instance()->FindFoodInfo(name);
        return t;
    }

    eng::testing::Harness h;
};

TEST_F(FoodTableTest, ShippedTableKeepsTheDesignersRuleAndHasItsTemplates) {
    FoodCompose* table = FoodCompose::Instance();
    // A lower bound, so adding records does not break the test, while a table that failed to load
    // stops here instead of passing the loops below with nothing to check.
    ASSERT_GE(table->ALLFOODINFO.size(), 30u);
    int combinations = 0, sliceable = 0;
    std::set<std::string> names;
    for (const auto& r : table->ALLFOODINFO) {
        // A name shared by two records is no longer found by FindFoodInfo, so a duplicate would
        // cut off the templates that name it.
        EXPECT_TRUE(names.insert(r->name).second) << "duplicate record " << r->name;
        if (r->IsCombination()) {
            ++combinations;
            EXPECT_TRUE(table->comFoodObjs.contains(r->id)) << r->name << " has no dish template";
            EXPECT_TRUE(table->GetFoodInfo(r->cid1) && table->GetFoodInfo(r->cid2)) << r->name;
        }
        if (r->CanCut()) {
            ++sliceable;
            EXPECT_TRUE(table->cutFoodObjs.contains(r->id)) << r->name << " has no slice template";
        }
        // GetColor answers white for a colour it cannot parse, so white here means a missing or
        // malformed value.
        EXPECT_NE(r->GetColor(), eng::Color::White()) << r->name << " has no colour of its own";
    }
    EXPECT_GE(combinations, 8);
    EXPECT_GE(sliceable, 8);

    // A food that comes back after use is neither a dish nor a slice; every other food is one of them.
    // Props among the templates (cups, moulds, the burger bun) name no record and are left out.
    for (const eng::Ref<eng::GameObject>& obj : table->allFoodObjs) {
        const Food* food = obj->GetComponent<Food>();
        const FoodTitle* title = obj->GetComponent<FoodTitle>();
        if (!food || !title || title->foodName.empty()) continue;
        const auto record = table->FindFoodInfo(title->foodName);
        ASSERT_TRUE(record) << obj->name() << " names no record";
        const bool slice = obj->GetComponent<Food_Cut>() != nullptr;
        // For instance a whole, uncombined food must have canRebuild set, while a dish or an
        // object with Food_Cut must have it clear.
        EXPECT_EQ(food->canRebuild, !record->IsCombination() && !slice) << obj->name();
    }
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

TEST_F(FoodTableTest, CombinationsWorkInEitherOrderAndNeedRecordsAndNonNegativeIds) {
    FoodCompose* table = FoodCompose::Instance();
    // A and B make AB. AN names existing records too, but one of its ingredients has the id -3, so
    // it must never be offered as a combination.
    table->ReadTable(R"([{"id": 1, "name": "A"}, {"id": 2, "name": "B"}, {"id": -3, "name": "N"},
        {"id": 5, "name": "AB", "cid1": 1, "cid2": 2, "pic": "AB"},
        {"id": 6, "name": "AN", "cid1": 1, "cid2": -3, "pic": "AN"}])",
                     "fixture");
    FoodTitle* a = Title("A");
    FoodTitle* b = Title("B");
    FoodTitle* n = Title("N");
    FoodTitle* missing = Title("Nowhere");
    ASSERT_TRUE(table->CanComFood(a, b));
    EXPECT_EQ(table->CanComFood(a, b)->name, "AB");
    EXPECT_EQ(table->CanComFood(b, a), table->CanComFood(a, b));
    EXPECT_FALSE(table->CanComFood(a, n));
    EXPECT_FALSE(table->CanComFood(a, missing));
    // No record lists id 1 twice, so A does not combine with itself even though it is an
    // ingredient of AB.
    EXPECT_FALSE(table->CanComFood(a, a));
}

TEST_F(FoodTableTest, SlicingNeedsTheFlagAPictureAndASliceTemplateForEveryFood) {
    FoodCompose* table = FoodCompose::Instance();
    // Empties the list of shipped templates, so the slice made below is its only entry when the
    // small table is read.
    table->allFoodObjs.clear();
    eng::GameObject* sliceTemplate = eng::GameObject::Create("A_Cut");
    // Inactive like a template should be: a descriptor on an inactive object is not listed among
    // the registered ones, so it cannot be taken for a food in play.
    sliceTemplate->SetActive(false);
    sliceTemplate->AddComponent<FoodTitle>()->foodName = "A";
    sliceTemplate->AddComponent<Food_Cut>();
    table->allFoodObjs.emplace_back(sliceTemplate);
    table->ReadTable(R"([{"id": 1, "name": "A", "stack": true, "pic2": "A_Cut"},
        {"id": 2, "name": "NoTemplate", "stack": true, "pic2": "x"},
        {"id": 3, "name": "NoFlag", "pic2": "x"},
        {"id": 4, "name": "NullPic", "stack": true, "pic2": "None"}])",
                     "fixture");
    FoodTitle* a = Title("A");
    EXPECT_TRUE(table->CanCutFood({a}));
    // The same food twice is accepted; the answer depends on whether the foods can be sliced, not
    // on their being different.
    EXPECT_TRUE(table->CanCutFood({a, a}));
    for (const char* name : {"NoTemplate", "NoFlag", "NullPic", "Nowhere"}) {
        EXPECT_FALSE(table->CanCutFood({Title(name)})) << name;
        // Pairing with A, which can be sliced, shows that one unsuitable food refuses the whole
        // list.
        EXPECT_FALSE(table->CanCutFood({a, Title(name)})) << name;
    }
}

TEST_F(FoodTableTest, LookupsColoursAndBadTables) {
    FoodCompose* table = FoodCompose::Instance();
    // Four of these six records stay: ids 7, 7, 8 and 9. The text id and 70000, which is above the
    // int16 limit of 32767, are dropped with an error; a repeated id or name alone does not cost a
    // record its place.
    table->ReadTable(R"([{"id": 7, "name": "A", "color": "E8D4A1"}, {"id": 7, "name": "Twice"},
        {"id": 8, "name": "Twice"}, {"id": "x"}, {"id": 70000}, {"id": 9, "name": "C", "color": "zz"}])",
                     "fixture");
    EXPECT_EQ(table->ALLFOODINFO.size(), 4u);
    EXPECT_EQ(h.log().ErrorCount(), 2);  // the two records with a wrong id
    EXPECT_EQ(table->GetFoodInfo(7)->name, "A");  // the first of an id
    // 65543 cut to 16 bits is 7, so the lookup wraps an id that is too large, whereas reading a
    // table rejects one.
    EXPECT_EQ(table->GetFoodInfo(7 + 65536)->name, "A");  // compared as int16
    // Two records carry this name, so the lookup by name refuses to choose, unlike the lookup by
    // id, which takes the first.
    EXPECT_FALSE(table->FindFoodInfo("Twice"));
    ASSERT_TRUE(table->FindFoodInfo("A"));

    auto a = table->FindFoodInfo("A");
    const eng::Color c = a->GetColor();
    // 0xE8 is 232, so red is about 0.910; blue is 161 / 255, about 0.631. The values differ, so
    // swapped channels would show.
    EXPECT_NEAR(c.r, 0xE8 / 255.f, 1e-4);
    EXPECT_NEAR(c.b, 0xA1 / 255.f, 1e-4);
    EXPECT_EQ(a->color, "#E8D4A1");
    EXPECT_EQ(table->FindFoodInfo("C")->GetColor(), eng::Color::White());
    // The parser itself reports failure as transparent black; the white seen on the line above is
    // GetColor's own fallback.
    EXPECT_EQ(FoodCompose::TryParseHtmlString("zz"), eng::Color(0, 0, 0, 0));
    EXPECT_EQ(FoodCompose::TryParseHtmlString("FF0000"), eng::Color(1, 0, 0, 1));

    // The first pass starts with four records in place, so it also shows that an unusable text
    // clears the table instead of leaving the old one.
    for (const char* bad : {"", "[]", "{\"id\": 1}", "not json"}) {
        table->ReadTable(bad, "fixture");
        EXPECT_TRUE(table->ALLFOODINFO.empty()) << bad;
    }
}

TEST_F(FoodTableTest, EnabledDescriptorsAreRegisteredByKindExactlyWhileEnabled) {
    FoodTitle* t = Title("A");
    auto listed = [t] {
        for (const auto& r : FoodTitle::Registered(FoodEnum::other))
            if (r == t) return true;
        return false;
    };
    EXPECT_TRUE(listed());
    t->set_enabled(false);
    EXPECT_FALSE(listed());
    t->set_enabled(true);
    // Enabling what is already enabled must not register it again. The count below reads the list
    // directly because listed() stops at the first match and would miss a duplicate.
    t->set_enabled(true);
    EXPECT_EQ(std::count_if(DontDestory::AllFoodTitleDic[FoodEnum::other].begin(),
                            DontDestory::AllFoodTitleDic[FoodEnum::other].end(),
                            [t](const eng::Ref<FoodTitle>& r) { return r == t; }),
              1);
    // The component stays enabled here; switching off its object is enough to take it out of the
    // list.
    t->gameObject()->SetActive(false);
    EXPECT_FALSE(listed());
}

// The shipped records written back through the field table read as the same table.
TEST_F(FoodTableTest, EveryRecordSurvivesAWriteAndARead) {
    FoodCompose* table = FoodCompose::Instance();
    eng::OrderedJson written = eng::OrderedJson::array();
    for (const auto& r : table->ALLFOODINFO) written.push_back(eng::WriteRecord(*r));
    const std::string text = written.dump();
    // The comparison is between two written texts, not with the shipped file, so differences in
    // layout or omitted defaults there do not matter.
    table->ReadTable(text, "written");
    eng::OrderedJson again = eng::OrderedJson::array();
    for (const auto& r : table->ALLFOODINFO) again.push_back(eng::WriteRecord(*r));
    EXPECT_EQ(again.dump(), text);
    EXPECT_GE(table->ALLFOODINFO.size(), 30u);
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

// A record holding a value no reader accepts is left out with a line naming it; the others stay.
TEST_F(FoodTableTest, HostileNumbersAndTextCostTheirRecordOnly) {
    FoodCompose* table = FoodCompose::Instance();
    table->ReadTable(R"([{"id": 1, "name": "A"}, {"id": 4294967301, "name": "Wrapped"}, {"id": 1e400, "name": "Huge"},
        {"id": 2, "name": "\ud800"}, {"id": 3, "name": "C", "cid1": 2147483648}, {"id": 4, "name": "D"}])",
                     "fixture");
    ASSERT_EQ(table->ALLFOODINFO.size(), 2u);
    EXPECT_EQ(table->ALLFOODINFO[0]->name, "A");
    EXPECT_EQ(table->ALLFOODINFO[1]->name, "D");
    EXPECT_FALSE(table->GetFoodInfo(5));  // 4294967301 never reads as 5
    EXPECT_EQ(h.log().ErrorCount(), 4);
    // The number in a message is the record's position counted from 0, not its id: "record 3" is
    // the one with id 2. The path after it names the field that failed.
    for (const char* line : {"record 1 skipped: /1/id: out of range", "record 2 skipped: /2/id: a number out of range",
                             "record 3 skipped: /3/name: a string that is not valid text",
                             "record 4 skipped: /4/cid1: out of range"})
        EXPECT_TRUE(h.log().Contains(eng::LogType::Error, line)) << line;
}

}  // namespace
