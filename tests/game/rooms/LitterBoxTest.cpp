#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "game/interaction/Toys.h"
#include "game/rooms/PetVessel.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The living room's litter box and kitten, played by carrying the kitten in and out.
namespace {

class LitterBoxTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Keting));
        ShutDoors();
        box = Get<PetVessel>("LitterBox/Box");
        kitten = Get<Toys>("Kitten");
        ASSERT_TRUE(box && kitten);
        outside = kitten->transform()->position() + eng::Vector3(1.5f, 0, 0);
        Look(box->transform()->position().x);
    }

    void PutIn() {
        Carry(Grip(kitten), Above(box));
        ASSERT_EQ(kitten->parentVessel.get(), box) << "the kitten is in the box";
    }
    void TakeOut() {
        Carry(Grip(kitten), outside);
        ASSERT_NE(kitten->parentVessel.get(), box) << "the kitten is out of the box";
    }

    int Heaps() const {
        int n = 0;
        for (int i = 0; i < box->transform()->childCount(); ++i)
            if (box->transform()->GetChild(i)->gameObject()->name() == PetVessel::kDroppingsName) ++n;
        return n;
    }
    int LitterPose() const {
        return kitten->GetComponentInChildren<eng::Armature>()->GetSlot(PetVessel::kLitterSlot)->displayIndex();
    }

    PetVessel* box = nullptr;
    Toys* kitten = nullptr;
    eng::Vector3 outside{0, 0, 0};
};

// Each visit shows the litter pose while the kitten is in; a second in, it leaves a heap at the
// box's marker. A box holding its marker and two heaps gets no more.
TEST_F(LitterBoxTest, VisitsLeaveAHeapAtTheMarkerUpToTwo) {
    const int heapsAfter[] = {1, 2, 2};
    for (int visit = 0; visit < 3; ++visit) {
        PutIn();
        EXPECT_EQ(LitterPose(), 0) << visit;
        EXPECT_TRUE(box->ishave);
        h.Advance(1.2f);
        EXPECT_EQ(Heaps(), heapsAfter[visit]) << "visit " << visit;
        TakeOut();
        EXPECT_EQ(LitterPose(), -1) << visit;
        EXPECT_FALSE(box->ishave);
    }
    eng::Transform* heap = box->transform()->Find(PetVessel::kDroppingsName);
    ASSERT_NE(heap, nullptr);
    const eng::Vector3 marker = box->transform()->GetChild(0)->localPosition();
    EXPECT_NEAR(heap->localPosition().x, marker.x, 1e-4f);
    EXPECT_NEAR(heap->localPosition().y, marker.y, 1e-4f);
}

// Out within the second, nothing; nor does that visit's second run on into a quick next visit.
TEST_F(LitterBoxTest, AVisitCutShortLeavesNothing) {
    PutIn();
    h.Advance(0.3f);
    TakeOut();
    PutIn();
    h.Advance(0.5f);
    EXPECT_EQ(Heaps(), 0) << "half a second into the second visit";
    h.Advance(0.7f);
    EXPECT_EQ(Heaps(), 1);
}

// Something else that may go in the box, without a litter pose, lands there all the same.
TEST_F(LitterBoxTest, AnItemWithoutALitterPoseStillLandsInTheBox) {
    const eng::GameObject* ball = eng::Resources::Load<eng::GameObject>("Kit/Ball");
    ASSERT_NE(ball, nullptr);
    eng::GameObject* toy = eng::Instantiate(ball, room);
    toy->transform()->set_position(outside);
    Goods* item = toy->GetComponent<Goods>();
    ASSERT_NE(item, nullptr);
    item->hitTitles.push_back(_MyTitleEnum::pet);
    h.Step(2);
    Carry(Grip(item), Above(box));
    EXPECT_EQ(item->parentVessel.get(), box);
    h.Advance(1.2f);
    EXPECT_EQ(Heaps(), 1);
    Carry(Grip(item), outside);
    EXPECT_FALSE(box->ishave);
}

}  // namespace
