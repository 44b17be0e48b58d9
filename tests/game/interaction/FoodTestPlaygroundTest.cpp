/*
 * Plays the shipped interaction playground with simulated fingers and checks where its items,
 * receptors and camera end up. SetUp enters the scene and leaves the room ready; the tests then
 * find items and receptors by name, drag them through the harness and let time run before looking
 * at the result. ExpectCountsAgree is called after the moves, and all through the random run, to
 * compare receptor counts with what the receptors hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/TouchFrame.h"
#include "tests/game/support/RoomPlay.h"

namespace {

// These figures describe the shipped scene and must follow it when its floor or its ends move. The
// room is 38.4 wide, and the camera's leftmost centre is kLeft + 9.6, which is 0.
constexpr float kGroundY = -2.4f;
constexpr float kBottomY = -3.8f;
constexpr float kLeft = -9.6f, kRight = 28.8f;

// The shipped main scene, switched to the interaction playground.
class FoodTestPlayground : public RoomPlay {
protected:
    void SetUp() override {
        // A fatal failure or a skip during SetUp keeps the test body from running, so the bodies
        // can use the room without checking it.
        ASSERT_TRUE(Enter(SceneNameType::FoodTest));
        // The room's placeholder and its playground content come from two authors while the
        // scenes are being written; without the content there is nothing to play with.
        if (!room->Find("GroundLine")) GTEST_SKIP() << "SceneObjs/FoodTest lacks its playground content";
    }

    eng::Camera* Cam() const { return eng::Camera::main(); }
    Goods* Item(const std::string& name) const {
        // Gives null for an unknown name or an object without Goods. The tests use the result
        // directly, so the names they pass must exist in the scene.
        eng::Transform* t = FindHelper::FindChild(room, name);
        return t ? t->gameObject()->GetComponent<Goods>() : nullptr;
    }
    eng::Transform* Receptor(const std::string& path) const { return room->Find(path); }

    void Carry(Goods* g, const eng::Vector3& to) {
        // The press lands where the item is now, so it also works for an item moved earlier.
        // Frames pass between press, move and release so that each is handled on its own, and the
        // final 1.5 s lets the item settle before positions are read.
        h.PressWorld(0, g->transform()->position());
        h.Step(2);
        h.MoveWorld(0, to);
        h.Step(2);
        h.Release(0);
        h.Step(1);
        h.Advance(1.5f);
    }
};

}  // namespace

TEST_F(FoodTestPlayground, ArrivalSetsBoundsCameraAndStartingReceptors) {
    // The camera starts at the room's left end: -9.6 + 9.6 = 0.
    EXPECT_NEAR(Cam()->transform()->position().x, kLeft + 9.6f, 1e-3);
    EXPECT_TRUE(MoveCam::Instance()->canUse);
    EXPECT_NE(MoveCam::Instance()->camPath_Tf(), nullptr);
    // The apple lies on the plate from the start, so the item's own link and the plate's count
    // must agree before anything is touched.
    EXPECT_EQ(Item("Apple")->parentVessel->gameObject()->name(), "Plate");
    EXPECT_EQ(Receptor("Table/Plate")->gameObject()->GetComponent<Vessel>()->itemCount, 1);
    ExpectCountsAgree();
}

TEST_F(FoodTestPlayground, ItemsGoOnPlateShelfFloorAndIntoTheBox) {
    Goods* bread = Item("Bread");
    // Held without moving: after 0.15 s the item has grown to 1.2 and is drawn at order 500. It is
    // then let go and given a second to settle before the real carries begin.
    h.PressWorld(0, bread->transform()->position());
    h.Step(1);
    h.Advance(0.15f);
    EXPECT_NEAR(bread->transform()->localScale().x, 1.2f, 1e-3);
    EXPECT_EQ(bread->ThisSortingOrder(), 500);
    h.Release(0);
    h.Step(1);
    h.Advance(1);

    Carry(bread, Receptor("Shelf")->position() + eng::Vector3(0, 1, 0));
    EXPECT_EQ(bread->transform()->parent()->gameObject()->name(), "Shelf");
    Goods* banana = Item("Banana");
    // The apple holds the plate's only place, so the banana passes to the table that the plate
    // stands on.
    Carry(banana, Receptor("Table/Plate")->position());
    EXPECT_EQ(banana->transform()->parent()->gameObject()->name(), "Table") << "the plate is full and keeps its apple";
    Goods* cup = Item("Cup");
    // No receptor takes the cup here, so it becomes a child of the room itself and drops to the
    // floor.
    Carry(cup, {-3, 2, 0});
    EXPECT_EQ(cup->transform()->parent(), room);
    EXPECT_NEAR(cup->transform()->position().y, kGroundY, 1e-3) << "fell to the ground line";
    Goods* block = Item("Block");
    Carry(block, Receptor("Box")->position() + eng::Vector3(0, 2, 0));
    EXPECT_EQ(block->transform()->parent()->gameObject()->name(), "Box");
    ExpectCountsAgree();
}

TEST_F(FoodTestPlayground, DraggingPastTheEdgeScrollsAndEmptySpacePans) {
    const float startX = Cam()->transform()->position().x;
    Goods* banana = Item("Banana");
    h.PressWorld(0, banana->transform()->position());
    h.Step(1);
    // The finger moves once and then rests near the screen edge. The camera has to keep scrolling
    // by itself for as long as the item is held there.
    h.Move(0, {1900, 600});
    h.Step(30);
    EXPECT_GT(Cam()->transform()->position().x, startX + 3);
    h.Release(0);
    h.Step(1);
    // Pan left from empty sky, past the left end, and spring back.
    h.Advance(2);
    const float before = Cam()->transform()->position().x;
    h.Press(1, {960, 1000});
    h.Step(1);
    for (int i = 1; i <= 40; ++i) {
        // Forty moves of 40 pixels take the finger 1600 to the right, which drags the view to the
        // left, well beyond the end of the room.
        h.Move(1, {960.0f + 40 * i, 1000});
        h.Step(1);
    }
    EXPECT_LT(Cam()->transform()->position().x, before);
    h.Release(1);
    h.Step(1);
    h.Advance(1);
    EXPECT_GE(Cam()->transform()->position().x, kLeft + 9.6f - 1e-3);
}

// Twenty minutes of random taps, drags and two- and three-finger touches: no receptor's count
// ever disagrees with what it holds, and at the end every item rests in a receptor or on the
// floor inside the room.
TEST_F(FoodTestPlayground, TwentyMinutesOfRandomPlayKeepCountsAndItemsInTheRoom) {
    // The count check is handed in as a callback, so a mismatch shows up during the 1200 s of play
    // and not only at the end.
    RandomPlay(77, 20 * 60, [this] { ExpectCountsAgree(); });
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>()) {
        const eng::Vector3 p = g->transform()->position();
        // An item that is not directly under the room must hang on a Vessel. The floor limits
        // below apply only to loose items, since a shelf may well be higher than the ground line.
        if (g->transform()->parent() != room) {
            EXPECT_NE(g->transform()->parent()->gameObject()->GetComponent<Vessel>(), nullptr) << g->gameObject()->name();
            continue;
        }
        // Loose items must have finished falling: their height lies in the floor strip from -3.8
        // to -2.4, not in the air.
        EXPECT_LE(p.y, kGroundY + 1e-3) << g->gameObject()->name();
        EXPECT_GE(p.y, kBottomY - 1e-3) << g->gameObject()->name();
        EXPECT_GE(p.x, kLeft) << g->gameObject()->name();
        EXPECT_LE(p.x, kRight) << g->gameObject()->name();
    }
}
