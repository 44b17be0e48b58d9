#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "tests/game/kit/SeenRange.h"

// The home screen as shipped.
class HomeScreenKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Step();
    }
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
};

// The white veil over the home screen fades out in a second and is then gone.
TEST_F(HomeScreenKitTest, VeilFadesOutInASecond) {
    eng::GameObject* veil = h.Find("UICanvas/RoomListPanel/Veil");
    ASSERT_NE(veil, nullptr);
    eng::Image* image = veil->GetComponent<eng::Image>();
    const float start = image->color().a;
    EXPECT_GT(start, 0.9f);
    h.Advance(0.5f);
    EXPECT_NEAR(image->color().a, start - 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(image->color().r, 1);
    h.Advance(0.6f);
    EXPECT_EQ(h.Find("UICanvas/RoomListPanel/Veil"), nullptr);
}

// The home screen's sparkle glows between 0.3 and 1, and back.
TEST_F(HomeScreenKitTest, SparkleGlows) {
    eng::GameObject* sparkle = h.Find("UICanvas/RoomListPanel/Sparkle");
    ASSERT_NE(sparkle, nullptr);
    const eng::Image* image = sparkle->GetComponent<eng::Image>();
    SeenRange seen;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        h.Step();
        seen.Add(image->color().a);
    }
    EXPECT_GT(seen.least, 0.3f - 0.02f);
    EXPECT_LT(seen.least, 0.32f);
    EXPECT_LT(seen.most, 1 + 0.02f);
    EXPECT_GT(seen.most, 0.98f);
}

// The home screen's sparkle grows under the finger and shrinks back when the finger leaves it.
TEST_F(HomeScreenKitTest, SparkleGrowsUnderTheFinger) {
    eng::GameObject* sparkle = h.Find("UICanvas/RoomListPanel/Sparkle");
    ASSERT_NE(sparkle, nullptr);
    h.Advance(1.5f);  // past the home screen's opening spin
    h.Press(0, {110, 970});
    h.Step();
    EXPECT_FLOAT_EQ(sparkle->transform()->localScale().x, 1.2f);
    h.Move(0, {250, 1000});  // off it, onto the empty sky beside the top cards
    h.Step();
    EXPECT_FLOAT_EQ(sparkle->transform()->localScale().x, 1);
    h.Release(0);
    h.Step();
}
