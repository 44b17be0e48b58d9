#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/framework/FindHelper.h"
#include "game/rooms/ClickToCreat.h"
#include "game/rooms/Cottoncandy.h"
#include "game/rooms/SugarManager.h"
#include "tests/game/support/RoomPlay.h"

// The dining room's cotton-candy stand and cone stack, played by touch.
namespace {

class CottonCandyStandTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Canting));
        ShutDoors();
        stand = FindHelper::FindChild<SugarManager>(room, "CottonCandyStand");
        ASSERT_NE(stand, nullptr);
        spinner = stand->transform()->Find("Spinner");
        holder = stand->transform()->Find("StickHolder");
        chocolate = stand->transform()->Find("Chocolate");
        LookAt(stand->transform()->position().x);
    }

    // A stick made with a candy on it, lying where it fell.
    Cottoncandy* MakeCandyOnStick() {
        Tap(spinner->position());
        Tap(holder->position());
        h.Advance(3.5f);
        Cottoncandy* stick = nullptr;
        for (Cottoncandy* c : room->gameObject()->GetComponentsInChildren<Cottoncandy>())
            if (c->enabled() && !c->Coated()) stick = c;
        return stick;
    }

    SugarManager* stand = nullptr;
    eng::Transform* spinner = nullptr;
    eng::Transform* holder = nullptr;
    eng::Transform* chocolate = nullptr;
};

TEST_F(CottonCandyStandTest, ASecondSpinBeforeAStickMakesNoSecondCandy) {
    Tap(spinner->position());
    Tap(spinner->position());
    EXPECT_EQ(spinner->childCount(), 1) << "one candy waits on the spinner";
    ASSERT_TRUE(stand->cottoncandy);
    EXPECT_EQ(stand->cottoncandy->transform()->parent(), spinner);
}

// A stick taken while a candy waits: 2 s later the candy flies onto it in 1 s, and the stick,
// a food now, has left the holder; the spinner stays shut until the next stick.
TEST_F(CottonCandyStandTest, TheWaitingCandyFliesOntoTheStickTwoSecondsLater) {
    Tap(spinner->position());
    eng::Ref<eng::GameObject> candy = stand->cottoncandy;
    Tap(holder->position());
    ASSERT_EQ(holder->childCount(), 1);
    auto* stick = holder->GetChild(0)->gameObject()->GetComponent<Cottoncandy>();
    ASSERT_NE(stick, nullptr);
    EXPECT_FALSE(stick->enabled()) << "a stick in the holder is not a food yet";
    h.Advance(1.9f);
    EXPECT_EQ(candy->transform()->parent(), spinner) << "not before 2 s";
    h.Advance(0.2f);
    EXPECT_EQ(candy->transform()->parent(), stick->transform());
    EXPECT_TRUE(stick->enabled());
    EXPECT_TRUE(stick->canTouch && stick->canMove);
    EXPECT_EQ(stick->index, stand->index);
    h.Advance(1.1f);
    const eng::Vector3 at = candy->transform()->localPosition();
    EXPECT_NEAR(at.x, stand->distancd.x, 1e-3f);
    EXPECT_NEAR(at.y, stand->distancd.y, 1e-3f);
    EXPECT_EQ(stick->transform()->parent(), stand->transform())
        << "the stick is dropped onto the counter, not " << stick->transform()->parent()->gameObject()->name();
    EXPECT_FALSE(spinner->gameObject()->GetComponent<eng::BoxCollider>()->enabled());
    Tap(spinner->position());
    EXPECT_EQ(spinner->childCount(), 0) << "no candy until the next stick";
    ExpectCountsAgree();
}

// Carried over the chocolate pot: a quick pass leaves the candy plain, half a second there dips
// it (coated picture of its kind, plain candy gone), and a dipped stick stays as it is.
TEST_F(CottonCandyStandTest, HeldOverTheChocolateForHalfASecondTheCandyIsDipped) {
    Cottoncandy* stick = MakeCandyOnStick();
    ASSERT_NE(stick, nullptr);
    const std::string plain = stick->spriteRenderer->spriteName();
    const eng::Vector3 pot = chocolate->position();
    const eng::Vector3 aside = pot + eng::Vector3(0, 2.5f, 0);

    h.PressWorld(0, stick->this_Coll()->bounds().center);
    h.Step(2);
    h.MoveWorld(0, aside);
    h.Step(3);
    h.MoveWorld(0, pot);
    h.Advance(0.3f);
    h.MoveWorld(0, aside);
    h.Advance(0.5f);
    EXPECT_FALSE(stick->Coated()) << "a pass under half a second";
    EXPECT_EQ(stick->transform()->childCount(), 1);

    h.MoveWorld(0, pot);
    h.Advance(0.6f);
    ASSERT_TRUE(stick->Coated());
    EXPECT_EQ(stick->transform()->childCount(), 0) << "the plain candy is gone";
    const std::string coated = stick->spriteRenderer->spriteName();
    EXPECT_EQ(coated, stick->sprites[static_cast<size_t>(stick->index)].name);
    EXPECT_NE(coated, plain);
    h.MoveWorld(0, aside);
    h.Step(3);
    h.MoveWorld(0, pot);
    h.Advance(0.6f);
    EXPECT_EQ(stick->spriteRenderer->spriteName(), coated);
    h.Release(0);
    h.Advance(1);
    ExpectCountsAgree();
}

// A touch on the cone stack hands a new cone to the finger; a touch let go at once drops it.
TEST_F(CottonCandyStandTest, TheConeStackHandsANewConeToTheFinger) {
    auto* stack = FindHelper::FindChild<ClickToCreat>(room, "ConeStack");
    ASSERT_NE(stack, nullptr);
    LookAt(stack->transform()->position().x);
    const size_t before = room->gameObject()->GetComponentsInChildren<Goods>().size();
    h.PressWorld(0, stack->transform()->position());
    h.Advance(0.2f);
    Goods* cone = nullptr;
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
        if (g->FingerID >= 0) cone = g;
    ASSERT_NE(cone, nullptr) << "the new cone holds the finger";
    EXPECT_FALSE(cone->canRebuild);
    EXPECT_LT(stack->FingerID, 0) << "the stack has let the finger go";
    h.MoveWorld(0, stack->transform()->position() + eng::Vector3(1.5f, 0.5f, 0));
    h.Step(3);
    EXPECT_GT(cone->transform()->position().x, stack->transform()->position().x + 1);
    h.Release(0);
    h.Advance(1);

    h.PressWorld(0, stack->transform()->position());
    h.Step(1);
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_EQ(room->gameObject()->GetComponentsInChildren<Goods>().size(), before + 2) << "both cones are in the room";
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
        EXPECT_LT(g->FingerID, 0) << g->gameObject()->name();
    ExpectCountsAgree();
}

}  // namespace
