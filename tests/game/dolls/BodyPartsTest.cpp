/*
 * Puts goods and food into a doll's hand, mouth and head receptors and checks who ends up holding
 * them, the sorting order, the arm angle and the face. The fixture stands one doll at the origin,
 * so an item's offset decides which receptor is nearer. Each test creates its items, steps the
 * harness, calls PutInVessel and then advances the clock, because scale, angle and position are
 * only meaningful once the tweens have run.
 */
#include <gtest/gtest.h>

#include "game/dolls/CantEatTitle.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

class BodyPartsTest : public DollRoomTest {
protected:
    Character* doll = nullptr;

    void SetUp() override {
        DollRoomTest::SetUp();
        doll = Doll("gou", {0, 0, 0});
        h.Step(2);
    }

    // The object stays inactive until its position, collider, kind and canMove are set, so nothing
    // that runs on activation meets a half-configured food.
    Food* MakeFood(const std::string& name, const eng::Vector3& pos, FoodEnum kind) {
        eng::GameObject* go = eng::GameObject::Create(name, room->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({0.6f, 0.6f, 1});
        go->AddComponent<FoodTitle>()->foodType = kind;
        Food* f = go->AddComponent<Food>();
        f->canMove = true;
        go->SetActive(true);
        return f;
    }
    // The lookup is unchecked: the name must be a child of the doll that carries a
    // CharaHandVessel, or the test crashes instead of failing.
    CharaHandVessel* Hand(const char* name) {
        return doll->transform()->Find(name)->gameObject()->GetComponent<CharaHandVessel>();
    }
    CharaMouthVessel* Mouth() { return doll->transform()->Find("Mouth")->gameObject()->GetComponent<CharaMouthVessel>(); }
};

TEST_F(BodyPartsTest, NearerHandTakesTheToyAndRaisesItsArm) {
    Goods* toy = Item("Ball", {-0.2f, -0.3f, 0}, {}, {2, 0.6f});
    h.Step(2);
    CharaHandVessel* left = Hand("LArm");
    ASSERT_TRUE(left->CanInVessel(toy));
    Hand("RArm")->PutInVessel(toy);  // asked through the right hand, still nearer the left
    h.Advance(0.3f);
    EXPECT_TRUE(left->isHold);
    EXPECT_EQ(toy->parentVessel.get(), left);
    EXPECT_NEAR(Angle(doll, "LArm"), -15, 0.1f);
    EXPECT_EQ(toy->ThisSortingOrder(), 50);

    // A second toy pushes the first out, one unit to the left of where it was.
    Goods* second = Item("Car", {-0.9f, -0.3f, 0}, {}, {0.6f, 0.6f});
    h.Step(2);
    const float firstX = toy->transform()->position().x;
    left->PutInVessel(second);
    EXPECT_EQ(second->parentVessel.get(), left);
    EXPECT_NE(toy->parentVessel.get(), left);
    EXPECT_EQ(left->itemCount, 1);
    h.Advance(2);
    EXPECT_NEAR(toy->transform()->position().x, firstX - 1, 0.05f);
}

TEST_F(BodyPartsTest, HandThatCannotHoldTakesWithoutRaising) {
    // Taking and raising are separate: with canHold off, isHold still turns true but the arm stays
    // at 0 degrees.
    Hand("RArm")->canHold = false;
    Goods* toy = Item("Ball", {0.9f, -0.3f, 0}, {}, {0.6f, 0.6f});
    h.Step(2);
    Hand("RArm")->PutInVessel(toy);
    h.Advance(0.3f);
    EXPECT_TRUE(Hand("RArm")->isHold);
    EXPECT_NEAR(Angle(doll, "RArm"), 0, 0.1f);
}

TEST_F(BodyPartsTest, MouthEatsWithAFaceSequenceAndRefusesWhatItShould) {
    // Both foods lie at the same spot and differ only in kind, so the refusal of the cake can only
    // come from this list.
    doll->gameObject()->AddComponent<CantEatTitle>()->CantEat = {FoodEnum::cake};
    Food* cake = MakeFood("Cake", {0, 0.8f, 0}, FoodEnum::cake);
    Food* chocolate = MakeFood("Chocolate", {0, 0.8f, 0}, FoodEnum::chocolate);
    h.Step(2);
    CharaMouthVessel* mouth = Mouth();
    // The title joins the doll after SetUp has already stepped it, so the mouth is handed its
    // reference here.
    mouth->cantEatTitle.Reset(doll->GetComponent<CantEatTitle>());
    EXPECT_FALSE(mouth->CanInVessel(cake));
    ASSERT_TRUE(mouth->CanInVessel(chocolate));

    // Tested as a bool before the later reads, so a food destroyed by eating fails the ASSERT and
    // is not read through a dead pointer.
    eng::Ref<Food> eaten(chocolate);
    chocolate->canRebuild = true;
    mouth->PutInVessel(chocolate);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::chi);
    h.Advance(0.1f);
    ASSERT_TRUE(eaten);
    EXPECT_LT(eaten->transform()->localScale().x, 0.9f);
    h.Advance(0.15f);  // swallowed: unseen while it waits to come back
    ASSERT_TRUE(eaten);
    EXPECT_NEAR(eaten->transform()->localScale().x, 0, 1e-4f);
    h.Advance(2);  // t = 2.25
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::xiao);
    EXPECT_NEAR(eaten->transform()->localScale().x, 1, 1e-3f) << "back at full size";
    EXPECT_NEAR(eaten->transform()->position().y, 0.8f, 1e-3f) << "in its start place";
    EXPECT_TRUE(eaten->canTouch);
    h.Advance(1.5f);  // t = 3.75
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);

    // The new food is of the kind accepted earlier at the same place, so it is the shuijiao face
    // that makes the mouth refuse.
    doll->ChangeFace(CharacterFace::shuijiao);
    Food* other = MakeFood("Chocolate2", {0, 0.8f, 0}, FoodEnum::chocolate);
    h.Step(2);
    EXPECT_FALSE(mouth->CanInVessel(other));
}

TEST_F(BodyPartsTest, HeadWearsAPlainItemAsAHatAndANewHatPushesItOff) {
    auto* head = doll->transform()->Find("Head")->gameObject()->GetComponent<CharaTouVessel>();
    Goods* first = Item("Pot", {0.3f, 1.3f, 0}, {}, {1, 1});
    Goods* second = Item("Bucket", {0.2f, 1.3f, 0}, {}, {1, 1});
    h.Step(2);
    ASSERT_TRUE(head->CanInVessel(first));
    head->PutInVessel(first);
    h.Advance(0.3f);
    EXPECT_EQ(first->ThisSortingOrder(), 30);
    EXPECT_EQ(head->wearTouShiType, std::vector<TouShiType>{TouShiType::hat});
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::xiao);

    const float firstX = first->transform()->position().x;
    head->PutInVessel(second);
    // The type list still has one entry, which shows that the old hat's entry goes when the new
    // one is put on.
    EXPECT_EQ(head->wearTouShiType, std::vector<TouShiType>{TouShiType::hat});
    ASSERT_EQ(head->hatGoodss.size(), 1u);
    EXPECT_EQ(head->hatGoodss.front().get(), second);
    h.Advance(2);
    // Worn items are centred on the head: the first was created at x = 0.3 but had moved to 0 by
    // the time firstX was read.
    EXPECT_NEAR(firstX, 0, 1e-3f);
    EXPECT_NEAR(first->transform()->position().x, 1.5f, 0.05f);  // not right of 0: to the right
}

}  // namespace
