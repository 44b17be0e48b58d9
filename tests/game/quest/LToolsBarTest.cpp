#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Vessel.h"
#include "game/kit/ToyCollect.h"
#include "game/kit/ToyCollectInScene.h"
#include "tests/game/quest/QuestPlay.h"

namespace {

constexpr float kSlotHeight = 160;

class ToolBarTest : public QuestPlay {
protected:
    // Flour carried in the bar, the bar open in the dragon den.
    LToolItem* FlourInOpenBar() {
        Saved(LToolsEnum::Flour, LToolStatesEnum::IsUsing);
        bar()->PutInBar(LToolsEnum::Flour);
        Enter(SceneNameType::DragonDen);
        OpenBar();
        return SlotOf(LToolsEnum::Flour);
    }
};

}  // namespace

TEST_F(ToolBarTest, ListHeightFollowsTheSlots) {
    ASSERT_TRUE(bar()->content);
    EXPECT_FLOAT_EQ(bar()->lToolItemHeight, kSlotHeight);
    EXPECT_NEAR(bar()->content->sizeDelta().y, 55.94f, 1e-3f);
    bar()->PutInBar(LToolsEnum::Crown);
    EXPECT_NEAR(bar()->content->sizeDelta().y, 70 + kSlotHeight, 1e-3f);
}

// A slot leaves the bar only by a move of more than 150 pixels to the right of the press.
TEST_F(ToolBarTest, DragOutNeedsMoreThan150PixelsRight) {
    struct Case {
        const char* name;
        eng::Vector2 by;
        bool out;
    };
    const Case cases[] = {
        {"150 right", {150, 0}, false}, {"151 right", {151, 0}, true},
        {"left", {-300, 0}, false},     {"up and down", {0, 200}, false},
    };
    LToolItem* slot = FlourInOpenBar();
    ASSERT_TRUE(slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot = SlotOf(LToolsEnum::Flour);
        ASSERT_TRUE(slot);
        PressAndMove(slot, c.by);
        EXPECT_EQ(slot->isDragOut, c.out);
        EXPECT_EQ(bar()->Holds(slot), !c.out);
        h.Release(0);
        h.Advance(1);
        EXPECT_TRUE(SlotOf(LToolsEnum::Flour)) << "the item is back in the bar";
    }
}

// Dropped where nothing of its title lies, the proxy flies back in 0.3 s and comes back on top.
TEST_F(ToolBarTest, ProxyDroppedOnNothingFliesBackOnTop) {
    FlourInOpenBar();
    bar()->PutInBar(LToolsEnum::Crown);
    h.Step(1);
    PressAndMove(SlotOf(LToolsEnum::Flour), {800, 400}, 8);
    ToyCollect* proxy = SlotOf(LToolsEnum::Flour) ? nullptr : eng::FindObjectOfType<ToyCollect>();
    ASSERT_TRUE(proxy) << "the proxy follows the finger in the room";
    EXPECT_EQ(proxy->transform()->parent(), room);
    h.Release(0);
    h.Advance(0.2f);
    EXPECT_FALSE(SlotOf(LToolsEnum::Flour)) << "still flying";
    h.Advance(0.2f);
    LToolItem* back = SlotOf(LToolsEnum::Flour);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->transform()->GetSiblingIndex(), 0);
    EXPECT_FALSE(proxy->gameObject()->activeSelf()) << "the proxy went back to the pool";
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Flour), LToolStatesEnum::IsUsing);
}

TEST_F(ToolBarTest, ClosesTenSecondsAfterTheLastTouch) {
    Enter(SceneNameType::DragonDen);
    bar()->OpenCloseBan(true, 0.3f);
    h.Advance(0.5f);
    auto* rect = dynamic_cast<eng::RectTransform*>(bar()->transform());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, LToolsBar::kOpenX);
    h.Advance(9.6f);
    EXPECT_TRUE(bar()->isOpen);
    h.Advance(0.4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
    EXPECT_FALSE(bar()->isOpen);
}

// Collected while closed, the button pulses; opening stops it at scale 1.
TEST_F(ToolBarTest, ButtonPulsesUntilOpened) {
    Enter(SceneNameType::DragonDen);
    bar()->PutInBar(LToolsEnum::Seed);
    h.Advance(0.6f);
    eng::Transform* button = bar()->openClose_Btn->transform();
    EXPECT_LT(button->localScale().x, 0.99f);
    OpenBar();
    EXPECT_FLOAT_EQ(button->localScale().x, 1);
}

// A second finger on a pressed slot is ignored; the first finger's proxy stays the one steered.
TEST_F(ToolBarTest, SecondFingerOnAPressedSlotIsIgnored) {
    LToolItem* slot = FlourInOpenBar();
    ASSERT_TRUE(slot);
    const eng::Vector2 press = ScreenOf(slot);
    h.Press(0, press);
    h.Step(2);
    eng::Ref<ToyCollect> first = slot->toy_TC;
    h.Press(1, press);
    h.Step(2);
    EXPECT_EQ(slot->toy_TC, first);
    h.Release(1);
    h.Release(0);
    h.Step(2);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the waiting proxy went back to the pool";
}

// An item used up by a puzzle while its proxy is out: the slot leaves and the proxy goes back to
// the pool instead of staying in the room for good.
TEST_F(ToolBarTest, ItemUsedUpMidDragReleasesItsProxy) {
    LToolItem* slot = FlourInOpenBar();
    ASSERT_TRUE(slot);
    PressAndMove(slot, {400, 0});
    ASSERT_TRUE(slot->isDragOut);
    eng::Ref<ToyCollect> proxy = slot->toy_TC;
    LToolStates::Set(LToolsEnum::Flour, LToolStatesEnum::WasUsed);
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Invoke(LToolsEnum::Flour);
    h.Step(1);
    EXPECT_FALSE(proxy->gameObject()->activeSelf());
    h.Release(0);
    h.Advance(1);
    EXPECT_FALSE(SlotOf(LToolsEnum::Flour));
}
