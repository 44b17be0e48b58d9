#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/kit/Dragtoplay.h"
#include "game/rooms/Tudi.h"
#include "game/rooms/Zhongzi.h"
#include "tests/game/kit/KitRoomTest.h"

// The garden plots, sown with the seed bag and grown with the watering can as a child would.
namespace {

class GardenPlotsTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Garden));
        ShutDoors();
        plot = Get<Tudi>("GardenPlots/Plot0");
        special = Get<Tudi>("GardenPlots/Plot2");
        seedBag = Prop("GardenPlots/zhongzi");
        can = Prop("GardenPlots/huasa");
        ASSERT_TRUE(plot && special && seedBag && can);
        seedBagHome = seedBag->position();
        canHome = can->position();
        Look(plot->transform()->position().x + 2);
    }

    // A finger takes the tool and holds its spout over the plot for `hold` seconds.
    void HoldOver(eng::Transform* tool, Tudi* over, float hold) {
        const eng::Vector3 spout = tool->Find("WaterColl")->position() - tool->position();
        Bring(tool->position() + eng::Vector3(0, 0.3f, 0), over->transform()->position() - spout + eng::Vector3(0, 0.5f, 0));
        h.Advance(hold);
    }
    // Carries the held tool back to where it started and lets go there.
    void PutBack(eng::Transform* tool) {
        h.MoveWorld(0, (tool == seedBag ? seedBagHome : canHome) - eng::Vector3(0, 0.2f, 0));
        h.Step(2);
        h.Release(0);
        h.Step(2);
    }
    // Sows and waters the plot until it bears its product (a plain plot always does).
    eng::GameObject* GrowToFruit(Tudi* p) {
        HoldOver(seedBag, p, 2.2f);
        PutBack(seedBag);
        HoldOver(can, p, 4.2f);
        PutBack(can);
        return p->product();
    }

    Tudi* plot = nullptr;
    Tudi* special = nullptr;
    eng::Transform* seedBag = nullptr;
    eng::Transform* can = nullptr;
    eng::Vector3 seedBagHome{0, 0, 0}, canHome{0, 0, 0};
};

// Two looks a second apart sow the plot; a tool carried straight over it does nothing.
TEST_F(GardenPlotsTest, TheSeedBagSowsOnlyAPlotItStaysOverForTwoLooks) {
    HoldOver(seedBag, plot, 0.5f);
    PutBack(seedBag);
    h.Advance(2);
    EXPECT_EQ(plot->index, 0) << "a quick pass";

    HoldOver(can, plot, 2.2f);
    PutBack(can);
    EXPECT_EQ(plot->index, 0) << "the can does nothing to empty soil";

    HoldOver(seedBag, plot, 2.2f);
    EXPECT_EQ(plot->index, 1);
    EXPECT_FLOAT_EQ(plot->zhongzi->localScale().x, 1) << "the seed shows";
    h.Advance(2.2f);
    PutBack(seedBag);
    EXPECT_EQ(plot->index, 1) << "a seeded plot is not sown again";
}

// Watered twice the plant grows and fruits; the product carried away leaves empty soil that
// bursts, and the product keeps its plain picture.
TEST_F(GardenPlotsTest, TheCanGrowsThePlantAndThePickedProductEmptiesThePlot) {
    HoldOver(seedBag, plot, 2.2f);
    PutBack(seedBag);
    HoldOver(can, plot, 2.2f);
    ASSERT_EQ(plot->index, 2);
    EXPECT_TRUE(plot->cangroup) << "busy for a second after growing";
    ASSERT_EQ(plot->transform()->childCount(), 2);
    EXPECT_FLOAT_EQ(plot->zhongzi->localScale().x, 0);
    const eng::Vector3 mark = plot->miao->transform()->GetChild(0)->localPosition();
    const eng::Vector3 placed = plot->transform()->GetChild(1)->localPosition();
    EXPECT_NEAR(placed.x, mark.x, 1e-4f);
    EXPECT_NEAR(placed.y, mark.y, 1e-4f);

    h.Advance(2);
    PutBack(can);
    eng::GameObject* product = plot->product();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(plot->index, 3);
    EXPECT_EQ(plot->transform()->childCount(), 2) << "the plant gave way to its product";

    h.Advance(1);
    Carry(product->transform()->position() + eng::Vector3(0, 0.6f, 0), plot->transform()->position() + eng::Vector3(-3, 2, 0));
    h.Step(2);
    EXPECT_EQ(plot->index, 0);
    EXPECT_EQ(plot->product(), nullptr);
    EXPECT_TRUE(plot->effect->gameObject()->activeSelf()) << "the burst";
    EXPECT_TRUE(product->GetComponent<eng::SpriteRenderer>()->enabled()) << "the plain picture";
    EXPECT_EQ(product->transform()->childCount(), 0);
}

// With the can between two plots, a busy first plot keeps the second from growing at that look.
TEST_F(GardenPlotsTest, ABusyPlotKeepsTheNextPlotUnderTheCanFromGrowing) {
    Tudi* next = Get<Tudi>("GardenPlots/Plot1");
    for (Tudi* p : {plot, next}) p->Startgroup();
    plot->cangroup = true;
    const eng::Vector3 between = (plot->transform()->position() + next->transform()->position()) * 0.5f;
    const eng::Vector3 spout = can->Find("WaterColl")->position() - can->position();
    Bring(can->position() + eng::Vector3(0, 0.3f, 0), between - spout);
    h.Advance(2.2f);
    EXPECT_EQ(next->index, 1) << "not grown past the busy plot";
    plot->cangroup = false;
    h.Advance(2);
    PutBack(can);
    EXPECT_EQ(plot->index, 2);
    EXPECT_EQ(next->index, 2);
}

// Left while a product waits, the garden still empties that plot once the product is taken later.
TEST_F(GardenPlotsTest, AProductTakenAfterTheGardenWasLeftStillEmptiesThePlot) {
    eng::GameObject* product = GrowToFruit(plot);
    ASSERT_NE(product, nullptr);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(5);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Garden, true);
    h.Advance(5);
    ShutDoors();
    Look(plot->transform()->position().x + 2);
    h.Advance(1);
    Carry(product->transform()->position() + eng::Vector3(0, 0.6f, 0), plot->transform()->position() + eng::Vector3(-3, 2, 0));
    h.Step(2);
    EXPECT_EQ(plot->index, 0);
    HoldOver(seedBag, plot, 2.2f);
    EXPECT_EQ(plot->index, 1) << "sown again";
}

// The special plant is played by dragging and never bears anything: the can over it only sounds.
TEST_F(GardenPlotsTest, TheSpecialPlantNeverFruits) {
    for (int tries = 0; tries < 60 && special->tmpindex() <= Tudi::kSpecialDrawAbove; ++tries) {
        while (special->transform()->childCount() > 1) eng::DestroyImmediate(special->transform()->GetChild(1)->gameObject());
        special->Startgroup();
        special->ToSecond();
        h.Advance(1.1f);
    }
    ASSERT_GT(special->tmpindex(), Tudi::kSpecialDrawAbove) << "one draw in three grows it";
    ASSERT_NE(special->transform()->GetChild(1)->gameObject()->GetComponent<Dragtoplay>(), nullptr);

    HoldOver(can, special, 2.2f);
    PutBack(can);
    EXPECT_EQ(special->index, 2);
    EXPECT_EQ(special->product(), nullptr);
    EXPECT_EQ(special->transform()->childCount(), 2) << "the special plant stays";
}

}  // namespace
