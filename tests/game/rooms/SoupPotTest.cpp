#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "game/rooms/ColorSoupVessel.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The dining room's soup pot with the vegetables of the basket by the table.
namespace {

void ExpectSameColour(const eng::Color& a, const eng::Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-3f);
    EXPECT_NEAR(a.g, b.g, 1e-3f);
    EXPECT_NEAR(a.b, b.b, 1e-3f);
    EXPECT_NEAR(a.a, b.a, 1e-3f);
}

class SoupPotTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Canting));
        ShutDoors();
        basket = FindHelper::FindChild(room, "VegBasket");
        pot = FindHelper::FindChild<ColorSoupVessel>(room, "SoupPot");
        ASSERT_TRUE(basket && pot && pot->soup_SR && pot->hotSmokePart);
        // Both the basket and the pot in view.
        LookAt((basket->position().x + pot->transform()->position().x) / 2);
        h.Advance(0.5f);
    }

    Food* Drop(const char* name) {
        Food* food = FindHelper::FindChild<Food>(basket, name);
        EXPECT_NE(food, nullptr) << name;
        if (food) Carry(Grip(food), Above(pot, 0.3f));
        return food;
    }

    eng::Transform* basket = nullptr;
    ColorSoupVessel* pot = nullptr;
};

// A tomato sinks from 0.3 s and is gone at 1.3 s, back in its basket later; the soup turns red
// over that second and the steam is red from 1 s.
TEST_F(SoupPotTest, ATomatoDissolvesAndTurnsTheSoupRed) {
    const eng::Color before = pot->soup_SR->color;
    Food* tomato = Drop("SoupTomato");
    ASSERT_NE(tomato, nullptr);
    ASSERT_EQ(tomato->parentVessel.get(), pot);
    const eng::Color red = tomato->foodTitle()->foodColor;
    EXPECT_FALSE(tomato->canTouch);
    h.Advance(0.25f);
    EXPECT_GT(tomato->transform()->localScale().x, 0.5f);
    EXPECT_EQ(pot->soup_SR->color, before);
    h.Advance(0.8f);
    EXPECT_EQ(pot->hotSmokePart->startColor, red);
    EXPECT_NE(pot->soup_SR->color, red) << "still turning";
    h.Advance(0.35f);
    ExpectSameColour(pot->soup_SR->color, red);
    EXPECT_EQ(pot->soupColor, red);
    EXPECT_EQ(tomato->transform()->localScale().x, 0);
    h.Advance(3);
    EXPECT_TRUE(tomato->transform()->IsChildOf(basket)) << "back in the basket";
    EXPECT_TRUE(tomato->canTouch);
    ExpectCountsAgree();
}

// Bread has no colour: it dissolves like the rest and the soup keeps its colour.
TEST_F(SoupPotTest, FoodWithoutColourLeavesTheSoupAsItWas) {
    const eng::Color before = pot->soup_SR->color;
    Food* bread = Drop("SoupBread");
    ASSERT_NE(bread, nullptr);
    h.Advance(1.5f);
    EXPECT_EQ(bread->transform()->localScale().x, 0);
    EXPECT_EQ(pot->soup_SR->color, before);
    EXPECT_EQ(pot->soupColor, before);
    ExpectCountsAgree();
}

}  // namespace
