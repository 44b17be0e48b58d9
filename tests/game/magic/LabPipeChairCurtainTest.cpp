/*
 * Plays with five separate fixtures of the lab, each in a test of its own on a freshly opened
 * scene. Most actions are touches: Carry moves an item and lets it go, Bring leaves it held until
 * Release, and Tap works the curtain. The tests then compare the item's parentVessel with the
 * fixture and read the motion or animation that follows, after waiting for it to run. Positions
 * are read again before each new grab, because items move with what holds them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/dolls/Character.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/magic/UL_FishingPole.h"
#include "game/magic/UL_FlyGuai.h"
#include "game/magic/UL_FlyPipe.h"
#include "game/magic/UL_OctChair.h"
#include "game/magic/UL_OpenCloseLian.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped lab's flying pipe, fishing pole, octopus chair, curtain and flying creature, by touch.
namespace {

class LabPipeChairCurtainTest : public MagicPlace {
protected:
    void SetUp() override { Open(SceneNameType::UndergroundLab); }

    Character* Monster(const char* name) { return Part<Character>(std::string("MonsterBench/Point/") + name); }
};

TEST_F(LabPipeChairCurtainTest, AnItemInThePipeFliesToAndFroAndThrowsOutTheBasket) {
    auto* pipe = Part<UL_FlyPipe>("FlyPipe/Pipe");
    auto* basket = Part<Vessel>("FlyPipe/Basket");
    auto* gear = Part<Goods>("Gear");
    ASSERT_TRUE(pipe && basket && gear);
    ASSERT_EQ(basket->itemCount, 1) << "the flask starts in the basket";
    // Taken while the flask is still in the basket, since afterwards it can no longer be found
    // there.
    Goods* flask = basket->GetComponentInChildren<Goods>();
    std::vector<UL_FlyPipe::Direction> turnedAt;
    // Notes the direction at the end of each crossing. The test only asks that neighbouring
    // entries differ.
    pipe->onMoveFinished.Add([&](Goods* g) {
        EXPECT_EQ(g, gear);
        turnedAt.push_back(pipe->direction);
    });

    LookAt(25);
    Carry(gear->transform()->position(), pipe->transform()->position());
    EXPECT_EQ(gear->parentVessel.get(), pipe);
    EXPECT_EQ(basket->itemCount, 0) << "the basket's flask is thrown out";
    EXPECT_NE(flask->parentVessel.get(), basket);

    // One way is 2.8 + 2.8 units at 2 a second: about 2.8 s from end to end.
    h.Advance(12);
    // In 12 s about four crossings of 2.8 s fit; asking for three ends leaves room for wherever
    // the ride began.
    ASSERT_GE(turnedAt.size(), 3u);
    for (size_t i = 1; i < turnedAt.size(); ++i) EXPECT_NE(turnedAt[i], turnedAt[i - 1]) << "each end in turn";
    EXPECT_EQ(gear->parentVessel.get(), pipe) << "the pipe never lets go by itself";
    ExpectCountsAgree();

    // The gear rides with the pipe, so it is grabbed where it is at this moment.
    Carry(gear->transform()->position(), {25, -2, 0});
    EXPECT_EQ(pipe->itemCount, 0);
    EXPECT_EQ(pipe->direction, pipe->startDir) << "an empty pipe starts the next ride its own way";
}

TEST_F(LabPipeChairCurtainTest, TheOctopusSwaysWithADollAndPausesWhereItIsWhenItLeaves) {
    auto* chair = Part<UL_OctChair>("OctChair/Seat");
    Character* doll = Monster("languai");
    ASSERT_TRUE(chair && chair->octUAC && doll);
    LookAt(27);
    Carry(doll->transform()->position() + eng::Vector3(0, 0.5f, 0), chair->transform()->position() + eng::Vector3(0, 0.6f, 0));
    ASSERT_EQ(doll->parentVessel.get(), chair);
    EXPECT_EQ(chair->octUAC->lastAnimationName(), "zuo");
    h.Advance(1.5f);
    const float swayed = chair->transform()->localPosition().x;
    EXPECT_LT(swayed, -0.05f) << "the chair sways toward " << UL_OctChair::kSwayX;

    Carry(doll->transform()->position() + eng::Vector3(0, 0.5f, 0), {27, -2, 0});
    ASSERT_NE(doll->parentVessel.get(), chair);
    EXPECT_EQ(chair->octUAC->lastAnimationName(), "hd");
    // Read just after the doll has left. The same value a second later shows that the sway stands
    // still, and being below -0.05 shows that it did not return to the centre.
    const float left = chair->transform()->localPosition().x;
    h.Advance(1);
    EXPECT_FLOAT_EQ(chair->transform()->localPosition().x, left) << "the sway waits off centre";
    EXPECT_LT(left, -0.05f);

    Carry(doll->transform()->position() + eng::Vector3(0, 0.5f, 0), chair->transform()->position() + eng::Vector3(0, 0.6f, 0));
    // Kept short so that a sway continuing from where it stopped is still within 0.1 of that
    // point, while the inequality below shows that it does move.
    h.Advance(0.2f);
    EXPECT_NEAR(chair->transform()->localPosition().x, left, 0.1f) << "the next doll takes the sway up from there";
    EXPECT_NE(chair->transform()->localPosition().x, left);
}

TEST_F(LabPipeChairCurtainTest, ThePolesLineHangsInADollsHandAndSwingsStraightWhenTaken) {
    auto* pole = Part<UL_FishingPole>("FishingPole");
    Character* doll = Monster("ziguai");
    ASSERT_TRUE(pole && pole->ropeTf && doll);
    const float hanging = pole->ropeStartEulerZ;
    // Makes sure the hanging angle is well away from 0, or the checks with a tolerance of 0.5
    // could not tell a hanging line from a straight one.
    ASSERT_NEAR(hanging, 30, 1e-3f);
    LookAt(26);

    Vessel* basket = Part<Vessel>("FlyPipe/Basket");
    // Bring does not let go, so the first check sees the pole still held by the finger; the
    // Release after it drops the pole into the basket.
    Bring(pole->transform()->position() + eng::Vector3(0.4f, 0.6f, 0), basket->transform()->position() + eng::Vector3(0, 0.6f, 0));
    h.Advance(0.6f);
    EXPECT_NEAR(pole->ropeTf->localEulerAngles().z, 0, 0.5f) << "taken by the child, the line is straight";
    h.Release(0);
    h.Advance(0.6f);
    EXPECT_EQ(pole->parentVessel.get(), basket);
    EXPECT_NEAR(pole->ropeTf->localEulerAngles().z, 0, 0.5f) << "a basket is no hand: the line stays";

    // From here the vessels are called directly instead of by touch, leaving the basket before
    // entering the hand. Each 0.6 s wait lets the line finish its swing.
    pole->OutVessel(true);
    doll->lArm_Hand->PutInVessel(pole);
    h.Advance(0.6f);
    EXPECT_NEAR(pole->ropeTf->localEulerAngles().z, hanging, 0.5f) << "in a doll's hand the line hangs";
    pole->OutVessel(true);
    h.Advance(0.6f);
    EXPECT_NEAR(pole->ropeTf->localEulerAngles().z, 0, 0.5f);
}

TEST_F(LabPipeChairCurtainTest, TheShelfBehindTheCurtainTakesItemsOnlyWhileItIsOpen) {
    auto* curtain = Part<UL_OpenCloseLian>("Curtain/Lian");
    auto* shelf = Part<Vessel>("Curtain/Shelf");
    auto* gear = Part<Goods>("Gear");
    ASSERT_TRUE(curtain && shelf && gear);
    LookAt(30);
    ASSERT_FALSE(curtain->isOpened);
    EXPECT_FALSE(shelf->this_Coll()->enabled()) << "shut, the shelf takes nothing";
    // The item is carried there all the same, to show that the disabled collider really refuses it
    // and is not just a flag.
    Carry(gear->transform()->position(), shelf->transform()->position() + eng::Vector3(0, 0.5f, 0));
    h.Advance(1);
    EXPECT_NE(gear->parentVessel.get(), shelf);

    // Read once and used for both taps, so the rod has to stay within reach of that point when the
    // curtain opens.
    const eng::Vector3 rod = curtain->transform()->Find("Rod")->position();
    Tap(rod);
    EXPECT_TRUE(curtain->isOpened);
    EXPECT_TRUE(shelf->this_Coll()->enabled());
    Carry(gear->transform()->position(), shelf->transform()->position() + eng::Vector3(0, 0.5f, 0));
    EXPECT_EQ(gear->parentVessel.get(), shelf);

    // The gear is still on the shelf as the curtain shuts; only the shelf's collider is checked
    // after that.
    Tap(rod);
    EXPECT_FALSE(curtain->isOpened);
    EXPECT_FALSE(shelf->this_Coll()->enabled());
}

TEST_F(LabPipeChairCurtainTest, TheCreaturesStarRidesOnItsFoot) {
    auto* creature = Part<UL_FlyGuai>("FlyGuai");
    ASSERT_TRUE(creature && creature->starEffect && creature->guai);
    eng::Transform* foot = creature->starEffect->parent();
    ASSERT_TRUE(foot);
    EXPECT_EQ(foot->gameObject()->name(), "jiao");
    EXPECT_TRUE(foot->IsChildOf(creature->guai.get()));
    const float start = creature->starEffect->position().x;
    float farthest = 0;
    // Samples 4 s of flight in quarter seconds. Star and foot are compared at every sample, so a
    // star that only starts and ends at the foot would fail, and the distance is absolute, so
    // either direction of flight counts.
    for (int i = 0; i < 16; ++i) {
        h.Advance(0.25f);
        farthest = std::max(farthest, std::abs(creature->starEffect->position().x - start));
        ASSERT_NEAR(creature->starEffect->position().x, foot->position().x, 1e-3f);
    }
    EXPECT_GT(farthest, 0.5f) << "the star flies with the creature";
}

}  // namespace
