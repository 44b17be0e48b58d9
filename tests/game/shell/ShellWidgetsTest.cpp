/*
 * Drives buttons, cameras, text and effects through a simulated engine and checks the numbers they
 * leave behind. Every test builds a Harness before it creates objects or asks for singletons, and
 * the table-driven tests build a new one per row, so no position, event or singleton state carries
 * over. Touches are placed in screen pixels and followed by steps, which give the components
 * frames in which to react. Expected values mostly come from the screen size and the camera's
 * orthographic size, so changing either means recalculating the tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/GameComponents.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/shell/CamCtrl.h"
#include "game/shell/CamMatchWidth.h"
#include "game/shell/CameraUtil.h"
#include "game/interaction/MyCollButton.h"
#include "game/shell/NotchScreen.h"
#include "game/shell/NotchScreen_Cam.h"
#include "game/framework/SelectRoomMag.h"
#include "game/shell/ShowSpecial.h"
#include "game/shell/TextSpacing.h"

namespace {

// Places the camera at z -10, looking at objects on the z 0 plane. The function given to
// SceneProperty looks up the main camera when called instead of holding this pointer, so it
// depends on the MainCamera tag set here.
eng::Camera* MakeCamera(float size) {
    eng::GameObject* go = eng::GameObject::Create("Cam");
    go->tag = "MainCamera";
    go->transform()->set_position({0, 0, -10});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographicSize = size;
    SceneProperty::Instance()->SetMainCam_Func = [] { return eng::Camera::main(); };
    return cam;
}

// A 2 x 2 collider button at the origin, its events counted.
struct CountedButton {
    // The three handlers capture this, so the struct must stay at one address for as long as the
    // button can raise events. The tests keep it as a local declared after the harness and don't
    // copy it.
    explicit CountedButton(bool canClick = true) {
        eng::GameObject* go = eng::GameObject::Create("Button");
        go->AddComponent<eng::BoxCollider>()->set_size({2, 2, 0.2f});
        button = go->AddComponent<MyCollButton>();
        button->canClick = canClick;
        button->OnPressDown.Add([this] { ++downs; });
        button->OnPressUp.Add([this] { ++ups; });
        button->OnPressClick.Add([this] { ++clicks; });
    }
    MyCollButton* button;
    int downs = 0, ups = 0, clicks = 0;
};

}  // namespace

// Moves the finger sideways between press and release. 31 pixels is 31 / 108 = 0.287 units and
// clicks, while 32.4 pixels is exactly 0.3 and does not, which pins the comparison as strict. Even
// the longest move, 0.306 units, stays inside the button's half width of 1, so leaving the
// collider can't be what prevents the click.
TEST(MyCollButtonTest, ClickNeedsTravelStrictlyBelowThreshold) {
    // Ortho size 5 on a 1080-pixel screen: 108 pixels per unit, so 0.3 units is 32.4 pixels.
    const struct {
        float pixels;
        bool click;
    } cases[] = {{31, true}, {32.4f, false}, {33, false}};
    for (const auto& c : cases) {
        eng::testing::Harness h;
        MakeCamera(5);
        CountedButton b;
        h.Step();
        h.Press(0, {960, 540});
        h.Step();
        h.Move(0, {960 + c.pixels, 540});
        h.Step();
        h.Release(0);
        h.Step();
        // Down and up are counted in every row, so a missing click is due to the travel and not to
        // a touch that missed the button.
        EXPECT_EQ(b.downs, 1) << c.pixels;
        EXPECT_EQ(b.ups, 1) << c.pixels;
        EXPECT_EQ(b.clicks, c.click ? 1 : 0) << c.pixels;
    }
}

TEST(MyCollButtonTest, IgnoredPressStillReleasesButNeverClicks) {
    eng::testing::Harness h;
    MakeCamera(5);
    // Clicking is off when the finger goes down, so the press itself must go uncounted while the
    // release is still reported.
    CountedButton b(false);
    h.Step();
    h.Press(0, {960, 540});
    h.Step();
    b.button->canClick = true;  // turned on before the release: the ignored press still gives no click
    h.Release(0);
    h.Step();
    EXPECT_EQ(b.downs, 0);
    EXPECT_EQ(b.ups, 1);
    EXPECT_EQ(b.clicks, 0);
}

TEST(MyCollButtonTest, AddsABoxColliderOnlyWhenThereIsNone) {
    eng::testing::Harness h;
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    bare->AddComponent<MyCollButton>();
    // The collider is looked for after a step, so the button has had a frame to set itself up.
    h.Step();
    EXPECT_NE(bare->GetComponent<eng::BoxCollider>(), nullptr);
}

// The house view's camera between markers at y ld and ru, with a still reference camera so that
// the finger's world point does not move with the view. Ortho size 5: 108 pixels per unit.
struct HouseView {
    // The marker named ld takes the upper limit and ru the lower one, as the rows with 20 and -20
    // show. The camera gets its starting height here, before the caller's first step.
    HouseView(float y, float ld, float ru) {
        eng::GameObject* still = eng::GameObject::Create("ReferenceCamera");
        still->transform()->set_position({0, 0, -10});
        auto* ref = still->AddComponent<eng::Camera>();
        ref->orthographicSize = 5;
        // Switched off and left untagged, this camera only serves to convert finger positions and
        // doesn't compete with the main camera.
        ref->set_enabled(false);
        MyGlobal::Instance()->referenceCamera.Reset(ref);
        cam = MakeCamera(5);
        eng::GameObject* top = eng::GameObject::Create("ld");
        top->transform()->set_position({0, ld, 0});
        eng::GameObject* bottom = eng::GameObject::Create("ru");
        bottom->transform()->set_position({0, ru, 0});
        ctrl = cam->gameObject()->AddComponent<CamCtrl>();
        ctrl->ldTf.Reset(top->transform());
        ctrl->ruTf.Reset(bottom->transform());
        cam->transform()->set_position({0, y, -10});
    }
    float y() const { return cam->transform()->position().y; }
    eng::Camera* cam;
    CamCtrl* ctrl;
};

// Each row gives the start height, both markers, the finger's speed and the height expected after
// the drag and after the release. In the fourth row 27 pixels is 0.25 units, so the view goes from
// 2.75 to 3, then coasts 8 x 0.25 = 2 units to 5. Covering 2 units in 0.1 seconds is 20 units a
// second, and the next row's 1.25 units in 0.0625 seconds is the same speed.
TEST(CamCtrlTest, ReleaseSpringsBackCoastsOrStays) {
    // The finger goes down `pixels` a frame for `frames` frames (the view rises), then lets go.
    const struct {
        float y, ld, ru, pixels;
        int frames;
        float dragged, target, seconds;
    } cases[] = {
        {7.6f, 20, -20, 0, 1, 7.6f, 6.6f, 0.05f},
        {0.5f, 20, -20, 0, 1, 0.5f, 0.97f, 0.0485f},
        {3, 20, -20, 0, 1, 3, 3, 0},               // a still last frame: no movement
        {2.75f, 20, -20, 27, 1, 3, 5, 0.1f},       // 0.25 units in the last frame coast on eight times that
        {3, 4.5f, -20, 27, 1, 3.25f, 4.5f, 0.0625f},  // the coast stops at the upper marker...
        {3, 4, -20, 108, 4, 4, 4, 0},              // ...and so does the drag, while the finger goes on
        {3, 20, 2, -108, 4, 2, 2, 0},
    };
    for (const auto& c : cases) {
        eng::testing::Harness h;
        HouseView view(c.y, c.ld, c.ru);
        h.Step();
        eng::Vector2 finger{960, 540};
        h.Press(0, finger);
        h.Step();
        for (int i = 0; i < c.frames; ++i) {
            // Screen y grows upwards, so subtracting moves the finger down. At 108 pixels a frame
            // the view would rise one unit each time, but with the marker at 4 it stops after the
            // first of the four frames.
            finger.y -= c.pixels;
            h.Move(0, finger);
            h.Step();
        }
        EXPECT_NEAR(view.y(), c.dragged, 1e-3f) << c.y << " " << c.pixels;
        h.Release(0);
        h.Step();
        // Rows that should stay put are left out, because their distance to the target is already
        // zero and can't become smaller.
        if (c.seconds > 0.02f) {
            EXPECT_LT(std::abs(view.y() - c.target), std::abs(c.dragged - c.target)) << "moving";
        }
        // The extra 0.02 seconds leaves room for the last frame to land on the target.
        h.Advance(c.seconds + 0.02f);
        EXPECT_NEAR(view.y(), c.target, 1e-3f) << c.y << " " << c.pixels;
    }
}

TEST(CamCtrlTest, NewPressStopsTheCoastAndOnlyPressesOnTheViewCount) {
    eng::testing::Harness h;
    HouseView view(2.75f, 20, -20);
    // With the viewport half as high, the view ends at pixel 540, so a press at y 270 is in its
    // middle.
    view.cam->rect = {0, 0, 1, 0.5f};  // the view covers the lower half of the screen
    h.Step();
    h.Press(0, {960, 270});
    h.Step();
    h.Move(0, {960, 243});
    h.Step();
    h.Release(0);
    h.Step(2);
    h.Tap({960, 270});
    const float stopped = view.y();
    // The drag alone brings the view to 2.75 + 0.25 = 3, so a height above 3 proves that the coast
    // had begun before the tap ended it.
    EXPECT_GT(stopped, 3);
    h.Advance(0.2f);
    EXPECT_FLOAT_EQ(view.y(), stopped) << "the coast was killed by the new press";

    // Starts at y 800, above the view, and crosses into it at 540. Where the press began decides,
    // so the view must stay still even while the finger is over it.
    h.Drag({960, 800}, {960, 500}, 0.2f);  // starts above the view
    h.Advance(0.2f);
    EXPECT_FLOAT_EQ(view.y(), stopped);
}

// The cut-out is tried on each side in turn. On the left the viewport's x moves to 100 / 2400 =
// 0.042 while the width stays 1; on the right x stays 0 and the width shrinks to 2300 / 2400 =
// 0.958. The inner block ends the first harness before the second starts, and the singleton is
// fetched again after that.
TEST(NotchScreenTest, ViewportsKeepClearOfTheCutOut) {
    {
        eng::testing::Harness h;
        eng::Device::SetScreenSize(2400, 1080);
        eng::Device::SetSafeArea(eng::PixelRect{100, 0, 2300, 1080});
        eng::Device::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
        NotchScreen* notch = NotchScreen::Instance();
        h.Step();
        EXPECT_NEAR(notch->nowCamRect.x, 100.0f / 2400, 1e-4f);
        EXPECT_FLOAT_EQ(notch->nowCamRect.width, 1);
    }
    eng::testing::Harness h;
    eng::Device::SetScreenSize(2400, 1080);
    eng::Device::SetSafeArea(eng::PixelRect{0, 0, 2300, 1080});
    eng::Device::SetOrientation(eng::ScreenOrientation::LandscapeRight);
    NotchScreen* notch = NotchScreen::Instance();
    h.Step();
    EXPECT_FLOAT_EQ(notch->nowCamRect.x, 0);
    EXPECT_NEAR(notch->nowCamRect.width, 2300.0f / 2400, 1e-4f);
}

TEST(NotchScreenCamTest, BannerBandAndOneBlackCamera) {
    eng::testing::Harness h;
    eng::Camera* cam = MakeCamera(5);
    auto* fit = cam->gameObject()->AddComponent<NotchScreen_Cam>();
    h.Step();
    // The height is read straight after the event, with no step between, so the handler has to
    // resize the viewport at once: (1080 - 50) / 1080 = 0.954.
    SelectRoomMag::Instance()->BannerHeightInPixel.Invoke(50);
    EXPECT_NEAR(cam->rect.height, 1030.0f / 1080, 1e-4f);
    fit->SetSizeH(0);
    EXPECT_FLOAT_EQ(cam->rect.height, 1);
    fit->SetSizeH(5000);
    EXPECT_FLOAT_EQ(cam->rect.height, 0) << "a band taller than the screen leaves no negative viewport";

    eng::GameObject* second = eng::GameObject::Create("Second");
    second->AddComponent<eng::Camera>();
    second->AddComponent<NotchScreen_Cam>();
    h.Step();
    int black = 0;
    // Adds one for each camera object with this name. Two fitted cameras must still give a total
    // of one.
    for (eng::Camera* c : eng::Camera::allCameras()) black += c->gameObject()->name() == "NotchCamera";
    EXPECT_EQ(black, 1);
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1) << "only the camera that made the black camera is rescaled";
}

// On the 4:3 screen both components reach 6.667: 5 x 1.778 / 1.333 for the first and 10 x 0.75 /
// 0.5625 x 0.5 for the second. On the wide 2400 screen they differ: CamMatchWidth keeps 5, while
// CameraUtil goes down to 10 x 0.45 / 0.5625 x 0.5 = 4.
TEST(CameraSizeTest, MatchWidthAndRatio) {
    const struct {
        int w, h;
        float matchWidth, util;
    } cases[] = {{1440, 1080, 5 * 1920.0f / 1080 / (1440.0f / 1080), 10 * (1080.0f / 1440) / (1080.0f / 1920) * 0.5f},
                 {2400, 1080, 5, 4},
                 {1920, 1080, 5, 5}};
    for (const auto& c : cases) {
        eng::testing::Harness h;
        eng::Screen::SetSize(c.w, c.h);
        eng::GameObject* a = eng::GameObject::Create("A");
        // The object stays inactive until its size and isExpand are set. Activating it must then
        // do the resizing, because the sizes are checked without a step.
        a->SetActive(false);
        auto* camA = a->AddComponent<eng::Camera>();
        camA->orthographicSize = 5;
        a->AddComponent<CamMatchWidth>()->isExpand = true;
        a->SetActive(true);
        eng::GameObject* b = eng::GameObject::Create("B");
        b->SetActive(false);
        auto* camB = b->AddComponent<eng::Camera>();
        camB->orthographicSize = 10;
        b->AddComponent<CameraUtil>();
        b->SetActive(true);
        EXPECT_NEAR(camA->orthographicSize, c.matchWidth, 1e-3f) << c.w;
        EXPECT_NEAR(camB->orthographicSize, c.util, 1e-3f) << c.w;
    }
}

// With a spacing of 2, left anchoring shifts character k by 2k. Right anchoring shifts it by -2 x
// (4 - k), so the first of four moves by -8 and the last by -2.
TEST(TextSpacingTest, ShiftsCharactersByAnchoring) {
    const struct {
        eng::TextAnchor anchor;
        float perChar[4];
    } cases[] = {{eng::TextAnchor::MiddleLeft, {0, 2, 4, 6}}, {eng::TextAnchor::LowerRight, {-8, -6, -4, -2}}};
    for (const auto& c : cases) {
        eng::testing::Harness h;
        eng::GameObject* go = eng::GameObject::Create("Label", nullptr, true);
        auto* text = go->AddComponent<eng::Text>();
        text->set_text("abcd");
        text->set_alignment(c.anchor);
        auto* spacing = go->AddComponent<TextSpacing>();
        spacing->Spacing = 2;
        eng::VertexHelper vh;
        // Four characters of six vertices each. They all start at x 0, so the x read back is the
        // shift itself.
        for (int i = 0; i < 24; ++i) vh.AddVert({});
        spacing->ModifyMesh(vh);
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 6; ++v)
                EXPECT_FLOAT_EQ(vh.vertices()[static_cast<size_t>(k * 6 + v)].position.x, c.perChar[k]) << k;
    }
}

TEST(SelectRoomMagTest, SuggestsRoomsNotYetEnteredThenAnyButTheLast) {
    eng::testing::Harness h;
    SelectRoomMag* mag = SelectRoomMag::Instance();
    EXPECT_EQ(mag->RandomScene(), SceneNameType::None) << "no room registered";
    for (SceneNameType s : {SceneNameType::Keting, SceneNameType::Garden, SceneNameType::BedRoom}) {
        // A room is entered in both the lookup table and the list of random candidates before any
        // is asked for.
        mag->startScene[s] = SceneClass{s, nullptr};
        mag->startRandomScenes.push_back(s);
    }
    // Twelve visits among three rooms go on well after each could have been new, so the later ones
    // cover the choice among rooms already entered. Setting NowSceneT plays the part of entering
    // the suggested room.
    for (int visit = 0; visit < 12; ++visit) {
        const SceneNameType last = mag->NowSceneT;
        const SceneNameType next = mag->RandomScene();
        EXPECT_NE(next, last);
        EXPECT_NE(next, SceneNameType::None);
        mag->NowSceneT = next;
    }
}

TEST(ShowSpecialTest, EveryEnableReplaysTheRevealFromZero) {
    eng::testing::Harness h;
    eng::GameObject* fx = eng::GameObject::Create("Fx");
    // Kept inactive while the child and the component are added, so the first reveal starts with
    // the loop's own SetActive.
    fx->SetActive(false);
    eng::GameObject* halo = eng::GameObject::Create("guang", fx->transform());
    eng::GameObject* shown = eng::GameObject::Create("Shown");
    fx->AddComponent<TazuEffect::ShowSpecial>()->showObj.Reset(shown);
    for (int round = 0; round < 2; ++round) {
        fx->SetActive(true);
        h.Advance(0.25f);
        // A quarter second giving 22.5 degrees means 90 degrees a second. A spin that carried on
        // from the first round's 0.75 seconds would show about 90 here in the second.
        EXPECT_NEAR(halo->transform()->eulerAngles().z, 22.5f, 1.5f) << "the spin starts from 0 on every enable";
        h.Advance(0.5f);
        EXPECT_NEAR(halo->transform()->localScale().x, 1, 1e-3f);
        EXPECT_NEAR(shown->transform()->localScale().x, 1, 1e-3f);
        fx->SetActive(false);
        // Disabling has to shrink both objects to zero at once, as no step follows; otherwise the
        // next enable would begin with them at full size.
        EXPECT_FLOAT_EQ(halo->transform()->localScale().x, 0);
        EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 0);
    }
}

// The shipped sparkle, taken from the pool by its name as the quest items take it: each use
// replays the reveal and the sparkle gives itself back to the pool to be reused.
TEST(ShowSpecialTest, ShippedSparkleRevealsAndGoesBackToThePool) {
    eng::testing::Harness h;
    RegisterGameComponents();
    h.LoadScene("Main");
    h.Advance(1);
    const eng::GameObject* sparkle = MyGlobal::Instance()->ShowSpecial_Effect();
    ASSERT_NE(sparkle, nullptr);
    eng::GameObject* first = nullptr;
    for (int use = 0; use < 2; ++use) {
        eng::GameObject* fx = GameObjectPool::Instance()->CreateObject(sparkle->name(), sparkle, {1, 2, 0});
        // The first pass only remembers the object, so the comparison below has meaning from the
        // second pass on.
        if (!first) first = fx;
        EXPECT_EQ(fx, first) << "the pool hands the same sparkle out again";
        h.Advance(0.6f);
        EXPECT_NEAR(fx->transform()->Find("guang")->localScale().x, 1, 1e-3f) << use;
        EXPECT_NEAR(fx->transform()->Find("Star")->localScale().x, 1, 1e-3f) << use;
        // Brings the total to 1.6 seconds after the sparkle was taken, by which time it must have
        // switched itself off.
        h.Advance(1.0f);
        EXPECT_FALSE(fx->activeSelf()) << "back in the pool after its time";
    }
}
