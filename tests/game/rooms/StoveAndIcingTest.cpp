#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/Cake.h"
#include "game/rooms/Huawen.h"
#include "game/rooms/StoveVessel.h"
#include "tests/game/support/RoomPlay.h"

// The living room's stove and the dining room's icing bag, played by touch.
namespace {

class StoveTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Keting));
        ShutDoors();
        stove = FindHelper::FindChild<StoveVessel>(room, "Stove");
        ASSERT_NE(stove, nullptr);
        fire = stove->fire.get();
        LookAt(stove->transform()->position().x);
    }

    void Switch(const char* state) { Tap(stove->transform()->Find("Switch")->Find(state)->position()); }

    // A log carried into the stove.
    Goods* BurnLog(const char* name) {
        auto* log = FindHelper::FindChild<Goods>(room, name);
        EXPECT_NE(log, nullptr) << name;
        if (!log) return nullptr;
        Carry(log->this_Coll()->bounds().center, stove->transform()->position() + eng::Vector3(0, -0.1f, 0));
        return log;
    }

    float FireScale() const { return fire->localScale().x; }
    bool FireShown() const { return fire->gameObject()->activeSelf(); }

    StoveVessel* stove = nullptr;
    eng::Transform* fire = nullptr;
};

TEST_F(StoveTest, TheSwitchLightsAndPutsOutTheFire) {
    ASSERT_FALSE(FireShown());
    Switch("Opened");
    EXPECT_TRUE(FireShown());
    EXPECT_TRUE(stove->lit());
    h.Advance(0.6f);
    EXPECT_NEAR(FireScale(), 1, 1e-3f);
    Switch("Closed");
    EXPECT_TRUE(FireShown()) << "it dies down first";
    h.Advance(0.6f);
    EXPECT_FALSE(FireShown());
    EXPECT_FALSE(stove->lit());
}

// Two logs 2 s apart into a burning fire: it flares to 1.5 and settles 3 s after the second flare
// has finished. The logs come back to their places.
TEST_F(StoveTest, ABurningFireFlaresAndSettlesThreeSecondsAfterTheLastFlare) {
    Switch("Opened");
    h.Advance(1);
    Goods* first = BurnLog("StoveLog");
    h.Advance(1.1f);
    EXPECT_NEAR(FireScale(), 1.5f, 1e-3f);
    h.Advance(0.9f);
    BurnLog("StoveLog2");
    h.Advance(3.5f);
    EXPECT_NEAR(FireScale(), 1.5f, 1e-3f) << "the second flare restarted the wait";
    h.Advance(1.7f);
    EXPECT_NEAR(FireScale(), 1, 1e-3f);
    EXPECT_TRUE(FireShown());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), first->startParent.get()) << "a burnt log comes back";
    EXPECT_NEAR(first->transform()->localScale().x, first->startScale.x, 1e-3f);
    ExpectCountsAgree();
}

// A log in a cold stove flashes the fire up and down over 4 s; then the fire is out again, or
// burning when the switch was turned on meanwhile.
TEST_F(StoveTest, ALogInAColdStoveFlashesTheFireAndTheSwitchStateHolds) {
    Goods* log = BurnLog("StoveLog");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(FireShown());
    EXPECT_NEAR(log->transform()->localScale().x, 0, 1e-3f) << "the log is in the flames";
    h.Advance(2);
    EXPECT_NEAR(FireScale(), 1.5f, 0.05f);
    h.Advance(2.2f);
    EXPECT_FALSE(FireShown());
    EXPECT_NEAR(FireScale(), 1, 1e-3f);

    BurnLog("StoveLog2");
    h.Advance(1);
    Switch("Opened");
    h.Advance(3.5f);
    EXPECT_TRUE(FireShown()) << "the switch was turned on during the flash";
    EXPECT_NEAR(FireScale(), 1, 1e-3f);
    h.Advance(2);
    ExpectCountsAgree();
}

class IcingBagTest : public RoomPlay {};

// Two baked cakes stacked in the oven: the icing bag let go above them decorates both.
TEST_F(IcingBagTest, TheIcingBagDecoratesEveryPlainCakeBelowIt) {
    ASSERT_TRUE(Enter(SceneNameType::Canting));
    ShutDoors();
    auto* bag = FindHelper::FindChild<Huawen>(room, "IcingBag");
    auto* mould = FindHelper::FindChild<Cake>(room, "CakeMould");
    eng::Transform* inside = FindHelper::FindChild(room, "Inside");
    ASSERT_TRUE(bag && mould && inside);
    LookAt(-4);
    // Baked twice where the oven bakes: two cakes, one on the other.
    mould->OutVessel(true);
    for (int i = 0; i < 2; ++i) {
        mould->transform()->SetParent(inside, false);
        mould->transform()->set_localPosition(inside->GetChild(0)->localPosition() + eng::Vector3(0, 0.3f * i, 0));
        mould->Made();
    }
    std::vector<eng::GameObject*> cakes;
    for (eng::Transform* c : inside->children())
        if (eng::Transform* top = c->Find(Huawen::kPlainCake); top && c->gameObject()->activeSelf())
            cakes.push_back(top->gameObject());
    ASSERT_EQ(cakes.size(), 2u);

    Carry(bag->this_Coll()->bounds().center, inside->position() + eng::Vector3(0, 0.6f, 0));
    h.Advance(1);
    for (eng::GameObject* cake : cakes) {
        EXPECT_EQ(cake->name(), Huawen::kDecoratedCake);
        EXPECT_EQ(cake->GetComponent<eng::SpriteRenderer>()->spriteName(), bag->target.name);
    }
    EXPECT_TRUE(bag->transform()->position().y < inside->position().y) << "the bag falls below the oven";
}

}  // namespace
