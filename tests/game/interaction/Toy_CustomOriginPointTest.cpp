/*
 * Checks where a toy lands when a marker below it, not its own pivot, picks the hook. Toy builds
 * the toy, Receptor places the targets around the room, and DropAt releases the toy and reports
 * the name of its new parent. A hook is accepted only at the marker; when that gives nothing, the
 * toy drops by its pivot into one of its ordinary titles.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/interaction/Toy_CustomOriginPoint.h"
#include "tests/game/support/InteractionFixture.h"

namespace {

// A toy whose drop point is a marker one unit below its pivot, dropped only into hooks by its own
// search; its ordinary titles are the floor and shelves.
class Toy_CustomOriginPointTest : public InteractionTest {
protected:
    Toy_CustomOriginPoint* Toy(const eng::Vector3& pos) {
        eng::GameObject* go = eng::GameObject::Create("Kite", room->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({1, 1, 1});
        eng::GameObject* mark = eng::GameObject::Create("originPoint", go->transform());
        mark->transform()->set_localPosition({0, -1, 0});
        auto* toy = go->AddComponent<Toy_CustomOriginPoint>();
        toy->hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::shelf};
        toy->specialVesselType = static_cast<int>(_MyTitleEnum::hangtoys);
        go->SetActive(true);
        return toy;
    }

    // The toy released at pos; returns the name of what it ended in.
    std::string DropAt(Toy_CustomOriginPoint* toy, const eng::Vector3& pos) {
        // Each drop must start clean: the toy leaves its last receptor and its running tweens are
        // killed, since a tween left over from the last landing could still move it after the new
        // position is set.
        toy->OutVessel(true);
        toy->KillTweens();
        toy->transform()->SetParent(room->transform());
        toy->transform()->set_position(pos);
        toy->HitVessel();
        return toy->transform()->parent()->gameObject()->name();
    }
};

TEST_F(Toy_CustomOriginPointTest, TheMarkerPicksAHookItLiesInElseTheToyDropsByItsPivot) {
    Vessel* hook = Receptor("Hook", {0, 2, 0}, {1, 1}, _MyTitleEnum::hangtoys, 1);
    hook->canOverride = false;
    Receptor("Shelf", {6, 1, 0}, {3, 0.5f}, _MyTitleEnum::shelf);
    Receptor("Rack", {6, 2, 0}, {1, 1}, _MyTitleEnum::food);
    Receptor("HookHigh", {12, 3.6f, 0}, {1, 1}, _MyTitleEnum::hangtoys);
    Receptor("ShelfLow", {12, 1, 0}, {3, 0.5f}, _MyTitleEnum::shelf);
    Toy_CustomOriginPoint* toy = Toy({-6, -1, 0});
    Toy_CustomOriginPoint* other = Toy({-8, -1, 0});
    h.Step();
    struct Case {
        const char* what;
        eng::Vector3 at;
        const char* endsIn;
    };
    // The marker lies 1 below the pivot. At y 3 it is at 2, the centre of Rack; at y 3.5 it is at
    // 2.5, below HookHigh, although the pivot itself is inside that hook.
    const Case cases[] = {
        {"the marker inside a receptor of another title: the pivot's search", {6, 3, 0}, "Shelf"},
        {"the marker below a hook, not in it: the pivot's search", {12, 3.5f, 0}, "ShelfLow"},
        {"the marker inside a hook, which is not in the toy's titles", {0, 3, 0}, "Hook"},
    };
    // The hook case has to stay last in the table: DropAt begins by taking the toy out, so a
    // further case would empty the hook that the next toy must find full.
    for (const Case& c : cases) EXPECT_EQ(DropAt(toy, c.at), c.endsIn) << c.what;
    EXPECT_EQ(hook->itemCount, 1);
    EXPECT_EQ(DropAt(other, {0, 3, 0}), "FoodTest") << "a full hook refuses; the pivot is above the floor";
    EXPECT_EQ(hook->itemCount, 1);
}

TEST_F(Toy_CustomOriginPointTest, DropsAtTheRoomEdgeLeaveTheMarkerWhereItBelongs) {
    Vessel* hook = Receptor("Hook", {-19.5f, 2, 0}, {1, 1}, _MyTitleEnum::hangtoys);
    Toy_CustomOriginPoint* toy = Toy({0, -1, 0});
    h.Step();
    EXPECT_EQ(DropAt(toy, {-19.9f, 3, 0}), "Hook") << "the drop point is fitted into the room";
    EXPECT_EQ(hook->itemCount, 1);
    // Fitting the drop into the room must not leave the marker shifted on the toy, or every later
    // drop would search from the wrong point.
    const eng::Vector3 mark = toy->originPoint->localPosition();
    EXPECT_NEAR(mark.x, 0, 1e-4);
    EXPECT_NEAR(mark.y, -1, 1e-4);
}

}  // namespace
