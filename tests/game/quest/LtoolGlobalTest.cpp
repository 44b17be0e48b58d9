/*
 * Checks the table that gives each quest item its names and picture, and the pointer test that
 * looks for UI objects by name. The parser is run on short texts without a scene. The other tests
 * load the main scene, because they use its LtoolGlobal instance or its canvas.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameComponents.h"
#include "game/kit/LtoolGlobal.h"

namespace {

class LtoolGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
    }

    eng::testing::Harness h;
};

}  // namespace

// The shipped table names every quest item and gives each a picture.
TEST_F(LtoolGlobalTest, ShippedTableCoversEveryItem) {
    LtoolGlobal* global = LtoolGlobal::Instance();
    EXPECT_EQ(global->gameObject()->name(), "LtoolGlobal") << "the main scene holds the table";
    const auto& table = global->LToolPropDic();
    ASSERT_EQ(static_cast<int>(table.size()), eng::EnumCount<LToolsEnum>());
    for (const auto& [tool, prop] : table) {
        SCOPED_TRACE(eng::EnumName(tool));
        EXPECT_FALSE(prop.Name_Language().empty());
        EXPECT_NE(prop.spr, nullptr);
    }
    // The shown name comes from the table, so it may differ from the member's own name.
    EXPECT_EQ(global->PropOf(LToolsEnum::HollyWater).name_en, "Holy Water");
}

TEST(LtoolNameTable, ParsesLinesAndSkipsBadOnes) {
    struct Case {
        const char* name;
        const char* text;
        std::map<LToolsEnum, std::string> english;
    };
    // The first line is always a header. The first field is a member name in exact case or its
    // number: 29 is accepted and 30 is not, so a member added after Steak would make 30 valid and
    // this row would need a higher number. A bad line is dropped alone, as the good Apple line
    // after five bad ones shows.
    const Case cases[] = {
        {"header only", "tool,zh,en\n", {}},
        {"one item", "tool,zh,en\nApple,x,Apple", {{LToolsEnum::Apple, "Apple"}}},
        {"fourth field ignored", "tool,zh,en\nApple,x,Apple,extra", {{LToolsEnum::Apple, "Apple"}}},
        {"CRLF line ends", "tool,zh,en\r\nApple,x,Apple\r\nSeed,y,Seed\r\n",
         {{LToolsEnum::Apple, "Apple"}, {LToolsEnum::Seed, "Seed"}}},
        {"member number in range", "tool,zh,en\n29,x,Steak", {{LToolsEnum::Steak, "Steak"}}},
        {"number out of range, unknown name, short line, wrong case",
         "tool,zh,en\n30,x,None\n-1,x,None\nUnicorn,x,None\nSeed,y\napple,x,None\nApple,x,Apple",
         {{LToolsEnum::Apple, "Apple"}}},
        {"first of a repeated member stands", "tool,zh,en\nApple,x,First\nApple,x,Second",
         {{LToolsEnum::Apple, "First"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = LtoolGlobal::ParseNameTable(c.text, "test");
        // Only the member and its English name are compared; the second column is not checked.
        std::map<LToolsEnum, std::string> english;
        for (const auto& [tool, prop] : table) english[tool] = prop.name_en;
        EXPECT_EQ(english, c.english);
    }
}

// An item the table lacks shows its member name instead of breaking the bar.
TEST_F(LtoolGlobalTest, MissingItemGetsPlaceholder) {
    LtoolGlobal* global = LtoolGlobal::Instance();
    // The table's name and the pictures are both taken away before this test's first lookup, so
    // Crown can be found in neither.
    global->textAsset = "TextAsset/NoSuchTable";
    global->tSprs.clear();
    const LtoolProp& prop = global->PropOf(LToolsEnum::Crown);
    EXPECT_EQ(prop.Name_Language(), "Crown");
    EXPECT_EQ(prop.spr, nullptr);
    // Equal addresses show that the placeholder is kept and handed out again, not built anew on
    // each call.
    EXPECT_EQ(&global->PropOf(LToolsEnum::Crown), &prop);
}

TEST_F(LtoolGlobalTest, PointerOverBackButton) {
    eng::GameObject* canvas = h.Find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    eng::Transform* backTf = canvas->transform()->Find("Back_Btn");
    ASSERT_NE(backTf, nullptr);
    eng::GameObject* back = backTf->gameObject();
    back->SetActive(true);
    h.Advance(0.1f);
    // The canvas is an overlay, so no camera is needed to turn the position into a screen point.
    const eng::Vector2 over = eng::RectTransformUtility::WorldToScreenPoint(nullptr, back->transform()->position());
    EXPECT_TRUE(LtoolGlobal::IsPointerHitTargetUI(over, {"Back_Btn"}));
    EXPECT_FALSE(LtoolGlobal::IsPointerHitTargetUI(over, {"Close"}));

    // A later sibling draws above the button and is hit first.
    eng::GameObject* cover = eng::GameObject::Create("Cover", back->transform()->parent(), true);
    cover->rectTransform()->set_sizeDelta({4000, 4000});
    // The Image gives the cover something for the pointer to hit.
    cover->AddComponent<eng::Image>();
    h.Advance(0.1f);
    // The names are looked for among everything under the point, not just the topmost hit, so the
    // covered button still counts.
    EXPECT_TRUE(LtoolGlobal::IsPointerHitTargetUI(over, {"Back_Btn"}));
    EXPECT_TRUE(LtoolGlobal::IsPointerHitTargetUI(over, {"Cover"}));

    // The cover stays in place, so the point still hits something and the false result comes from
    // the inactive button alone.
    back->SetActive(false);
    h.Advance(0.1f);
    EXPECT_FALSE(LtoolGlobal::IsPointerHitTargetUI(over, {"Back_Btn"}));
}
