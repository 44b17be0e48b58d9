#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

namespace {

// The main scene as shipped, arrived at the home screen; each switch is waited out.
class ArrivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
    }
    void Go(SceneNameType scene, bool in = true) {
        DontDestory::Instance()->LoadSceneFakeAsync(scene, in);
        h.Advance(4);
    }
    // Index of the first log line containing text, or -1.
    int LineOf(const std::string& text) const {
        const auto& lines = h.log().entries();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    eng::Camera* Cam() { return eng::Camera::main(); }

    eng::testing::Harness h;
};

}  // namespace

TEST_F(ArrivalTest, MusicFollowsTheSceneKeepsASharedTrackAndFadesOutWhereThereIsNone) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_EQ(audio->GetNowMusicClipName(), "SelectRoom_Bg");
    const float playedBefore = audio->musicAudioSource->time();
    Go(SceneNameType::Main_Start);
    EXPECT_EQ(audio->GetNowMusicClipName(), "SelectRoom_Bg");
    EXPECT_GT(audio->musicAudioSource->time(), playedBefore) << "the home music is not restarted";
    const struct {
        SceneNameType scene;
        const char* music;
    } cases[] = {{SceneNameType::Keting, "Keting_Bg"}, {SceneNameType::Lingjian, ""}, {SceneNameType::Garden, "Garden_Bg"}};
    for (const auto& c : cases) {
        Go(c.scene);
        EXPECT_EQ(audio->GetNowMusicClipName(), c.music) << eng::EnumName(c.scene);
    }
}

TEST_F(ArrivalTest, HomeArrivalsCountTheRoomsAndTheSecondDepartureCountsOnce) {
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    EXPECT_EQ(data.GetInRoom, 1) << "the first arrival at home";
    const struct {
        SceneNameType scene;
        bool in;
        int getInRoom;
    } steps[] = {{SceneNameType::Keting, true, 1},
                 {SceneNameType::None, false, 2},
                 {SceneNameType::Keting, true, 3},  // left home while it was 2
                 {SceneNameType::None, false, 4}};
    for (const auto& s : steps) {
        Go(s.scene, s.in);
        EXPECT_EQ(data.GetInRoom, s.getInRoom) << eng::EnumName(s.scene);
    }
}

TEST_F(ArrivalTest, RoomAnalyticsCloseTheRoomLeftBeforeOpeningTheNext) {
    Go(SceneNameType::Keting);
    Go(SceneNameType::Garden);
    const int exitKeting = LineOf("客厅场景退出");
    const int enterGarden = LineOf("花园场景进入");
    ASSERT_GE(exitKeting, 0);
    ASSERT_GE(enterGarden, 0);
    EXPECT_LT(exitKeting, enterGarden);
    EXPECT_LT(LineOf("客厅场景时长"), enterGarden);
}

TEST_F(ArrivalTest, FirstArrivalStartsAtTheLeftBoundLaterOnesWhereTheSceneWasLeft) {
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(2);  // the scene object is made at the request and switched on at 2.5 s
    eng::GameObject* keting = MyGlobal::Instance()->allSceneObj[SceneNameType::Keting].get();
    ASSERT_NE(keting, nullptr);
    eng::Transform* left = keting->transform()->Find("Left");
    ASSERT_NE(left, nullptr);
    left->set_position({-20, 0, 0});
    h.Advance(2);
    EXPECT_NEAR(Cam()->transform()->position().x, -20 + 9.6f, 1e-3f) << "Left plus the world width of 960 pixels";

    Cam()->transform()->set_position({5, 0, -10});
    Go(SceneNameType::None, false);
    Go(SceneNameType::Keting);
    EXPECT_NEAR(Cam()->transform()->position().x, 5, 1e-3f);
}

// The start screen has no camera range: a pan there, also right after a room that pans, leaves
// the camera (and the start button with it) where it is.
TEST_F(ArrivalTest, TheStartScreenDoesNotPanAfterARoomThatDoes) {
    Go(SceneNameType::Keting);
    Go(SceneNameType::None, false);
    Go(SceneNameType::Main_Start);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Main_Start);
    const float x = Cam()->transform()->position().x;
    h.Press(0, {1500, 1000});
    for (int i = 1; i <= 10; ++i) {
        h.Move(0, {1500 - 90.0f * i, 1000});
        h.Step(1);
    }
    h.Release(0);
    h.Advance(1);
    EXPECT_NEAR(Cam()->transform()->position().x, x, 1e-3f);
}

TEST_F(ArrivalTest, DropsAreKeptInsideTheView) {
    // The main camera at the origin, 9.6 x 5.4 units each side; a collider 1 wide.
    eng::GameObject* thing = eng::GameObject::Create("Thing");
    auto* box = thing->AddComponent<eng::BoxCollider>();
    box->set_size({1, 1, 0.2f});
    Cam()->transform()->set_position({0, 0, -10});
    const struct {
        eng::Vector2 drop, kept;
    } cases[] = {{{2, -7}, {2, -5.2f}}, {{-9.5f, 1}, {-9.1f, 1}}, {{9.5f, 6}, {9.1f, 6}}, {{3, 2}, {3, 2}}};
    for (const auto& c : cases) {
        const eng::Vector2 kept = MyGlobal::Instance()->Fit_InScreen(box, c.drop);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-4f) << c.drop.x << "," << c.drop.y;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-4f) << c.drop.x << "," << c.drop.y;
    }
}

// At night the rooms darken, but the home screen and the magic-world start view, which have no
// lamp or day switch to light them again, stay bright.
TEST_F(ArrivalTest, NightDarkensTheRoomsButNotTheHomeScreen) {
    DontDestory::isDay = false;
    auto* dark = h.Find("MyGlobalLight")->GetComponent<eng::SpriteRenderer>();
    const struct {
        SceneNameType scene;
        bool in;
        bool darkened;
    } cases[] = {{SceneNameType::Keting, true, true},
                 {SceneNameType::None, false, false},
                 {SceneNameType::Main_Start, true, false},
                 {SceneNameType::None, false, false}};
    for (const auto& c : cases) {
        Go(c.scene, c.in);
        EXPECT_EQ(dark->enabled(), c.darkened) << eng::EnumName(MyGlobal::Instance()->ActiveScene_Enum);
    }
    DontDestory::isDay = true;
}

// The room camera keeps clear of a cut-out as the house view does, and keeps its own scale, so the
// tray and carried dolls under it keep their size.
TEST(ScreenFittingTest, RoomCameraGetsTheSafeAreaViewport) {
    eng::testing::Harness h;
    eng::Screen::SetSize(2400, 1080);
    eng::Device::SetScreenSize(2400, 1080);
    eng::Device::SetSafeArea(eng::PixelRect{100, 0, 2300, 1080});
    eng::Device::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    RegisterGameComponents();
    h.LoadScene("Main");
    h.Advance(1);
    for (const char* path : {"Main Camera", "MyGlobal/SelectRoom/HouseView/HouseCam"}) {
        const eng::Camera* cam = h.Find(path)->GetComponent<eng::Camera>();
        EXPECT_NEAR(cam->rect.x, 100.0f / 2400, 1e-4f) << path;
    }
    EXPECT_FLOAT_EQ(h.Find("Main Camera")->transform()->localScale().x, 1);
}
