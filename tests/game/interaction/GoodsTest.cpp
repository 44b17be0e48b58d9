/*
 * Follows an ordinary item through its life: set-up, pick-up, the search for a receptor when it is
 * dropped, and what happens after the trash. Items and receptors are made through the shared
 * fixture, moved with simulated fingers and checked after measured waits. Two things are watched
 * throughout: the item's parent and the receptor's itemCount, which have to change together.
 * Fields that set-up reads are assigned before the first step.
 */
#include <algorithm>
#include <string>

#include "tests/game/support/InteractionFixture.h"
#include "engine/core/Time.h"
#include "game/framework/MyConst.h"

using GoodsTest = InteractionTest;
using T = _MyTitleEnum;

TEST_F(GoodsTest, TrashTitleGoesInOnceAtIndexTwoOrAtTheEnd) {
    struct Case {
        std::vector<T> before, after;
    };
    // With six titles, trash goes in at index 2, before rock. A list of one title or none is too
    // short for that, so it goes at the end, and a list that already has it stays unchanged.
    const Case cases[] = {
        {{T::ground, T::groundVessel, T::rock, T::chair, T::shelf, T::food},
         {T::ground, T::groundVessel, T::trash, T::rock, T::chair, T::shelf, T::food}},
        {{T::ground}, {T::ground, T::trash}},
        {{}, {T::trash}},
        {{T::ground, T::trash, T::food}, {T::ground, T::trash, T::food}},
    };
    for (const Case& c : cases) {
        eng::GameObject* go = eng::GameObject::Create("Food", room->transform());
        // The object stays inactive while its fields are filled in, so that set-up, which runs
        // once it is activated, sees the titles and the trash flag.
        go->SetActive(false);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>();
        Goods* g = go->AddComponent<Goods>();
        g->hitTitles = c.before;
        g->canInTrash = true;
        go->SetActive(true);
        h.Step(1);
        // The scale is changed between the two set-ups. If the second one measured again,
        // startScale would become 3 and the item would return to the wrong size.
        g->transform()->set_localScale({3, 3, 3});
        g->InitAll();  // a second set-up: nothing twice, start scale kept
        EXPECT_EQ(g->hitTitles, c.after);
        EXPECT_EQ(g->MyOnTouchDown.count(), 2) << "OutVessel and MouseDown, subscribed once";
        EXPECT_EQ(g->startScale, eng::Vector3(1, 1, 1));
    }
}

TEST_F(GoodsTest, PickUpRaisesTheItemAndGrowsIt) {
    Goods* g = Item("Apple", {2, 2, 2});
    g->this_SR->sortingOrder = 7;
    h.Step(1);
    h.PressWorld(0, {2, 2, 0});
    h.Step(1);
    // The order is exactly the drag value; the 7 given above is not added to it, and after the
    // release the order is 0.
    EXPECT_EQ(g->ThisSortingOrder(), MyConst::DragAddSorting);
    // The item first jumps to depth -10 and, once it follows the finger, is held at -6.
    EXPECT_FLOAT_EQ(g->transform()->position().z, -10);
    h.Advance(0.25f);
    EXPECT_NEAR(g->transform()->localScale().x, 1.2f, 1e-4);
    EXPECT_FLOAT_EQ(g->transform()->position().z, -6) << "following the finger";
    EXPECT_NEAR(g->transform()->eulerAngles().z, 1, 1e-2) << "a tilt of one degree";
    h.Release(0);
    h.Step(1);
    EXPECT_EQ(g->ThisSortingOrder(), 0);
}

// Where a released item goes, by the receptors under and below the drop point.
TEST_F(GoodsTest, DropSearchPicksByTitleUnderThePointAndNearestBelowIt) {
    // The shelf spans heights 0.5 to 1.5 and the plate 1.1 to 1.5, so a drop at (0, 1.3) is inside
    // both and the plate has to win.
    Vessel* shelf = Receptor("Shelf", {0, 1, 0}, {4, 1}, T::shelf);
    shelf->putInEase.reset();
    Vessel* plate = Receptor("Plate", {0, 1.3f, 0}, {1, 0.4f}, T::food, 1);
    Receptor("Rug", {6, -2, 0}, {4, 1}, T::rock);
    // The two stools sit on either side of the item's resting width. An item 1 wide measures 1.2
    // while it is carried, so a check against the carried size would wrongly refuse the stool of
    // 1.1; the one of 0.9 is refused either way.
    Vessel* wide = Receptor("WideStool", {-6, 1, 0}, {1.1f, 0.5f}, T::chair);
    wide->limitWidth = true;
    Vessel* narrow = Receptor("NarrowStool", {-4, 1, 0}, {0.9f, 0.5f}, T::chair);
    narrow->limitWidth = true;
    h.Step(1);
    struct Case {
        const char* name;
        eng::Vector3 drop;
        const char* parent;
    };
    const Case cases[] = {
        {"on the plate over the shelf", {0, 1.3f, 0}, "Plate"},
        {"above the shelf", {1.5f, 3, 0}, "Shelf"},
        {"above a rug below the ground line", {6, 3, 0}, "FoodTest"},
        {"a stool as wide as the item at rest", {-6, 3, 0}, "WideStool"},
        {"a stool narrower than the item at rest", {-4, 3, 0}, "FoodTest"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The items are created at the same spot, which is free again because the one before has
        // been carried away.
        Goods* g = Item("Item" + std::to_string(n), {7, 2.5f, 0},
                        {T::ground, T::groundVessel, T::trash, T::rock, T::chair, T::shelf, T::food});
        h.Step(1);
        Carry(0, {7, 2.5f, 0}, c.drop);
        EXPECT_EQ(g->transform()->parent()->gameObject()->name(), c.parent);
        h.Advance(1.5f);
        if (std::string(c.parent) == "FoodTest") {
            EXPECT_NEAR(g->transform()->position().y, kGroundY, 1e-3) << "fell to the ground line";
            // On the floor an item's depth equals its resting height, so items lying lower are
            // drawn in front.
            EXPECT_NEAR(g->transform()->position().z, kGroundY, 1e-3);
        }
        ++n;
    }
    // One item each: the item on the plate was not counted by the shelf underneath as well.
    EXPECT_EQ(plate->itemCount, 1);
    EXPECT_EQ(shelf->itemCount, 1);
}

// The trash's respawn: invisible for 1 s, then 0.6 above the start receptor, grown in 0.5 s and
// dropped back in 0.3 s, counted in the receptor again.
TEST_F(GoodsTest, RespawnPopsUpInTheStartReceptor) {
    Vessel* box = Receptor("Box", {4, 0, 0}, {2, 1}, T::shelf);
    box->putInEase.reset();
    Goods* g = Item("Cake", {4, 0.2f, 0}, {T::shelf}, {1, 1}, box->gameObject());
    g->canRebuild = true;
    g->startInVessel = true;
    // The frames let the item register in its start receptor; the assertion makes sure it did
    // before the respawn is tried.
    h.Step(3);
    ASSERT_EQ(box->itemCount, 1);
    const float startY = g->transform()->localPosition().y;
    Carry(0, {4, 0.2f, 0}, {-6, 2, 0});
    ASSERT_EQ(box->itemCount, 0);
    // The trash event is raised directly, so no trash receptor is needed here.
    g->OnInTrash.Invoke();
    EXPECT_EQ(g->transform()->localScale(), eng::Vector3(0, 0, 0));
    // Checks at 0.95 s and 1.05 s enclose the one-second wait. The item is counted in the box as
    // soon as it appears, while it is still above its place.
    h.Advance(0.95f);
    EXPECT_EQ(g->transform()->localScale(), eng::Vector3(0, 0, 0));
    h.Advance(0.1f);
    EXPECT_EQ(g->transform()->parent(), box->transform());
    EXPECT_EQ(box->itemCount, 1);
    EXPECT_NEAR(g->transform()->localPosition().y, startY + 0.6f, 0.05f);
    // Now at 1.55 s, just after the growth ends at 1.5 s. The next wait reaches 1.9 s, past the
    // end of the drop at 1.8 s.
    h.Advance(0.5f);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 1e-3);
    h.Advance(0.35f);
    EXPECT_NEAR(g->transform()->localPosition().y, startY, 1e-3);
}

TEST_F(GoodsTest, WithoutRespawnTheItemGoesBackToThePoolAtOnce) {
    Goods* g = Item("Made", {0, 2, 0});
    h.Step(1);
    g->OnInTrash.Invoke();
    // Nothing is waited for: canRebuild was never set, so the item goes inactive within the call.
    // It stays touchable, so an item taken from the pool again is not stuck.
    EXPECT_FALSE(g->gameObject()->activeSelf());
    EXPECT_TRUE(g->canTouch);
}

// A respawn into a full start receptor falls to the ground line; picking the item up later
// must not count it out of the receptor it never entered.
TEST_F(GoodsTest, RespawnIntoAFullReceptorLandsOnTheFloorAndLeavesItsCountAlone) {
    // Room for one item and no replacing, so a full box has to turn the respawning item away.
    Vessel* box = Receptor("Box", {4, 0, 0}, {2, 1}, T::shelf, 1);
    box->canOverride = false;
    box->putInEase.reset();
    Goods* y = Item("Y", {4, 0.2f, 0}, {T::shelf}, {1, 1}, box->gameObject());
    y->canRebuild = true;
    y->startInVessel = true;
    Goods* x = Item("X", {-6, 3, 0}, {T::shelf});
    h.Step(3);
    // Y must leave first to free the only place, which X then takes.
    Carry(0, {4, 0.2f, 0}, {-2, 3, 0});
    h.Advance(1.5f);
    Carry(0, {-6, 3, 0}, {4, 2, 0});
    ASSERT_EQ(x->transform()->parent(), box->transform());
    y->OnInTrash.Invoke();
    h.Advance(3);
    EXPECT_EQ(y->transform()->parent(), room->transform());
    EXPECT_NEAR(y->transform()->position().y, kGroundY, 1e-3) << "on the floor, not hanging at its start height";
    EXPECT_NEAR(y->transform()->position().x, 4, 1e-3) << "under its start place";
    EXPECT_EQ(box->itemCount, 1);
    int removed = 0;
    // Added only now, so the earlier removals do not count and a call can only come from picking Y
    // up off the floor.
    box->onChildRemoved.Add([&](Goods*) { ++removed; });
    const eng::Vector3 at = y->transform()->position();
    Carry(0, at, {-2, 3, 0});
    // X is still inside. If Y kept a link to its start receptor, lifting it would bring the count
    // to 0 with one item held.
    EXPECT_EQ(box->itemCount, 1);
    EXPECT_EQ(HeldItems(box), 1);
    EXPECT_EQ(removed, 0);
}
