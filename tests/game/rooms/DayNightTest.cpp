#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/rooms/ChangeWeather.h"
#include "game/rooms/Sun_Btn.h"
#include "tests/game/kit/KitRoomTest.h"

// The day-and-night windows of the house rooms, switched by tapping the sun or moon disc.
namespace {

class DayNightTest : public KitRoomTest {
protected:
    void SetUp() override {
        DontDestory::isDay = true;
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        window = Get<ChangeWeather>("DayNightWindow");
        disc = Get<Sun_Btn>("DayNightWindow/Disc");
        ASSERT_TRUE(window && disc);
        Look(window->transform()->position().x);
    }
    // The flag lives for the whole app; later tests start by day again.
    void TearDown() override { DontDestory::isDay = true; }

    static float Alpha(eng::Transform* t) { return t->GetComponent<eng::SpriteRenderer>()->color.a; }
    bool DiscTappable() const { return disc->GetComponent<eng::Collider2D>()->enabled(); }

    ChangeWeather* window = nullptr;
    Sun_Btn* disc = nullptr;
};

// A tap on the sun: night at once for the app and the darkness; the disc sets, comes back as the
// moon and cannot be tapped while it rises; taps before the fades end are ignored.
TEST_F(DayNightTest, TappingTheSunTurnsTheRoomToNightAndTheDiscRisesAsTheMoon) {
    const eng::Vector3 rest = disc->transform()->localPosition();
    MyGlobalLight* light = MyGlobalLight::Instance();
    const float darkness = light->endFade;
    TapAt(disc->transform()->position());
    EXPECT_FALSE(DontDestory::isDay);
    EXPECT_FALSE(window->isFinished());
    EXPECT_GT(light->endFade, darkness) << "the room darkens";
    EXPECT_TRUE(window->transform()->Find("Stars")->gameObject()->activeSelf());

    h.Advance(0.5f);
    TapAt(window->transform()->position() + rest);
    EXPECT_FALSE(DontDestory::isDay) << "ignored while fading";

    h.Advance(0.8f);
    EXPECT_TRUE(window->isFinished());
    EXPECT_NEAR(Alpha(window->transform()->Find("Night")), 1, 1e-3f);
    EXPECT_NEAR(Alpha(window->transform()->Find("Day")), 0, 1e-3f);
    EXPECT_FALSE(DiscTappable()) << "rising";
    EXPECT_TRUE(window->transform()->Find("Disc/Moon")->gameObject()->activeSelf());
    EXPECT_FALSE(window->transform()->Find("Disc/Sun")->gameObject()->activeSelf());

    h.Advance(1.1f);
    EXPECT_TRUE(DiscTappable());
    EXPECT_NEAR(disc->transform()->localPosition().x, rest.x, 1e-3f);
    EXPECT_NEAR(disc->transform()->localPosition().y, rest.y, 1e-3f);
}

// Where the disc hides behind the window's frame a tap is the wall's, not the sun's.
TEST_F(DayNightTest, ATapOnTheDiscBehindTheFrameDoesNothing) {
    eng::Transform* frame = window->transform()->Find("FrameLeft");
    disc->transform()->set_position({frame->position().x, frame->position().y, disc->transform()->position().z});
    h.Step(2);
    TapAt(disc->transform()->position());
    EXPECT_TRUE(DontDestory::isDay);
}

// Night chosen in one room is there at once in every other house room.
TEST_F(DayNightTest, ARoomEnteredLaterShowsTheTimeOfDayChosenElsewhere) {
    TapAt(disc->transform()->position());
    h.Advance(2.5f);
    for (SceneNameType next : {SceneNameType::GameRoom, SceneNameType::Canting, SceneNameType::Yongchi,
                               SceneNameType::Garden}) {
        DontDestory::Instance()->LoadSceneFakeAsync(next, true);
        h.Advance(5);
        eng::Transform* shown = MyGlobal::Instance()->ActiveScene_Tf();
        ASSERT_EQ(shown->gameObject()->name(), eng::EnumName(next));
        ChangeWeather* there = shown->gameObject()->GetComponentInChildren<ChangeWeather>();
        ASSERT_NE(there, nullptr) << eng::EnumName(next);
        EXPECT_NEAR(Alpha(there->transform()->Find("Night")), 1, 1e-3f) << eng::EnumName(next);
        EXPECT_TRUE(there->transform()->Find("Disc/Moon")->gameObject()->activeSelf()) << eng::EnumName(next);
    }
}

}  // namespace
