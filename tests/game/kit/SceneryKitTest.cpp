#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Armature.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/Caidai.h"
#include "game/kit/ChangeBG.h"
#include "game/kit/ClickToPlay.h"
#include "game/kit/ClicktoRock.h"
#include "game/kit/FManager.h"
#include "game/kit/Penquan.h"
#include "game/kit/PlayaniOne.h"
#include "game/kit/Quxian.h"
#include "tests/game/kit/KitRoomTest.h"

// The party streamers: taps 1 to 3 pop one streamer each, tap 4 pops all three, tap 5 the first.
TEST_F(KitRoomTest, StreamersPopOneByOneThenAllTogether) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    Caidai* streamers = Get<Caidai>("Streamers");
    ASSERT_EQ(streamers->allpartic.size(), 3u);
    const auto playing = [&] {
        std::vector<bool> out;
        for (auto& p : streamers->allpartic) out.push_back(p->particleCount() > 0);
        return out;
    };
    const std::vector<std::vector<bool>> expected = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}, {true, false, false}};
    for (size_t tap = 0; tap < expected.size(); ++tap) {
        SCOPED_TRACE(tap + 1);
        Tap("Streamers");
        EXPECT_EQ(playing(), expected[tap]);
        h.Advance(1.2f);  // every burst has faded before the next tap
    }
}

// The rocking chair: out to 15 degrees at 0.5 s, two swings, home at 2.2 s; the next tap (still
// marked rocking) only brings it home, and the one after rocks again. A tap during a rocking turns
// it home in 0.5 s and stops it there.
TEST_F(KitRoomTest, RockingChairRocksAndATapStopsIt) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    ClicktoRock* chair = Get<ClicktoRock>("RockingChair");
    eng::Transform* t = chair->transform();
    Tap("RockingChair");
    float most = 0, least = 0;
    for (int frame = 0; frame < 132; ++frame) {  // 2.2 s
        h.Step();
        most = std::max(most, Z(t));
        least = std::min(least, Z(t));
    }
    EXPECT_NEAR(most, 15, 0.01f);
    EXPECT_NEAR(least, -15, 0.6f);
    EXPECT_NEAR(Z(t), 0, 0.01f) << "home after 0.5 + 2 x 0.6 + 0.5 s";
    EXPECT_TRUE(chair->isplay) << "a rocking that ended by itself keeps the mark";
    Tap("RockingChair");
    h.Advance(0.6f);
    EXPECT_FALSE(chair->isplay);
    EXPECT_NEAR(Z(t), 0, 0.01f);

    Tap("RockingChair");
    h.Advance(0.65f);
    ASSERT_GT(std::abs(Z(t)), 3) << "rocking";
    Tap("RockingChair");
    h.Advance(0.55f);
    EXPECT_NEAR(Z(t), 0, 0.01f);
    EXPECT_FALSE(chair->isplay);
    h.Advance(1);
    EXPECT_NEAR(Z(t), 0, 0.01f) << "the rest of the rocking was stopped";
}

// The rainbow draws a point of its arch per physics step for its second and then stands.
TEST_F(KitRoomTest, RainbowDrawsItselfInASecondAndStops) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    Quxian* rainbow = Get<Quxian>("Rainbow");
    h.Advance(2);
    const auto& points = rainbow->resultList;
    ASSERT_EQ(points.size(), 51u) << "t = 0, 0.02, ..., 1.0";
    EXPECT_NEAR(points.front().x, -5, 1e-4f);
    EXPECT_NEAR(points[25].x, 0, 1e-3f);
    EXPECT_NEAR(points[25].y, 1, 1e-3f);
    EXPECT_NEAR(points.back().x, 5, 0.05f);
    EXPECT_EQ(rainbow->lineRenderer->positionCount(), 51);
}

// The petals keep coming until there are eleven, then only recycle.
TEST_F(KitRoomTest, PetalsStopAtElevenAndRecycle) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    FManager* petals = Get<FManager>("Petals");
    h.Advance(12);
    EXPECT_EQ(petals->transform()->childCount(), 11);
    h.Advance(10);
    EXPECT_EQ(petals->transform()->childCount(), 11);
    for (eng::Transform* p : petals->transform()->children()) EXPECT_GT(p->localPosition().y, -4.62f);
}

// The picture picker wraps both ways.
TEST_F(KitRoomTest, PicturePickerWrapsBothWays) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    ChangeBG* picker = Get<ChangeBG>("PicturePicker");
    const auto* sr = picker->GetComponent<eng::SpriteRenderer>();
    picker->ChangeSp(true);
    EXPECT_EQ(picker->index, 2);
    EXPECT_EQ(sr->sprite(), picker->all[2].sprite);
    picker->ChangeSp(false);
    picker->ChangeSp(false);
    EXPECT_EQ(picker->index, 1);
    Tap("PicturePicker/LeftArrow");
    EXPECT_EQ(picker->index, 0);
}

// The jack-in-the-box plays its three animations in turn, ignores releases meanwhile, and hides.
TEST_F(KitRoomTest, JackInTheBoxPlaysItsSequenceOnceAndHides) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    PlayaniOne* jack = Get<PlayaniOne>("JackInTheBox");
    ASSERT_TRUE(jack->armatureComponent);
    EXPECT_FALSE(jack->armatureComponent->gameObject()->activeSelf());
    Tap("JackInTheBox");
    EXPECT_TRUE(jack->canclick);
    EXPECT_EQ(jack->armatureComponent->lastAnimationName(), "pop");
    h.Advance(0.5f);
    EXPECT_EQ(jack->armatureComponent->lastAnimationName(), "wobble");
    Tap("JackInTheBox");
    EXPECT_EQ(jack->armatureComponent->lastAnimationName(), "wobble") << "ignored while it runs";
    h.Advance(1.2f);
    EXPECT_FALSE(jack->canclick);
    EXPECT_FALSE(jack->armatureComponent->gameObject()->activeSelf());
}

// The sprinkler: the first release shows it and switches it on, then it runs; the next switches
// it off, and it idles.
TEST_F(KitRoomTest, SprinklerSwitchesOnRunsAndSwitchesOff) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    Penquan* sprinkler = Get<Penquan>("Sprinkler");
    ASSERT_TRUE(sprinkler->armatureComponent);
    Tap("Sprinkler");
    EXPECT_TRUE(sprinkler->armatureComponent->gameObject()->activeSelf());
    EXPECT_EQ(sprinkler->armatureComponent->lastAnimationName(), "on");
    h.Advance(0.6f);
    EXPECT_EQ(sprinkler->armatureComponent->lastAnimationName(), "running");
    Tap("Sprinkler");
    EXPECT_EQ(sprinkler->armatureComponent->lastAnimationName(), "off");
    h.Advance(0.6f);
    EXPECT_EQ(sprinkler->armatureComponent->lastAnimationName(), "idle");
    EXPECT_FALSE(sprinkler->state);
}

// The windmill stands still until tapped; taps then pause and resume it.
TEST_F(KitRoomTest, WindmillStandsStillUntilTapped) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    ClickToPlay* windmill = Get<ClickToPlay>("Windmill");
    ASSERT_TRUE(windmill->armatureComponent);
    EXPECT_FALSE(windmill->armatureComponent->isPlaying());
    Tap("Windmill");
    EXPECT_TRUE(windmill->armatureComponent->isPlaying());
    Tap("Windmill");
    EXPECT_FALSE(windmill->armatureComponent->isPlaying());
    Tap("Windmill");
    EXPECT_TRUE(windmill->armatureComponent->isPlaying());
}
