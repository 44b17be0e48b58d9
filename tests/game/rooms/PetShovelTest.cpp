#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Trash.h"
#include "game/rooms/Chanzi.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The living room's pet shovel, scooping up the droppings a pet leaves.
namespace {

class PetShovelTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Keting));
        ShutDoors();
        shovel = Get<Chanzi>("PetShovel");
        ASSERT_TRUE(shovel);
        home = shovel->transform()->localPosition();
        Look(shovel->transform()->position().x);
    }

    // A heap of droppings on the floor, as the litter box leaves them: a named picture with a
    // 2D box.
    eng::Transform* Heap(float x, float y) {
        eng::GameObject* heap = eng::GameObject::Create(Chanzi::kDroppingsName, room);
        heap->transform()->set_position({x, y, y});
        heap->AddComponent<eng::SpriteRenderer>()->set_spriteName("PetCorner/tuotuo");
        heap->AddComponent<eng::BoxCollider2D>()->set_size({0.4f, 0.35f});
        h.Step(2);
        return heap->transform();
    }

    int SmokesInRoom() const {
        int n = 0;
        for (eng::Transform* t : room->children())
            if (t->gameObject()->activeSelf() && t->gameObject()->name().rfind("Smoke_Food", 0) == 0) ++n;
        return n;
    }

    Chanzi* shovel = nullptr;
    eng::Vector3 home{0, 0, 0};
};

// Dropped above two overlapping heaps, the shovel takes both onto its blade with a puff of smoke
// and leaves a heap that is not below it; dropped again, it keeps what it carries.
TEST_F(PetShovelTest, DroppedAboveDroppingsTheShovelScoopsUpEveryHeapBelow) {
    const eng::Vector3 at = shovel->transform()->position() + eng::Vector3(1, 0, 0);
    eng::Transform* first = Heap(at.x, -2.3f);
    eng::Transform* second = Heap(at.x + 0.1f, -2.2f);
    eng::Transform* aside = Heap(at.x + 2, -2.3f);
    const int smokes = SmokesInRoom();

    Carry(Grip(shovel), {at.x, -1, 0});
    for (eng::Transform* heap : {first, second}) {
        ASSERT_EQ(heap->parent(), shovel->transform());
        EXPECT_NEAR(heap->localPosition().x, Chanzi::kOnBlade.x, 1e-4f);
        EXPECT_NEAR(heap->localPosition().y, Chanzi::kOnBlade.y, 1e-4f);
    }
    EXPECT_EQ(aside->parent(), room) << "only what lies below the drop point";
    EXPECT_EQ(SmokesInRoom(), smokes + 2) << "a puff for each heap";

    h.Advance(1);
    Carry(Grip(shovel), {at.x - 2, -1, 0});
    h.Advance(1);
    EXPECT_EQ(shovel->transform()->childCount(), 2);
    EXPECT_EQ(first->parent(), shovel->transform());
}

// Thrown away, the shovel comes back to its start place empty: what it carried is gone for good.
TEST_F(PetShovelTest, AShovelThatGoesBackToItsStartPlaceLosesItsDroppings) {
    const eng::Vector3 at = shovel->transform()->position() + eng::Vector3(1, 0, 0);
    eng::Ref<eng::GameObject> heap(Heap(at.x, -2.3f)->gameObject());
    Carry(Grip(shovel), {at.x, -1, 0});
    ASSERT_EQ(heap->transform()->parent(), shovel->transform());

    Trash* trash = room->gameObject()->GetComponentInChildren<Trash>();
    ASSERT_TRUE(trash);
    h.Advance(1);
    Look((trash->transform()->position().x + shovel->transform()->position().x) / 2);
    Carry(Grip(shovel), Above(trash));
    h.Advance(4);
    EXPECT_FALSE(heap) << "destroyed";
    EXPECT_EQ(shovel->transform()->childCount(), 0);
    EXPECT_NEAR(shovel->transform()->localPosition().x, home.x, 1e-3f) << "back at its start place";
}

}  // namespace
