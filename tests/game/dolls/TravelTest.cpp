/*
 * Checks what becomes of a doll when its scene is left and entered again. The fixture puts a tray
 * row, a chair and a doll in one room. Invoking GetMyData plays the departure, which hangs the
 * doll on the row and stores a record under the active scene. Invoking LoadSceneDone plays the
 * arrival, which either puts the doll back by that record or brings it out at a door's arrival
 * point.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/Chair.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/DontDestory.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

class TravelTest : public DollRoomTest {
protected:
    FitScroll* row = nullptr;
    Chair* chair = nullptr;
    Character* doll = nullptr;
    SceneNameType scene = SceneNameType::None;

    void SetUp() override {
        DollRoomTest::SetUp();
        row = Tray();
        eng::GameObject* seat = Child("Chair", {3, 0, 0});
        // The seat stays inactive while its parts are added, so the collider already has its size
        // when the chair is switched on.
        seat->SetActive(false);
        seat->AddComponent<eng::BoxCollider2D>()->set_size({2, 1});
        chair = seat->AddComponent<Chair>();
        seat->SetActive(true);
        doll = Doll("gou", {3, 1, 0});
        h.Step(2);
        scene = MyGlobal::Instance()->ActiveScene_Enum;
    }
    // Looks the list up again at each call, under the scene noted in SetUp, so a test sees the
    // state after the latest event.
    std::vector<eng::Ref<CharacterPoint>>& Records() { return CharacterPoints::Instance()->characterPoints[scene]; }
};

TEST_F(TravelTest, DollLeftOnAChairComesBackInItsPose) {
    chair->InVessel(doll);
    Goods* toy = Item("Ball", {2, 0.7f, 0}, {}, {2, 0.6f});
    h.Step(2);
    doll->lArm_Hand->PutInVessel(toy);
    h.Advance(0.5f);
    doll->set_ThisSortingOrder(1003);
    doll->ChangeFace(CharacterFace::huazhuang);
    const float armAngle = Angle(doll, "LArm");
    const float legAngle = Angle(doll, "LLeg");
    // Pins the pose before the departure; without this, the comparison after the return could pass
    // on an arm that was never posed.
    ASSERT_NEAR(armAngle, -15, 0.1f);

    MyEvent::Instance()->GetMyData.Invoke();
    EXPECT_EQ(doll->transform()->parent(), row->transform());
    ASSERT_EQ(Records().size(), 1u);
    // This raw pointer is good only until the arrival, which empties the list; it is not used
    // after LoadSceneDone.
    const CharacterPoint* record = Records().front().get();
    EXPECT_EQ(record->characterName, "gou");
    EXPECT_EQ(record->sortingOrder, 1003);
    EXPECT_EQ(record->parentVessel.get(), chair);
    EXPECT_FALSE(toy->canTouch);
    EXPECT_EQ(chair->itemCount, 1);  // the seat stays taken while the doll is away
    h.Advance(1);

    MyEvent::Instance()->LoadSceneDone.Invoke(scene);
    EXPECT_EQ(doll->transform()->parent(), chair->transform());
    EXPECT_EQ(doll->parentVessel.get(), chair);
    EXPECT_EQ(doll->ThisSortingOrder(), 1003);
    EXPECT_NEAR(Angle(doll, "LArm"), armAngle, 0.1f);
    EXPECT_NEAR(Angle(doll, "LLeg"), legAngle, 0.1f);
    // The face is not carried over: the doll left with huazhuang and comes back with moren, while
    // pose and sorting order are kept.
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(toy->canTouch);
    EXPECT_TRUE(doll->canMove);
    EXPECT_TRUE(Records().empty());
}

TEST_F(TravelTest, DollThroughADoorComesOutAtTheArrivalPointAndVoidsItsRecord) {
    chair->InVessel(doll);
    h.Step();
    MyEvent::Instance()->GetMyData.Invoke();  // left here earlier: a waiting record on the chair
    ASSERT_EQ(Records().size(), 1u);
    eng::GameObject* pointGo = Child("Arrival", {-4, 0, 0});
    auto* point = pointGo->AddComponent<CharacterThroughDoorPoint>();
    point->lastSceneName = {SceneNameType::BedRoom};
    point->sortingOrder = 7;
    // Matches the BedRoom entry in the point's own list, which is what selects this point for the
    // doll.
    DontDestory::Instance()->lastSceneName = SceneNameType::BedRoom;
    doll->isThroughDoor = true;
    h.Step();

    MyEvent::Instance()->LoadSceneDone.Invoke(scene);
    EXPECT_FALSE(doll->isThroughDoor);
    EXPECT_EQ(doll->transform()->parent(), room->transform());
    EXPECT_NEAR(doll->transform()->position().x, -4, 1e-4f);
    EXPECT_EQ(doll->transform()->localScale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(doll->ThisSortingOrder(), 7);
    EXPECT_TRUE(doll->canMove);
    ASSERT_EQ(Records().size(), 1u);
    // Voiding clears the name but leaves the entry in the list, so the size is still 1, unlike a
    // normal return, which removes it.
    EXPECT_TRUE(Records().front()->characterName.empty());
    EXPECT_EQ(chair->itemCount, 0);
}

TEST_F(TravelTest, WithoutAMatchingArrivalPointTheDollStaysOnTheTray) {
    chair->InVessel(doll);
    h.Step();
    MyEvent::Instance()->GetMyData.Invoke();
    // The point lists Garden while the doll comes from BedRoom, so no point fits and the record
    // keeps its name.
    Child("Arrival", {-4, 0, 0})->AddComponent<CharacterThroughDoorPoint>()->lastSceneName = {SceneNameType::Garden};
    DontDestory::Instance()->lastSceneName = SceneNameType::BedRoom;
    doll->isThroughDoor = true;
    h.Step();
    MyEvent::Instance()->LoadSceneDone.Invoke(scene);
    EXPECT_EQ(doll->transform()->parent(), row->transform());
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().front()->characterName, "gou");
}

}  // namespace
