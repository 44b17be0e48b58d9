/*
 * Holds the kettle over one plot of the lab and follows the plot's stage step by step, then picks
 * the bloom by dragging it away. Pour does the work for both tests: it carries the kettle there,
 * adds each new stage with its time to the shared stages list, and lets go at the end. It starts
 * from wherever the kettle now is, so it can be called repeatedly, and the list keeps growing over
 * the pours of one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/interaction/Topple.h"
#include "game/kit/Aut_Flower.h"
#include "game/magic/UL_FlowerKettle.h"
#include "game/magic/UL_FlowerLand.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped lab's flower plots: the kettle alone sows, grows and blooms a plant of a random kind,
// one stage per pour, and a bloom is picked by touch.
namespace {

class LabGardenTest : public MagicPlace {
protected:
    void SetUp() override {
        Open(SceneNameType::UndergroundLab);
        kettle = Part<UL_FlowerKettle>("Kettle");
        plot = Part<UL_FlowerLand>("FlowerPlots/Plot0");
        ASSERT_TRUE(kettle && plot);
        LookAt(31.2f);
    }

    // The kettle held so that its spout's hit area lies on the plot, for the given game time; each
    // change of the plot's stage is noted with its time.
    void Pour(float seconds) {
        // The spout has to meet the plot, not the kettle's origin, so the offset is taken off the
        // target: with the spout 1 to the right of the origin, the kettle is held 1 to the left of
        // the plot.
        const eng::Vector3 spoutOffset = kettle->transform()->Find("HitColl")->position() - kettle->transform()->position();
        Bring(kettle->transform()->position(), plot->transform()->position() - spoutOffset);
        const float end = eng::Time::time() + seconds;
        while (eng::Time::time() < end) {
            h.Step(1);
            // The empty list makes the first step note the starting stage, so a full growth gives
            // four entries: the start and three changes.
            if (stages.empty() || stages.back().stage != plot->nowStates)
                stages.push_back({plot->nowStates, eng::Time::time()});
        }
        h.Release(0);
        h.Step(1);
    }

    struct Noted {
        FlowerStates stage;
        float at;
    };
    UL_FlowerKettle* kettle = nullptr;
    UL_FlowerLand* plot = nullptr;
    std::vector<Noted> stages;
};

TEST_F(LabGardenTest, OnePourAStageFromSeedToBloomOfTheKindDrawnAtSowing) {
    ASSERT_EQ(plot->nowStates, FlowerStates::nothing);
    Pour(8);
    ASSERT_EQ(stages.size(), 4u);
    const FlowerStates expected[] = {FlowerStates::nothing, FlowerStates::seeding, FlowerStates::growing,
                                     FlowerStates::grown};
    for (size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(stages[i].stage, expected[i]) << i;
    // Starts at 2 because entry 0 holds the time of the first step and not of a pour, so the gap
    // after it says nothing about the rest. The 0.02 allows for times being noted in whole steps.
    for (size_t i = 2; i < stages.size(); ++i)
        EXPECT_GE(stages[i].at - stages[i - 1].at, UL_FlowerKettle::kRestSeconds - 0.02f)
            << "the kettle rests a second after each pour";
    const FlowerType kind = plot->createFlowerType;
    EXPECT_GE(static_cast<int>(kind), static_cast<int>(FlowerType::aa));
    EXPECT_LE(static_cast<int>(kind), static_cast<int>(FlowerType::dd));
    ASSERT_TRUE(plot->createdFlower);
    EXPECT_EQ(plot->createdFlower->name(), "grown_" + std::string(eng::EnumName(kind)) + "(Clone)");
    EXPECT_TRUE(kettle->GetComponent<Topple>()->hitEnum == kettle->hitEnum) << "the pour looks for plots again";

    Pour(3);
    EXPECT_EQ(plot->nowStates, FlowerStates::grown) << "a bloom takes no more water";
    EXPECT_EQ(plot->createFlowerType, kind);
}

TEST_F(LabGardenTest, APickedBloomEmptiesThePlotAndScattersFlowersBesideIt) {
    Pour(8);
    ASSERT_EQ(plot->nowStates, FlowerStates::grown);
    h.Advance(3);  // the bloom grows in before it can be picked
    eng::GameObject* bloom = plot->createdFlower.get();
    ASSERT_TRUE(bloom);
    // Name, position and width are read before the pick, which resets createFlowerType and later
    // destroys the bloom.
    const std::string picked = "Picked_" + std::string(eng::EnumName(plot->createFlowerType));
    const float x = bloom->transform()->position().x;
    const float halfWidth = bloom->GetComponent<eng::BoxCollider>()->size().x / 2;
    eng::Ref<eng::GameObject> gone(bloom);

    h.PressWorld(0, bloom->transform()->position() + eng::Vector3(0, 0.6f, 0));
    h.Step(3);
    EXPECT_EQ(plot->nowStates, FlowerStates::nothing);
    EXPECT_EQ(plot->createFlowerType, FlowerType::nothing);
    // Drags three units to the left, clear of the x - 2 limit used below, so that nothing carried
    // by the finger is counted as scattered.
    h.MoveWorld(0, {x - 3, 0, 0});
    h.Step(2);
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_FALSE(gone) << "the picked plant goes a second later";

    int scattered = 0;
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>()) {
        // rfind with position 0 matches only at the start of the name, so whatever follows the
        // kind in a flower's name does not matter.
        if (g->gameObject()->name().rfind(picked, 0) != 0 || g->transform()->position().x < x - 2) continue;
        ++scattered;
        EXPECT_NEAR(g->transform()->position().x, x, halfWidth + 0.01f);
    }
    EXPECT_EQ(scattered, 2);

    Pour(1);
    EXPECT_EQ(plot->nowStates, FlowerStates::seeding) << "the empty plot is sown again";
}

}  // namespace
