/*
 * Plays room switches in the loaded Main scene on simulated time and checks what the player would
 * see and what the game remembers. The fixture listens to the event hub, and Mark turns each event
 * into a text with its frame and its time since the latest Request. A test asks for a switch
 * directly or through taps, advances the harness past the end of the switch, then looks at the
 * active room object, the back stack in sceneNameLayer and the camera positions in sceneCamPos.
 * Directly after a request the tests see only what happens inside the call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/DoorType.h"
#include "game/shell/Loading.h"
#include "game/interaction/MyCollButton.h"
#include "game/shell/RoomList.h"

namespace {

// The main scene as shipped, arrived at the home screen, with every hub event time-stamped.
class SceneSwitchTest : public ::testing::Test {
protected:
    // The handlers are added after the first simulated second, so the arrival at the home screen
    // leaves no entries and a test begins with an empty event list.
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        MyEvent* hub = MyEvent::Instance();
        hub->startLoadingScene.Add([this] { Mark("start"); });
        // Reads the active scene at the moment of the event. On a switch away from home the tests
        // expect "data:SelectRoom", so this event must come before the active scene changes.
        hub->GetMyData.Add([this] { Mark("data:" + eng::EnumName(MyGlobal::Instance()->ActiveScene_Enum)); });
        hub->LoadSceneDone.Add([this](SceneNameType s) { Mark("done:" + eng::EnumName(s)); });
        hub->CloseLoading.Add([this](SceneNameType s) { Mark("close:" + eng::EnumName(s)); });
    }

    // The three vectors grow together, so one index describes one event in all of them. Several
    // tests clear only events; after that, times and frames can no longer be matched to it by
    // index.
    void Mark(const std::string& what) {
        events.push_back(what);
        frames.push_back(eng::Time::frameCount());
        times.push_back(eng::Time::time() - t0);
    }
    void Request(SceneNameType scene, bool in) {
        // Stamped before the call because the start event is raised inside it, and Mark subtracts
        // t0.
        t0 = eng::Time::time();
        DontDestory::Instance()->LoadSceneFakeAsync(scene, in);
    }
    // Looks with contains before indexing, since operator[] would add an empty entry for a scene
    // that was never registered. An entry that holds no object counts as off.
    bool On(SceneNameType scene) {
        auto& objs = MyGlobal::Instance()->allSceneObj;
        return objs.contains(scene) && objs[scene] && objs[scene]->activeSelf();
    }
    eng::Camera* Cam() { return eng::Camera::main(); }
    // The house door's point on the screen, through the house view's own camera.
    eng::Vector2 HouseDoor(const std::string& room) {
        // The house has its own camera, so the main camera would give the wrong pixel. The lookups
        // are not checked: the room name must match an existing door, or a null pointer is
        // followed here.
        const eng::Vector3 s = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")
                                   ->GetComponent<eng::Camera>()
                                   ->WorldToScreenPoint(h.Find("MyGlobal/SelectRoom/HouseView/Door_" + room)->transform()->position());
        return {s.x, s.y - 40};  // the lower part of the door, clear of the carousel
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(events.begin(), events.end(), what)); }

    eng::testing::Harness h;
    std::vector<std::string> events;
    std::vector<int> frames;
    std::vector<float> times;
    // Simulated time of the latest Request; the entries in times count from it.
    float t0 = 0;
};

}  // namespace

TEST_F(SceneSwitchTest, SwitchAnnouncesEachStepOnTime) {
    Request(SceneNameType::Keting, true);
    // No frame has run yet, so this shows that the start event and the loading screen both come
    // from within the request.
    ASSERT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(On(SceneNameType::Loading));
    // A switch takes about 3 s, 2.5 s to the arrival and 0.5 s to the closing, so 4 s covers it
    // with a second to spare.
    h.Advance(4);
    ASSERT_EQ(events, (std::vector<std::string>{"start", "data:SelectRoom", "done:Keting", "close:Keting"}));
    EXPECT_NEAR(times[1], 1.5f, 1.0f / 60);
    EXPECT_GE(times[2], 2.5f);
    // The upper bound is about 2.542 s: the two frames named in the message, plus half a frame so
    // that rounding of the summed frame times does not fail the test.
    EXPECT_LT(times[2], 2.5f + 2.5f / 60) << "the switch comes at the first frame past 2.5 s, the arrival one frame later";
    // Measured from the arrival and not from the request, so the frame or two by which the arrival
    // is late does not add to the error.
    EXPECT_NEAR(times[3] - times[2], 0.5f, 1.0f / 60);
    EXPECT_FALSE(On(SceneNameType::Loading));
    EXPECT_FALSE(MyGlobal::Instance()->LoadingMask->enabled());
}

TEST_F(SceneSwitchTest, GoingInAndBackRestoresCameraAndStack) {
    DontDestory* root = DontDestory::Instance();
    // Any x away from the usual one would do: the 7 is to turn up again in sceneCamPos and on the
    // camera after the way back.
    Cam()->transform()->set_position({7, 0, -10});
    Request(SceneNameType::Garden, true);
    EXPECT_FALSE(root->PlayAds);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::Garden));
    // The stack holds the scene that was left, not the one entered, so going from home to the
    // garden leaves only SelectRoom on it.
    EXPECT_EQ(root->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom});

    // With in set to false the destination comes from the back stack, so None is only a
    // placeholder here.
    Request(SceneNameType::None, false);
    EXPECT_TRUE(root->PlayAds);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::SelectRoom));
    EXPECT_FALSE(On(SceneNameType::Garden));
    EXPECT_TRUE(root->sceneNameLayer.empty());
    EXPECT_FLOAT_EQ(root->sceneCamPos[SceneNameType::SelectRoom], 7.0f);
    EXPECT_FLOAT_EQ(Cam()->transform()->position().x, 7.0f);

    // The two finished switches have filled the list; without clearing it the check for silence
    // below could not pass.
    events.clear();
    Request(SceneNameType::None, false);
    h.Advance(4);
    EXPECT_TRUE(events.empty()) << "going back with an empty stack does nothing";
}

// A switch is refused while Gameobj holds an object. The refusal comes after the start event and
// the loading screen but before GetMyData, so "start" stays the only entry, and neither the back
// stack nor the saved camera positions may change.
TEST_F(SceneSwitchTest, OpenOverlayRefusesTheSwitchWithoutRecordingIt) {
    MyGlobal::Instance()->Gameobj.Reset(eng::GameObject::Create("Overlay"));
    Request(SceneNameType::Keting, true);
    // Just past the one second for which the loading screen shows, so a screen that stays up for a
    // full switch would be caught.
    h.Advance(1.1f);
    EXPECT_FALSE(On(SceneNameType::Loading)) << "the refused switch flashes the loading screen for a second";
    h.Advance(3);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(On(SceneNameType::SelectRoom));
    EXPECT_TRUE(DontDestory::Instance()->sceneNameLayer.empty());
    // Asks with contains because indexing the map would itself create the entry whose absence is
    // checked.
    EXPECT_FALSE(DontDestory::Instance()->sceneCamPos.contains(SceneNameType::SelectRoom));
}

TEST_F(SceneSwitchTest, MissingSceneObjectFallsBackToTheSceneLeft) {
    Request(SceneNameType::None, true);  // there is no packed "SceneObjs/None"
    h.Advance(4);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "SceneObjs/None cannot be loaded"));
    // The done and close events name the scene that is really shown at the end, SelectRoom, and
    // not the None that was asked for.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "data:SelectRoom", "done:SelectRoom", "close:SelectRoom"}));
    EXPECT_TRUE(On(SceneNameType::SelectRoom));
    EXPECT_FALSE(On(SceneNameType::Loading));
    // The scene left must not stay on the stack when the switch ends where it began, or Back would
    // lead from home to home.
    EXPECT_TRUE(DontDestory::Instance()->sceneNameLayer.empty());
}

TEST_F(SceneSwitchTest, LoadingScreenAlternatesPromotionAndFreshTips) {
    auto* loading = MyGlobal::Instance()->allSceneObj[SceneNameType::Loading]->GetComponent<Loading>();
    ASSERT_NE(loading, nullptr);
    // Stands for "no tip yet", so the first pass compares against a value that no shown tip has.
    int lastTip = -1;
    for (int i = 0; i < 6; ++i) {
        // Even passes enter Keting and odd ones go back, so each pass is a real switch. For
        // example i = 0 goes in and expects the promotion, i = 1 goes back and expects the tip.
        Request(i % 2 ? SceneNameType::None : SceneNameType::Keting, i % 2 == 0);
        const bool promotion = i % 2 == 0;
        EXPECT_EQ(loading->tuijian->activeSelf(), promotion) << "switch " << i;
        EXPECT_EQ(loading->last->activeSelf(), !promotion) << "switch " << i;
        // Checked on promotion passes too, so the index has to change on every switch, even when
        // the tip panel is hidden. The value is read right after the request, before a frame runs.
        EXPECT_NE(loading->index, lastTip) << "a tip never follows itself";
        lastTip = loading->index;
        h.Advance(4);
    }
}

TEST_F(SceneSwitchTest, SpriteDoorOpensOnTheFirstTapAndLeadsBackOnTheSecond) {
    Request(SceneNameType::BedRoom, true);
    h.Advance(4);
    eng::GameObject* door = h.Find("MyGlobal/BedRoom/BackDoor");
    ASSERT_NE(door, nullptr);
    const eng::Vector3 at = door->transform()->position();
    // Brings the door to the middle of the screen horizontally, so that the world point tapped
    // next is in view.
    Cam()->transform()->set_position({at.x, 0, -10});
    h.TapWorld(at);
    EXPECT_TRUE(door->GetComponent<DoorType>()->isDoorOpen);
    // Find does not return a child that is switched off, so these two lookups tell which picture
    // of the door is showing.
    EXPECT_TRUE(h.Find("MyGlobal/BedRoom/BackDoor/Open"));
    EXPECT_FALSE(h.Find("MyGlobal/BedRoom/BackDoor/Closed"));
    EXPECT_TRUE(On(SceneNameType::BedRoom));
    h.TapWorld(at);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::SelectRoom)) << "the open door leads back";

    Request(SceneNameType::BedRoom, true);
    h.Advance(4);
    // The door pointer from the first visit is used again: the room object is switched off and on
    // between visits, not built anew.
    EXPECT_FALSE(door->GetComponent<DoorType>()->isDoorOpen) << "every arrival shows the door closed again";
    EXPECT_TRUE(h.Find("MyGlobal/BedRoom/BackDoor/Closed"));
}

TEST_F(SceneSwitchTest, BackButtonClosesAnOpenOverlayFirst) {
    Request(SceneNameType::Keting, true);
    h.Advance(4);
    const eng::Vector2 backButton{100, 980};
    MyGlobal::Instance()->Gameobj.Reset(eng::GameObject::Create("Overlay"));
    // Drops the events of the way into Keting, so that an entry after the tap could only come from
    // the Back button.
    events.clear();
    h.Tap(backButton);
    h.Step();
    EXPECT_FALSE(MyGlobal::Instance()->Gameobj);
    EXPECT_EQ(h.Find("Overlay"), nullptr);
    EXPECT_TRUE(events.empty()) << "no switch while closing the overlay";
    h.Tap(backButton);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::SelectRoom)) << "the next press goes back";
}

TEST_F(SceneSwitchTest, HouseViewDoorEntersItsRoom) {
    eng::GameObject* houseCam = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam");
    eng::GameObject* door = h.Find("MyGlobal/SelectRoom/HouseView/Door_Keting");
    ASSERT_NE(houseCam, nullptr);
    ASSERT_NE(door, nullptr);
    const eng::Vector3 s = houseCam->GetComponent<eng::Camera>()->WorldToScreenPoint(door->transform()->position());
    h.Tap({s.x, s.y});
    // The target is set during the tap itself, so this tells a missed door from a switch that
    // fails later.
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::Keting);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::Keting));
}

TEST_F(SceneSwitchTest, HouseViewScrollsOnlyUnderPressesOnTheHouse) {
    eng::Transform* houseCam = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")->transform();
    const float rest = houseCam->position().y;
    // The swipe also moves 80 pixels down, so a house that listened to it would visibly scroll.
    h.Drag({700, 560}, {1300, 480}, 0.3f);  // a swipe of the carousel
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(houseCam->position().y, rest) << "a carousel swipe leaves the house where it is";
    // The finger moves 90 pixels down and the camera goes up. At 100 pixels a unit that is about
    // 0.9 units, hence the bound of 0.8 below.
    h.Drag({510, 150}, {510, 60}, 0.25f);  // on the house, below the carousel
    h.Advance(0.5f);
    EXPECT_GT(houseCam->position().y, rest + 0.8f);
}

TEST_F(SceneSwitchTest, HouseDoorOpensOnlyWithoutSlidingAndOutlinesUnderThePointer) {
    eng::GameObject* door = h.Find("MyGlobal/SelectRoom/HouseView/Door_Keting");
    eng::GameObject* outline = door->transform()->Find("Miaobian")->gameObject();
    const eng::Vector3 s = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")
                               ->GetComponent<eng::Camera>()
                               ->WorldToScreenPoint(door->transform()->position());
    const eng::Vector2 at{s.x, s.y - 40};  // the lower part of the door, clear of the carousel
    // A move without a press is a hover, which is enough to show the outline.
    h.Move(0, at);
    h.Step();
    EXPECT_TRUE(outline->activeSelf());
    h.Move(0, {at.x + 400, at.y});
    h.Step();
    EXPECT_FALSE(outline->activeSelf());

    // 100 pixels a unit: a slide of 0.35 units is no click, 0.25 is.
    const struct {
        float pixels;
        SceneNameType entered;
    } cases[] = {{35, SceneNameType::None}, {25, SceneNameType::Keting}};
    for (const auto& c : cases) {
        h.Press(0, at);
        h.Step();
        h.Move(0, {at.x + c.pixels, at.y});
        h.Step();
        h.Release(0);
        h.Step();
        EXPECT_EQ(DontDestory::Instance()->nextSceneName, c.entered) << c.pixels;
    }
}

TEST_F(SceneSwitchTest, DoorPartlyUnderTheCarouselIgnoresPressesOverIt) {
    auto* door = h.Find("MyGlobal/SelectRoom/HouseView/Door_Keting")->GetComponent<MyCollButton>();
    int downs = 0, ups = 0;
    door->OnPressDown.Add([&] { ++downs; });
    door->OnPressUp.Add([&] { ++ups; });
    const eng::Vector3 s = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")
                               ->GetComponent<eng::Camera>()
                               ->WorldToScreenPoint(door->transform()->position());
    const eng::Vector2 overCarousel{s.x, s.y + 100};
    // Makes sure the point really lies on the carousel; otherwise the zero counts below would
    // prove nothing about the UI blocking the door.
    ASSERT_TRUE(DontDestory::IsPointerHitUI(overCarousel));
    h.Tap(overCarousel);
    EXPECT_EQ(door->mouseDownPos, overCarousel) << "the press is still recorded";
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::None);
}

// A second request while a switch runs, whatever asks for it, is refused and logged: the switch
// that runs ends where it was headed, with one GetMyData and the back stack moved once.
TEST_F(SceneSwitchTest, SecondRequestDuringASwitchIsIgnored) {
    const struct {
        SceneNameType scene;
        bool in;
        const char* label;
    } seconds[] = {{SceneNameType::Keting, true, "another room"},
                   {SceneNameType::Garden, true, "the same room again"},
                   {SceneNameType::None, false, "back"},
                   {SceneNameType::SelectRoom, false, "out to the home screen"}};
    for (const auto& second : seconds) {
        DontDestory* root = DontDestory::Instance();
        ASSERT_TRUE(root->sceneNameLayer.empty());
        events.clear();
        // A line left from the pass before would satisfy the "is ignored" check without a new
        // refusal.
        h.log().Clear();
        Request(SceneNameType::Garden, true);
        // At 0.5 s the running switch has not reached GetMyData, which comes at 1.5 s, so a second
        // request that got through could still disturb every later step.
        h.Advance(0.5f);
        root->LoadSceneFakeAsync(second.scene, second.in);
        // Ends 5 s after the first request. A second switch wrongly accepted at 0.5 s would be
        // over by about 3.5 s, so its events would show in the list.
        h.Advance(4.5f);
        EXPECT_TRUE(On(SceneNameType::Garden)) << second.label;
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Garden) << second.label;
        EXPECT_EQ(root->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom}) << second.label;
        EXPECT_EQ(Count("data:SelectRoom"), 1) << second.label;
        // There is one "start" only: a request refused because a switch is running is silent on
        // the hub, unlike one refused because of an open overlay.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "data:SelectRoom", "done:Garden", "close:Garden"}))
            << second.label;
        EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "is ignored")) << second.label;
        // Returns home so that the back stack is empty again, as the next pass asserts at its
        // start.
        Request(SceneNameType::None, false);
        h.Advance(4);
        ASSERT_TRUE(On(SceneNameType::SelectRoom));
    }
}

// Under the loading screen nothing answers a touch: not the house view's doors (another camera),
// not the carousel (the UI), not the house view's scroll.
TEST_F(SceneSwitchTest, MaskSwallowsEveryCameraAndTheUiUntilTheSwitchEnds) {
    auto* door = h.Find("MyGlobal/SelectRoom/HouseView/Door_Keting")->GetComponent<MyCollButton>();
    int presses = 0;
    door->OnPressDown.Add([&] { ++presses; });
    eng::Transform* houseCam = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")->transform();
    // Taken while the house view is still on, before the request hides the scene behind the
    // loading screen.
    const eng::Vector2 keting = HouseDoor("Keting");
    Request(SceneNameType::Garden, true);
    h.Step();
    // Read after the first frame of the switch, so that only movement caused by the touches below
    // counts.
    const float houseY = houseCam->position().y;
    h.Tap(keting);
    h.Tap({960, 510});  // the centred card
    h.Drag({510, 150}, {510, 60}, 0.25f);
    EXPECT_EQ(presses, 0);
    EXPECT_FLOAT_EQ(houseCam->position().y, houseY);
    EXPECT_FALSE(h.log().Contains(eng::LogType::Log, "is ignored")) << "no second request even reached the switch";
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::Garden));
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom});
}

// The loading screen is the last thing drawn on every frame it is up, from the frame of the
// request to the frame it closes, over the house view's camera and the UI alike.
TEST_F(SceneSwitchTest, LoadingScreenIsDrawnOverEverythingWhileItIsUp) {
    eng::GameObject* loading = MyGlobal::Instance()->allSceneObj[SceneNameType::Loading].get();
    // Kept as a reference, so every Step in the loop shows the draw order of the frame just run.
    const auto& drawn = h.engine().render().lastDrawOrder();
    int framesUp = 0;
    Request(SceneNameType::Keting, true);
    // The limit of 600 frames is 10 s at 60 frames a second and keeps a loading screen that never
    // closes from hanging the test.
    while (loading->activeSelf() && framesUp < 600) {
        h.Step();
        // The screen may close during the Step; that frame is no longer its own and is not
        // checked.
        if (!loading->activeSelf()) break;
        ++framesUp;
        ASSERT_FALSE(drawn.empty());
        ASSERT_TRUE(drawn.back()->drawObject()->transform()->IsChildOf(loading->transform()))
            << drawn.back()->drawObject()->name() << " is drawn over the loading screen at frame " << framesUp;
    }
    // 180 frames are 3 s at 60 frames a second, the 2.5 s to the arrival plus the 0.5 s to the
    // closing.
    EXPECT_GE(framesUp, 180) << "up for the whole switch";
    EXPECT_TRUE(On(SceneNameType::Keting));
}

// Back pressed with a second finger while the first carries the dining room's apple: the apple is
// dropped in the dining room as the switch starts and is there on the next visit.
TEST_F(SceneSwitchTest, ItemHeldThroughASwitchLandsInItsOwnRoom) {
    Request(SceneNameType::Canting, true);
    h.Advance(4);
    eng::GameObject* apple = h.Find("MyGlobal/Canting/FoodCorner/SideTable/Apple");
    ASSERT_NE(apple, nullptr);
    const eng::Vector3 at = apple->transform()->position();
    Cam()->transform()->set_position({at.x, 0, -10});
    // One frame with the moved camera before the apple's place on the screen is worked out; a
    // point taken before the move would miss it.
    h.Step();
    const eng::Vector2 p = h.WorldToScreen(at);
    h.Press(1, p);
    h.Step(2);
    h.Move(1, p + eng::Vector2(-150, 60));
    h.Step(3);
    auto* goods = apple->GetComponent<Goods>();
    ASSERT_EQ(goods->FingerID, 1) << "the apple is carried";
    h.Tap({100, 980});  // Back, with a second finger held
    // No time is advanced after the tap, so the release must happen as part of starting the
    // switch. -1 means that no finger holds the item.
    EXPECT_EQ(goods->FingerID, -1) << "released the moment the switch starts";
    eng::Transform* canting = MyGlobal::Instance()->allSceneObj[SceneNameType::Canting]->transform();
    EXPECT_TRUE(apple->transform()->IsChildOf(canting));
    h.Advance(4);
    // The finger is lifted only after the home screen is back; this late release must not pull the
    // apple out of its room.
    h.Release(1);
    h.Advance(1);
    EXPECT_TRUE(On(SceneNameType::SelectRoom));
    EXPECT_TRUE(apple->transform()->IsChildOf(canting));
}

// A sprite door into another room opens on the first tap and leads through on the second; a
// scene link leads through on one tap.
TEST_F(SceneSwitchTest, GardenGateLeadsToThePoolAndThePoolSignBack) {
    Request(SceneNameType::Garden, true);
    h.Advance(4);
    eng::GameObject* gate = h.Find("MyGlobal/Garden/GateToYongchi");
    ASSERT_NE(gate, nullptr);
    const eng::Vector3 at = gate->transform()->position();
    events.clear();
    h.TapWorld(at);
    EXPECT_TRUE(h.Find("MyGlobal/Garden/GateToYongchi/Open"));
    EXPECT_TRUE(events.empty()) << "the first tap only opens the gate";
    h.TapWorld(at);
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::Yongchi));

    eng::GameObject* sign = h.Find("MyGlobal/Yongchi/SignToGarden");
    ASSERT_NE(sign, nullptr);
    h.TapWorld(sign->transform()->position());
    h.Advance(4);
    EXPECT_TRUE(On(SceneNameType::Garden));
    // The sign is a way forward and not a step back: each scene left is pushed, so the garden
    // stands on the stack although it is the room now shown.
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer,
              (std::vector<SceneNameType>{SceneNameType::SelectRoom, SceneNameType::Garden, SceneNameType::Yongchi}));
    EXPECT_FALSE(h.Find("MyGlobal/Garden/GateToYongchi/Open")) << "the gate shows closed again";
}
