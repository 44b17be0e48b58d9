#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/MyGlobal.h"
#include "game/rooms/ChangeColor.h"
#include "game/rooms/Penqi.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The garage's spray guns and toy car: a gun carried over the car and let go there repaints it.
namespace {

void ExpectNear(const eng::Vector3& got, const eng::Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class CarPaintTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Cheku));
        ShutDoors();
        car = Get<ChangeColor>("CarPaintStation/Car");
        for (const char* gun : {"RedGun", "BlueGun", "GreenGun"})
            guns.push_back(Get<Penqi>(std::string("CarPaintStation/GunShelf/") + gun));
        ASSERT_TRUE(car && guns[0] && guns[1] && guns[2]);
        Look(car->transform()->position().x - 1.5f);
    }

    // Above the middle of the car, where a gun let go sprays it.
    eng::Vector3 OverCar(const ChangeColor* which) const { return which->transform()->position() + eng::Vector3(0, 1.4f, 0); }

    // Lets the gun go above the car, `across` units right of its middle (so that guns let go at
    // different points lie apart on the floor); returns how many smoke puffs rose at once.
    size_t Spray(Penqi* gun, const ChangeColor* onto, float across = 0) {
        const size_t before = Smokes().size();
        Carry(Grip(gun), OverCar(onto) + eng::Vector3(across, 0, 0));
        const size_t puffs = Smokes().size() - before;
        h.Advance(1);
        return puffs;
    }

    // Active smoke puffs under the room, from the pool's template.
    std::vector<eng::Transform*> Smokes() const {
        std::vector<eng::Transform*> out;
        const std::string name = MyGlobal::Instance()->Smoke_Food()->name();
        for (int i = 0; i < room->childCount(); ++i) {
            eng::Transform* t = room->GetChild(i);
            if (t->gameObject()->activeSelf() && t->gameObject()->name().rfind(name, 0) == 0) out.push_back(t);
        }
        return out;
    }

    ChangeColor* car = nullptr;
    std::vector<Penqi*> guns;
};

// Each gun repaints the car in its own set and lays it out painted, with a puff of smoke above it;
// the gun of the set shown changes nothing, the first time (set 0 on a fresh car) as later.
TEST_F(CarPaintTest, EachGunRepaintsTheCarInItsSetAndTheShownSetChangesNothing) {
    const eng::Vector3 freshScale = car->transform()->localScale();
    const struct {
        int gun;
        float across;
        bool repaints;
        const char* body;
    } steps[] = {{0, -1.1f, false, "PaintCar/body_red"},
                 {2, -0.35f, true, "PaintCar/body_green"},
                 {1, 0.4f, true, "PaintCar/body_blue"},
                 {1, 0.4f, false, "PaintCar/body_blue"},
                 {0, 1.1f, true, "PaintCar/body_red"}};
    for (const auto& s : steps) {
        const std::string what = std::string("gun ") + std::to_string(s.gun) + " to " + s.body;
        const size_t puffs = Spray(guns[static_cast<size_t>(s.gun)], car, s.across);
        EXPECT_EQ(car->index, s.gun) << what;
        EXPECT_EQ(car->cheshen->spriteName(), s.body) << what;
        EXPECT_EQ(puffs, s.repaints ? 1u : 0u) << what;
    }
    EXPECT_NE(freshScale.x, ChangeColor::kPaintedScale) << "the fresh car is laid out unpainted";
    ExpectNear(car->transform()->localScale(), eng::Vector3(ChangeColor::kPaintedScale), "painted scale");
    ExpectNear(car->transform()->GetChild(0)->localPosition(), {0, 1.68f, 0}, "body");
    ExpectNear(car->chetou->transform()->localPosition(), {0, 2.59f, 0}, "front");
    EXPECT_EQ(car->chetou->spriteName(), "PaintCar/front_red");
    EXPECT_EQ(car->chegai->spriteName(), "PaintCar/hood_red");
    const eng::BoxCollider* hood = car->chegai->GetComponent<eng::BoxCollider>();
    ExpectNear(hood->center(), {0, 2.226505f, 0}, "hood centre");
    ExpectNear(hood->size(), {6.71f, 4.683012f, 1}, "hood size");
}

TEST_F(CarPaintTest, TheSmokeRisesThreeUnitsAboveTheCarAtThreeTimesItsSize) {
    Carry(Grip(guns[1]), OverCar(car));
    const std::vector<eng::Transform*> smokes = Smokes();
    ASSERT_EQ(smokes.size(), 1u);
    ExpectNear(smokes[0]->position(), car->transform()->position() + eng::Vector3(0, 3, 0), "smoke place");
    ExpectNear(smokes[0]->localScale(), {3, 3, 3}, "smoke scale");
}

// One drop paints every car straight below it.
TEST_F(CarPaintTest, AGunLetGoAboveTwoCarsRepaintsBoth) {
    eng::GameObject* copy = eng::Instantiate(car->gameObject(), car->transform()->parent());
    copy->transform()->set_position(car->transform()->position() + eng::Vector3(0, -3, 0));
    h.Step(2);
    Spray(guns[2], car);
    EXPECT_EQ(car->index, 2);
    EXPECT_EQ(copy->GetComponent<ChangeColor>()->index, 2);
}

// Carried, the gun hisses and sprays; let go, both stop. Let go away from the car, it paints
// nothing.
TEST_F(CarPaintTest, AGunSpraysOnlyWhileCarried) {
    Penqi* gun = guns[1];
    eng::GameObject* spray = gun->transform()->GetChild(0)->gameObject();
    Bring(Grip(gun), Grip(gun) + eng::Vector3(-2, 0, 0));
    ASSERT_TRUE(gun->sourceItem);
    EXPECT_EQ(gun->sourceItem->audioname, "penqi");
    EXPECT_TRUE(spray->activeSelf());
    AudioSourceItem* player = gun->sourceItem.get();
    h.Release(0);
    h.Step(2);
    EXPECT_FALSE(gun->sourceItem);
    EXPECT_FALSE(player->audioSource()->isPlaying()) << "its hiss stopped";
    EXPECT_FALSE(spray->activeSelf());
    EXPECT_EQ(car->index, 0);
}

}  // namespace
