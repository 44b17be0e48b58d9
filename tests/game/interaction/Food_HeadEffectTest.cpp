/*
 * Covers three special food parts: an effect that appears on the eater's head, a slot that imposes
 * its own pose, and a cake mould that releases its cake and refills. The objects are built by hand
 * under the fixture's room with just the children these components look for. Time is then advanced
 * in small amounts so that delayed results can be checked before and after they are due.
 */
#include <gtest/gtest.h>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/SortingGroup.h"
#include "game/interaction/IChara.h"
#include "game/interaction/Cake.h"
#include "game/interaction/Food_HeadEffect.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/Vessel_PRS.h"
#include "tests/game/support/FoodFixture.h"

namespace {

// The least of a doll these receptors look for.
class LittleDoll : public Goods, public IChara {
public:
    // The character calls do nothing, so a doll stays exactly where the test puts it.
    void SitDown() override {}
    void ResetLimbsRotate() override {}
    void PutInScene(const eng::Vector3&, Vessel*) override {}
    void PutInBanShi() override {}
    void set_isThroughDoor(bool) override {}
};

class Food_HeadEffectTest : public FoodFixture {
protected:
    // The head gets four children in a fixed order: Face, Hair, Hat, Mouth. The effect test
    // depends on that count and order, so a new part here changes its expected indexes.
    LittleDoll* Doll(const eng::Vector3& at) {
        eng::GameObject* go = eng::GameObject::Create("Doll", room->transform());
        go->transform()->set_position(at);
        go->AddComponent<eng::SpriteRenderer>();
        LittleDoll* doll = go->AddComponent<LittleDoll>();
        eng::Transform* head = eng::GameObject::Create("Head", go->transform())->transform();
        head->set_localPosition({0, 2, 0});
        for (const char* part : {"Face", "Hair", "Hat"}) eng::GameObject::Create(part, head);
        eng::GameObject::Create("Mouth", head)->AddComponent<Vessel>()->Mytitle = _MyTitleEnum::character_Mouth;
        return doll;
    }
};

TEST_F(Food_HeadEffectTest, EatingPutsTheEffectOnTheEatersHeadHalfASecondLater) {
    LittleDoll* doll = Doll({2, 0, 0});
    eng::GameObject* crown = eng::GameObject::Create("Crown");
    // The effect is handed over inactive, so finding it active on the head later shows that it was
    // switched on.
    crown->SetActive(false);
    eng::GameObject* food = eng::GameObject::Create("MagicCandy", room->transform());
    food->AddComponent<eng::SpriteRenderer>();
    Food_HeadEffect* cake = food->AddComponent<Food_HeadEffect>();
    cake->effect.Reset(crown);
    eng::Transform* head = doll->transform()->Find("Head");
    // Only the mouth is passed in; the effect must find its way from there to the head above it.
    cake->EatFoodCall(head->Find("Mouth")->gameObject()->GetComponent<Vessel>());
    // The checks at 0.4 s and 0.6 s enclose the half-second delay: still four children, then five.
    h.Advance(0.4f);
    EXPECT_EQ(head->childCount(), 4);
    h.Advance(0.2f);
    ASSERT_EQ(head->childCount(), 5);
    // Index 2 places the effect between Hair and Hat, not at the end of the list.
    eng::Transform* effect = head->GetChild(2);
    EXPECT_EQ(effect->gameObject()->name(), "Crown");
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    // The head is at height 2 in the world, so the effect sits 0.1 below the head's own origin.
    EXPECT_NEAR(effect->position().y, 1.9f, 1e-4);

    // Eaten by a doll that is gone by then: nothing.
    LittleDoll* other = Doll({6, 0, 0});
    cake->EatFoodCall(other->transform()->Find("Head/Mouth")->gameObject()->GetComponent<Vessel>());
    // The eater goes while the effect is still pending. Advancing past the half second makes the
    // delayed step run against a doll that no longer exists, and it must get through that quietly.
    eng::Destroy(other->gameObject());
    h.Advance(0.6f);
}

TEST_F(Food_HeadEffectTest, APoseSlotGivesItsPointsPoseAndSize) {
    eng::GameObject* slot = eng::GameObject::Create("Slot", room->transform());
    // The pose belongs to this child and not to the slot, which keeps its default rotation and
    // scale. The 30 degrees and the 0.5 found on the apple can therefore only come from the point.
    eng::Transform* point = eng::GameObject::Create("Point", slot->transform())->transform();
    point->set_localEulerAngles({0, 0, 30});
    point->set_localScale({0.5f, 0.5f, 1});
    Vessel_PRS* prs = slot->AddComponent<Vessel_PRS>();
    prs->pointCount = 1;
    prs->maxCount = 1;
    prs->putInEase.reset();
    Food* apple = Spawn("Apple", {0, 1, 0});
    h.Step();
    prs->InVessel(apple);
    h.Advance(0.3f);
    EXPECT_NEAR(apple->transform()->localEulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(apple->transform()->localScale().x, 0.5f, 1e-4);
}

TEST_F(Food_HeadEffectTest, ABakedCakeStaysWhereTheMouldStoodAndTheMouldComesBackEmpty) {
    eng::GameObject* go = eng::GameObject::Create("Mould", room->transform());
    go->transform()->set_localPosition({3, 1, 0});
    go->AddComponent<eng::SortingGroup>()->sortingOrder = 12;
    go->AddComponent<eng::BoxCollider>()->set_size({1, 1, 0.2f});
    // Neither child is handed to the Cake component, so it has to find them under the mould. They
    // are created before it is added, and their names should stay as they are.
    eng::GameObject* batter = eng::GameObject::Create("water_batter", go->transform());
    eng::GameObject* baked = eng::GameObject::Create("cake", go->transform());
    baked->AddComponent<eng::SortingGroup>();
    baked->SetActive(false);
    Cake* mould = go->AddComponent<Cake>();
    // A filled mould that is allowed to come back; both flags are set before the first frame and
    // before Made.
    mould->canRebuild = true;
    mould->isEmpty = false;
    h.Step();
    mould->Made();
    // The cake moves out to the room, the mould's own parent, so the mould's local position (3, 1,
    // 0) can be compared directly. It also takes over the mould's sorting order of 12.
    EXPECT_EQ(baked->transform()->parent(), room->transform());
    EXPECT_EQ(baked->transform()->localPosition(), eng::Vector3(3, 1, 0));
    EXPECT_TRUE(baked->activeSelf());
    EXPECT_EQ(baked->GetComponent<eng::SortingGroup>()->sortingOrder, 12);
    // A different object named cake now stands in the mould, ready for the next baking, because
    // the first one has left for good.
    ASSERT_NE(go->transform()->Find("cake"), nullptr);
    EXPECT_NE(go->transform()->Find("cake")->gameObject(), baked);
    h.Advance(2.5f);
    // Once back, the mould is empty with its batter hidden, and it has its size and an enabled
    // collider again, so it can be picked up and filled once more.
    EXPECT_TRUE(mould->isEmpty);
    EXPECT_FALSE(batter->activeSelf());
    EXPECT_EQ(go->transform()->localScale(), mould->startScale);
    EXPECT_TRUE(mould->this_Coll()->enabled());
}

}  // namespace
