#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"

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
