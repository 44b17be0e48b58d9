#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"

namespace {

// Error lines the game prints on purpose as traces (the scene names come from the carousel's
// arrival step, the rest from the switch, the carousel and the rating prompt).
bool IsTraceLine(std::string_view m) {
    SceneNameType scene{};
    return m == "Instance----------->" || m == "ShowLoading-------->" || m == "CloseLoading" || m == "HighPraise" ||
           m.starts_with("Banner view failed to load an ad with error : ") || m.starts_with("UpEndPos--->curIndex") || m.starts_with("UpEndPos---Click") || eng::TryParseEnum(m, scene);
}

// Where the shell's buttons stand (screen pixels, origin bottom left), so that random play also
// gets through the doors a random point seldom finds: start buttons, cards, back, the panel.
const eng::Vector2 kHotspots[] = {{960, 260}, {960, 290}, {960, 510}, {1440, 510}, {480, 510}, {100, 980},
                                  {1250, 720}, {960, 365}, {1800, 90}, {1700, 300}};

}  // namespace

// Twenty minutes of a child's random taps, drags and two-finger touches over the whole shell:
// nothing crashes, nothing but the trace lines is logged as an error, and the loading mask never
// stays up longer than 10 s after a switch starts.
TEST(ShellRandomPlayTest, TwentyMinutesOfRandomTouches) {
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    RegisterGameComponents();
    h.LoadScene("Start");
    std::mt19937 rng(20240607);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.05f, 1.5f);
    std::uniform_int_distribution<int> action(0, 9);
    float switchStarted = -1;
    bool hooked = false;
    float longestMask = 0;

    while (eng::Time::time() < 20 * 60) {
        if (!hooked && MyEvent::HasInstance()) {
            MyEvent::Instance()->startLoadingScene.Add([&] { switchStarted = eng::Time::time(); });
            hooked = true;
        }
        const int a = action(rng);
        const eng::Vector2 p{x(rng), y(rng)};
        if (a < 3) {
            h.Tap(kHotspots[static_cast<size_t>(rng() % std::size(kHotspots))]);
        } else if (a < 6) {
            h.Tap(p);
        } else if (a < 8) {
            h.Drag(p, {x(rng), y(rng)}, pause(rng) * 0.5f);
        } else {
            h.Press(0, p);
            h.Press(1, {x(rng), y(rng)});
            h.Step(2);
            h.Move(0, {x(rng), y(rng)});
            h.Move(1, {x(rng), y(rng)});
            h.Step(3);
            h.Release(1);
            h.Release(0);
            h.Step(1);
        }
        h.Advance(pause(rng));
        if (MyGlobal::HasInstance() && MyGlobal::Instance()->LoadingMask && switchStarted >= 0) {
            if (MyGlobal::Instance()->LoadingMask->enabled()) longestMask = std::max(longestMask, eng::Time::time() - switchStarted);
        }
    }

    int unexpected = 0;
    for (const eng::LogEntry& e : h.log().entries())
        if (e.type == eng::LogType::Error && !IsTraceLine(e.message) && ++unexpected <= 5) ADD_FAILURE() << e.message;
    EXPECT_EQ(unexpected, 0);
    EXPECT_LE(longestMask, 10.0f);
    EXPECT_TRUE(hooked) << "the walk reached the main scene";
}
