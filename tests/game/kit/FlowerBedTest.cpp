#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/kit/Aut_DragToCreate.h"
#include "game/kit/Aut_Flower.h"
#include "game/kit/Aut_FlowerLand.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

// The finger holds a tool this far left of and above a patch, so that its spout covers both the
// patch and the plant standing on it.
const eng::Vector3 kHoldOffset{-0.4f, 0.9f, 0};

std::vector<Goods*> Picked(eng::Transform* room) {
    std::vector<Goods*> out;
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
        if (g->gameObject()->name().rfind("Picked_", 0) == 0) out.push_back(g);
    return out;
}

}  // namespace

// The shipped garden bed, worked with the shipped tools as a child does: a tool is picked up,
// held over a patch and put back down.
class FlowerBedTest : public KitRoomTest {
protected:
    void SetUp() override {
        KitRoomTest::SetUp();
        ASSERT_TRUE(Enter(SceneNameType::Garden));
        Look(Prop("FlowerBed")->position().x);
    }

    Aut_FlowerLand* Patch(int i) { return Get<Aut_FlowerLand>("FlowerBed/Patch" + std::to_string(i)); }

    // Tools dropped on the bed pile up there, so each goes back to where it stood, as it would
    // be picked up from the pile and put away, and the next press takes the tool meant.
    void Hold(const std::string& tool, int patch, float seconds) {
        eng::Transform* t = Prop(tool);
        const eng::Vector3 home = t->position();
        h.PressWorld(0, t->Find("Body")->position());
        h.Step(2);
        const eng::Vector3 over = Patch(patch)->transform()->position() + kHoldOffset;
        h.MoveWorld(0, over);
        h.Step(2);
        h.Advance(seconds);
        h.Release(0);
        h.Advance(1.5f);
        t->set_position(home);
        h.Step();
    }

    std::string PlantName(int patch) {
        eng::GameObject* plant = Patch(patch)->createdFlower.get();
        return plant ? plant->name() : "";  // a copy is named after its template
    }
};

// Seed, water and manure take a patch through its stages, one template per stage and kind.
TEST_F(FlowerBedTest, SeedWaterAndManureGrowABloom) {
    Hold("SeedBag_aa", 1, 1.1f);
    EXPECT_EQ(Patch(1)->nowStates, FlowerStates::seeding);
    EXPECT_EQ(Patch(1)->createFlowerType, FlowerType::aa);
    EXPECT_EQ(PlantName(1), "Seeding(Clone)");
    EXPECT_EQ(Patch(1)->createdFlower->transform()->parent(), Patch(1)->transform());

    Hold("FlowerKettle", 1, 1.1f);
    EXPECT_EQ(Patch(1)->nowStates, FlowerStates::growing);
    EXPECT_EQ(PlantName(1), "growing_aa(Clone)");

    Hold("Manure", 1, 1.1f);
    EXPECT_EQ(Patch(1)->nowStates, FlowerStates::grown);
    EXPECT_EQ(PlantName(1), "grown_aa(Clone)");
    for (int other : {0, 2}) EXPECT_EQ(Patch(other)->nowStates, FlowerStates::nothing) << other;
}

// Requests out of order are refused and leave the plant standing as it was; a held tool keeps
// reporting, but the second report of a stage is refused too.
TEST_F(FlowerBedTest, OutOfOrderToolsChangeNothing) {
    struct Case {
        const char* tool;
        FlowerStates before;
    };
    Hold("FlowerKettle", 0, 1.1f);
    EXPECT_EQ(Patch(0)->nowStates, FlowerStates::nothing) << "water on an empty patch";
    EXPECT_FALSE(Patch(0)->createdFlower);

    Hold("SeedBag_aa", 0, 1.1f);
    const eng::GameObject* seedling = Patch(0)->createdFlower.get();
    for (const Case& c : {Case{"Manure", FlowerStates::seeding}, Case{"SeedBag_bb", FlowerStates::seeding}}) {
        Hold(c.tool, 0, 2.1f);
        EXPECT_EQ(Patch(0)->nowStates, c.before) << c.tool;
        EXPECT_EQ(Patch(0)->createdFlower.get(), seedling) << c.tool << " replaced the plant";
    }
    // The second bag only changed the kind the later stages take.
    EXPECT_EQ(Patch(0)->createFlowerType, FlowerType::bb);
    Hold("FlowerKettle", 0, 2.1f);
    EXPECT_EQ(PlantName(0), "growing_bb(Clone)") << "held for four reports, it grew one stage";
    Hold("FlowerKettle", 0, 1.1f);
    EXPECT_EQ(Patch(0)->nowStates, FlowerStates::growing) << "water on a growing plant";
}

// A tool let go before it has stayed half a second over a patch reports nothing.
TEST_F(FlowerBedTest, BriefHoldSowsNothing) {
    Hold("SeedBag_cc", 2, 0.3f);
    EXPECT_EQ(Patch(2)->nowStates, FlowerStates::nothing);
}

// A stage whose template is missing leaves the patch as it was and says which template.
TEST_F(FlowerBedTest, MissingStageTemplateKeepsTheStage) {
    Aut_FlowerLand* patch = Patch(1);
    patch->CreatFlower(FlowerStates::seeding);
    ASSERT_EQ(patch->nowStates, FlowerStates::seeding);
    const eng::GameObject* seedling = patch->createdFlower.get();
    h.Step();
    Hold("FlowerKettle", 1, 1.1f);
    EXPECT_EQ(patch->nowStates, FlowerStates::seeding);
    EXPECT_EQ(patch->createdFlower.get(), seedling);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "GardenFlower/growing_nothing"));
}

// A bloom is picked only once it has grown in: the touch puts a flower in the finger and drops two
// more beside the plant, the patch is empty again and takes a new seed at once; the picked plant is
// hidden and gone a second later.
TEST_F(FlowerBedTest, GrownBloomIsPickedIntoTheHandAndThePatchReplanted) {
    Aut_FlowerLand* patch = Patch(2);
    patch->createFlowerType = FlowerType::dd;
    patch->CreatFlower(FlowerStates::seeding);
    patch->CreatFlower(FlowerStates::growing);
    patch->CreatFlower(FlowerStates::grown);
    eng::Ref<eng::GameObject> plant(patch->createdFlower.get());
    ASSERT_EQ(plant->name(), "grown_dd(Clone)");
    const eng::Vector3 bloom = plant->transform()->position() + eng::Vector3(0, 1, 0);
    h.Step(2);
    h.TapWorld(bloom);
    h.Step(2);
    EXPECT_TRUE(Picked(room).empty()) << "picked while still growing in";
    EXPECT_EQ(patch->nowStates, FlowerStates::grown);

    h.Advance(0.7f);
    ASSERT_NE(plant->GetComponent<Aut_DragToCreate>(), nullptr);
    h.PressWorld(0, bloom);
    h.Step(3);
    std::vector<Goods*> picked = Picked(room);
    ASSERT_EQ(picked.size(), 3u) << "one in the hand and dropCount beside";
    int inHand = 0;
    for (Goods* g : picked) inHand += g->FingerID == 0;
    EXPECT_EQ(inHand, 1);
    EXPECT_EQ(patch->nowStates, FlowerStates::nothing);
    EXPECT_EQ(patch->createFlowerType, FlowerType::nothing);
    EXPECT_FALSE(plant->activeSelf()) << "hidden at once";
    patch->createFlowerType = FlowerType::cc;
    patch->CreatFlower(FlowerStates::seeding);
    EXPECT_EQ(patch->nowStates, FlowerStates::seeding) << "a new seed at once";
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_FALSE(plant) << "destroyed a second after the picking";
    EXPECT_EQ(PlantName(2), "Seeding(Clone)");
    for (Goods* g : Picked(room)) {
        EXPECT_NEAR(g->transform()->position().x, patch->transform()->position().x, 0.5f) << "dropped beside the plant";
        EXPECT_NEAR(g->transform()->position().y, -2.4f, 0.3f) << "fell to the ground";
    }
}
