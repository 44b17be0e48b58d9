/*
 * Drives pouring and scooping through small hand-built scenes. The helpers assemble objects under
 * the fixture's room, a step of the harness runs before they are used, and the tests then fire
 * touch events or call the drag handler while simulated time advances. Both the pour and the scoop
 * need half a second of lasting contact, so the tests stop on either side of that span. Results
 * are read from isEmpty and the active drink child for cups, and from the child count for cones.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/interaction/Bingqilin.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Kettle.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class KettleTest : public FoodFixture {
protected:
    eng::GameObject* Boxed(const std::string& name, const eng::Vector3& at, float size) {
        eng::GameObject* go = eng::GameObject::Create(name, room->transform());
        go->transform()->set_position(at);
        go->AddComponent<eng::SpriteRenderer>()->size = {size, size};
        go->AddComponent<eng::BoxCollider>()->set_size({size, size, 0.2f});
        return go;
    }
    // The drink children start inactive and are found by name, so their "water_" names are part of
    // the contract with Cup. They and the title are in place before Cup is added, while isEmpty
    // and canRebuild are set on the finished component.
    Cup* MakeCup(const eng::Vector3& at, bool empty = true) {
        eng::GameObject* go = Boxed("Cup", at, 0.5f);
        for (const char* drink : {"water_water", "water_juice"})
            eng::GameObject::Create(drink, go->transform())->SetActive(false);
        FoodTitle* title = Titled(go, FoodEnum::water);
        title->canComplate = false;
        Cup* cup = go->AddComponent<Cup>();
        cup->isEmpty = empty;
        cup->canRebuild = true;
        return cup;
    }
    // Registered under its kind, as scene data would set it before the descriptor wakes.
    static FoodTitle* Titled(eng::GameObject* go, FoodEnum kind) {
        go->SetActive(false);
        FoodTitle* title = go->AddComponent<FoodTitle>();
        title->foodType = kind;
        go->SetActive(true);
        return title;
    }
    // Find must succeed, so drink has to be the full child name. activeSelf reads the child's own
    // flag, whatever the state of its parents.
    bool Shows(Cup* cup, const char* drink) { return cup->transform()->Find(drink)->gameObject()->activeSelf(); }
    Kettle* MakeKettle(const eng::Vector3& at) {
        eng::GameObject* go = Boxed("Kettle", at, 0.8f);
        kettleItem = go->AddComponent<TouchItem>();
        eng::GameObject* spout = eng::GameObject::Create("WaterColl", go->transform());
        // A box 2 high centred 1 below the kettle covers y from -2 to 0 and x from -0.2 to 0.2,
        // which takes in the three cups of the filling test.
        spout->AddComponent<eng::BoxCollider>()->set_size({0.4f, 2, 0.2f});
        spout->transform()->set_localPosition({0, -1, 0});
        eng::GameObject::Create("Waterdrops", go->transform())->SetActive(false);
        return go->AddComponent<Kettle>();
    }

    TouchItem* kettleItem = nullptr;
};

TEST_F(KettleTest, FillsOnlyEmptyCupsThatStayedUnderTheSpoutForHalfASecond) {
    Kettle* kettle = MakeKettle({0, 0, 0});
    Cup* passing = MakeCup({0, -1.2f, 0});
    Cup* staying = MakeCup({0.1f, -1.5f, 0});
    Cup* full = MakeCup({-0.1f, -1.4f, 0}, false);
    h.Step();
    full->ChangeCupState(std::string("juice"));

    kettleItem->MyOnTouchDown.Invoke();
    EXPECT_TRUE(kettle->effect->activeSelf());
    EXPECT_TRUE(kettle->water_Coll->enabled());
    // 0.4 s is still too short to fill a cup. Moving one cup away now and running 0.15 s more
    // takes the other to 0.55 s, just past the limit.
    h.Advance(0.4f);
    passing->transform()->set_position({5, 0, 0});
    h.Advance(0.15f);
    EXPECT_TRUE(passing->isEmpty);
    EXPECT_FALSE(staying->isEmpty);
    EXPECT_TRUE(Shows(staying, "water_water"));
    EXPECT_TRUE(Shows(full, "water_juice"));
    EXPECT_FALSE(Shows(full, "water_water"));

    kettleItem->MyOnTouchUp.Invoke();
    EXPECT_FALSE(kettle->effect->activeSelf());
    EXPECT_FALSE(kettle->water_Coll->enabled());
    // The cup returns to its old place for a full second, twice what a pour needs, so staying
    // empty shows that releasing the kettle ended the pouring.
    passing->transform()->set_position({0, -1.2f, 0});
    h.Advance(1);
    EXPECT_TRUE(passing->isEmpty);
}

TEST_F(KettleTest, CupsKnowTheirDrinksAndAlwaysComeBackEmpty) {
    Cup* cup = MakeCup({0, 0, 0});
    h.Step();
    // A drink is accepted with or without the "water_" prefix. There is no "water_milk" child, so
    // milk is refused and switching to it shows neither drink.
    EXPECT_TRUE(cup->CanAddWater("juice"));
    EXPECT_TRUE(cup->CanAddWater("water_juice"));
    EXPECT_FALSE(cup->CanAddWater("milk"));
    cup->ChangeCupState(std::string("milk"));
    EXPECT_FALSE(Shows(cup, "water_water") || Shows(cup, "water_juice"));
    cup->ChangeCupState(std::string("juice"));
    EXPECT_TRUE(Shows(cup, "water_juice"));
    cup->RebuildAndInVessel();
    EXPECT_TRUE(cup->isEmpty);
    EXPECT_FALSE(Shows(cup, "water_juice"));
}

TEST_F(KettleTest, AConeHeldOverATubGetsOneScoop) {
    eng::GameObject* tub = Boxed("Tub", {0, 0, 0}, 1);
    Titled(tub, FoodEnum::ice);
    eng::GameObject::Create("Scoop", tub->transform());
    // This tub spans x -0.3 to 0.7 and the first -0.5 to 0.5, so the cone at x 0 touches both. One
    // scoop must still be the total, however long the drag goes on.
    eng::GameObject* other = Boxed("Tub2", {0.2f, 0, 0}, 1);
    Titled(other, FoodEnum::ice);
    eng::GameObject::Create("Scoop", other->transform());
    eng::GameObject* go = Boxed("Cone", {0, 0.3f, 0}, 0.5f);
    go->AddComponent<FoodTitle>();
    Bingqilin* cone = go->AddComponent<Bingqilin>();
    h.Step();
    for (int frame = 0; frame < 60; ++frame) {
        cone->OnTouchDrag();
        h.Step();
    }
    ASSERT_EQ(go->transform()->childCount(), 1);
    EXPECT_EQ(go->transform()->GetChild(0)->localPosition(), eng::Vector3(0.06f, 0.45f, 0));

    // Released before half a second: no scoop.
    eng::GameObject* bare = Boxed("Cone2", {0, 0.3f, 0}, 0.5f);
    bare->AddComponent<FoodTitle>();
    Bingqilin* early = bare->AddComponent<Bingqilin>();
    h.Step();
    early->OnTouchDrag();
    h.Advance(0.3f);
    early->MyOnTouchUp.Invoke();
    // 0.3 s held plus 0.5 s afterwards is well past the half second, so a scoop timer that
    // survived the release would show up here as a child.
    h.Advance(0.5f);
    EXPECT_EQ(bare->transform()->childCount(), 0);
}

}  // namespace
