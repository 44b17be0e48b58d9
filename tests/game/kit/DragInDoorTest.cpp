/*
 * Sends a doll through a door between two rooms, once for each DoorCase. SetUp loads the main
 * scene, switches to the case's room and then looks up the door and a doll still in its tray row.
 * One test follows the dropped doll through its parking in that row to the arrival point; the
 * other asks the door which items it takes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/dolls/Character.h"
#include "game/dolls/FitScroll.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/DragInDoor.h"
#include "game/interaction/DontDestory.h"

namespace {

// A shipped room with a door to the room behind it, and where a doll comes out there.
struct DoorCase {
    SceneNameType room;
    const char* door;
    SceneNameType behind;
    const char* arrival;
};

// The shipped room with its door; a doll is taken off the tray.
class DragInDoorTest : public ::testing::TestWithParam<DoorCase> {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        DontDestory::Instance()->LoadSceneFakeAsync(GetParam().room, true);
        // The switch takes time to finish, so time must pass before the active room is checked and
        // its door looked up.
        h.Advance(4);
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, GetParam().room);
        eng::GameObject* doorGo = h.Find(GetParam().door);
        ASSERT_NE(doorGo, nullptr);
        door = doorGo->GetComponent<DragInDoor>();
        eng::GameObject* dollGo = h.Find("gou");
        ASSERT_NE(dollGo, nullptr);
        doll = dollGo->GetComponent<Character>();
        ASSERT_NE(doll, nullptr);
        // Remembered before any drop, so that the test can tell the doll is parked in this same
        // row.
        row = doll->transform()->parent();
        ASSERT_NE(row->gameObject()->GetComponent<FitScroll>(), nullptr) << "the doll starts on the tray";
    }

    eng::testing::Harness h;
    DragInDoor* door = nullptr;
    Character* doll = nullptr;
    eng::Transform* row = nullptr;
};

}  // namespace

TEST_P(DragInDoorTest, ADollDroppedOnTheDoorComesOutAtTheNextRoomsDoorPoint) {
    doll->PutInScene(door->transform()->position(), nullptr);
    EXPECT_EQ(doll->parentVessel.get(), door);
    EXPECT_TRUE(doll->isThroughDoor) << "marked at once";
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, GetParam().behind) << "the switch starts at once";

    // This check has to fall after the half-second wait but before the arrival, which takes the
    // doll out of the row again.
    h.Advance(0.6f);
    EXPECT_EQ(doll->transform()->parent(), row) << "parked in the tray half a second later";
    EXPECT_EQ(door->itemCount, 0) << "the door no longer counts the doll";

    h.Advance(4);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, GetParam().behind);
    eng::GameObject* arrival = h.Find(GetParam().arrival);
    ASSERT_NE(arrival, nullptr);
    EXPECT_FALSE(doll->isThroughDoor);
    // The doll arrives as a sibling of the arrival point, not as its child.
    EXPECT_EQ(doll->transform()->parent(), arrival->transform()->parent());
    EXPECT_NEAR(doll->transform()->position().x, arrival->transform()->position().x, 1e-4f);
    EXPECT_TRUE(doll->canMove);
}

TEST_P(DragInDoorTest, AnItemThatIsNoDollIsNotTakenIn) {
    eng::GameObject* go = eng::GameObject::Create("Parcel", door->transform()->parent());
    go->transform()->set_position(door->transform()->position());
    Goods* parcel = go->AddComponent<Goods>();
    // The parcel has the door title and lies at the door's position, so neither a missing title
    // nor distance explains the refusal.
    parcel->hitTitles = {_MyTitleEnum::door};
    h.Step();
    EXPECT_FALSE(door->CanInVessel(parcel));
    EXPECT_TRUE(door->CanInVessel(doll));
}

// The last argument names each case after its starting room; test names must be unique, so two
// cases cannot start in the same room.
INSTANTIATE_TEST_SUITE_P(
    Doors, DragInDoorTest,
    ::testing::Values(DoorCase{SceneNameType::Keting, "DoorToCanting", SceneNameType::Canting, "ArrivalFromKeting"},
                      DoorCase{SceneNameType::BedRoom, "DoorToKeting", SceneNameType::Keting, "ArrivalFromBedRoom"}),
    [](const auto& info) { return std::string(eng::EnumName(info.param.room)); });
