#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/SaveReadInfo.h"
#include "game/kit/DW_ChipItem.h"
#include "game/kit/DW_WandData.h"
#include "game/magic/DG_WandStage.h"
#include "game/magic/WandToys.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped dungeon's wand stage with the shipped wand designer behind it, played by touch.
namespace {

constexpr float kGroundY = -2.4f;

// The names of the parts a wand wears, in the order they were put on.
std::vector<std::string> PartsOf(const WandToys* wand) {
    std::vector<std::string> names;
    for (const DW_ChipItem* part : wand->gameObject()->GetComponentsInChildren<DW_ChipItem>())
        names.push_back(part->chipDetails.chipName);
    return names;
}

// The parts of a saved wand that a rebuilt wand wears: the light only tints, unknown names are
// left out.
std::vector<std::string> ShownParts(const WandSaveData& saved) {
    std::vector<std::string> names;
    const auto& rows = DW_WandData::Instance()->WandChipDetailsDic();
    for (const std::string& name : saved.chipNames)
        if (auto row = rows.find(name); row != rows.end() && row->second.chipType != WandChipType::light)
            names.push_back(name);
    return names;
}

// Where a finger taps the stage: its podium, below the wand standing on it.
const eng::Vector3 kPodium{0, -1, 0};

DG_WandStage* StageOf(eng::Transform* dungeon) { return PartOf<DG_WandStage>(dungeon, "WandStage/Stage"); }

// The game started on the shipped main scene and switched to the dungeon; nullptr when it is not
// shown.
eng::Transform* EnterDungeon(eng::testing::Harness& h) {
    RegisterGameComponents();
    h.LoadScene("Main");
    h.Advance(1);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Dungeon, true);
    h.Advance(5);
    eng::Transform* shown = MyGlobal::Instance()->ActiveScene_Tf();
    return shown && shown->gameObject()->name() == "Dungeon" ? shown : nullptr;
}

const eng::SpriteRenderer* LightOf(const WandToys* wand) {
    return wand->transform()->Find(DW_WandData::kLightChild)->gameObject()->GetComponent<eng::SpriteRenderer>();
}

std::vector<WandToys*> WandsIn(const eng::Transform* room) {
    return room->gameObject()->GetComponentsInChildren<WandToys>();
}

// A child in the dungeon, with the way into the designer and the back button open.
class WandStagePlay : public MagicPlace {
protected:
    DG_WandStage* stage = nullptr;

    void OpenDungeon(const std::vector<WandSaveData>& saved = {}) {
        ASSERT_TRUE(Enter(SceneNameType::Dungeon, [&] {
            SaveReadInfo::Instance()->DataInfo().createdWand = saved;
            SaveReadInfo::Instance()->CreateJson();
        }));
        dungeon = room;
        stage = StageOf(room);
        ASSERT_TRUE(stage);
        LookAt(stage->transform()->position().x);
        h.Advance(2);
    }

    SceneNameType Shown() const { return MyGlobal::Instance()->ActiveScene_Enum; }

    // Taps the stage's podium and waits in the designer.
    void IntoTheDesigner() {
        Tap(stage->transform()->position() + kPodium);
        h.Advance(5);
        ASSERT_EQ(Shown(), SceneNameType::DesignWand);
    }

    // In the designer: a tap on a part in the stick list flies it onto the wand.
    void TapStick(const std::string& name) {
        eng::Transform* chip = MyGlobal::Instance()->ActiveScene_Tf()->Find("WandBoard/ChipList/Chips_stick/" + name);
        ASSERT_TRUE(chip && chip->gameObject()->activeInHierarchy()) << name;
        h.TapWorld(chip->position());
        h.Advance(2);
    }

    // The back button on the screen (it saves the designer's wand), then frames until the
    // dungeon's loading screen has closed.
    void PressBack() {
        auto* back = eng::FindObjectOfType<Back_Btn>();
        ASSERT_TRUE(back);
        h.Tap(eng::Vector2(back->transform()->position()));
        for (int frame = 0; frame < 600 && (Shown() != SceneNameType::Dungeon || DontDestory::Instance()->switching());
             ++frame)
            h.Step(1);
        ASSERT_EQ(Shown(), SceneNameType::Dungeon);
        ASSERT_FALSE(DontDestory::Instance()->switching());
    }

    const WandSaveData& NewestSaved() const { return SaveReadInfo::Instance()->DataInfo().createdWand.back(); }

    // The wand that rose on the stage: at scale 0 and out of reach, it grows from 0.3 s to 0.8 s
    // after the loading screen closed and can be taken only then.
    WandToys* ExpectRising() {
        WandToys* wand = stage->wandToys.get();
        EXPECT_TRUE(wand && wand->transform()->parent() == stage->transform());
        if (!wand) return nullptr;
        EXPECT_EQ(wand->transform()->localPosition(), eng::Vector3(0, 0, 0));
        EXPECT_NEAR(wand->transform()->localScale().x, 0, 1e-3f);
        EXPECT_FALSE(wand->canTouch);
        h.Advance(0.25f);
        EXPECT_NEAR(wand->transform()->localScale().x, 0, 1e-3f) << "the rise waits 0.3 s";
        h.Advance(0.3f);
        EXPECT_GT(wand->transform()->localScale().x, 0.05f);
        EXPECT_LT(wand->transform()->localScale().x, 0.39f);
        EXPECT_FALSE(wand->canTouch) << "not to be taken while it rises";
        h.Advance(0.3f);
        EXPECT_EQ(wand->transform()->localScale(), WandToys::kRestingScale);
        EXPECT_TRUE(wand->canTouch);
        return wand;
    }

    eng::Transform* dungeon = nullptr;
};

// Back from a trip the stage started, the designed wand rises on the stage; the next return drops
// it on the floor in front of the stage and the new one rises in its place. A wand that went back
// to the pool comes out again wearing only its new design. The stage takes a tap while a wand rises.
TEST_F(WandStagePlay, EachTripFromTheStageBringsTheDesignedWandBack) {
    OpenDungeon();
    EXPECT_TRUE(WandsIn(dungeon).empty()) << "no wand was ever designed";

    IntoTheDesigner();
    TapStick("stick_candy");
    PressBack();
    EXPECT_EQ(NewestSaved().chipNames,
              (std::vector<std::string>{"light_gold", "stick_candy", "frame_star", "stone_ruby"}));
    WandToys* first = ExpectRising();
    ASSERT_TRUE(first);
    EXPECT_EQ(PartsOf(first), (std::vector<std::string>{"stick_candy", "frame_star", "stone_ruby"}));
    EXPECT_EQ(LightOf(first)->color, eng::Color(1, 208 / 255.0f, 64 / 255.0f, 1)) << "the saved light's colour";

    const eng::Ref<WandToys> firstRef(first);
    IntoTheDesigner();
    TapStick("stick_silver");
    PressBack();
    WandToys* second = ExpectRising();
    ASSERT_TRUE(second && second != first && firstRef);
    EXPECT_EQ(PartsOf(second), ShownParts(NewestSaved()));
    h.Advance(0.5f);
    EXPECT_EQ(first->transform()->parent(), dungeon) << "the first wand is on the floor of the room";
    EXPECT_NEAR(first->transform()->position().x, stage->transform()->parent()->position().x, 1e-3f);
    EXPECT_NEAR(first->transform()->position().y, kGroundY, 1e-3f);
    EXPECT_TRUE(first->canTouch);
    EXPECT_EQ(first->transform()->localScale(), WandToys::kRestingScale);

    // Given back to the pool and handed out again, a wand wears only its new design, with the
    // template's light when the design has none.
    GameObjectPool::Instance()->MyDestory(second->gameObject());
    WandToys* again = stage->CreateWand(WandSaveData{{"stick_wood"}});
    EXPECT_EQ(again, second) << "the pool handed the wand out again";
    EXPECT_EQ(PartsOf(again), std::vector<std::string>{"stick_wood"});
    EXPECT_EQ(LightOf(again)->color, eng::Color(1, 0.82f, 0.25f, 1));

    IntoTheDesigner();
    TapStick("stick_wood");
    PressBack();
    WandToys* third = stage->wandToys.get();
    ASSERT_TRUE(third && third != again);
    EXPECT_EQ(PartsOf(third), (std::vector<std::string>{"stick_wood", "frame_star", "stone_ruby"}));

    // The stage takes a tap while its wand still rises; the wand finishes rising meanwhile.
    IntoTheDesigner();
    PressBack();
    EXPECT_EQ(third->transform()->parent(), dungeon);
    EXPECT_EQ(third->transform()->localScale(), WandToys::kRestingScale);
    EXPECT_TRUE(third->canTouch);
}

// The designer reached some other way (from the room list, say) and left with its back button
// saves the wand but puts nothing on the stage; nor does a tap that no switch followed.
TEST_F(WandStagePlay, OnlyATripTheStageStartedBringsAWandBack) {
    OpenDungeon();
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::DesignWand, true);
    h.Advance(5);
    ASSERT_EQ(Shown(), SceneNameType::DesignWand);
    PressBack();
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().createdWand.size(), 1u);
    h.Advance(1);
    EXPECT_TRUE(WandsIn(dungeon).empty());

    // An overlay refuses the switch the stage asks for; the next return is not from the stage.
    MyGlobal::Instance()->Gameobj.Reset(room->gameObject());
    stage->OnPressClick.Invoke();
    h.Advance(3);
    MyGlobal::Instance()->Gameobj.Reset(nullptr);
    ASSERT_EQ(Shown(), SceneNameType::Dungeon);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::DesignWand, true);
    h.Advance(5);
    PressBack();
    h.Advance(1);
    EXPECT_TRUE(WandsIn(dungeon).empty());
}

// Saved wands (oldest first) and the row points they are dropped from, on the shipped row of
// ten points; entries that would show nothing are left out of the row.
struct RowCase {
    const char* name;
    std::vector<WandSaveData> saved;
    std::vector<size_t> points;  // for each wand shown, oldest first
    size_t firstShown = 0;       // the saved entry that is the oldest shown
};

WandSaveData Wand(const std::string& stick, const std::string& light = "light_blue") {
    return WandSaveData{{light, stick, "frame_heart", "stone_sapphire"}};
}

std::vector<WandSaveData> Wands(size_t n) {
    const char* sticks[] = {"stick_wood", "stick_silver", "stick_candy"};
    std::vector<WandSaveData> out;
    for (size_t i = 0; i < n; ++i) out.push_back(Wand(sticks[i % 3]));
    return out;
}

class WandRow : public WandStagePlay, public ::testing::WithParamInterface<RowCase> {};

TEST_P(WandRow, SavedWandsLieAlongTheRowCentredOnTheFloor) {
    const RowCase& c = GetParam();
    OpenDungeon(c.saved);
    std::vector<const WandSaveData*> shown;
    for (size_t i = c.firstShown; i < c.saved.size(); ++i)
        if (!ShownParts(c.saved[i]).empty()) shown.push_back(&c.saved[i]);
    ASSERT_EQ(shown.size(), c.points.size());
    const std::vector<WandToys*> wands = WandsIn(dungeon);
    ASSERT_EQ(wands.size(), c.points.size());
    EXPECT_EQ(stage->wandToys.get(), nullptr) << "the stage stays empty until a return from the designer";
    for (size_t i = 0; i < c.points.size(); ++i) {
        SCOPED_TRACE("wand " + std::to_string(i));
        const float x = stage->startWandPoints[c.points[i]]->position().x;
        const WandToys* at = nullptr;
        for (const WandToys* w : wands)
            if (std::abs(w->transform()->position().x - x) < 1e-3f) at = w;
        ASSERT_TRUE(at) << "no wand at point " << c.points[i];
        EXPECT_EQ(at->transform()->parent(), dungeon);
        EXPECT_NEAR(at->transform()->position().y, kGroundY, 1e-3f);
        EXPECT_EQ(at->transform()->localScale(), WandToys::kRestingScale);
        EXPECT_TRUE(at->canTouch);
        EXPECT_EQ(PartsOf(at), ShownParts(*shown[i]));
    }
}

std::vector<WandSaveData> EditedRecord() {
    return {Wand("stick_candy"),  WandSaveData{{"no_such_part", "light_red"}}, WandSaveData{},
            WandSaveData{{"light_green"}}, Wand("no_such_stick", "no_such_light"), WandSaveData{{"", "stick_wood"}}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WandRow,
    ::testing::Values(RowCase{"One", Wands(1), {4}}, RowCase{"Three", Wands(3), {3, 4, 5}},
                      RowCase{"Four", Wands(4), {3, 4, 5, 6}},
                      RowCase{"Ten", Wands(10), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      RowCase{"TwelveKeepTheNewestTen", Wands(12), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2},
                      RowCase{"AnEditedRecordShowsOnlyWandsWithKnownParts", EditedRecord(), {3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two runs of the game on one data folder: the wand designed in the first lies on the dungeon's
// floor in the second, rebuilt from the saved design.
TEST(WandStageRestart, AWandDesignedInOneRunIsInTheDungeonInTheNext) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dungeon-wand-stage-restart";
    std::filesystem::remove_all(dir);
    eng::testing::HarnessOptions options = eng::testing::HarnessOptions::Undrawn();
    options.dataDir = dir;
    std::vector<std::string> designed;
    {
        eng::testing::Harness h(options);
        eng::Transform* dungeon = EnterDungeon(h);
        ASSERT_TRUE(dungeon);
        const DG_WandStage* stage = StageOf(dungeon);
        h.TapWorld(stage->transform()->position() + kPodium);
        h.Advance(5);
        eng::Transform* chip = MyGlobal::Instance()->ActiveScene_Tf()->Find("WandBoard/ChipList/Chips_stick/stick_candy");
        ASSERT_TRUE(chip);
        h.TapWorld(chip->position());
        h.Advance(2);
        h.Tap(eng::Vector2(eng::FindObjectOfType<Back_Btn>()->transform()->position()));
        h.Advance(5);
        ASSERT_TRUE(stage->wandToys);
        ASSERT_EQ(SaveReadInfo::Instance()->DataInfo().createdWand.size(), 1u);
        designed = PartsOf(stage->wandToys.get());
    }
    {
        eng::testing::Harness h(options);
        eng::Transform* dungeon = EnterDungeon(h);
        ASSERT_TRUE(dungeon);
        const std::vector<WandToys*> wands = WandsIn(dungeon);
        ASSERT_EQ(wands.size(), 1u);
        EXPECT_EQ(PartsOf(wands[0]), designed);
        EXPECT_EQ(designed, (std::vector<std::string>{"stick_candy", "frame_star", "stone_ruby"}));
        EXPECT_NEAR(wands[0]->transform()->position().x, StageOf(dungeon)->startWandPoints[4]->position().x, 1e-3f);
        EXPECT_NEAR(wands[0]->transform()->position().y, kGroundY, 1e-3f);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
