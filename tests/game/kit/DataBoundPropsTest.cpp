#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/kit/ModelButton.h"
#include "game/kit/Rotate_Util.h"
#include "game/kit/SpriteButton.h"
#include "tests/game/kit/KitRoomTest.h"

// The living room's doorbell push rings the bell beside it, as its scene data binds it.
TEST_F(KitRoomTest, TheDoorbellPushRingsTheBell) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    auto* notes = Get<eng::ParticleSystem>("Bell/Notes");
    ASSERT_EQ(Get<SpriteButton>("DoorbellPush")->MyOnClick.calls().size(), 1u);
    EXPECT_FALSE(notes->isPlaying());
    Tap("DoorbellPush");
    EXPECT_TRUE(notes->isPlaying()) << "the bell rings";
    EXPECT_GT(notes->particleCount(), 0);

    // Beside the push, the press is not its own.
    h.Advance(2);
    ASSERT_FALSE(notes->isPlaying());
    TapAt(Prop("DoorbellPush")->position() + eng::Vector3(0.4f, 0, 0));
    EXPECT_FALSE(notes->isPlaying());
}

// Of two sprite buttons one over the other, only the one drawn highest of all answers, once.
TEST_F(KitRoomTest, OnlyTheHighestSpriteButtonAnswers) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    const eng::Vector3 at = Prop("DoorbellPush")->position() + eng::Vector3(0, -1.2f, 0);
    int clicks[2] = {0, 0};
    const int orders[2] = {3, 7};
    for (int i = 0; i < 2; ++i) {
        const auto* prefab = eng::Resources::Load<eng::GameObject>("Kit/DoorbellPush");
        ASSERT_NE(prefab, nullptr);
        eng::GameObject* push = eng::Instantiate(prefab, room);
        push->transform()->set_position(at + eng::Vector3(0.1f * static_cast<float>(i), 0, 0));
        push->GetComponent<eng::SpriteRenderer>()->sortingOrder = orders[i];
        push->GetComponent<SpriteButton>()->MyOnClick.Add([&clicks, i] { ++clicks[i]; });
    }
    h.Step();
    TapAt(at + eng::Vector3(0.05f, 0, 0));
    EXPECT_EQ(clicks[0], 0) << "order 3";
    EXPECT_EQ(clicks[1], 1) << "order 7";
    TapAt(at - eng::Vector3(0.15f, 0, 0));
    EXPECT_EQ(clicks[0], 0) << "not even where only the lower one lies";
}

// The party room's toy drum is a model button: a touch that begins on it beats it when it ends,
// wherever the finger is then; a touch that only ends on it does nothing.
TEST_F(KitRoomTest, TheToyDrumBeatsWhenATouchThatBeganOnItEnds) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    auto* drum = Get<ModelButton>("ToyDrum");
    auto* beat = Get<eng::ParticleSystem>("ToyDrum/Beat");
    const eng::Vector3 at = drum->transform()->position();
    Look(at.x);

    h.PressWorld(0, at + eng::Vector3(2, 0, 0));
    h.Step(2);
    h.MoveWorld(0, at);
    h.Step(2);
    h.Release(0);
    h.Step(2);
    EXPECT_FALSE(beat->isPlaying()) << "a touch that began elsewhere";

    h.PressWorld(0, at);
    h.Step(2);
    EXPECT_NE(drum->FingerID, ModelButton::kNoFinger);
    EXPECT_FALSE(beat->isPlaying()) << "nothing until the finger lifts";
    h.MoveWorld(0, at + eng::Vector3(0, 1.5f, 0));
    h.Step(2);
    h.Release(0);
    h.Step();
    EXPECT_EQ(drum->FingerID, ModelButton::kNoFinger);
    EXPECT_TRUE(beat->isPlaying());
    h.Step(3);
    EXPECT_GT(std::abs(drum->transform()->localScale().x - 1), 0.01f) << "the drum skin bounces";
    h.Advance(1);
    EXPECT_NEAR(drum->transform()->localScale().x, 1, 1e-3f);
}

// The television's knob turns a little at a press and, while dragged, by the finger's way down.
TEST_F(KitRoomTest, TheTvKnobTurnsUnderTheFinger) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    auto* knob = Get<Rotate_Util>("TvKnob/Dial/Knob");
    const eng::Vector3 at = knob->transform()->position();
    Look(at.x);
    eng::Transform* cam = SceneProperty::Instance()->MainCam()->transform();
    const float camX = cam->position().x;

    h.PressWorld(0, at);
    h.Step();
    const float perFrame = knob->Speed / 60;
    EXPECT_NEAR(Z(knob->transform()), perFrame, 0.01f) << "a press nudges it by one frame's turn";
    // 0.6 world units down is 60 pixels: -(-60 x 0.1) x 1/60 x 500 = 50 degrees.
    for (int i = 1; i <= 6; ++i) {
        h.MoveWorld(0, at - eng::Vector3(-0.05f * static_cast<float>(i), 0.1f * static_cast<float>(i), 0));
        h.Step();
    }
    h.Release(0);
    h.Step();
    EXPECT_NEAR(Z(knob->transform()), perFrame + 50, 0.5f);
    EXPECT_FLOAT_EQ(cam->position().x, camX) << "turning the knob does not pan the room";
}
