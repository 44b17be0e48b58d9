/*
 * Checks the orthographic size chosen for a screen's aspect ratio, first straight from
 * A111::SizeFor and then on the main camera of the Start scene, loaded in a new harness for each
 * screen size.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/kit/A111.h"

TEST(CameraFitTest, SizeRunsFromWideToNarrowScreens) {
    struct Case {
        float aspect, size;
    };
    // From 16:9 up and from 4:3 down the size stays constant; between them it is linear. 1.5 lies
    // 0.625 of the way from 16:9 to 4:3, so 5.4 + 0.625 x 1.8 = 6.525.
    for (const Case& c : {Case{21.0f / 9, 5.4f}, Case{16.0f / 9, 5.4f}, Case{1.5f, 6.525f}, Case{4.0f / 3, 7.2f},
                          Case{1, 7.2f}})
        EXPECT_NEAR(A111::SizeFor(c.aspect), c.size, 1e-4f) << c.aspect;
}

// The start screen's camera shows more of the scene on a 4:3 tablet than on a 16:9 screen.
TEST(CameraFitTest, StartScreenFitsTheScreen) {
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c : {Case{1920, 1080, 5.4f}, Case{1024, 768, 7.2f}}) {
        eng::testing::HarnessOptions o = eng::testing::HarnessOptions::Undrawn();
        o.width = c.width;
        o.height = c.height;
        eng::testing::Harness h(o);
        RegisterGameComponents();
        h.LoadScene("Start");
        h.Step(2);
        ASSERT_NE(eng::Camera::main(), nullptr);
        EXPECT_NEAR(eng::Camera::main()->orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
    }
}
