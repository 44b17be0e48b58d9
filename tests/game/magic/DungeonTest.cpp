/*
 * Plays the dungeon's gate, bridge, light shield, weapon rack, clouds and horse by touch, checking
 * how things end and also what holds part of the way through a move. SetUp() opens the room and
 * finds the gate and the prisoner before a test body starts; the other parts are looked up by the
 * tests that use them. Most checks hang on the seconds advanced since the last tap, so changing
 * one wait shifts the checks after it. Parts farther along the room need LookAt() before they are
 * tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/Toys.h"
#include "game/magic/DG_Bridge.h"
#include "game/magic/DG_CloudMove.h"
#include "game/magic/DG_GuardEyeItem.h"
#include "game/magic/DG_Horse.h"
#include "game/magic/DG_LightShield.h"
#include "game/magic/DG_PrisonGate.h"
#include "game/magic/DG_WeaponRackVessel.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped dungeon's gate, bridge, shield, rack and clouds, played by touch.
namespace {

class DungeonTest : public MagicPlace {
protected:
    // A fatal failure here keeps the test body from running, so the tests use gate and prisoner
    // without checking them again.
    void SetUp() override {
        Open(SceneNameType::Dungeon);
        gate = Part<DG_PrisonGate>("Prison");
        ASSERT_TRUE(gate);
        prisoner = Part<Goods>("Prison/Cell/Prisoner");
        ASSERT_TRUE(prisoner);
    }

    float GateY() const { return gate->gateTf->localPosition().y; }
    // Both halves must hold: the cell's vessel takes toys and the bear can be picked up. A false
    // result therefore doesn't tell which of the two is locked.
    bool CellOpen() const { return gate->prisonVessel->this_Coll()->enabled() && prisoner->canTouch; }

    DG_PrisonGate* gate = nullptr;
    Goods* prisoner = nullptr;
};

TEST_F(DungeonTest, GuardEyesRaiseTheGateStepByStepAndLockTheCellOnArrival) {
    EXPECT_FLOAT_EQ(GateY(), 0) << "both eyes start closed";
    EXPECT_FALSE(CellOpen());

    Tap(Part("Prison/EyeL"));
    // The first check falls 0.3 s after the tap, before the gate has visibly moved, and the second
    // 1.4 s after it, when the gate rests at the half-open height.
    h.Advance(0.3f);
    EXPECT_LT(GateY(), 0.1f) << "the gate waits for the eyeball's move";
    h.Advance(1.1f);
    EXPECT_NEAR(GateY(), DG_PrisonGate::kHalfOpenY, 1e-3f);
    EXPECT_FALSE(CellOpen()) << "one eye open keeps the cell locked";

    Tap(Part("Prison/EyeR"));
    h.Advance(0.35f);
    EXPECT_TRUE(CellOpen()) << "the cell opens as the gate starts to rise";
    h.Advance(2);
    const float rising = GateY();
    EXPECT_GT(rising, DG_PrisonGate::kHalfOpenY + 1);

    // An eye closed while the gate rises turns it back; the cell stays open until it arrives.
    Tap(Part("Prison/EyeR"));
    // The height is read after 0.5 s, to let the eyeball's move pass and the turn begin; 0.3 s
    // later a lower value proves the direction.
    h.Advance(0.5f);
    const float turned = GateY();
    h.Advance(0.3f);
    EXPECT_LT(GateY(), turned) << "the gate goes down again";
    EXPECT_TRUE(CellOpen());
    // The height is used as a number of seconds. The gate has less than that distance left to go,
    // so the wait is long enough at one unit a second or faster.
    h.Advance(turned);
    EXPECT_NEAR(GateY(), DG_PrisonGate::kHalfOpenY, 1e-3f);
    EXPECT_FALSE(CellOpen());

    Tap(Part("Prison/EyeR"));
    h.Advance(6);
    EXPECT_FALSE(gate->gateTf->gameObject()->activeSelf()) << "fully raised, the gate is out of sight";
    EXPECT_TRUE(CellOpen());
}

// The second tap comes three frames after the first, while the first change is still under way.
// The state flips at once, but the eyeball and the gate are judged after 3 s, when a gate move
// left over from the first tap would show as a height above 0.
TEST_F(DungeonTest, ADoubleTapOnAnEyeLeavesTheGateAtTheHeightOfTheFinalStates) {
    auto* eye = Part<DG_GuardEyeItem>("Prison/EyeL");
    Tap(eye->transform());
    h.Step(3);
    Tap(eye->transform());
    EXPECT_FALSE(eye->isOpened);
    h.Advance(3);
    EXPECT_NEAR(eye->eyeballTf->localPosition().x, eye->xLRange, 1e-4f) << "the eyeball is back on the closed side";
    EXPECT_NEAR(GateY(), 0, 1e-3f);
    EXPECT_FALSE(CellOpen());
}

TEST_F(DungeonTest, OpeningTheCellGivesBackOnlyWhatLockingItTook) {
    Tap(Part("Prison/EyeL"));
    Tap(Part("Prison/EyeR"));
    h.Advance(1);
    ASSERT_TRUE(prisoner->canTouch);
    // Something else has locked the bear (as a quest object locks its own receptor's items).
    prisoner->SetCanDrag(false);
    Tap(Part("Prison/EyeL"));
    h.Advance(6);
    // The vessel's collider is checked by itself because CellOpen() is already false through the
    // bear's own lock and would prove nothing about the gate.
    ASSERT_FALSE(gate->prisonVessel->this_Coll()->enabled());
    Tap(Part("Prison/EyeL"));
    h.Advance(1);
    EXPECT_TRUE(gate->prisonVessel->this_Coll()->enabled());
    EXPECT_FALSE(prisoner->canTouch) << "the gate does not unlock what it did not lock";
}

TEST_F(DungeonTest, RaisingTheBridgeLetsWhatLiesOnItFallAndTheCrankEndsAsItBegan) {
    auto* bridge = Part<DG_Bridge>("Drawbridge");
    Goods* sword = Part<Goods>("Sword");
    ASSERT_TRUE(bridge && sword);
    eng::Transform* grip = bridge->crank->ba.get();
    const eng::Vector3 gripStart = grip->localPosition();
    LookAt(8);
    Tap(bridge->crank->transform());
    ASSERT_FALSE(bridge->isBridgeUp);
    // The crank's turn is sampled at 0.5 s, with the grip more than 1 above its start, and at 1.1
    // s, when it is back within 0.001 of it.
    h.Advance(0.5f);
    EXPECT_GT(grip->localPosition().y, gripStart.y + 1) << "half way the grip is at the top";
    h.Advance(0.6f);
    EXPECT_NEAR(grip->localPosition().y, gripStart.y, 1e-3f);

    Vessel* plank = bridge->bridgeVessel.get();
    Carry(sword->transform()->position(), plank->transform()->position() + eng::Vector3(0, 0.8f, 0));
    h.Advance(1);
    // Without this the later checks would also pass for a sword that had missed the bridge.
    ASSERT_EQ(sword->parentVessel.get(), plank) << "the sword lies on the lowered bridge";

    Tap(bridge->crank->transform());
    h.Advance(2);
    EXPECT_TRUE(bridge->isBridgeUp);
    EXPECT_NE(sword->parentVessel.get(), plank);
    EXPECT_NEAR(sword->transform()->position().y, -2.4f, 0.05f) << "the sword fell to the floor";
    ExpectCountsAgree();

    // Lowering the bridge again moves nothing.
    const eng::Vector3 lying = sword->transform()->position();
    Tap(bridge->crank->transform());
    h.Advance(1);
    EXPECT_NEAR(glm::distance(sword->transform()->position(), lying), 0, 1e-4f);
}

// Switching on blocks taps for 1.5 s: the tap at 1.4 s is ignored, the one at 1.6 s works.
// Switching off blocks them for 1.6 s: 1.5 s is ignored, 1.7 s works. The accepted tap comes just
// 0.2 s after the ignored one, so an ignored tap does not start the wait again.
TEST_F(DungeonTest, TheShieldSwitchTakesNoTapUntilItsChangeHasPlayed) {
    auto* shield = Part<DG_LightShield>("LightShield");
    ASSERT_TRUE(shield);
    LookAt(10);
    eng::Transform* button = shield->shieldBtn->transform();
    EXPECT_FALSE(shield->lightShield->gameObject()->activeSelf());

    Tap(button);
    EXPECT_TRUE(shield->isShow);
    h.Advance(1.4f);
    Tap(button);
    EXPECT_TRUE(shield->isShow) << "a tap within 1.5 s of switching on is ignored";
    h.Advance(0.2f);
    EXPECT_NEAR(shield->lightShield->color.a, 1, 1e-3f);
    EXPECT_NEAR(shield->hintWingTfs[0]->localScale().x, shield->wingTfsStartScaleX[0], 1e-3f);

    Tap(button);
    EXPECT_FALSE(shield->isShow);
    h.Advance(1.5f);
    Tap(button);
    EXPECT_FALSE(shield->isShow) << "a tap within 1.6 s of switching off is ignored";
    h.Advance(0.2f);
    EXPECT_FALSE(shield->lightShield->gameObject()->activeSelf());
    EXPECT_FALSE(shield->lightPar->gameObject()->activeSelf());
    EXPECT_FALSE(shield->hintWingTfs[0]->gameObject()->activeSelf());
    Tap(button);
    EXPECT_TRUE(shield->isShow);
}

TEST_F(DungeonTest, TheRackHangsAWeaponByItsHangingPointAndRefusesAnythingElse) {
    auto* rack = Part<DG_WeaponRackVessel>("WeaponRack");
    Goods* sword = Part<Goods>("Sword");
    ASSERT_TRUE(rack && sword);
    EXPECT_FALSE(rack->CanInVessel(prisoner)) << "the bear has no hanging point";
    LookAt(12);
    // The sword is let go at the rack's own position, and the checks compare its rackPoint with
    // the Hook, so the final alignment has to come from the rack.
    Carry(sword->transform()->position(), rack->transform()->position());
    h.Advance(1);
    ASSERT_EQ(sword->parentVessel.get(), rack);
    const eng::Vector3 point = sword->transform()->Find("rackPoint")->position();
    const eng::Vector3 hook = rack->transform()->Find("Hook")->position();
    EXPECT_NEAR(point.x, hook.x, 1e-3f);
    EXPECT_NEAR(point.y, hook.y, 1e-3f);
}

// The x bounds are local positions, whereas yLRange is a distance to either side of the starting
// height. Over 300 samples, 30 s in all, x has to stay inside its bounds, and y also has to come
// within 0.05 of both of its ends.
TEST_F(DungeonTest, CloudsDriftWithinTheirBoundsWhileShownAndStopWhenHidden) {
    auto* cloud = Part<DG_CloudMove>("Cloud0");
    ASSERT_TRUE(cloud);
    const float startY = cloud->startLPos.y;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 300; ++i) {
        h.Advance(0.1f);
        const eng::Vector3 p = cloud->transform()->localPosition();
        EXPECT_GE(p.x, cloud->lLPos - 1e-3f);
        EXPECT_LE(p.x, cloud->rLPos + 1e-3f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_NEAR(lowest, startY - cloud->yLRange, 0.05f);
    EXPECT_NEAR(highest, startY + cloud->yLRange, 0.05f);
    cloud->gameObject()->SetActive(false);
    const eng::Vector3 stopped = cloud->transform()->localPosition();
    h.Advance(3);
    EXPECT_NEAR(glm::distance(cloud->transform()->localPosition(), stopped), 0, 1e-5f);
}

// The two directions differ on purpose of the check: standing up uncovers the collider at the tap,
// while lying down keeps it uncovered at 0.3 s and has covered it by 0.7 s. The horse refuses
// clicks until it has stood up, so the second tap must follow the 0.7 s wait.
TEST_F(DungeonTest, TheHorseUncoversWhatItLiesOnOnlyWhileItStands) {
    auto* horse = Part<DG_Horse>("Horse");
    ASSERT_TRUE(horse && horse->horseUAC && horse->toyCollectColl);
    EXPECT_FALSE(horse->toyCollectColl->enabled()) << "lying, the horse covers it";
    LookAt(19);
    Tap(horse->transform()->position() + eng::Vector3(0, 0.6f, 0));
    EXPECT_TRUE(horse->isStandUp);
    EXPECT_TRUE(horse->toyCollectColl->enabled()) << "uncovered as the horse starts to stand";
    EXPECT_FALSE(horse->canClick);
    EXPECT_EQ(horse->horseUAC->lastAnimationName(), "dunqi");
    h.Advance(0.7f);
    EXPECT_EQ(horse->horseUAC->lastAnimationName(), "hd");
    EXPECT_TRUE(horse->canClick);

    Tap(horse->transform()->position() + eng::Vector3(0, 0.6f, 0));
    EXPECT_FALSE(horse->isStandUp);
    h.Advance(0.3f);
    EXPECT_TRUE(horse->toyCollectColl->enabled()) << "covered only once it has lain down";
    h.Advance(0.4f);
    EXPECT_FALSE(horse->toyCollectColl->enabled());
    EXPECT_EQ(horse->horseUAC->lastAnimationName(), "dunxia_hd");
    h.Advance(1);
    EXPECT_EQ(horse->horseUAC->lastAnimationName(), "shui");
}

}  // namespace
