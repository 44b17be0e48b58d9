#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Armature.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/SceneProperty.h"
#include "game/kit/A2.h"
#include "game/kit/EyeBlink.h"
#include "game/kit/Guangzhu.h"
#include "game/kit/HintHand.h"
#include "game/kit/LittleGame.h"
#include "game/kit/Luz.h"
#include "game/kit/ParMove.h"
#include "game/kit/SunTfMove.h"
#include "game/kit/SwitchObjTime.h"
#include "tests/game/kit/KitRoomTest.h"

// The party room's hint hand points at the party popper from the start: down with a tap burst at
// 0.5 s, lifted again at 1.5 s, over and over; the first pop of the popper puts it away for good.
TEST_F(KitRoomTest, HintHandPointsAtThePopperUntilItIsPopped) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    HintHand* hint = Get<HintHand>("HintHand");
    eng::Transform* hand = Prop("HintHand/Hand");
    ASSERT_TRUE(hand->gameObject()->activeInHierarchy());
    ASSERT_TRUE(hint->clickCoro.IsRunning());

    // Line the loop up with a fresh start, so the times below are the loop's own.
    hint->ClickHint();
    hint->ClickHint();  // a second start replaces the first instead of running beside it
    EXPECT_NEAR(Z(hand), -20, 0.01f);
    h.Advance(0.55f);
    EXPECT_NEAR(Z(hand), 0, 0.01f);
    EXPECT_GT(hint->Click_Partic->particleCount(), 0) << "the tap burst";
    h.Advance(1.3f);
    EXPECT_NEAR(Z(hand), -20, 0.01f) << "lifted 0.3 s after the 1 s press";
    h.Advance(0.5f);
    EXPECT_NEAR(Z(hand), 0, 0.5f) << "pressing again";

    Tap("Streamers");
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(hint->clickCoro.IsRunning());
    h.Advance(3);
    EXPECT_FALSE(hand->gameObject()->activeSelf()) << "a stopped loop shows the hand no more";
    EXPECT_NEAR(Z(hand), 0, 0.01f);
}

// Fireflies show above the garden's jar, hover for a second, then fly into it and are gone; a tap
// on the jar lets out a new swarm.
TEST_F(KitRoomTest, FirefliesHoverThenFlyIntoTheJar) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    ParMove* flies = Get<ParMove>("FireflyJar/Fireflies");
    const eng::Vector3 jar = Prop("FireflyJar")->position();
    h.Advance(3);
    EXPECT_FALSE(flies->gameObject()->activeSelf()) << "the first swarm has gone into the jar";

    const auto meanDistance = [&] {
        std::vector<eng::Particle> live(64);
        const int n = flies->par->GetParticles(live);
        float sum = 0;
        for (int i = 0; i < n; ++i) sum += glm::length(live[static_cast<size_t>(i)].position - jar);
        return n ? sum / static_cast<float>(n) : 0.0f;
    };
    Tap("FireflyJar");
    ASSERT_TRUE(flies->gameObject()->activeSelf());
    h.Step(2);
    ASSERT_EQ(flies->par->particleCount(), 12);
    const float start = meanDistance();
    h.Advance(0.8f);
    EXPECT_NEAR(meanDistance(), start, 0.01f) << "hovering";
    h.Advance(0.8f);
    EXPECT_LT(meanDistance(), start * 0.5f) << "flying in";
    h.Advance(2);
    EXPECT_FALSE(flies->gameObject()->activeSelf()) << "the last one has gone out";
}

// The owl's eyes close for 0.2 s at a time, every 0.4 to 4.4 s, and always open again.
TEST_F(KitRoomTest, OwlBlinksNowAndThen) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    EyeBlink* eye = Get<EyeBlink>("Owl/EyeL");
    eng::SpriteRenderer* sr = eye->eye_SR.get();
    ASSERT_TRUE(eye->openEye_Spr && eye->closeEye_Spr.sprite);
    int blinks = 0, closedFrames = 0, longestClosed = 0, longestOpen = 0, open = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        h.Step();
        const bool closed = sr->sprite() == eye->closeEye_Spr.sprite;
        if (closed) {
            blinks += closedFrames == 0;
            longestOpen = std::max(longestOpen, open);
            open = 0;
            longestClosed = std::max(longestClosed, ++closedFrames);
        } else {
            EXPECT_EQ(sr->sprite(), eye->openEye_Spr);
            closedFrames = 0;
            ++open;
        }
    }
    EXPECT_GE(blinks, 6) << "30 s hold at least 6 blinks";
    EXPECT_NEAR(longestClosed, 12, 1) << "0.2 s shut";
    EXPECT_LE(longestOpen, 60 * 4.4 + 2);
}

// The dining-room chandelier's flame swaps its two pictures every 0.15 s.
TEST_F(KitRoomTest, ChandelierFlameFlickers) {
    ASSERT_TRUE(Enter(SceneNameType::Canting));
    Luz* flame = Get<Luz>("Chandelier/Flame");
    ASSERT_TRUE(flame->my && flame->target.sprite);
    std::shared_ptr<eng::Sprite> last = flame->spriteRenderer->sprite();
    int swaps = 0;
    for (int frame = 0; frame < 90; ++frame) {
        h.Step();
        const auto& now = flame->spriteRenderer->sprite();
        ASSERT_TRUE(now == flame->my || now == flame->target.sprite);
        swaps += now != last;
        last = now;
    }
    EXPECT_NEAR(swaps, 10, 1) << "1.5 s of 0.15 s swaps";
}

// The party room's toy traffic light: one lamp at a time, red, amber, green, 1.5 s each. Given a
// single lamp it keeps that one lit; given none it leaves the lamps alone.
TEST_F(KitRoomTest, TrafficLightCyclesItsLamps) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    SwitchObjTime* light = Get<SwitchObjTime>("TrafficLight");
    ASSERT_EQ(light->objs.size(), 3u);
    const auto lit = [&] {
        std::string out;
        for (auto& lamp : light->objs)
            if (lamp->activeSelf()) out += lamp->name() + " ";
        return out;
    };
    // Every frame one lamp; each change goes on to the next lamp, 1.5 s after the last change.
    const std::string order = "Red Amber Green Red Amber ";
    std::string shown = lit();
    int framesSinceChange = -1, changes = 0;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        h.Step();
        const std::string now = lit();
        ASSERT_EQ(std::count(now.begin(), now.end(), ' '), 1) << now;
        if (framesSinceChange >= 0) ++framesSinceChange;
        if (now == shown) continue;
        EXPECT_NE(order.find(shown + now), std::string::npos) << shown << "then " << now;
        if (framesSinceChange >= 0) {
            EXPECT_NEAR(framesSinceChange, 90, 1);
        }
        framesSinceChange = 0;
        shown = now;
        ++changes;
    }
    EXPECT_GE(changes, 4);

    light->gameObject()->SetActive(false);
    light->objs = {light->objs[2]};
    light->gameObject()->SetActive(true);
    h.Advance(5);
    EXPECT_TRUE(light->objs[0]->activeSelf());

    eng::GameObject* green = light->objs[0].get();
    light->gameObject()->SetActive(false);
    light->objs.clear();
    light->gameObject()->SetActive(true);
    h.Advance(2);
    EXPECT_TRUE(green->activeSelf());
}

// The living-room television's strip slides left a unit a frame and jumps back by one picture
// repeat once it reaches its left end.
TEST_F(KitRoomTest, TelevisionStripScrollsEndlessly) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    auto* strip = dynamic_cast<eng::RectTransform*>(Prop("TvTicker/Screen/Strip"));
    ASSERT_NE(strip, nullptr);
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 800; ++frame) {
        const float before = strip->anchoredPosition().x;
        h.Step();
        const float now = strip->anchoredPosition().x;
        ASSERT_TRUE(std::abs(now - (before - 1)) < 1e-3f || std::abs(now - (before - 1 + 360)) < 1e-3f)
            << before << " -> " << now;
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
    }
    EXPECT_GT(lowest, -270);
    EXPECT_LE(highest, 90.001f);
    EXPECT_GT(highest - lowest, 350) << "it went round";
}

// The party room's light columns keep growing and shrinking between 10 and 99 % height.
TEST_F(KitRoomTest, DiscoColumnsPulseWithinTheirRange) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    for (Guangzhu* column : room->Find("DiscoLights")->gameObject()->GetComponentsInChildren<Guangzhu>()) {
        SCOPED_TRACE(column->gameObject()->name());
        std::set<int> targets;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            h.Step();
            const float y = column->transform()->localScale().y;
            ASSERT_GE(y, 0.1f - 1e-4f);
            ASSERT_LE(y, 0.99f + 1e-4f);
            ASSERT_TRUE(column->scale >= 10 && column->scale <= 99 && column->cost >= 30 && column->cost <= 59);
            targets.insert(column->scale);
        }
        EXPECT_GE(targets.size(), 5u) << "6 s hold ten or more pulses";
    }
}

// The garden's wind vane arrow turns with the vane's bone as it swings.
TEST_F(KitRoomTest, WindVaneArrowFollowsItsBone) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    A2* vane = Get<A2>("WindVane");
    eng::Armature* armature = vane->gameObject()->GetComponent<eng::Armature>();
    float most = -90, least = 90;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        h.Step();
        EXPECT_NEAR(Z(vane->tf.get()), std::remainder(armature->GetBone("bone1")->rotation(), 360.0f), 0.6f);
        most = std::max(most, Z(vane->tf.get()));
        least = std::min(least, Z(vane->tf.get()));
    }
    EXPECT_NEAR(most, 25, 1);
    EXPECT_NEAR(least, -25, 1);
}

// The garden's sun crosses the sky as the camera scrolls: at the camera's right end it stands at
// its end x, and its height follows its path.
TEST_F(KitRoomTest, SunCrossesTheSkyWithTheCamera) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    SunTfMove* sun = Get<SunTfMove>("SunSky/Sun");
    ASSERT_TRUE(sun->isInit);
    const float rightEnd = MyGlobal::Instance()->rightDownRange->position().x -
                           SceneProperty::Instance()->HalfScreenWidth_World();
    struct Case {
        float cameraX;
        float sunX;
    };
    const float startX = sun->sunStartPos_World.x, camStart = sun->camStartPos_World.x;
    for (const Case& c : {Case{camStart, startX}, Case{rightEnd, sun->sunEndPosX},
                          Case{(camStart + rightEnd) / 2, (startX + sun->sunEndPosX) / 2}}) {
        SCOPED_TRACE(c.cameraX);
        Look(c.cameraX);
        const eng::Vector3 p = sun->transform()->position();
        EXPECT_NEAR(p.x, c.sunX, 0.01f);
        EXPECT_NEAR(p.y, sun->PathY(p.x, -100), 0.01f);
    }
    EXPECT_NEAR(sun->PathY(26, -100), 4.5f - 10.0f / 14, 0.01f) << "between the last two points";
    EXPECT_EQ(sun->PathY(40, -100), -100) << "off the path the sun keeps its height";
}

// The pool's bubble is made afresh on every visit: the one of the last visit is gone, also when the
// pool is entered straight from itself.
TEST_F(KitRoomTest, PoolBubbleIsNewOnEveryVisit) {
    ASSERT_TRUE(Enter(SceneNameType::Yongchi));
    LittleGame* game = Get<LittleGame>("BubbleGame");
    const auto bubbles = [&] { return game->transform()->childCount(); };
    ASSERT_TRUE(game->go);
    EXPECT_EQ(bubbles(), 1u);
    eng::Ref<eng::GameObject> last = game->go;
    for (SceneNameType from : {SceneNameType::Garden, SceneNameType::Yongchi}) {
        SCOPED_TRACE(eng::EnumName(from));
        if (from != SceneNameType::Yongchi) {
            DontDestory::Instance()->LoadSceneFakeAsync(from, true);
            h.Advance(5);
            EXPECT_FALSE(game->go) << "gone once the child left";
        }
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Yongchi, true);
        h.Advance(5);
        EXPECT_FALSE(last) << "the last visit's bubble is gone";
        ASSERT_TRUE(game->go);
        EXPECT_EQ(bubbles(), 1u);
        last = game->go;
    }
}
