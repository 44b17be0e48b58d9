#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/MyEvent.h"
#include "game/magic/RM_Pan.h"
#include "game/magic/RM_Pan_LToolVessel.h"
#include "game/magic/RM_ToyCollectInScene.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped ruins' pan: the four relics carried out of the tool bar onto their statues' stands,
// the light, the rings and the yellow crystal, and the pan as a saved game shows it afterwards.
namespace {

constexpr LToolsEnum kRelics[] = {LToolsEnum::OldBook, LToolsEnum::OxHor, LToolsEnum::Soil, LToolsEnum::HollyWater};

class RemainsPanTest : public QuestPlay {
protected:
    void Open() {
        Enter(SceneNameType::Remains);
        pan = room->Find("Pan")->gameObject()->GetComponent<RM_Pan>();
        ASSERT_TRUE(pan);
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({pan->transform()->position().x, cam->position().y, cam->position().z});
        h.Step(1);
    }

    RM_Pan_LToolVessel* StandOf(LToolsEnum relic) {
        for (RM_Pan_LToolVessel* s : room->gameObject()->GetComponentsInChildren<RM_Pan_LToolVessel>(true))
            if (s->toolsEnum == relic) return s;
        return nullptr;
    }

    // The relic carried out of the bar and let go over the stand.
    void Place(LToolsEnum relic, RM_Pan_LToolVessel* onto) {
        LToolItem* slot = SlotOf(relic);
        ASSERT_TRUE(slot) << eng::EnumName(relic);
        OpenBar();
        PressAndMove(slot, h.WorldToScreen(onto->transform()->position()) - ScreenOf(slot), 10);
        h.Release(0);
        h.Step(1);
    }

    float RingAngle(const eng::Transform* ring) const { return ring->localEulerAngles().z; }

    RM_Pan* pan = nullptr;
};

TEST_F(RemainsPanTest, FourRelicsInAnyOrderTurnTheStatuesGoldenAndGrowTheYellowCrystal) {
    for (LToolsEnum relic : kRelics) {
        Saved(relic, LToolStatesEnum::IsUsing);
        bar()->PutInBar(relic);
    }
    Open();
    ASSERT_FALSE(pan->crystalTf->gameObject()->activeSelf());

    RM_Pan_LToolVessel* soil = StandOf(LToolsEnum::Soil);
    Place(LToolsEnum::OxHor, soil);
    h.Advance(0.5f);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::OxHor), LToolStatesEnum::IsUsing) << "a stand takes only its own relic";

    const std::vector<LToolsEnum> order{LToolsEnum::Soil, LToolsEnum::HollyWater, LToolsEnum::OldBook, LToolsEnum::OxHor};
    for (LToolsEnum relic : order) {
        RM_Pan_LToolVessel* stand = StandOf(relic);
        ASSERT_TRUE(stand);
        Place(relic, stand);
        // The relic is used up when it has settled on its stand.
        for (int i = 0; i < 120 && LToolStates::Get(relic) != LToolStatesEnum::WasUsed; ++i) h.Step(1);
        EXPECT_EQ(LToolStates::Get(relic), LToolStatesEnum::WasUsed) << eng::EnumName(relic);
        EXPECT_TRUE(stand->goldenStatue->activeSelf());
        EXPECT_FALSE(stand->this_Coll()->enabled()) << "a filled stand takes nothing more";
        if (relic != order.back()) {
            h.Advance(RM_Pan_LToolVessel::kGlowSeconds + 0.1f);
            EXPECT_FALSE(stand->defStatueSR->gameObject()->activeSelf()) << "the glow has uncovered the golden statue";
            EXPECT_FALSE(pan->magicLight->activeSelf()) << "only the fourth relic starts the unlocking";
        }
    }
    // From the fourth relic settling: the light and the rings at 2.2 s, the crystal grows from 3.7 s
    // to 4.2 s.
    h.Advance(2.1f);
    EXPECT_FALSE(pan->magicLight->activeSelf());
    h.Advance(0.15f);
    EXPECT_TRUE(pan->magicLight->activeSelf());
    const float start = RingAngle(pan->circle1Tf.get());
    h.Advance(1);
    EXPECT_NEAR(std::fmod(RingAngle(pan->circle1Tf.get()) - start + 360, 360), 45, 2);
    h.Advance(0.5f);
    EXPECT_TRUE(pan->crystalTf->gameObject()->activeSelf());
    EXPECT_LT(pan->crystalTf->localScale().x, 1);
    h.Advance(0.5f);
    EXPECT_NEAR(pan->crystalTf->localScale().x, 1, 1e-3f);
}

TEST_F(RemainsPanTest, TheFourthRelicCollectedUsesUpTheRuinsHintScroll) {
    Saved(LToolsEnum::OldBook, LToolStatesEnum::IsUsing);
    Saved(LToolsEnum::OxHor, LToolStatesEnum::WasUsed);
    Saved(LToolsEnum::HollyWater, LToolStatesEnum::IsUsing);
    Open();
    std::vector<LToolsEnum> raised;
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add([&](LToolsEnum item) { raised.push_back(item); });
    auto* soil = room->Find("Portal/Soil")->gameObject()->GetComponent<RM_ToyCollectInScene>();
    ASSERT_TRUE(soil);
    soil->gameObject()->SetActive(true);
    h.Step(1);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Reel_Purple), LToolStatesEnum::ToUse);
    soil->TMouseDown();
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Reel_Purple), LToolStatesEnum::WasUsed);
    EXPECT_NE(StoredRecord().find("\"Reel_Purple\":3"), std::string::npos) << StoredRecord();
    EXPECT_EQ(raised, std::vector<LToolsEnum>{LToolsEnum::Reel_Purple});
}

// A saved game with the four relics used and the crystal not yet taken: golden statues, the relic
// pictures, the crystal shown and the rings turning from the first frame.
TEST_F(RemainsPanTest, ASavedPanShowsGoldenStatuesAndTheWaitingCrystal) {
    for (LToolsEnum relic : kRelics) Saved(relic, LToolStatesEnum::WasUsed);
    Open();
    for (LToolsEnum relic : kRelics) {
        RM_Pan_LToolVessel* stand = StandOf(relic);
        EXPECT_TRUE(stand->goldenStatue->activeSelf());
        EXPECT_FALSE(stand->defStatueSR->gameObject()->activeSelf());
        EXPECT_TRUE(stand->transform()->GetChild(0)->gameObject()->GetComponent<eng::SpriteRenderer>()->enabled());
    }
    EXPECT_TRUE(pan->crystalTf->gameObject()->activeSelf());
    const float start = RingAngle(pan->circle2Tf.get());
    h.Advance(1);
    EXPECT_NEAR(std::fmod(start - RingAngle(pan->circle2Tf.get()) + 360, 360), 30, 2) << "the inner ring turns the other way";
}

}  // namespace
