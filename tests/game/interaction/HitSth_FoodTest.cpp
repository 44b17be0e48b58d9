/*
 * Checks what happens when foods meet: two combine into a dish, or both are cut and their slices
 * pile up, and a tap cuts a single food. The tests place foods by position and call _CompoundFood
 * or ComplateFood directly, without simulated fingers. Whole foods are hidden or shrunk, not
 * destroyed, and the new object lists them in foodElem. That link is what the last tests rely on
 * when a dish or pile is used up and its ingredients return to their start places.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/interaction/Food_Cut.h"
#include "game/interaction/HitSth_Food.h"
#include "game/interaction/Vessel.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class HitSth_FoodTest : public FoodFixture {
protected:
    // Every live object of that name under the room.
    std::vector<eng::GameObject*> Named(const std::string& name) {
        // The search includes inactive objects and compares only the start of the name, so "Apple"
        // would also match "Apple_Cut". Objects already marked for destruction are left out,
        // because they can still be in the hierarchy.
        std::vector<eng::Transform*> all;
        room->GetComponentsInChildren(all, true);
        std::vector<eng::GameObject*> out;
        for (eng::Transform* t : all)
            if (t->gameObject()->name().starts_with(name) && !t->gameObject()->pendingDestroy())
                out.push_back(t->gameObject());
        return out;
    }
    // Slices of two apples have the same name, so the right one is recognised by its ingredient
    // list, which must hold this very descriptor. Gives null when the food has no active slice.
    Food_Cut* SliceOf(Food* whole) {
        for (eng::GameObject* go : Named(TitleOf(whole)->foodName + "_Cut"))
            if (auto* s = go->GetComponent<Food_Cut>(); s && go->activeSelf()) {
                for (const auto& e : s->foodTitle()->foodElem)
                    if (e == TitleOf(whole)) return s;
            }
        return nullptr;
    }
};

TEST_F(HitSth_FoodTest, CombinesWithTheNearestPartnerIntoADishWhereThatFoodLay) {
    Food* bread = Spawn("Bread", {0, 0, 0});
    Food* sausage = Spawn("Sausage", {0.3f, 0, 1});
    // Cheese is about 0.22 from the bread in the plane and sausage 0.3. Both could combine with
    // it, so distance decides.
    Food* cheese = Spawn("Cheese", {-0.2f, 0.1f, 0.5f});
    // The unusual size and the sorting order set below mark the cheese, so the checks on the dish
    // can tell whose values it took over.
    cheese->transform()->set_localScale({1.5f, 1.5f, 1});
    h.Step();
    cheese->set_ThisSortingOrder(7);

    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(bread), nullptr));
    // Both ingredients are locked at once, before the dish appears, so no finger can take one away
    // in the meantime. The food that was not chosen stays free.
    EXPECT_FALSE(bread->canTouch);
    EXPECT_FALSE(cheese->canTouch);
    EXPECT_TRUE(sausage->canTouch);
    h.Advance(0.3f);

    const auto dishes = Named("Sandwich");
    ASSERT_EQ(dishes.size(), 1u);
    Food* dish = dishes[0]->GetComponent<Food>();
    // Only x and y are compared; the depth of the dish is not part of this rule.
    EXPECT_EQ(eng::Vector2(dish->transform()->position()), eng::Vector2(-0.2f, 0.1f));
    EXPECT_EQ(dish->transform()->localScale(), eng::Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(dish->ThisSortingOrder(), 7);
    const auto& elem = TitleOf(dish)->foodElem;
    ASSERT_EQ(elem.size(), 2u);
    // The food that was passed in comes first, the partner it found second.
    EXPECT_EQ(elem[0], TitleOf(bread));
    EXPECT_EQ(elem[1], TitleOf(cheese));
    // The ingredients stay alive at size zero, since they are needed again once the dish is eaten.
    EXPECT_EQ(bread->transform()->localScale(), eng::Vector3(0));
    EXPECT_EQ(cheese->transform()->localScale(), eng::Vector3(0));
}

TEST_F(HitSth_FoodTest, CombiningWinsOverSlicingAndAPartnerAnotherFingerCarriesIsLeftAlone) {
    Food* bread = Spawn("Bread", {0, 0, 0});
    // Apple and sausage are both 0.1 to the side of the bread, and the apple's smaller depth puts
    // it in front. The sausage must still be chosen, because a possible dish comes before slicing.
    Food* apple = Spawn("Apple", {0.1f, 0, -1});  // sliceable with bread, and nearer
    Food* sausage = Spawn("Sausage", {-0.1f, 0, 1});
    // Placed ten units away so that the first group cannot serve as partners.
    Food* egg = Spawn("Egg", {10, 0, 0});
    Food* tomato = Spawn("Tomato", {10.1f, 0, 1});
    h.Step();
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(bread), nullptr));
    h.Advance(0.3f);
    EXPECT_EQ(Named("HotDog").size(), 1u);
    EXPECT_FALSE(sausage->canTouch);
    EXPECT_TRUE(apple->gameObject()->activeSelf());
    EXPECT_TRUE(apple->canTouch);

    // A finger id other than -1 marks the tomato as held. The refusal must also leave both foods
    // unchanged, because the same call succeeds as soon as the finger is gone.
    tomato->FingerID = 1;
    EXPECT_FALSE(HitSth_Food::_CompoundFood(TitleOf(egg), nullptr));
    tomato->FingerID = -1;
    EXPECT_TRUE(HitSth_Food::_CompoundFood(TitleOf(egg), nullptr));
}

TEST_F(HitSth_FoodTest, TwoSliceableFoodsBecomeSlicesStackedOnTheOthersPile) {
    Food* apple = Spawn("Apple", {0, 0, 0});
    Food* tomato = Spawn("Tomato", {0.2f, 0, 1});
    h.Step();
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(apple), nullptr));
    EXPECT_FALSE(apple->gameObject()->activeSelf());
    EXPECT_FALSE(tomato->gameObject()->activeSelf());
    Food_Cut* appleSlice = SliceOf(apple);
    Food_Cut* tomatoSlice = SliceOf(tomato);
    ASSERT_TRUE(appleSlice && tomatoSlice);
    // The food passed in goes on top: its slice hangs in the pile slot of the other food's slice.
    // The bottom slice counts as piled too.
    EXPECT_EQ(appleSlice->transform()->parent(), tomatoSlice->pileVessel->transform());
    EXPECT_TRUE(appleSlice->isPile);
    EXPECT_TRUE(tomatoSlice->isPile);

    // Piled slices neither combine nor cut again; a whole food is compared with the top slice.
    h.Step();
    // Spawned over the bottom slice, yet it must land on the apple slice, which is the top of the
    // pile at this moment.
    Food* cucumber = Spawn("Cucumber", tomatoSlice->transform()->position() + eng::Vector3(0, 0, -2));
    h.Step();
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(cucumber), nullptr));
    Food_Cut* cucumberSlice = SliceOf(cucumber);
    ASSERT_TRUE(cucumberSlice);
    EXPECT_EQ(cucumberSlice->transform()->parent(), appleSlice->pileVessel->transform());
}

TEST_F(HitSth_FoodTest, ATapSlicesOnlyASliceableWholeFoodThatDidNotMove) {
    struct Case {
        const char* food;
        float moved;
        bool cut;
    };
    // Only the resting apple is cut. A shift of 0.01 already counts as a drag, an egg cannot be
    // sliced, and a slice is not cut a second time.
    const Case cases[] = {{"Apple", 0, true}, {"Apple", 0.01f, false}, {"Egg", 0, false}, {"Apple_Cut", 0, false}};
    float x = 0;
    for (const Case& c : cases) {
        // Each food gets its own place five units further on, so none of them finds a partner
        // nearby.
        Food* food = Spawn(c.food, {x += 5, 0, 0});
        h.Step();
        // The touch points are written by hand to set the distance moved exactly, and after the
        // step so that the food's start-up cannot overwrite them.
        food->startTouchPos_W = food->transform()->position();
        food->touchPos_W = food->startTouchPos_W + eng::Vector3(c.moved, 0, 0);
        EXPECT_EQ(food->ComplateFood(), c.cut) << c.food << " moved " << c.moved;
        EXPECT_EQ(food->gameObject()->activeSelf(), !c.cut) << c.food;
        // The slice from the first case is still around during the second. Matching by ingredient
        // keeps it from passing as the slice of the new apple.
        EXPECT_EQ(SliceOf(food) != nullptr, c.cut) << c.food;
    }
    Food* apple = Spawn("Apple", {x += 5, 0, 0});
    apple->canClickCut = false;
    h.Step();
    EXPECT_FALSE(apple->ComplateFood());
}

TEST_F(HitSth_FoodTest, EatingADishBringsItsIngredientsBackAndDestroysTheDish) {
    Food* bread = Spawn("Bread", {0, 0, 0});
    Food* cheese = Spawn("Cheese", {3, 0, 0});
    h.Step();
    // Moved only after the step, once its start place at x = 3 has been recorded. Returning there
    // differs from staying where it was combined.
    cheese->transform()->set_position({0.1f, 0, 0});
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(bread), nullptr));
    h.Advance(0.3f);
    // Counted references are used because the dish is destroyed below; they turn false then, where
    // a plain pointer would dangle.
    eng::Ref<Food> dish(Named("Sandwich")[0]->GetComponent<Food>());
    eng::Ref<FoodTitle> dishTitle(TitleOf(dish.get()));
    h.Step();
    dish->RebuildAndInVessel();
    h.Advance(2.5f);
    EXPECT_TRUE(Named("Sandwich").empty());
    for (Food* f : {bread, cheese}) {
        EXPECT_EQ(f->transform()->localPosition(), f->startPosL) << f->gameObject()->name();
        EXPECT_EQ(f->transform()->localScale(), f->startScale);
        EXPECT_TRUE(f->canTouch);
        // The descriptor must be enabled again, or the food would be back in view but no longer
        // registered for combining.
        EXPECT_TRUE(TitleOf(f)->enabled());
    }
    EXPECT_FALSE(dish);
    EXPECT_FALSE(dishTitle);
}

TEST_F(HitSth_FoodTest, ThrowingAwayTheBottomOfAPileBringsBackEveryFoodCutForIt) {
    Food* apple = Spawn("Apple", {0, 0, 0});
    Food* tomato = Spawn("Tomato", {0.2f, 0, 1});
    h.Step();
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(apple), nullptr));
    // The tomato was the partner, so its slice carries the pile; apple and then cheese lie above
    // it.
    Food_Cut* bottom = SliceOf(tomato);
    h.Step();
    Food* cheese = Spawn("Cheese", bottom->transform()->position() + eng::Vector3(0, 0, -2));
    h.Step();
    ASSERT_TRUE(HitSth_Food::_CompoundFood(TitleOf(cheese), nullptr));
    h.Step();
    // Only the bottom slice is sent back, yet the whole pile must go, and with it the three
    // slices' foods must return, not just the tomato.
    bottom->RebuildAndInVessel();
    h.Advance(2.5f);
    EXPECT_TRUE(Named("Apple_Cut").empty() && Named("Tomato_Cut").empty() && Named("Cheese_Cut").empty());
    for (Food* f : {apple, tomato, cheese}) {
        EXPECT_TRUE(f->gameObject()->activeSelf()) << f->gameObject()->name();
        EXPECT_EQ(f->transform()->localPosition(), f->startPosL) << f->gameObject()->name();
    }
}

}  // namespace
