#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/Cake.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/PileVessel_Ham.h"
#include "tests/game/support/RoomPlay.h"

// The shipped dining room as a child plays its burger and its oven, by touch.
namespace {

class KitchenPlayTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Canting));
        ShutDoors();
    }

    template <class T>
    T* Item(const char* name) {
        T* found = FindHelper::FindChild<T>(room, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The slice a food was cut into: it lists that food as its source.
    Food_Cut* SliceOf(const Food* food) {
        for (Food_Cut* slice : room->gameObject()->GetComponentsInChildren<Food_Cut>())
            for (const eng::Ref<FoodTitle>& source : slice->foodTitle()->foodElem)
                if (source.get() == food->GetComponent<FoodTitle>()) return slice;
        return nullptr;
    }

    static bool AtStart(const Goods* g) {
        const eng::Vector3 p = g->transform()->localPosition();
        return g->transform()->parent() == g->startParent.get() && std::abs(p.x - g->startPosL.x) < 0.05f &&
               std::abs(p.y - g->startPosL.y) < 0.05f;
    }
};

// A cucumber tapped into slices, a slice laid on the burger, the burger thrown away: the burger
// comes back empty and the cucumber comes back whole.
TEST_F(KitchenPlayTest, ABurgerThrownAwayComesBackEmptyAndItsLayersComeBack) {
    Food* cucumber = Item<Food>("Cucumber");
    Food_Cut* bun = Item<Food_Cut>("BurgerBun");
    ASSERT_TRUE(cucumber && bun);
    auto* pile = bun->GetComponentInChildren<PileVessel_Ham>();
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(bun->pileVessel.get(), pile) << "the bun knows its own pile";
    LookAt(15);
    Tap(cucumber->this_Coll()->bounds().center);
    h.Advance(1);
    Food_Cut* slice = SliceOf(cucumber);
    ASSERT_NE(slice, nullptr) << "a tap cuts the cucumber";
    EXPECT_FALSE(cucumber->gameObject()->activeInHierarchy());

    Carry(slice->this_Coll()->bounds().center, bun->transform()->position() + eng::Vector3(0, 0.2f, 0));
    h.Advance(0.5f);
    ASSERT_EQ(pile->itemCount, 1) << "the slice lies on the burger";
    EXPECT_FALSE(slice->canTouch);

    eng::Ref<Food_Cut> sliceRef(slice);
    Carry(bun->this_Coll()->bounds().center, FindHelper::FindChild(room, "Trash")->position());
    h.Advance(4);
    EXPECT_EQ(pile->itemCount, 0) << "the burger comes back empty";
    EXPECT_EQ(pile->nowStackCount, 0);
    EXPECT_TRUE(AtStart(bun));
    EXPECT_TRUE(!sliceRef || !sliceRef->gameObject()->activeInHierarchy()) << "the slice is used up";
    EXPECT_TRUE(cucumber->gameObject()->activeInHierarchy()) << "the cucumber comes back";
    EXPECT_TRUE(cucumber->canTouch);
    EXPECT_TRUE(AtStart(cucumber));
    ExpectCountsAgree();
}

// Bread laid on a sausage on the plate makes a hot dog there: the sausage is used up in it and is
// no longer an item or a child of the plate, so a full plate can never push it out.
TEST_F(KitchenPlayTest, AnIngredientUsedInADishLeavesItsReceptor) {
    Food* sausage = Item<Food>("Sausage");
    Food* bread = Item<Food>("Bread");
    auto* plate = FindHelper::FindChild<Vessel>(room, "Plate");
    ASSERT_TRUE(sausage && bread && plate);
    LookAt(3);
    sausage->OutVessel(true);
    plate->InVessel(sausage);
    h.Advance(1);
    ASSERT_EQ(plate->itemCount, 1);
    Carry(bread->this_Coll()->bounds().center, sausage->this_Coll()->bounds().center);
    h.Advance(1);
    bool dish = false;
    for (const eng::Transform* c : plate->transform()->children()) dish = dish || c->gameObject()->name().starts_with("HotDog");
    EXPECT_TRUE(dish) << "the dish lies on the plate";
    EXPECT_FALSE(sausage->transform()->IsChildOf(plate->transform()));
    EXPECT_EQ(sausage->parentVessel.get(), nullptr);
    EXPECT_EQ(plate->itemCount, 1) << "the dish is the plate's only item";
    ExpectCountsAgree();
}

// The batter jug held over the empty mould fills it; the mould put into the oven and the door
// shut, a cake stands in the oven and the mould comes back empty.
TEST_F(KitchenPlayTest, BatterFromTheJugBakesIntoACake) {
    Cake* mould = Item<Cake>("CakeMould");
    eng::Transform* jug = FindHelper::FindChild(room, "BatterJug");
    eng::Transform* oven = FindHelper::FindChild(room, "Oven");
    ASSERT_TRUE(mould && jug && oven);
    LookAt(6);
    const eng::Vector3 spout = jug->Find("WaterColl")->localPosition();
    const eng::Vector3 mouldAt = mould->this_Coll()->bounds().center;
    Carry(jug->position(), mouldAt - eng::Vector3(spout.x, spout.y, 0), 1.2f);
    ASSERT_FALSE(mould->isEmpty) << "the jug pours batter into the mould";
    EXPECT_TRUE(mould->transform()->Find("water_batter")->gameObject()->activeSelf());
    h.Advance(1);
    EXPECT_LT(jug->position().y, -1.9f) << "the jug is set down, not left in the air";

    LookAt(2);
    eng::Transform* inside = oven->Find("Inside");
    Carry(mould->this_Coll()->bounds().center, inside->position());
    h.Advance(1);
    ASSERT_EQ(mould->transform()->parent(), inside) << "the mould is in the oven";
    Tap(oven->Find("Opened")->position());
    h.Advance(6);  // baked in three seconds, then the mould's way back
    eng::Transform* cake = nullptr;
    for (eng::Transform* c : inside->children())
        if (c->gameObject()->name() == "cake" && c->gameObject()->activeSelf()) cake = c;
    EXPECT_NE(cake, nullptr) << "a baked cake stands in the oven";
    EXPECT_TRUE(mould->isEmpty);
    EXPECT_TRUE(AtStart(mould)) << "the mould comes back to its place";
}

}  // namespace
