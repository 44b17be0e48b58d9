#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Goods.h"
#include "game/interaction/TouchFrame.h"
#include "game/kit/ClickPlayEffect.h"
#include "game/kit/DragPlayEffect.h"
#include "game/kit/DragToCreateSth.h"
#include "game/kit/GoodsInSand.h"
#include "game/kit/Move_Star.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

std::vector<Goods*> Balls(eng::Transform* room) {
    std::vector<Goods*> out;
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
        if (g->gameObject()->name().rfind("Ball", 0) == 0 && g->gameObject()->name() != "BallBasket") out.push_back(g);
    return out;
}

}  // namespace

// Touching the ball basket makes a ball under the finger that the finger then carries, in front of
// the basket and never respawned; the basket stays put. Each touch makes one more ball.
TEST_F(KitRoomTest, BallBasketHandsANewBallToTheFinger) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    DragToCreateSth* basket = Get<DragToCreateSth>("BallBasket");
    int created = 0;
    basket->onCreateSth = [&] { ++created; };
    const eng::Vector3 at = basket->transform()->position();
    Look(at.x);

    h.PressWorld(0, at);
    h.Step(3);
    std::vector<Goods*> balls = Balls(room);
    ASSERT_EQ(balls.size(), 1u);
    Goods* ball = balls[0];
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(ball->canRebuild);
    EXPECT_EQ(ball->FingerID, 0) << "the finger went to the ball";
    EXPECT_EQ(basket->FingerID, -1);
    h.MoveWorld(0, at + eng::Vector3(2, 1, 0));
    h.Step(3);
    EXPECT_GT(ball->transform()->position().x, at.x + 1.5f);
    EXPECT_EQ(basket->transform()->position(), at);
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_NEAR(ball->transform()->position().y, -2.4f, 0.3f) << "dropped to the ground";

    h.TapWorld(at);
    h.Advance(1.5f);
    EXPECT_EQ(Balls(room).size(), 2u);
    EXPECT_EQ(created, 2) << "a ball made by a quick tap is dropped and still reported";
}

// A tap on the fountain switches its spray on and the next tap off again.
TEST_F(KitRoomTest, FountainTapTogglesTheSpray) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    ClickPlayEffect* fountain = Get<ClickPlayEffect>("Fountain");
    ASSERT_TRUE(fountain->par);
    EXPECT_FALSE(fountain->par->isPlaying()) << "no spray before the first tap";
    Tap("Fountain");
    EXPECT_TRUE(fountain->par->isPlaying());
    Tap("Fountain");
    EXPECT_FALSE(fountain->par->isPlaying());
}

// The kite trails sparkles and its sound only while it is carried.
TEST_F(KitRoomTest, KiteTrailsOnlyWhileCarried) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    DragPlayEffect* kite = Get<DragPlayEffect>("Kite");
    ASSERT_TRUE(kite->part);
    EXPECT_EQ(kite->part->rateOverTime, 0);
    const eng::Vector3 at = kite->transform()->position();
    Look(at.x);
    h.PressWorld(0, at);
    h.Step();
    EXPECT_EQ(kite->part->rateOverTime, kite->playRateOverTime);
    EXPECT_TRUE(kite->sourceItem) << "its sound loops";
    h.Step(2);
    const int before = kite->part->particleCount();
    h.MoveWorld(0, at + eng::Vector3(1, 1, 0));
    h.Step(2);
    EXPECT_GE(kite->part->particleCount() - before, 10) << "about 8 a unit along the way";
    h.Release(0);
    h.Step();
    EXPECT_EQ(kite->part->rateOverTime, 0);
    const int afterRelease = kite->part->particleCount();
    kite->transform()->set_position(at);
    h.Step();
    EXPECT_LE(kite->part->particleCount(), afterRelease) << "no trail once let go";
    EXPECT_FALSE(kite->sourceItem);
}

// The shell lies buried in the sand pit until the child first picks it up.
TEST_F(KitRoomTest, ShellIsSandyUntilFirstPickedUp) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    eng::Transform* shell = Prop("SandPit/Shell");
    const auto* sr = shell->gameObject()->GetComponent<eng::SpriteRenderer>();
    EXPECT_NE(sr->materialName(), eng::Material::kDefaultShader);
    Look(shell->position().x);
    h.PressWorld(0, shell->position());
    h.Step(2);
    EXPECT_EQ(sr->materialName(), eng::Material::kDefaultShader);
    h.Release(0);
    h.Advance(1);
    EXPECT_EQ(sr->materialName(), eng::Material::kDefaultShader) << "and stays plain";
}

// A star flies to its target at its speed, lands exactly on it when the step is longer than what
// is left, and reports once; a target that dies ends the flight.
TEST_F(KitRoomTest, StarFliesToItsTargetAndReportsOnce) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    eng::GameObject* target = eng::GameObject::Create("Target", room);
    target->transform()->set_position({0.3f, 0, 0});
    eng::GameObject* star = eng::GameObject::Create("Star", room);
    star->transform()->set_position({0, 0, 0});
    Move_Star* fly = star->AddComponent<Move_Star>();
    fly->target_Tf.Reset(target->transform());
    int finished = 0;
    fly->onMoveFinished.Add([&] { ++finished; });
    h.Step();
    EXPECT_EQ(star->transform()->position(), target->transform()->position()) << "20 units/s lands 0.3 in a frame";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fly->canMove);
    h.Step(3);
    EXPECT_EQ(finished, 1);

    Move_Star* second = star->AddComponent<Move_Star>();
    target->transform()->set_position({10, 0, 0});
    second->target_Tf.Reset(target->transform());
    h.Step();
    eng::DestroyImmediate(target);
    const eng::Vector3 left = star->transform()->position();
    h.Step(3);
    EXPECT_EQ(star->transform()->position(), left);
    EXPECT_FALSE(second->canMove);
}
