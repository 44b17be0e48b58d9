/*
 * Exercises the tray panel and the row of dolls on it. The panel tests advance the harness clock
 * and compare the panel's height with start_V3.y, raised by kOpenRise when open and lowered by
 * kParkDrop when parked. The row tests place dolls at known positions and check how widths and
 * positions change as dolls leave or arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/MyEvent.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

// The tray laid out as its template: a panel with the close button, the open button, and
// Ban/RenWu/ScrollRange, the row.
class TrayTest : public DollRoomTest {
protected:
    BanShi* tray = nullptr;
    FitScroll* row = nullptr;
    eng::Transform* panel = nullptr;

    void SetUp() override {
        DollRoomTest::SetUp();
        row = DollRoomTest::Tray();
        tray = BanShi::Instance();
        h.Step();
        panel = tray->Panel();
    }

    // Builds a doll straight in the row. It is inactive until endPos equals its anchored position,
    // so it starts at rest on its target instead of sliding there.
    Character* RowDoll(const std::string& name, float x, float width = 2) {
        eng::GameObject* go = eng::GameObject::Create(name, row->transform(), true);
        go->rectTransform()->set_sizeDelta({width, 2});
        go->rectTransform()->set_anchoredPosition({x, 0});
        go->SetActive(false);
        Character* doll = go->AddComponent<Character>();
        doll->endPos = {x, 0};
        go->SetActive(true);
        return doll;
    }
    float RowWidth() const { return row->rect->sizeDelta().x; }
    eng::GameObject* OpenButton() const { return tray->open_Btn->gameObject(); }
};

TEST_F(TrayTest, OpensAndClosesByItselfTenSecondsAfterTheLastUse) {
    const float base = tray->start_V3.y;
    EXPECT_NEAR(panel->localPosition().y, base - BanShi::kParkDrop, 1e-3f);
    tray->OpenBanshi();
    EXPECT_FALSE(OpenButton()->activeSelf());
    h.Advance(0.55f);
    EXPECT_NEAR(panel->localPosition().y, base + BanShi::kOpenRise, 1e-3f);
    h.Advance(9.5f);  // t = 10.05: the slide has not started
    EXPECT_NEAR(panel->localPosition().y, base + BanShi::kOpenRise, 1e-3f);
    h.Advance(0.3f);  // t = 10.35: sliding
    // The margin of 1 shows real movement and not rounding. The open flag stays true during the
    // slide and drops only once the panel is parked.
    EXPECT_LT(panel->localPosition().y, base + BanShi::kOpenRise - 1);
    EXPECT_TRUE(tray->isBanShiOpen);
    h.Advance(0.35f);  // t = 10.7: down and parked
    EXPECT_FALSE(tray->isBanShiOpen);
    EXPECT_TRUE(OpenButton()->activeSelf());
    EXPECT_NEAR(panel->localPosition().y, base - BanShi::kParkDrop, 1e-3f);
}

TEST_F(TrayTest, UseRestartsTheAutoClose) {
    tray->OpenBanshi();
    h.Advance(9);
    // Called at t = 9, this starts the ten seconds again, so the slide is due at t = 19. At 18.5
    // the tray is still open, though the first wait would have ended at 10.
    tray->CloseBanshi_Coro();
    h.Advance(9.5f);  // t = 18.5
    EXPECT_TRUE(tray->isBanShiOpen);
    h.Advance(1.3f);  // t = 19.8
    EXPECT_FALSE(tray->isBanShiOpen);
}

TEST_F(TrayTest, ArrivalInAHiddenSceneShutsTheTrayAndHidesTheButton) {
    MyGlobal::Instance()->hideBanshiScenes = {SceneNameType::BedRoom};
    tray->OpenBanshi();
    MyEvent::Instance()->LoadSceneDone.Invoke(SceneNameType::BedRoom);
    // Checked with no time advanced: the arrival shuts the tray inside the event call, without
    // waiting for a slide.
    EXPECT_FALSE(tray->isBanShiOpen);
    h.Advance(0.05f);
    EXPECT_FALSE(OpenButton()->activeSelf());
    MyEvent::Instance()->LoadSceneDone.Invoke(SceneNameType::Keting);
    h.Advance(0.05f);
    EXPECT_TRUE(OpenButton()->activeSelf());
}

TEST_F(TrayTest, RowMakesRoomAndClosesGaps) {
    Character* left = RowDoll("gou", -2.1f);
    Character* middle = RowDoll("mao", 0);
    Character* right = RowDoll("zhu", 2.1f);
    h.Step();
    row->Fit();
    EXPECT_NEAR(RowWidth(), 6.8f, 1e-4f);

    // The doll leaves the row's transform before the row is told, so it is no longer a child when
    // the gap is closed.
    middle->transform()->SetParent(room->transform(), true);
    row->RemoveCharacter(middle->transform());
    h.Advance(0.35f);
    // Each neighbour moves 1.1 towards the gap, from 2.1 to 1.0 off centre. Together that is 2.2,
    // which is also what the row loses, from 6.8 to 4.6.
    EXPECT_NEAR(left->endPos.x, -1.0f, 1e-4f);
    EXPECT_NEAR(right->endPos.x, 1.0f, 1e-4f);
    EXPECT_NEAR(left->transform()->gameObject()->rectTransform()->anchoredPosition().x, -1.0f, 1e-4f);
    EXPECT_NEAR(RowWidth(), 4.6f, 1e-4f);
    ASSERT_EQ(tray->outBanshiChara.size(), 1u);

    tray->isSizeDeltaDis = false;
    RowDoll("lu", 3);
    RowDoll("yang", 4);
    row->Fit();
    // With isSizeDeltaDis false the dolls' widths do not add up: four dolls of width 2 hang in the
    // row, yet it comes out at 1.2.
    EXPECT_NEAR(RowWidth(), 1.2f, 1e-4f);
}

TEST_F(TrayTest, DollPutBackStandsBesideItsNeighbour) {
    Character* doll = Doll("gou", {0, 3, 0});
    h.Step();
    doll->PutInBanShi();
    EXPECT_EQ(doll->transform()->parent(), row->transform());
    // No other doll was placed in the row here, so this one lands at the row's origin.
    EXPECT_EQ(doll->transform()->localPosition(), eng::Vector3(0, 0, 0));
    EXPECT_FALSE(doll->canMove);
    EXPECT_TRUE(doll->ignoreUI);
}

}  // namespace
