/*
 * Checks two receptors that act on what they are given: a bin that opens its lid and swallows
 * items, and a grill that plays a sound and turns food. The bin tests start from the bin built in
 * SetUp, send it hover calls or an item, and advance the clock in small parts to read the lid's
 * height and the item's place at set moments. The lid rests at local y 1 and stands open at 1.3.
 * The grill test builds its own receptor and follows one loop through two pieces of food.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/BBQVessel.h"
#include "game/interaction/Trash.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class TrashTest : public FoodFixture {
protected:
    // The bin stands at (5, 0) and its Bottom child at local (0.2, -0.5), so swallowed items end
    // at world (5.2, -0.5).
    void SetUp() override {
        FoodFixture::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Trash", room->transform());
        go->transform()->set_position({5, 0, 0});
        go->AddComponent<eng::BoxCollider2D>()->set_size({1, 1.5f});
        eng::GameObject::Create("Bottom", go->transform())->transform()->set_localPosition({0.2f, -0.5f, 0});
        lid = eng::GameObject::Create("Gaizi", go->transform())->transform();
        lid->set_localPosition({0, 1, 0});
        trash = go->AddComponent<Trash>();
        trash->Mytitle = _MyTitleEnum::trash;
        trash->pointCount = 1;
        trash->onlyInclude = true;
    }

    Trash* trash = nullptr;
    eng::Transform* lid = nullptr;
};

TEST_F(TrashTest, HoverOpensTheLidOnceAndItClosesHalfASecondAfterTheHoverEnds) {
    h.Step();
    // A hover is a call repeated every frame. The lid is read at frame 15 and again after the last
    // one: repeated calls must neither raise it further nor let it close.
    for (int frame = 0; frame < 120; ++frame) {
        trash->HitSth_Drag();
        h.Step();
        if (frame == 15) {
            EXPECT_NEAR(lid->localPosition().y, 1.3f, 1e-4);
        }
    }
    EXPECT_NEAR(lid->localPosition().y, 1.3f, 1e-4);
    // 0.45 s after the last hover call the lid is still open; at 0.8 s in total the half-second
    // wait and the closing are both over.
    h.Advance(0.45f);
    EXPECT_NEAR(lid->localPosition().y, 1.3f, 1e-4);
    h.Advance(0.35f);
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4);
}

// A room switched off while an item hovers over the bin (a scene switch) must not leave the lid
// stuck: the lid closes, and the next hover, off or back on, opens it again.
TEST_F(TrashTest, SwitchedOffDuringAHoverTheLidClosesAndHoversAgainLater) {
    h.Step();
    trash->HitSth_Drag();
    h.Advance(0.3f);
    ASSERT_NEAR(lid->localPosition().y, 1.3f, 1e-4);
    trash->gameObject()->SetActive(false);
    // The lid has to close while its object is inactive, so the closing may not depend on the
    // bin's own frames.
    h.Advance(0.5f);
    EXPECT_FALSE(trash->counting);
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4);
    trash->gameObject()->SetActive(true);
    trash->HitSth_Drag();
    h.Advance(0.3f);
    EXPECT_NEAR(lid->localPosition().y, 1.3f, 1e-4) << "the bin hovers again after coming back";
    h.Advance(0.8f);
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4);
}

TEST_F(TrashTest, AnItemPutInDropsToTheBottomShrinksAwayAndComesBack) {
    Food* apple = Spawn("Apple", {1, 2, 0});
    h.Step();
    const eng::Vector3 start = apple->transform()->localPosition();
    trash->InHitSth_Drag();
    h.Advance(0.3f);
    apple->transform()->set_position({4.8f, 1, 0});
    trash->InVessel(apple);
    EXPECT_FALSE(apple->canTouch);
    // Counted from InVessel, the item is 0.3 above the bottom at 0.3 s, on it at 0.5 s and shrunk
    // to nothing at 0.85 s with the lid still open. The lid is shut by 1.55 s, and by 3.55 s the
    // item is back at its start, full size and touchable.
    h.Advance(0.3f);
    EXPECT_NEAR(apple->transform()->position().y, -0.2f, 0.02f);  // bottom + 0.3
    h.Advance(0.2f);
    EXPECT_NEAR(apple->transform()->position().y, -0.5f, 0.02f);
    EXPECT_NEAR(apple->transform()->position().x, 5.2f, 0.02f);
    h.Advance(0.35f);
    EXPECT_EQ(apple->transform()->localScale(), eng::Vector3(0));
    EXPECT_NEAR(lid->localPosition().y, 1.3f, 1e-4);
    h.Advance(0.7f);
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4);
    h.Advance(2);
    EXPECT_EQ(apple->transform()->parent(), room->transform());
    EXPECT_NEAR(glm::distance(apple->transform()->localPosition(), start), 0, 1e-4);
    EXPECT_EQ(apple->transform()->localScale(), apple->startScale);
    EXPECT_TRUE(apple->canTouch);
}

TEST_F(TrashTest, FireGrillPlaysOneLoopWhileItHoldsFoodAndTurnsFoodThatNeedsIt) {
    eng::GameObject* go = eng::GameObject::Create("Grill", room->transform());
    go->AddComponent<eng::BoxCollider2D>()->set_size({2, 1});
    BBQVessel* grill = go->AddComponent<BBQVessel>();
    grill->Mytitle = _MyTitleEnum::food;
    Food* steak = Spawn("Chicken", {0, 0.5f, 0});
    Food* egg = Spawn("Egg", {0.5f, 0.5f, 0});
    steak->needRotate = true;
    h.Step();
    grill->InVessel(steak);
    ASSERT_TRUE(grill->sourceItem);
    // Kept to compare by identity: a second piece of food must share the running loop, not start
    // another.
    AudioSourceItem* loop = grill->sourceItem.get();
    grill->InVessel(egg);
    EXPECT_EQ(grill->sourceItem.get(), loop);
    h.Advance(0.6f);
    EXPECT_NEAR(steak->transform()->localEulerAngles().z, 90, 0.01f);

    grill->GetOutVessel(steak);
    h.Advance(0.6f);
    EXPECT_NEAR(steak->transform()->localEulerAngles().z, 0, 0.01f);
    // The egg is still on the grill, so the loop goes on; it ends only when the last piece leaves.
    EXPECT_TRUE(grill->sourceItem);
    grill->GetOutVessel(egg);
    EXPECT_FALSE(grill->sourceItem);
}

}  // namespace
