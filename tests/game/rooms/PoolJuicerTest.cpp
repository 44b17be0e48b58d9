#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Food.h"
#include "game/interaction/Kettle.h"
#include "game/rooms/ZhazhiVessel.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The juicer of the pool bar with its jug, fruit and cup.
namespace {

class PoolJuicerTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Yongchi));
        ShutDoors();
        bar = FindHelper::FindChild(room, "PoolJuiceBar");
        ASSERT_NE(bar, nullptr);
        juicer = bar->gameObject()->GetComponentInChildren<ZhazhiVessel>();
        jug = bar->gameObject()->GetComponentInChildren<Kettle>();
        ASSERT_TRUE(juicer && jug);
        LookAt(bar->position().x + 3);
        h.Advance(0.5f);
    }

    Food* Fruit(const char* name) const { return FindHelper::FindChild<Food>(bar, name); }
    const std::string& Shown(const char* path) const {
        return jug->transform()->Find(path)->gameObject()->GetComponent<eng::SpriteRenderer>()->spriteName();
    }
    eng::Color StreamColour() const {
        return jug->transform()->Find("Glass/Waterdrops")->gameObject()->GetComponent<eng::ParticleSystem>()->startColor;
    }

    eng::Transform* bar = nullptr;
    ZhazhiVessel* juicer = nullptr;
    Kettle* jug = nullptr;
};

// A grape pressed with the jug in place: it shrinks away and comes back to the bar, and the juicer
// and the jug take the grape's juice; a cup held under the jug then fills with it.
TEST_F(PoolJuicerTest, AFruitPressedWithTheJugInPlaceMakesItsJuice) {
    Food* grape = Fruit("Grape");
    ASSERT_NE(grape, nullptr);
    Carry(Grip(grape), Above(juicer));
    EXPECT_FALSE(grape->canTouch) << "pressed";
    h.Advance(ZhazhiVessel::kPressSeconds + 0.05f);
    EXPECT_EQ(juicer->index(), 1);
    EXPECT_EQ(juicer->zhazhiji->spriteName(), "Rooms3Art/juicer_grape");
    EXPECT_EQ(jug->waterName, "grape_Purple");
    EXPECT_EQ(Shown("Glass/Contents"), "Rooms3Art/jug_grape");
    EXPECT_EQ(StreamColour(), juicer->colors[1]);
    h.Advance(2);
    EXPECT_TRUE(grape->transform()->IsChildOf(bar)) << "back on the bar";
    EXPECT_NE(grape->parentVessel.get(), juicer);
    EXPECT_GT(grape->transform()->localScale().x, 0.5f);

    auto* cup = FindHelper::FindChild<Cup>(bar, "JuiceCup");
    ASSERT_NE(cup, nullptr);
    const eng::Vector3 spout = jug->transform()->Find("WaterColl")->position() - jug->transform()->position();
    Bring(Grip(jug->GetComponent<Goods>()), cup->transform()->position() - spout + eng::Vector3(0, 0.3f, 0));
    h.Advance(1.2f);
    h.Release(0);
    h.Step(1);
    EXPECT_FALSE(cup->isEmpty);
    EXPECT_TRUE(cup->transform()->Find("water_grape_Purple")->gameObject()->activeSelf());
    ExpectCountsAgree();
}

// With the jug away a fruit only goes; the jug put back is not a fruit and keeps the juice it had.
TEST_F(PoolJuicerTest, WithoutItsJugTheJuicerOnlyTakesTheFruitAway) {
    Carry(Grip(jug->GetComponent<Goods>()), bar->position() + eng::Vector3(-1, 0.9f, 0));
    h.Advance(1);
    ASSERT_FALSE(jug->transform()->IsChildOf(juicer->transform()));
    Food* melon = Fruit("Watermelon");
    ASSERT_NE(melon, nullptr);
    Carry(Grip(melon), Above(juicer));
    h.Advance(ZhazhiVessel::kPressSeconds + 0.05f);
    EXPECT_EQ(juicer->index(), 0);
    EXPECT_EQ(jug->waterName, "orange");
    EXPECT_EQ(juicer->zhazhiji->spriteName(), "Rooms3Art/juicer_orange");

    Carry(Grip(jug->GetComponent<Goods>()), Above(juicer));
    h.Advance(1);
    ASSERT_TRUE(jug->transform()->IsChildOf(juicer->transform()));
    EXPECT_GT(jug->transform()->localScale().x, 0.5f) << "the jug is not pressed";
    EXPECT_EQ(jug->waterName, "orange");
    ExpectCountsAgree();
}

}  // namespace
