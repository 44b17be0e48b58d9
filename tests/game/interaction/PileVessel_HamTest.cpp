/*
 * Exercises a bun whose pile takes cut food in layers. Each slice put in gets the next height and
 * sorting order and is locked against touch, while the top bun rises and the bun's collider and
 * the pile's 2D area grow with the stack. Taking slices out unlocks them, but the stack's measures
 * return to their start values once it is empty. A slice that carries another hands it over, so
 * both become layers of the same pile.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/PileVessel_Ham.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class PileVessel_HamTest : public FoodFixture {
protected:
    void SetUp() override {
        FoodFixture::SetUp();
        eng::GameObject* bun = eng::GameObject::Create("Bun", room->transform());
        bun->transform()->set_position({0, 0, 0});
        bun->AddComponent<eng::SpriteRenderer>()->size = {1.2f, 0.4f};
        bunColl = bun->AddComponent<eng::BoxCollider>();
        bunColl->set_size({1.2f, 0.4f, 0.2f});
        bun->AddComponent<Food_Cut>();
        top = eng::GameObject::Create("Top", bun->transform())->transform();
        top->set_localPosition({0, 0.3f, 0});
        eng::GameObject* pile = eng::GameObject::Create("Ham", bun->transform());
        // The pile stays inactive while its fields are filled in, so that it wakes with its final
        // settings, including the start height of the top bun it has to lift.
        pile->SetActive(false);
        pile->AddComponent<eng::BoxCollider2D>()->set_size({1.2f, 0.5f});
        ham = pile->AddComponent<PileVessel_Ham>();
        ham->Mytitle = _MyTitleEnum::cutFood;
        ham->onlyInclude = true;
        ham->canOverride = false;
        ham->nextFoodY = 0.25f;
        ham->foodUpItem.Reset(top);
        pile->SetActive(true);
    }

    PileVessel_Ham* ham = nullptr;
    eng::BoxCollider* bunColl = nullptr;
    eng::Transform* top = nullptr;
};

TEST_F(PileVessel_HamTest, LayersStackUpLiftTheTopBunAndGrowTheAreasUntilTheLastLeaves) {
    std::vector<Food_Cut*> slices;
    for (const char* name : {"Cheese_Cut", "Tomato_Cut", "Sausage_Cut"})
        slices.push_back(Spawn<Food_Cut>(name, {3, 1, 0}));
    h.Step();
    for (Food_Cut* s : slices) ham->InVessel(s);
    for (int i = 0; i < 3; ++i) {
        // Layers start at 0.25 and are 0.1 apart, so three slices lie at 0.25, 0.35 and 0.45 and
        // the next free height is 0.55.
        EXPECT_NEAR(slices[i]->transform()->localPosition().y, 0.25f + 0.1f * i, 1e-5);
        EXPECT_EQ(slices[i]->ThisSortingOrder(), i + 1);
        EXPECT_FALSE(slices[i]->canTouch);
    }
    // The top bun sits its start height above the next free layer.
    EXPECT_NEAR(top->localPosition().y, 0.55f + 0.3f, 1e-5);
    // Three layers add 0.3 to the height of 0.4, and the centre moves up by half of that, which
    // keeps the lower edge at -0.2.
    EXPECT_NEAR(bunColl->size().y, 0.7f, 1e-5);
    EXPECT_NEAR(bunColl->center().y, 0.15f, 1e-5);
    EXPECT_NEAR(ham->ThisColl2D()->size().y, 0.8f, 1e-5);

    // Removing the middle slice leaves a gap: the one above stays at 0.45 and the top bun at 0.85.
    ham->GetOutVessel(slices[1]);
    EXPECT_TRUE(slices[1]->canTouch);
    EXPECT_NEAR(slices[2]->transform()->localPosition().y, 0.45f, 1e-5);
    EXPECT_NEAR(top->localPosition().y, 0.85f, 1e-5);
    ham->GetOutVessel(slices[0]);
    ham->GetOutVessel(slices[2]);
    EXPECT_EQ(ham->nowStackCount, 0);
    EXPECT_NEAR(ham->nextFoodY, 0.25f, 1e-5);
    EXPECT_NEAR(top->localPosition().y, 0.3f, 1e-5);
    EXPECT_NEAR(bunColl->size().y, 0.4f, 1e-5);
    EXPECT_NEAR(bunColl->center().y, 0, 1e-5);
    EXPECT_NEAR(ham->ThisColl2D()->size().y, 0.5f, 1e-5);
}

TEST_F(PileVessel_HamTest, ASliceCarryingASliceAddsTwoLockedLayers) {
    Food_Cut* lower = Spawn<Food_Cut>("Cheese_Cut", {3, 1, 0});
    Food_Cut* upper = Spawn<Food_Cut>("Tomato_Cut", {3, 1.2f, 0});
    h.Step();
    // The upper slice first goes into the lower one's own pile, so the later reparenting to the
    // ham pile is a real move.
    lower->pileVessel->InVessel(upper);
    ASSERT_EQ(upper->transform()->parent(), lower->pileVessel->transform());
    ham->InVessel(lower);
    EXPECT_EQ(ham->nowStackCount, 2);
    EXPECT_EQ(upper->transform()->parent(), ham->transform());
    EXPECT_NEAR(upper->transform()->localPosition().y, 0.35f, 1e-5);
    EXPECT_FALSE(lower->canTouch);
    EXPECT_FALSE(upper->canTouch);
    // With its own pile's collider off, the locked lower slice offers no second place to stack on
    // inside the bun.
    EXPECT_FALSE(lower->pileVessel->this_Coll()->enabled());
}

}  // namespace
