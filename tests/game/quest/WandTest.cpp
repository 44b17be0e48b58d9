#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/framework/GameObjectPool.h"
#include "game/kit/DW_WandData.h"
#include "game/quest/DW_BanshiItemChip.h"
#include "game/quest/DW_BanshiTitle.h"
#include "game/quest/DW_WandStage.h"
#include "game/quest/GameRoomGlobal.h"
#include "tests/game/quest/QuestPlay.h"

TEST(WandPartTable, ReadsRowsAndSkipsBadOnes) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a row", R"([{"chipType":1,"chipName":"l","lPos":{"x":0,"y":1.5,"z":0},"sortingOrder":2,"hexColor":"FF0000"}])", {"l"}},
        {"not a list", R"({"chipName":"l"})", {}},
        {"a row without a name, a kind out of range", R"([{"chipType":0},{"chipType":9,"chipName":"x"},{"chipName":"s"}])", {"s"}},
        {"the first of two rows stands", R"([{"chipName":"s","sortingOrder":1},{"chipName":"s","sortingOrder":2}])", {"s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = DW_WandData::ParseTable(c.text, "test");
        std::vector<std::string> names;
        for (const auto& [name, row] : rows) names.push_back(name);
        EXPECT_EQ(names, c.names);
    }
    const auto rows = DW_WandData::ParseTable(R"([{"chipName":"s","sortingOrder":1},{"chipName":"s","sortingOrder":2}])", "t");
    EXPECT_EQ(rows.at("s").sortingOrder, 1);
}

namespace {

class WandPlay : public QuestPlay {
protected:
    DW_WandData* catalogue() { return DW_WandData::Instance(); }
    DW_WandStage* stage() { return GameRoomGlobal::Instance()->wandStage.get(); }
    eng::SpriteRenderer* lightOf(eng::Transform* wand) {
        return wand->Find(DW_WandData::kLightChild)->gameObject()->GetComponent<eng::SpriteRenderer>();
    }
};

}  // namespace

// Every shipped template has exactly one row and every row a template.
TEST_F(WandPlay, ShippedCatalogueMatchesItsTable) {
    const auto& templates = catalogue()->WandChipDics();
    const auto& rows = catalogue()->WandChipDetailsDic();
    ASSERT_EQ(templates.size(), rows.size());
    for (const auto& [name, chip] : templates) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rows.count(name));
        EXPECT_TRUE(chip->GetComponent<DW_ChipItem>());
    }
    EXPECT_EQ(catalogue()->CreateChipItem("no_such_part"), nullptr);
}

// A saved wand comes back with its parts in place and its light recoloured by the light part,
// which goes back to the pool instead of staying; unknown and empty names are skipped.
TEST_F(WandPlay, SavedWandIsRebuilt) {
    // A wand as the dungeon's stage holds it: its own light child and nothing else yet.
    eng::GameObject* wand = eng::GameObject::Create("Wand");
    eng::GameObject::Create(DW_WandData::kLightChild, wand->transform())->AddComponent<eng::SpriteRenderer>();
    WandSaveData saved{{"light_red", "stick_candy", "", "gone_part", "stone_emerald"}};
    catalogue()->RebuildWand(wand->transform(), saved);
    EXPECT_EQ(lightOf(wand->transform())->color, eng::Color(1, 64 / 255.0f, 64 / 255.0f, 1));
    int parts = 0;
    for (DW_ChipItem* part : wand->GetComponentsInChildren<DW_ChipItem>()) {
        if (part->transform()->parent() != wand->transform() || part->gameObject()->name() == DW_WandData::kLightChild) continue;
        ++parts;
        EXPECT_NE(part->chipDetails.chipType, WandChipType::light);
        EXPECT_EQ(part->transform()->localPosition(), part->chipDetails.lPos.ToVector3());
    }
    EXPECT_EQ(parts, 2);
}

// A tap flies the part onto the wand at 15 units a second; the old stick is knocked off, falls
// and goes back to the pool.
TEST_F(WandPlay, TappedStickKnocksTheOldOneOff) {
    Enter(SceneNameType::DesignWand);
    eng::Ref<DW_ChipItem> oldStick(stage()->PartOf(WandChipType::stick));
    ASSERT_TRUE(oldStick);
    EXPECT_EQ(oldStick->chipDetails.chipName, "stick_wood");
    eng::Transform* chip = room->Find("WandBoard/ChipList/Chips_stick/stick_candy");
    ASSERT_TRUE(chip);
    h.TapWorld(chip->position());
    h.Step(1);
    DW_ChipItem* candy = stage()->PartOf(WandChipType::stick);
    ASSERT_TRUE(candy && candy != oldStick.get());
    const float flight = glm::distance(candy->transform()->localPosition(), candy->chipDetails.lPos.ToVector3()) / 15;
    h.Advance(flight + 0.1f);
    EXPECT_NEAR(glm::distance(candy->transform()->localPosition(), candy->chipDetails.lPos.ToVector3()), 0, 1e-3f);
    h.Advance(3);
    EXPECT_FALSE(oldStick->gameObject()->activeSelf()) << "fell off and went back to the pool";
}

// A part dropped outside the stage falls away; the wand keeps what it had.
TEST_F(WandPlay, PartDroppedOutsideTheStageFallsAway) {
    Enter(SceneNameType::DesignWand);
    const std::string before = stage()->PartOf(WandChipType::frame)->chipDetails.chipName;
    DontDestory::Instance();  // the tabs' click sound
    room->Find("WandBoard/ChipList")->gameObject()->GetComponent<DW_BanshiTitle>()->SwitchTitle(2);
    h.Step(1);
    eng::Transform* chip = room->Find("WandBoard/ChipList/Chips_frame/frame_moon");
    ASSERT_TRUE(chip && chip->gameObject()->activeInHierarchy());
    h.DragWorld(chip->position(), {3.5f, 4.5f, 0}, 0.5f);
    h.Step(2);
    h.Advance(2);
    EXPECT_EQ(stage()->PartOf(WandChipType::frame)->chipDetails.chipName, before);
    for (DW_ChipItem* part : eng::FindObjectsOfType<DW_ChipItem>())
        EXPECT_FALSE(part->chipDetails.chipName == "frame_moon") << "the moon frame went back to the pool";
}

// The back button saves the wand, light first, and keeps the ten most recent wands.
TEST_F(WandPlay, BackSavesTheTenMostRecentWands) {
    Enter(SceneNameType::DesignWand);
    for (int i = 0; i < 11; ++i) GameRoomGlobal::Instance()->SaveWand();
    const auto& wands = SaveReadInfo::Instance()->DataInfo().createdWand;
    ASSERT_EQ(wands.size(), 10u);
    const std::vector<std::string> expected{"light_gold", "stick_wood", "frame_star", "stone_ruby"};
    EXPECT_EQ(wands.back().chipNames, expected);
    EXPECT_NE(StoredRecord().find("\"createdWand\":[{\"chipNames\":[\"light_gold\""), std::string::npos) << StoredRecord();
}
