#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/Vessel.h"
#include "game/kit/DragRotate.h"
#include "game/kit/DragRotate_Balance.h"
#include "game/kit/EndToTargetVessel.h"
#include "game/kit/FireplaceVessel.h"
#include "game/kit/Food_CustomGrow.h"
#include "tests/game/kit/KitRoomTest.h"

TEST(ClampAngleTest, FoldsIntoHalfTurnsThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    const Case cases[] = {
        {350, -30, 30, -10}, {10, -30, 30, 10}, {200, -30, 30, -30}, {-400, -90, 90, -40},
        {400, -90, 90, 40},  {90, -30, 30, 30},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DragRotate::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

// The finger turns the spice wheel about its centre, freely (its limits are equal), and the camera
// does not pan while it is held; a finger on the pivot gives no direction and turns nothing.
TEST_F(KitRoomTest, SpiceWheelTurnsWithTheFingerAndHoldsTheCamera) {
    ASSERT_TRUE(Enter(SceneNameType::Canting));
    eng::Transform* wheel = Prop("SpiceWheel");
    const eng::Vector3 c = wheel->position();
    Look(c.x);
    h.PressWorld(0, c + eng::Vector3(0.4f, 0, 0));
    h.Step();
    EXPECT_FALSE(MoveCam::Instance()->canUse);
    // A quarter turn and a half more, anticlockwise, in small steps.
    for (int i = 1; i <= 27; ++i) {
        const float a = glm::radians(10.0f * static_cast<float>(i));
        h.MoveWorld(0, c + 0.4f * eng::Vector3(std::cos(a), std::sin(a), 0));
        h.Step();
    }
    EXPECT_NEAR(Z(wheel), -90, 1.5f) << "270 degrees, read as -90";
    h.MoveWorld(0, c);
    h.Step();
    EXPECT_FALSE(std::isnan(Z(wheel)));
    h.Release(0);
    h.Step();
    EXPECT_TRUE(MoveCam::Instance()->canUse);
}

// The kitchen scales: the beam turns with the finger up to its 30 degree limit and the pan on it
// turns back by as much, so it keeps hanging level.
TEST_F(KitRoomTest, ScalesBeamTurnsWithinItsLimitsAndThePanStaysLevel) {
    ASSERT_TRUE(Enter(SceneNameType::Canting));
    DragRotate_Balance* scales = Get<DragRotate_Balance>("Scales");
    eng::Transform* beam = Prop("Scales/Beam");
    eng::Transform* pan = Prop("Scales/Beam/Pan");
    const eng::Vector3 c = beam->position();
    Look(c.x);
    h.PressWorld(0, c + eng::Vector3(0.9f, 0, 0));
    h.Step();
    const float a = glm::radians(10.0f);
    h.MoveWorld(0, c + 0.9f * eng::Vector3(std::cos(a), std::sin(a), 0));
    h.Step();
    EXPECT_NEAR(Z(beam), 10, 0.5f);
    EXPECT_NEAR(Z(pan, true), 0, 0.5f);
    for (int deg = 20; deg <= 60; deg += 10) {
        const float r = glm::radians(static_cast<float>(deg));
        h.MoveWorld(0, c + 0.9f * eng::Vector3(std::cos(r), std::sin(r), 0));
        h.Step();
    }
    EXPECT_NEAR(Z(beam), scales->rightRotate, 0.5f);
    EXPECT_NEAR(Z(pan, true), 0, 0.5f);
    h.Release(0);
    h.Step();
}

// The living-room fireplace: a log put in flares the fire, burns away in a second and comes back
// at its start place; once the flare has played out the fire idles at a low rate.
TEST_F(KitRoomTest, FireplaceBurnsALogAndSettles) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    FireplaceVessel* fire = Get<FireplaceVessel>("Fireplace");
    Goods* log = Get<Goods>("Log");
    ASSERT_TRUE(fire->fireUAC && fire->firePart);
    std::vector<bool> changes;
    fire->ChangeFire = [&](bool burning) { changes.push_back(burning); };
    const eng::Vector3 start = log->transform()->position();

    Look(fire->transform()->position().x);
    h.DragWorld(start, fire->transform()->position(), 0.3f);
    h.Advance(0.5f);
    ASSERT_EQ(log->parentVessel.get(), fire);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(fire->firePart->rateOverTime, FireplaceVessel::kBurnRate);
    EXPECT_EQ(fire->fireUAC->lastAnimationName(), "dj");
    h.Advance(1.5f);
    EXPECT_NE(log->parentVessel.get(), fire) << "burnt";
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(fire->firePart->rateOverTime, FireplaceVessel::kIdleRate);
    EXPECT_EQ(fire->fireUAC->lastAnimationName(), "hd");
    h.Advance(2);
    EXPECT_NEAR(log->transform()->position().x, start.x, 0.05f) << "back at its start place";
    EXPECT_EQ(fire->itemCount, 0);
}

// The garden chute hands what is dropped on it to the barrow below; when the barrow is full the
// item searches again and never lands on the chute itself.
TEST_F(KitRoomTest, ChuteForwardsToTheBarrowAndNeverKeepsAnItem) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    EndToTargetVessel* chute = Get<EndToTargetVessel>("Chute");
    Vessel* barrow = Get<Vessel>("Chute/Barrow");
    Goods* kite = Get<Goods>("Kite");
    const eng::Vector3 top = chute->transform()->position() + eng::Vector3(0, 0.7f, 0);
    Look(top.x);
    kite->transform()->set_position(top + eng::Vector3(0, 0.3f, 0));
    kite->HitVessel();
    h.Advance(1);
    EXPECT_EQ(kite->parentVessel.get(), barrow);
    EXPECT_EQ(chute->itemCount, 0);

    barrow->maxCount = barrow->itemCount;
    barrow->canOverride = false;
    kite->OutVessel(true);
    kite->transform()->set_position(top + eng::Vector3(0, 0.3f, 0));
    kite->HitVessel();
    h.Advance(1.5f);
    EXPECT_NE(kite->parentVessel.get(), chute);
    EXPECT_EQ(chute->itemCount, 0);
}

// An apple picked off the tree and eaten grows back on its branch: unseen for a second, grown in
// half a second, dropped the last half unit; it cannot be dragged, nor the branch used, till then.
TEST_F(KitRoomTest, AppleGrowsBackOnTheBranchAndIsLockedUntilThen) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    Food_CustomGrow* apple = Get<Food_CustomGrow>("AppleTree/Branch/Apple0");
    Vessel* branch = Get<Vessel>("AppleTree/Branch");
    h.Advance(0.5f);
    const eng::Vector3 scale = apple->transform()->localScale();

    apple->RebuildAndInVessel();
    EXPECT_EQ(apple->transform()->localScale().x, 0);
    EXPECT_FALSE(apple->canTouch);
    EXPECT_FALSE(branch->this_Coll()->enabled());
    h.Advance(0.9f);
    EXPECT_EQ(apple->transform()->localScale().x, 0) << "unseen for a second";
    h.Advance(0.7f);
    EXPECT_NEAR(apple->transform()->localScale().x, scale.x, 1e-4f);
    EXPECT_FALSE(apple->canTouch) << "still dropping";
    h.Advance(0.3f);
    EXPECT_TRUE(apple->canTouch);
    EXPECT_TRUE(branch->this_Coll()->enabled());
    EXPECT_EQ(apple->transform()->parent(), branch->transform());
    EXPECT_NEAR(apple->transform()->localPosition().y, apple->startPosL.y, 0.02f) << "at its start place";
}
