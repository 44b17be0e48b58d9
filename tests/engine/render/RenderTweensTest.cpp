/*
 * Checks that fades and colour tweens reach their end values on a sprite renderer, and that a
 * tween never outlives the renderer it writes to. Tweens advance only as the world steps, so each
 * case starts one, steps, and then looks at the colour or at the tweens still playing.
 */
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

class RenderTweensTest : public RenderTest {};

TEST_F(RenderTweensTest, FadeMovesOnlyAlphaAndColourMovesEveryChannel) {
    auto* sr = Box("s", 0, 0, 0, eng::Color::White());
    sr->color = {0.2f, 0.4f, 0.6f, 1};
    eng::DOFade(sr, 0, 0.5f);
    // 40 steps are about 0.67 s, past the tween's 0.5 s, so the exact end value can be compared.
    for (int i = 0; i < 40; ++i) world.Step();
    EXPECT_EQ(sr->color, eng::Color(0.2f, 0.4f, 0.6f, 0));

    eng::DOColor(sr, {1, 0, 0, 1}, 0.5f);
    for (int i = 0; i < 40; ++i) world.Step();
    EXPECT_EQ(sr->color, eng::Color(1, 0, 0, 1));
}

TEST_F(RenderTweensTest, ATweenDiesWithItsRenderer) {
    auto* sr = Box("s", 0, 0, 0, eng::Color::White());
    eng::Tween t = eng::DOColor(sr, {0, 0, 0, 0}, 1);
    world.Step();
    EXPECT_TRUE(eng::Tweens::IsTweening(sr));
    eng::Destroy(sr->gameObject());
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(eng::Tweens::TotalPlayingTweens(), 0);
    // A null renderer yields an inactive tween instead of a crash.
    EXPECT_EQ(eng::DOColor(nullptr, {0, 0, 0, 0}, 1).IsActive(), false);
}

TEST_F(RenderTweensTest, ATweenBoundToAnotherObjectNeverWritesADeadRenderer) {
    auto* sr = Box("s", 0, 0, 0, eng::Color::White());
    // The new target stays alive, so its lifetime cannot end the tween; the tween must notice the
    // renderer's death by itself.
    eng::DOFade(sr, 0, 1).SetTarget(cameraObject);
    world.Step();
    eng::DestroyImmediate(sr->gameObject());
    for (int i = 0; i < 3; ++i) world.Step();  // ASan reports any write to the freed renderer
}

}  // namespace
}  // namespace rendertest
