/*
 * Builds small props in code inside a fixture room and checks what a tap or a held touch does to
 * them. The main fixture puts a camera at the origin and hands out props with a box collider, so
 * that a tap at a world point reaches them. Each test adds the components under test, lets a frame
 * or more run so they can start, then touches the prop and moves the time on. Results are read
 * from public fields, from the darkness shared by the lamps and the weather, and from the log. Two
 * derived fixtures add a tilting can with its markers and an oven with its door.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Cake.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/Topple.h"
#include "game/interaction/TouchItem.h"
#include "game/rooms/CakeVessel.h"
#include "game/rooms/ChangeWeather.h"
#include "game/rooms/Clicktoshow.h"
#include "game/rooms/OpenLight.h"
#include "game/rooms/OpenLightDB.h"
#include "game/rooms/OpenLightOrder.h"
#include "game/rooms/TellingTime.h"
#include "game/rooms/Zhuzhaideng.h"
#include "game/interaction/DontDestory.h"
#include "tests/game/support/FoodFixture.h"

namespace {

// A room of the shipped food table seen by a main camera at the origin (108 px per unit).
class RoomPropsTest : public FoodFixture {
protected:
    void SetUp() override {
        FoodFixture::SetUp();
        DontDestory::isDay = true;
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->set_position({0, 0, -10});
        // This is half the view height: 10 units at 108 px each give a screen 1080 px high.
        cam->AddComponent<eng::Camera>()->orthographicSize = 5;
        // The camera is looked up at each call and not captured, so the function keeps no pointer
        // to this test's camera.
        SceneProperty::Instance()->SetMainCam_Func = [] { return eng::Camera::main(); };
        light = MyGlobalLight::Instance();
    }
    // The flag lives for the whole app; later tests start by day again.
    void TearDown() override { DontDestory::isDay = true; }

    // A 2 x 2 box collider at `at` under the room, with the components `add` puts on it.
    eng::GameObject* Prop(const std::string& name, const eng::Vector3& at = {0, 0, 0}) {
        eng::GameObject* go = eng::GameObject::Create(name, room->transform());
        go->transform()->set_position(at);
        go->AddComponent<eng::BoxCollider>()->set_size({2, 2, 0.2f});
        return go;
    }

    // Both the weather switch and the lamps move its endFade, so tests measure changes in units of
    // stepA.
    MyGlobalLight* light = nullptr;
};

TEST_F(RoomPropsTest, WeatherSwitchFlipsTheFlagBeforeTheDarkness) {
    eng::GameObject* go = Prop("Weather");
    eng::GameObject* sun = eng::GameObject::Create("SunThings", room->transform());
    eng::GameObject* moon = eng::GameObject::Create("MoonThings", room->transform());
    go->AddComponent<MyCollButton>();
    auto* weather = go->AddComponent<ChangeWeather>();
    weather->haveSunMoon = false;
    weather->day_Objs.emplace_back(sun);
    weather->night_Objs.emplace_back(moon);
    // The lists are filled first, so that the day state applies to them: the night object must be
    // hidden before the first tap.
    weather->InitDay();
    h.Step();
    EXPECT_FALSE(moon->activeSelf());

    h.TapWorld({0, 0, 0});
    EXPECT_FALSE(DontDestory::isDay);
    // Called with the flag as it was before the tap, the night share would have been clamped away.
    EXPECT_NEAR(light->endFade, light->stepA * light->dayNightMultiple, 1e-5f);
    EXPECT_TRUE(moon->activeSelf());
    EXPECT_FALSE(sun->activeSelf());

    h.Advance(1.1f);
    h.TapWorld({0, 0, 0});
    EXPECT_TRUE(DontDestory::isDay);
    EXPECT_NEAR(light->endFade, 0, 1e-5f);
    EXPECT_TRUE(sun->activeSelf());
}

// The same two taps run on four kinds of lamp. The level is read just before the first tap, so the
// check does not depend on what an earlier lamp left behind.
TEST_F(RoomPropsTest, EveryLampDarkensOneStepWhenSwitchedOffAndLightensWhenOn) {
    // Each lamp starts on; two taps switch it off and on again.
    const struct {
        const char* name;
        std::function<void(eng::GameObject*)> make;
    } lamps[] = {
        {"Zhuzhaideng", [](eng::GameObject* go) { go->AddComponent<Zhuzhaideng>(); }},
        {"OpenLight", [](eng::GameObject* go) { go->AddComponent<OpenLight>(); }},
        {"OpenLightDB",
         [](eng::GameObject* go) {
             go->AddComponent<MyCollButton>();
             go->AddComponent<OpenLightDB>();
         }},
        {"OpenLightOrder",
         [](eng::GameObject* go) {
             auto* chain = go->AddComponent<OpenLightOrder>();
             chain->lightObjs.emplace_back(go->transform()->GetChild(0)->gameObject());
         }},
    };
    for (const auto& lamp : lamps) {
        eng::GameObject* go = Prop(lamp.name, {0, 0, 0});
        // The child must exist before make runs, because the chain entry takes it as GetChild(0).
        eng::GameObject::Create("Light", go->transform())->AddComponent<eng::SpriteRenderer>();
        lamp.make(go);
        h.Advance(0.1f);
        const float start = light->endFade;
        h.TapWorld({0, 0, 0});
        EXPECT_NEAR(light->endFade, start + light->stepA, 1e-5f) << lamp.name;
        // This leaves time for a switch that runs over several frames; the chain takes no tap
        // until it has finished.
        h.Advance(3);
        h.TapWorld({0, 0, 0});
        EXPECT_NEAR(light->endFade, start, 1e-5f) << lamp.name;
        h.Advance(3);
        // The next lamp stands on the same spot, so this one has to be gone before that lamp is
        // tapped.
        eng::DestroyImmediate(go);
    }
}

// Looks at the chain twice. About 0.1 s after the tap the first bulb is off while the third still
// burns; some 0.6 s later the third is off too and taps count again.
TEST_F(RoomPropsTest, ChainOfLightsSwitchesOneAfterAnotherAndTakesNoTapMeanwhile) {
    eng::GameObject* go = Prop("FairyLights");
    auto* chain = go->AddComponent<OpenLightOrder>();
    for (int i = 0; i < 3; ++i) chain->lightObjs.emplace_back(eng::GameObject::Create("Bulb", go->transform()));
    h.Advance(0.1f);  // the chain is set on its first frame, one light a frame
    h.TapWorld({0, 0, 0});
    h.Advance(0.1f);
    EXPECT_FALSE(chain->lightObjs[0]->activeSelf());
    EXPECT_TRUE(chain->lightObjs[2]->activeSelf());
    EXPECT_FALSE(chain->canClick);
    // isLighting already holds the new state, off, while the bulbs are still going out. Had this
    // tap counted, it would be true again.
    h.TapWorld({0, 0, 0});
    EXPECT_FALSE(chain->isLighting) << "a tap while switching is ignored";
    h.Advance(0.6f);
    EXPECT_FALSE(chain->lightObjs[2]->activeSelf());
    EXPECT_TRUE(chain->canClick);
}

// Hours after 12 lose 12, so 13 is spoken as 1, but midnight stays 0 and noon stays 12. Minute 45
// is split into 40 and 5, while 7, 20 and 30 are one word each, and a full hour still says 0. The
// last word changes from am to pm at 12.
TEST_F(RoomPropsTest, ClockSaysTheHourOnATwelveHourDial) {
    using Words = std::vector<std::string>;
    const struct {
        int hour, minute;
        Words words;
    } cases[] = {
        {9, 7, {"now", "9", "7", "am"}},         {0, 5, {"now", "0", "5", "am"}},
        {12, 0, {"now", "12", "0", "pm"}},       {13, 45, {"now", "1", "40", "5", "pm"}},
        {23, 20, {"now", "11", "20", "pm"}},     {18, 30, {"now", "6", "30", "pm"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TellingTime::SpeakTime(c.hour, c.minute), c.words) << c.hour << ":" << c.minute;
}

TEST_F(RoomPropsTest, ClockSpeaksWordAfterWordAndIgnoresTapsMeanwhile) {
    // A fixed time makes the sentence known in advance: now, 1, 40, 5, pm.
    eng::Clock::Set({2026, 3, 1, 13, 45, 0});
    auto* clock = Prop("Clock")->AddComponent<TellingTime>();
    h.Step();
    float sentence = 0;
    // The length is summed from the clips themselves, so the test still holds when a recording
    // gets longer or shorter.
    for (const std::string& word : TellingTime::SpeakTime(13, 45))
        sentence += eng::Resources::LoadShared<eng::AudioClip>(TellingTime::kClipPrefix + word)->length();
    h.TapWorld({0, 0, 0});
    EXPECT_FALSE(clock->isFinished);
    // Five words, each as long as its clip.
    h.Advance(sentence - 0.2f);
    // This tap comes 0.2 s before the end and the next look 0.1 s after it. A sentence started
    // again here would still be running then.
    h.TapWorld({0, 0, 0});
    EXPECT_FALSE(clock->isFinished);
    h.Advance(0.3f);
    EXPECT_TRUE(clock->isFinished) << "the second tap started no second sentence";
    EXPECT_FALSE(h.log().Contains(eng::LogType::Warning, "no voice clip"));
}

class ToppleTest : public RoomPropsTest {
protected:
    void SetUp() override {
        RoomPropsTest::SetUp();
        eng::GameObject* can = Prop("WateringCan", {0, 0, 0});
        item = can->AddComponent<TouchItem>();
        // Topple finds its spout by this name and logs an error when there is none.
        eng::GameObject* spout = eng::GameObject::Create("HitColl", can->transform());
        spout->transform()->set_localPosition({1.5f, 0, 0});
        spout->AddComponent<eng::BoxCollider>()->set_size({1, 1, 0.2f});
        topple = can->AddComponent<Topple>();
        // The whole can turns and takes the spout along. At 45 degrees the spout's centre moves
        // from (1.5, 0) to about (1.06, 1.06), and its lowest corner, at y 0.35, still dips into a
        // marker that reaches up to 0.5. Smaller boxes could lose that overlap.
        topple->dragRotateTf.Reset(can->transform());
        topple->onHitIn.Add([this](eng::BoxCollider* c) { hits.push_back(c); });
        spoutColl = spout->GetComponent<eng::BoxCollider>();
    }
    // A water marker under the spout.
    eng::BoxCollider* Puddle(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name, room->transform());
        // Kept inactive while it is put together, so that it first becomes active with its place,
        // collider and food type set.
        go->SetActive(false);
        go->transform()->set_position({1.5f, 0, 0});
        go->AddComponent<eng::BoxCollider>()->set_size({1, 1, 0.2f});
        go->AddComponent<FoodTitle>()->foodType = FoodEnum::water;
        go->SetActive(true);
        return go->GetComponent<eng::BoxCollider>();
    }
    TouchItem* item = nullptr;
    Topple* topple = nullptr;
    eng::BoxCollider* spoutColl = nullptr;
    std::vector<eng::BoxCollider*> hits;
};

// The spout's collider is on only while the touch lasts. Reports compare samples half a second
// apart, so the first can come at 0.5 s at the earliest.
TEST_F(ToppleTest, ReportsOnlyWhatStayedUnderTheSpoutForHalfASecond) {
    eng::BoxCollider* stays = Puddle("Stays");
    eng::BoxCollider* leaves = Puddle("Leaves");
    h.Step();
    EXPECT_FALSE(spoutColl->enabled());
    item->MyOnTouchDown.Invoke();
    EXPECT_TRUE(spoutColl->enabled());
    h.Step();
    EXPECT_TRUE(hits.empty()) << "nothing at the first sample";
    h.Advance(0.25f);
    // Moved between the two samples: it was there at the first and is missing at 0.5 s, so only
    // the other marker is reported.
    leaves->transform()->set_position({10, 0, 0});
    EXPECT_NEAR(item->transform()->localEulerAngles().z, 45, 1e-2f);
    h.Advance(0.3f);
    EXPECT_EQ(hits, std::vector<eng::BoxCollider*>{stays});
    h.Advance(0.5f);
    EXPECT_EQ(hits.size(), 2u) << "a marker that stays is reported every half second";

    item->MyOnTouchUp.Invoke();
    EXPECT_FALSE(spoutColl->enabled());
    h.Advance(0.25f);
    EXPECT_NEAR(item->transform()->localEulerAngles().z, 0, 1e-2f);
    // Two more sample times pass here, enough to show a sampling that went on after the touch.
    h.Advance(1);
    EXPECT_EQ(hits.size(), 2u) << "no report after the touch ends";
}

// Held for 2.2 s over a marker that stays: reported at about 0.5, 1.0, 1.5 and 2.0 s, to every
// handler in the order they were added.
TEST_F(ToppleTest, AMarkerThatStaysIsReportedEveryHalfSecondToEachHandlerInOrder) {
    eng::BoxCollider* stays = Puddle("Stays");
    std::vector<int> order;
    // These come after the fixture's own handler, which fills hits, so each report reaches three
    // handlers.
    topple->onHitIn.Add([&order](eng::BoxCollider*) { order.push_back(1); });
    topple->onHitIn.Add([&order](eng::BoxCollider*) { order.push_back(2); });
    h.Step();
    item->MyOnTouchDown.Invoke();
    // Ends between the fourth report at 2.0 s and a fifth at 2.5 s, so a frame more or less does
    // not change the count.
    h.Advance(2.2f);
    item->MyOnTouchUp.Invoke();
    h.Advance(1);
    EXPECT_EQ(hits, std::vector<eng::BoxCollider*>(4, stays));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
}

// Let go in the middle of its tilt, the can tilts straight back instead of finishing the tilt.
TEST_F(ToppleTest, LetGoMidTiltItTiltsBack) {
    h.Step();
    item->MyOnTouchDown.Invoke();
    // Still within the tilt, which the half-second test finds complete at 0.25 s.
    h.Advance(0.1f);
    item->MyOnTouchUp.Invoke();
    h.Advance(0.3f);
    // An angle just below zero may be read as 359.99; the remainder folds it to -0.01, which
    // passes.
    EXPECT_NEAR(std::remainder(item->transform()->localEulerAngles().z, 360.0f), 0, 1e-2f);
}

// Without a spout child the pourer says so and stays an ordinary item.
TEST_F(RoomPropsTest, APourerWithoutASpoutIsInert) {
    eng::GameObject* can = Prop("NoSpout");
    auto* item = can->AddComponent<TouchItem>();
    auto* topple = can->AddComponent<Topple>();
    int hits = 0;
    topple->onHitIn.Add([&hits](eng::BoxCollider*) { ++hits; });
    h.Step();
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "no child \"HitColl\""));
    item->MyOnTouchDown.Invoke();
    // With a spout, this would be long enough for two reports.
    h.Advance(1.2f);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(topple->sourceItem);
}

class CakeVesselTest : public RoomPropsTest {
protected:
    // A cupboard with the two door buttons and the oven receptor, a mould inside.
    void BuildOven(bool filled) {
        eng::GameObject* cupboard = eng::GameObject::Create("Oven", room->transform());
        opened = Prop("Opened");
        opened->transform()->SetParent(cupboard->transform());
        opened->AddComponent<MyCollButton>();
        eng::GameObject* closed = Prop("Closed", {5, 0, 0});
        closed->transform()->SetParent(cupboard->transform());
        closed->AddComponent<MyCollButton>();
        eng::GameObject* inside = eng::GameObject::Create("Inside", cupboard->transform());
        // Well below the door button, whose box ends at y -1, so a tap at the origin is meant for
        // the door.
        inside->transform()->set_position({0, -3, 0});
        oven = inside->AddComponent<CakeVessel>();
        oven->ishave = true;
        eng::GameObject::Create("Point", inside->transform());
        mould = Spawn<Cake>("Props/CakeMould", {0, -3, 0}, inside->transform());
        // ASSERT macros need a function that returns void, so the parts are handed to the tests
        // through the fields.
        ASSERT_NE(mould, nullptr);
        mould->isEmpty = !filled;
        h.Step();
    }
    eng::GameObject* opened = nullptr;
    CakeVessel* oven = nullptr;
    Cake* mould = nullptr;
};

TEST_F(CakeVesselTest, ShuttingTheDoorOnAFilledMouldBakesItThreeSecondsLater) {
    BuildOven(true);
    // Looked up before the tap, because baking takes the cake out of the mould and Find on the
    // mould would no longer reach it.
    eng::Transform* batch = mould->transform()->Find("cake");
    ASSERT_NE(batch, nullptr);
    h.TapWorld({0, 0, 0});
    EXPECT_FALSE(oven->doorUsable());
    EXPECT_FALSE(opened->GetComponent<MyCollButton>()->canClick);
    // The looks at 2.9 s and 3.1 s close in on the three seconds; the logged baking count marks
    // the moment.
    h.Advance(2.9f);
    EXPECT_FALSE(h.log().Contains("餐厅烤蛋糕的次数"));
    h.Advance(0.2f);
    EXPECT_TRUE(h.log().Contains("餐厅烤蛋糕的次数"));
    EXPECT_NE(batch->parent(), mould->transform()) << "the baked cake stays in the room";
    EXPECT_TRUE(oven->doorUsable());
}

TEST_F(CakeVesselTest, AnEmptyMouldOnlyLetsTheDoorBeUsedAgain) {
    BuildOven(false);
    h.TapWorld({0, 0, 0});
    EXPECT_TRUE(oven->doorUsable());
    // Past the three seconds a baking takes, so the missing log line shows that none was started.
    h.Advance(3.5f);
    EXPECT_FALSE(h.log().Contains("餐厅烤蛋糕的次数"));
}

TEST_F(RoomPropsTest, OverlayPropOpensOneOverlayInFrontOfTheCamera) {
    eng::GameObject* prop = Prop("Workbench");
    prop->AddComponent<MyCollButton>();
    prop->AddComponent<Clicktoshow>()->target = "Lingjian/LingjianGame";
    h.Step();
    TouchFrame* router = eng::FindObjectOfType<TouchFrame>();
    ASSERT_NE(router, nullptr);
    h.TapWorld({0, 0, 0});
    ASSERT_TRUE(global->Gameobj);
    EXPECT_EQ(global->Gameobj->transform()->parent(), eng::Camera::main()->transform());
    // One unit in front of the camera is z -9 in the world, nearer than the props at z 0.
    EXPECT_EQ(global->Gameobj->transform()->localPosition(), eng::Vector3(0, 0, 1));
    EXPECT_FALSE(router->enabled());

    eng::GameObject* first = global->Gameobj.get();
    // The touch router is off by now, so Open is called directly instead of through a tap.
    prop->GetComponent<Clicktoshow>()->Open();
    EXPECT_EQ(global->Gameobj.get(), first) << "one overlay at a time";

    // With the old overlay still referenced, the one-overlay rule would end Open before it tried
    // the missing path.
    global->Gameobj.Reset();
    prop->GetComponent<Clicktoshow>()->target = "Lingjian/Missing";
    prop->GetComponent<Clicktoshow>()->Open();
    EXPECT_FALSE(global->Gameobj);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Lingjian/Missing"));
}

}  // namespace
