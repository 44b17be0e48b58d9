#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "game/framework/FindHelper.h"
#include "game/rooms/TellingTime.h"
#include "game/rooms/Zhuzhaideng.h"
#include "tests/game/support/RoomPlay.h"

// Props whose timed play outlasts the 2.5 s a room stays up after the child leaves it: the play is
// cut when the room goes, and the prop must be ready again when the child comes back.
namespace {

class CutShortTest : public RoomPlay {
protected:
    void GoTo(SceneNameType scene) {
        DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
        h.Advance(5);
    }
};

TEST_F(CutShortTest, AHangingLampLeftMidSwingSwingsAgainOnReturn) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    Zhuzhaideng* lamp = FindHelper::FindChild(room, "HangingLamp")->gameObject()->GetComponent<Zhuzhaideng>();
    ASSERT_NE(lamp, nullptr);
    LookAt(lamp->transform()->position().x);
    Tap(lamp->transform()->position());
    ASSERT_TRUE(lamp->isend) << "the release swings the lamp";
    GoTo(SceneNameType::Keting);
    GoTo(SceneNameType::BedRoom);
    EXPECT_FALSE(lamp->isend);
    EXPECT_NEAR(lamp->transform()->localPosition().y, lamp->oldy, 1e-4f) << "back at its rest height";
    LookAt(lamp->transform()->position().x);
    Tap(lamp->transform()->position());
    EXPECT_TRUE(lamp->isend) << "it swings again";
}

TEST_F(CutShortTest, AClockLeftMidSentenceTalksAgainOnReturn) {
    // 13:45 is five words, longer than the room stays up.
    eng::Clock::Set({2026, 12, 27, 13, 45, 0});
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    TellingTime* clock = FindHelper::FindChild(room, "Clock")->gameObject()->GetComponent<TellingTime>();
    ASSERT_NE(clock, nullptr);
    LookAt(0);
    Tap(clock->transform()->position());
    ASSERT_FALSE(clock->isFinished) << "the tap starts the sentence";
    GoTo(SceneNameType::BedRoom);
    GoTo(SceneNameType::Keting);
    EXPECT_TRUE(clock->isFinished) << "ready for the next tap";
    eng::Clock::UseSystemTime();
}

}  // namespace
