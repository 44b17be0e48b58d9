/*
 * Seats dolls on a chair, a toilet, a riding seat and a bed, and checks what each changes on the
 * doll and undoes when it gets off. Most tests call InVessel, advance time until the pose is
 * reached, then call GetOutVessel on the same doll. The last one works only the bed's blanket,
 * through its button.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Chair_RideHorse.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/MyCollButton.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

using SeatsAndBedTest = DollRoomTest;

TEST_F(SeatsAndBedTest, SeatBendsTheLegsUnlessInADressAndStraightensThemOnRemoval) {
    Chair* chair = Seat<Chair>("Chair", {3, 0, 0});
    Character* doll = Doll("gou", {3, 1, 0});
    h.Step();
    chair->InVessel(doll);
    h.Advance(0.25f);
    EXPECT_NEAR(Angle(doll, "LLeg"), -20, 0.1f);
    EXPECT_NEAR(Angle(doll, "RLeg"), 20, 0.1f);

    // The legs are given time to come back to 0 before the second sitting. Otherwise an angle left
    // from the first could be mistaken for a bend in the dress.
    chair->GetOutVessel(doll);
    h.Advance(0.55f);
    EXPECT_NEAR(Angle(doll, "LLeg"), 0, 0.1f);
    EXPECT_NEAR(Angle(doll, "RLeg"), 0, 0.1f);

    doll->setClothes->ChangeClothes("qunzi");
    // The dress is on before the doll sits down, and the wait is the same 0.25 s that brought the
    // left leg to -20 above, so an angle of 0 means that no bend took place.
    chair->InVessel(doll);
    h.Advance(0.25f);
    EXPECT_NEAR(Angle(doll, "LLeg"), 0, 0.1f);
}

// Only a toilet seat flushes, and only as the doll gets off it, not as it sits down.
TEST_F(SeatsAndBedTest, FlushSeatFlushesWhenTheDollGetsOff) {
    for (const bool flush : {false, true}) {
        SCOPED_TRACE(flush ? "toilet seat" : "plain chair");
        Chair* seat = Seat<Chair>(flush ? "Toilet" : "Chair", {3, 0, 0});
        seat->xialai = flush;
        Character* doll = Doll(flush ? "gou" : "mao", {3, 1, 0});
        h.Step();
        seat->InVessel(doll);
        h.Advance(0.25f);
        EXPECT_FALSE(Playing("matongcl")) << "sitting down";
        seat->GetOutVessel(doll);
        h.Step();
        EXPECT_EQ(Playing("matongcl"), flush) << "getting off";
        h.Advance(5);  // the flush is over before the next seat is tried
        ASSERT_FALSE(Playing("matongcl"));
        // Both turns use the same spot, so this seat and doll are cleared away before the next
        // pair is placed there.
        seat->gameObject()->SetActive(false);
        doll->gameObject()->SetActive(false);
    }
}

TEST_F(SeatsAndBedTest, RidingSeatHidesTheLeftLegWhileRidden) {
    auto* horse = Seat<Chair_RideHorse>("Horse", {3, 0, 0});
    Character* doll = Doll("gou", {3, 1, 0});
    h.Step();
    eng::GameObject* leg = doll->transform()->Find("LLeg")->gameObject();
    horse->InVessel(doll);
    h.Advance(1);
    EXPECT_FALSE(leg->activeSelf());
    // The doll is not taken off between these calls: BackBan shows the leg again, BackScene hides
    // it once more, and only then does GetOutVessel end the ride. Each is checked without a step,
    // so the leg has to switch within the call.
    horse->BackBan(doll);
    EXPECT_TRUE(leg->activeSelf());
    horse->BackScene(doll);
    EXPECT_FALSE(leg->activeSelf());
    horse->GetOutVessel(doll);
    EXPECT_TRUE(leg->activeSelf());
}

TEST_F(SeatsAndBedTest, DollSleepsInTheBedUntilTakenOut) {
    auto* bed = Seat<Bed_Vessel>("Bed", {-3, 0, 0});
    // The sleeping pose comes from this point: the doll ends at its height of 0.5 and its turn of
    // 90 degrees.
    Child("LiePoint", {-3, 0.5f, 0}, bed->gameObject())->transform()->set_localEulerAngles({0, 0, 90});
    eng::GameObject* z = Child("Z_Particle", {-3, 1, 0}, bed->gameObject());
    // Off to begin with, so finding it active later shows that lying down switched it on.
    z->SetActive(false);
    bed->closeShelf.Reset(Child("Cupboard", {5, 0, 0})->AddComponent<OpenCloseShelf>());
    Character* doll = Doll("gou", {-3, 1, 0});
    eng::GameObject* hand = doll->transform()->Find("LArm")->gameObject();
    h.Step(2);
    bed->InVessel(doll);
    h.Advance(0.4f);
    EXPECT_TRUE(z->activeSelf());
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_FALSE(hand->GetComponent<CharaHandVessel>()->canHitVessel);
    EXPECT_FALSE(bed->closeShelf->isOpened);
    EXPECT_NEAR(doll->transform()->localPosition().y, 0.5f, 1e-4f);
    // The remainder brings the angle into -180 to 180, so -270 would also read as 90.
    EXPECT_NEAR(std::remainder(doll->transform()->localEulerAngles().z, 360.0f), 90, 0.1f);

    // Waking is immediate: the particles, face, hand and cupboard are all checked with no step
    // after this call.
    bed->GetOutVessel(doll);
    EXPECT_FALSE(z->activeSelf());
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(hand->GetComponent<CharaHandVessel>()->canHitVessel);
    EXPECT_TRUE(bed->closeShelf->isOpened);
}

TEST_F(SeatsAndBedTest, BlanketIgnoresClicksWhileItMoves) {
    auto* bed = Seat<Bed_Vessel>("Bed", {-3, 0, 0});
    // Only x differs from the quilt's normal size, so x alone tells open (2) from closed (1).
    bed->openScale = {2, 1, 1};
    bed->quilt.Reset(Child("Quilt", {-3, 0, 0}, bed->gameObject())->transform());
    bed->myCollButton.Reset(bed->gameObject()->AddComponent<MyCollButton>());
    h.Step(2);
    bed->myCollButton->OnPressClick.Invoke();
    // The second press comes 0.1 s into the opening and has to be dropped. Were it accepted, the
    // blanket would not be left open at full size half a second later. The third press comes after
    // the movement has ended, so it does close the blanket.
    h.Advance(0.1f);
    bed->myCollButton->OnPressClick.Invoke();
    h.Advance(0.5f);
    EXPECT_TRUE(bed->isOpened);
    EXPECT_NEAR(bed->quilt->localScale().x, 2, 1e-4f);
    bed->myCollButton->OnPressClick.Invoke();
    h.Advance(0.6f);
    EXPECT_FALSE(bed->isOpened);
    EXPECT_NEAR(bed->quilt->localScale().x, 1, 1e-4f);
}

}  // namespace
