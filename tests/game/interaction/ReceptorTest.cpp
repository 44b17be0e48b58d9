/*
 * Follows items into and out of receptors: capacity and override, the order of the notices, hover
 * timing and sprite masking. Items are either carried through the touch path with Carry or handed
 * straight to InVessel and GetOutVessel when only the receptor's bookkeeping matters. An override
 * receptor over its capacity sends an item on in the way howDoWenSetFull selects, and one without
 * override refuses, which leaves the item to look for another place. itemCount has to agree with
 * these moves, so several tests check it next to the item's parent.
 */
#include <string>

#include "tests/game/support/InteractionFixture.h"
#include "engine/render/SortingGroup.h"

using ReceptorTest = InteractionTest;
using T = _MyTitleEnum;

namespace {

std::string NameOf(Goods* g) { return g->gameObject()->name(); }

// Counts the hover's start and end and when it ended.
class HoverProbe : public Vessel {
public:
    int began = 0, ended = 0;
    float endedAt = -1;
    void InHitSth_Drag() override { ++began; }
    void RemoveHitSth_Drag() override {
        ++ended;
        // Both overrides leave out the base version, so the probe records the calls and nothing
        // else happens on hover.
        endedAt = eng::Time::time();
    }
};

}  // namespace

// A full receptor with canOverride pushes its oldest item out: the old item's removal, then the
// new item's arrival, then the push-out handling, and the full notice last.
TEST_F(ReceptorTest, OverrideSendsTheOldestOnAfterTheNewOneArrived) {
    Vessel* plate = Receptor("Plate", {0, 1, 0}, {2, 1}, T::food, 1);
    plate->howDoWenSetFull = SetFull::useGroundLine;
    std::string trace;
    plate->onChildAdded.Add([&](Goods* g) { trace += "added " + NameOf(g) + ";"; });
    plate->onChildRemoved.Add([&](Goods* g) { trace += "removed " + NameOf(g) + ";"; });
    plate->onVesselFull.Add([&](eng::Transform* t) {
        // The parent is read while the notice runs, so the trace also proves that the pushed-out
        // item was already back in the room by then.
        trace += "full " + t->gameObject()->name() + (t->parent() == room->transform() ? " on the floor;" : ";");
    });
    Goods* a = Item("A", {-4, 3, 0}, {T::food});
    Goods* b = Item("B", {4, 3, 0}, {T::food});
    h.Step(1);
    Carry(0, {-4, 3, 0}, {0, 1, 0});
    Carry(0, {4, 3, 0}, {0, 1, 0});
    EXPECT_EQ(trace, "added A;removed A;added B;full A on the floor;");
    EXPECT_EQ(plate->itemCount, 1);
    // The counter and the children really held are checked separately, since an override changes
    // both and they could drift apart.
    EXPECT_EQ(HeldItems(plate), 1);
    EXPECT_EQ(b->parentVessel.get(), plate);
    EXPECT_FALSE(a->parentVessel);
}

TEST_F(ReceptorTest, FullReceptorWithoutOverrideRefusesAndTheItemGoesOn) {
    Vessel* shelf = Receptor("Shelf", {0, 0.5f, 0}, {4, 0.5f}, T::shelf);
    Vessel* plate = Receptor("Plate", {0, 1.5f, 0}, {1, 0.5f}, T::food, 1);
    plate->canOverride = false;
    // The three items differ in what is left after a refusal. A fills the plate, B can go on to
    // the shelf lower down, and C has no second title and ends in the room.
    Goods* a = Item("A", {-4, 3, 0}, {T::food, T::shelf});
    Goods* b = Item("B", {4, 3, 0}, {T::food, T::shelf});
    Goods* c = Item("C", {6, 3, 0}, {T::food});
    h.Step(1);
    Carry(0, {-4, 3, 0}, {0, 3, 0});
    Carry(0, {4, 3, 0}, {0, 3, 0});
    Carry(0, {6, 3, 0}, {0, 3, 0});
    EXPECT_EQ(a->transform()->parent(), plate->transform());
    EXPECT_EQ(b->transform()->parent(), shelf->transform()) << "the next receptor below";
    EXPECT_EQ(c->transform()->parent(), room->transform()) << "no other title: the ground line";
    plate->GetOutVessel(a);
    // The second removal finds the item already gone and must leave the count at 0 rather than -1.
    plate->GetOutVessel(a);
    EXPECT_EQ(plate->itemCount, 0) << "never below zero";
}

// A capacity-0 receptor with canOverride passes the item straight on; picking the item up later
// must not take it out of that receptor a second time.
TEST_F(ReceptorTest, PassThroughReceptorIsNotAskedToLetGoTwice) {
    Vessel* chute = Receptor("Chute", {0, 1, 0}, {2, 0.5f}, T::rock, 0);
    chute->howDoWenSetFull = SetFull::useGroundLine;
    int removed = 0;
    chute->onChildRemoved.Add([&](Goods*) { ++removed; });
    Goods* g = Item("Ball", {5, 3, 0}, {T::rock});
    h.Step(1);
    Carry(0, {5, 3, 0}, {0, 3, 0});
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(g->transform()->parent(), room->transform());
    // The ball needs time to settle, because the next carry starts from wherever it lies and has
    // to pick it up there.
    h.Advance(1);
    Carry(0, g->transform()->position(), {5, 3, 0});
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(chute->itemCount, 0);
}

// Decorations before the held items, or too few children, push nothing out.
TEST_F(ReceptorTest, PushOutIndexWithoutAnItemPushesNothing) {
    Vessel* hook = Receptor("Hook", {0, 1, 0}, {1, 1}, T::rock, 1);
    Child("Decoration", {0, 1, 0}, hook->gameObject());
    hook->itemCount = 3;  // counts that data got wrong must not crash the push-out
    Goods* g = Item("Hat", {5, 3, 0}, {T::rock});
    h.Step(1);
    EXPECT_EQ(hook->PutInSth(g), nullptr);
    // The arrival is still counted, 3 to 4, and since nothing was pushed out, nothing is
    // subtracted again. The null result above is the sign that no item had to leave.
    EXPECT_EQ(hook->itemCount, 4);
}

TEST_F(ReceptorTest, EndPosAboveTheItemIsAShortMoveNotAFall) {
    Vessel* box = Receptor("Box", {0, 1, 0}, {2, 1}, T::shelf, 1);
    box->howDoWenSetFull = SetFull::useEndPos;
    box->endPos = {5, 3, 0};
    box->putInEase.reset();
    Goods* a = Item("A", {0, 1, 0}, {T::shelf});
    Goods* b = Item("B", {0, 1, 0}, {T::shelf});
    h.Step(1);
    box->InVessel(a);
    // The second item exceeds the capacity of 1 and sends the first towards endPos, which is 2
    // above it. A rise has no fall height to time, so the move takes a fixed 0.2 s.
    box->InVessel(b);
    EXPECT_NEAR(a->move_Tween.Duration(), 0.2f, 1e-5);
    h.Advance(0.3f);
    EXPECT_NEAR(a->transform()->position().x, 5, 1e-3);
    EXPECT_NEAR(a->transform()->position().y, 3, 1e-3);
    // The z of 0 in endPos is not kept: the item ends with z equal to its y, 3.
    EXPECT_NEAR(a->transform()->position().z, 3, 1e-3);
}

TEST_F(ReceptorTest, HoverPokedEveryFrameBeginsOnceAndEndsHalfASecondAfterTheLastPoke) {
    eng::GameObject* go = Child("Bin", {0, 0, 0});
    go->AddComponent<eng::BoxCollider2D>();
    HoverProbe* bin = go->AddComponent<HoverProbe>();
    h.Step(1);
    float lastPoke = 0;
    // Poking goes on for far longer than half a second. An end timed from the first poke would
    // fall inside this loop and start a second hover, raising both counts.
    while (eng::Time::time() < 3) {
        bin->HitSth_Drag();
        lastPoke = eng::Time::time();
        h.Step(1);
    }
    h.Advance(1);
    EXPECT_EQ(bin->began, 1);
    EXPECT_EQ(bin->ended, 1);
    EXPECT_NEAR(bin->endedAt - lastPoke, 0.5f, 1.5f / 60);
}

TEST_F(ReceptorTest, ItemTakenOutFromUnderAMaskIsVisibleAndTouchableAgain) {
    eng::GameObject* cupboard = Child("Cupboard", {0, 0, 0});
    // The mask sits beside the shelf under the cupboard, so the receptor has to find it through
    // its parent. The item is masked on entry because of it.
    Child("Sprite Mask", {0, 0, 0}, cupboard);
    Vessel* shelf = Receptor("Shelf", {0, 1, 0}, {2, 1}, T::shelf, -1, cupboard);
    Goods* g = Item("Jar", {0, 3, 0}, {T::shelf});
    h.Step(1);
    shelf->InVessel(g);
    EXPECT_EQ(g->this_SR->maskInteraction, eng::SpriteMaskInteraction::VisibleInsideMask);
    // Switched off by hand, so that the check at the end proves GetOutVessel turns the collider on
    // again.
    g->this_Coll()->set_enabled(false);
    shelf->GetOutVessel(g);
    EXPECT_EQ(g->this_SR->maskInteraction, eng::SpriteMaskInteraction::None);
    EXPECT_TRUE(g->this_Coll()->enabled());
}

// A photo taken out from under a mask keeps its own masking and that of its leaf children (its
// picture stays clipped to its frame); deeper parts are unmasked as usual.
TEST_F(ReceptorTest, PhotoTakenOutKeepsItsOwnAndItsLeafChildrensMasking) {
    eng::GameObject* wall = Child("PhotoWall", {0, 0, 0});
    Child("Sprite Mask", {0, 0, 0}, wall);
    Vessel* hook = Receptor("Hook", {0, 1, 0}, {2, 1}, T::shelf, -1, wall);
    Goods* photo = Item("photo(Clone)", {0, 3, 0}, {T::shelf});
    auto part = [](const std::string& name, eng::GameObject* parent) {
        eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
        return go->AddComponent<eng::SpriteRenderer>();
    };
    eng::SpriteRenderer* picture = part("Photo", photo->gameObject());
    eng::SpriteRenderer* frame = part("Frame", photo->gameObject());
    // Pin makes Frame a parent, so Frame no longer counts as a leaf child. Pin is a leaf but not a
    // direct child of the photo, so both lose their masking, and Photo alone among the parts keeps
    // it.
    eng::SpriteRenderer* pin = part("Pin", frame->gameObject());
    h.Step(1);
    hook->InVessel(photo);
    hook->GetOutVessel(photo);
    using M = eng::SpriteMaskInteraction;
    EXPECT_EQ(photo->this_SR->maskInteraction, M::VisibleInsideMask);
    EXPECT_EQ(picture->maskInteraction, M::VisibleInsideMask);
    EXPECT_EQ(frame->maskInteraction, M::None);
    EXPECT_EQ(pin->maskInteraction, M::None);
}
