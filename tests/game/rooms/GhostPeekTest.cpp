#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/rooms/Youling.h"
#include "tests/game/kit/KitRoomTest.h"

// The bedroom's ghost, peeking out from behind the wardrobe now and then.
namespace {

class GhostPeekTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        ghost = Get<Youling>("GhostPeek/Ghost");
        ASSERT_TRUE(ghost);
        home = ghost->StartPos();
    }

    eng::Vector3 At() const { return ghost->transform()->localPosition(); }
    bool Home() const { return glm::length(At() - home) < 1e-4f; }
    bool Out() const { return glm::length(At() - ghost->endPos) < 1e-3f; }

    // Plays on for `seconds` and gives the game times at which the ghost set off from home.
    std::vector<float> Departures(float seconds) {
        std::vector<float> out;
        bool wasHome = Home();
        for (float end = eng::Time::time() + seconds; eng::Time::time() < end;) {
            h.Step(1);
            if (wasHome && !Home()) out.push_back(eng::Time::time());
            wasHome = Home();
            // Wherever two trips overlap, it is always somewhere on its way between the two points.
            const eng::Vector3 way = ghost->endPos - home, from = At() - home;
            EXPECT_NEAR(glm::length(glm::cross(way, from)), 0, 1e-3f) << "off its way at t=" << eng::Time::time();
            EXPECT_LE(glm::dot(from, way), glm::dot(way, way) + 1e-3f);
            EXPECT_GE(glm::dot(from, way), -1e-3f);
        }
        return out;
    }

    Youling* ghost = nullptr;
    eng::Vector3 home{0, 0, 0};
};

// It glides out to its point in a second and is home again a second later; it sets off again
// after a pause of whole seconds.
TEST_F(GhostPeekTest, TheGhostGlidesOutAndBackAfterWholeSecondPauses) {
    bool wentOut = false;
    for (int frame = 0; frame < 60 * 20 && !wentOut; ++frame) {
        h.Step(1);
        wentOut = Out();
    }
    ASSERT_TRUE(wentOut) << "it glides out to its point";
    const std::vector<float> setOffs = Departures(40);
    ASSERT_GE(setOffs.size(), 3u);
    for (size_t i = 1; i < setOffs.size(); ++i) {
        const float gap = setOffs[i] - setOffs[i - 1];
        // A wait resumes on the frame it is due, and a wait of 0 on the next one.
        EXPECT_NEAR(gap, std::round(gap), 0.15f) << "between set-offs " << i - 1 << " and " << i;
        EXPECT_GE(gap, 2 - 0.15f) << "a trip from home takes two seconds at least";
    }
}

// Leaving the room ends its trips with the room; shown again, the ghost goes on peeking.
TEST_F(GhostPeekTest, TheGhostGoesOnPeekingAfterTheRoomWasLeft) {
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(5);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::BedRoom, true);
    h.Advance(5);
    EXPECT_FALSE(Departures(20).empty());
}

}  // namespace
