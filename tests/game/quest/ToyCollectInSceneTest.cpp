#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "game/interaction/Vessel.h"
#include "game/kit/LToolVessel.h"
#include "game/kit/ToyCollect.h"
#include "game/kit/ToyCollectInScene.h"
#include "tests/game/quest/QuestPlay.h"

namespace {

class QuestObjectTest : public QuestPlay {
protected:
    ToyCollectInScene* QuestObject(const char* name) {
        eng::Transform* t = room->Find(std::string("QuestItems/") + name);
        return t ? t->gameObject()->GetComponent<ToyCollectInScene>() : nullptr;
    }
};

}  // namespace

// The touch stores the new state at once; the wrapper grows, and after the flight the slot is there.
TEST_F(QuestObjectTest, TouchCollectsIntoTheBar) {
    Enter(SceneNameType::DragonDen);
    ToyCollectInScene* flour = QuestObject("Flour");
    ASSERT_TRUE(flour && flour->gameObject()->activeInHierarchy());
    h.TapWorld(flour->transform()->position());
    h.Step(1);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Flour), LToolStatesEnum::IsUsing);
    EXPECT_NE(StoredRecord().find("\"Flour\":2"), std::string::npos) << StoredRecord();
    eng::Transform* wrapper = flour->transform()->parent();
    ASSERT_EQ(wrapper->gameObject()->name(), "Flour");
    EXPECT_EQ(wrapper->gameObject()->GetComponent<eng::SortingGroup>()->sortingOrder, 150);
    h.Advance(0.45f);
    EXPECT_NEAR(wrapper->localScale().x, 1.7f, 1e-3f);
    EXPECT_FALSE(SlotOf(LToolsEnum::Flour));
    h.Advance(3);
    EXPECT_TRUE(SlotOf(LToolsEnum::Flour));
    EXPECT_FALSE(wrapper->gameObject()->activeSelf());
}

// A puzzle that uses the item up during the flight leaves nothing for the bar.
TEST_F(QuestObjectTest, ItemUsedDuringTheFlightGetsNoSlot) {
    Enter(SceneNameType::DragonDen);
    ToyCollectInScene* butter = QuestObject("Butter");
    ASSERT_TRUE(butter);
    butter->TMouseDown();
    h.Advance(1.05f);
    eng::Transform* wrapper = butter->transform()->parent();
    ASSERT_TRUE(wrapper->gameObject()->activeSelf()) << "still flying";
    LToolStates::Set(LToolsEnum::Butter, LToolStatesEnum::WasUsed);
    h.Advance(3);
    EXPECT_FALSE(SlotOf(LToolsEnum::Butter));
}

// Items already carried or used do not lie in the room again; carried ones are rebuilt in the bar.
TEST_F(QuestObjectTest, CollectedItemsStayHidden) {
    for (LToolStatesEnum state : {LToolStatesEnum::IsUsing, LToolStatesEnum::WasUsed}) {
        SCOPED_TRACE(eng::EnumName(state));
        Saved(LToolsEnum::Sugar, state);
        Enter(SceneNameType::DragonDen);
        ToyCollectInScene* sugar = QuestObject("Sugar");
        ASSERT_TRUE(sugar);
        EXPECT_FALSE(sugar->gameObject()->activeSelf());
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::SelectRoom, true);
        h.Advance(5);
    }
}

// At the cooking station the carried flour goes onto its place, is used up for good, and the place
// shows it on the next visit (in the station's new copy).
TEST_F(QuestObjectTest, FlourDraggedOntoItsPlaceIsUsedUp) {
    constexpr const char* kPlace = "StationPlace/Station/Collect/FlourPlace";
    Saved(LToolsEnum::Flour, LToolStatesEnum::IsUsing);
    bar()->PutInBar(LToolsEnum::Flour);
    Enter(SceneNameType::CookFood);
    OpenBar();
    LToolItem* slot = SlotOf(LToolsEnum::Flour);
    ASSERT_TRUE(slot);
    eng::Transform* place = room->Find(kPlace);
    ASSERT_TRUE(place);
    PressAndMove(slot, h.WorldToScreen(place->position()) - ScreenOf(slot), 10);
    h.Release(0);
    h.Advance(1);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Flour), LToolStatesEnum::WasUsed);
    EXPECT_NE(StoredRecord().find("\"Flour\":3"), std::string::npos);
    EXPECT_FALSE(SlotOf(LToolsEnum::Flour));
    EXPECT_TRUE(place->Find("Mat")->gameObject()->activeSelf()) << "the flour lies on its place";
    EXPECT_FALSE(place->gameObject()->GetComponentInChildren<ToyCollect>()) << "the proxy went back to the pool";
    EXPECT_FALSE(place->gameObject()->GetComponent<eng::Collider2D>()->enabled()) << "the place takes no more";

    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::SelectRoom, true);
    h.Advance(5);
    Enter(SceneNameType::CookFood);
    h.Step(2);
    place = room->Find(kPlace);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->Find("Mat")->gameObject()->activeSelf());
}

// A damaged save record: the readable quest states stand, a state out of range and an unknown item
// are dropped (the item counts as not yet found), and a wand list of the wrong shape is left empty.
TEST(QuestSaveRecord, DamagedRecordKeepsWhatCanBeRead) {
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    eng::Preferences::SetString(SaveReadInfo::kDataKey,
                                R"({"LToolItemInfos":{"Seed":2,"Flour":7,"Unicorn":2},"createdWand":[{"chipNames":[3]},"x"]})");
    RegisterGameComponents();
    h.LoadScene("Main");
    h.Advance(1);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Seed), LToolStatesEnum::IsUsing);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Flour), LToolStatesEnum::ToUse);
    ASSERT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1u) << "the carried seed is back in the bar";
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.front()->toolsEnum, LToolsEnum::Seed);
    for (const WandSaveData& wand : SaveReadInfo::Instance()->DataInfo().createdWand)
        for (const std::string& name : wand.chipNames) EXPECT_FALSE(name.empty());
}
