/*
 * Drives the drag, click and screenshot helpers inside a test engine harness and checks what they
 * leave behind. The pointer tests share a scene of one camera and one sprite; they set input in
 * world coordinates, step a frame, and then read the result. The screenshot test builds its own
 * harness, because it needs a backend that really draws pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/ScreenShot.h"
#include "game/framework/SpriteDrag.h"

namespace {

// A main camera at the origin and a 2x2 unit sprite at (3, 0).
struct PointerScene : ::testing::Test {
    PointerScene() {
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->set_position({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        eng::GameObject* go = eng::GameObject::Create("sprite");
        go->transform()->set_position({3, 0, 0});
        sr = go->AddComponent<eng::SpriteRenderer>();
        sr->set_sprite(eng::Sprite::Create(std::make_shared<eng::Texture2D>(200, 200)));
        h.Step();
    }
    // Members are constructed before the constructor body runs, so the engine is already up when
    // the first object is created.
    eng::testing::Harness h;
    eng::Camera* camera = nullptr;
    eng::SpriteRenderer* sr = nullptr;
};

TEST_F(PointerScene, SpriteDragFollowsThePointerWhilePressedInside) {
    auto* drag = sr->gameObject()->AddComponent<Util::SpriteDrag>();
    // The offset is added to the pointer, whichever point of the sprite was grabbed: with the
    // pointer at (1, 1) the sprite ends at (1.5, 1).
    drag->offset = {0.5f, 0};
    h.PressWorld(0, {-3, 0, 0});  // outside: nothing moves
    h.Step();
    EXPECT_FALSE(drag->isDrag);
    h.Release(0);
    h.Step();

    h.PressWorld(0, {3.5f, 0.5f, 0});
    h.Step();
    EXPECT_TRUE(drag->isDrag);
    h.MoveWorld(0, {1, 1, 0});
    h.Step();
    EXPECT_NEAR(glm::distance(sr->transform()->position(), eng::Vector3(1.5f, 1, 0)), 0, 1e-3);
    h.Release(0);
    h.Step();
    EXPECT_FALSE(drag->isDrag);
}

TEST_F(PointerScene, SpriteBtnIsTrueOnlyOnThePressFrameInside) {
    EXPECT_FALSE(Util::CommonUtil::SpriteBtn(nullptr));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "精灵参数为空"));

    h.PressWorld(0, {3.5f, 0.5f, 0});
    h.Step();
    EXPECT_TRUE(Util::CommonUtil::SpriteBtn(sr));
    h.Step();
    EXPECT_FALSE(Util::CommonUtil::SpriteBtn(sr));  // held, not pressed this frame

    // The sprite spans x from 2 to 4 and the height and depth of the point don't count: 3.9 is
    // inside even at y 100, 4.1 is outside.
    EXPECT_TRUE(Util::CommonUtil::PointBoxSameColumn(sr, {3.9f, 100, -7}));
    EXPECT_FALSE(Util::CommonUtil::PointBoxSameColumn(sr, {4.1f, 0, 0}));
}

TEST(ScreenShot, CaptureCameraGivesAnOpaquePictureOfTheRectangle) {
    eng::testing::HarnessOptions options;
    options.offscreenPixels = true;  // the null backend has no pixels to read back
    eng::testing::Harness h(options);
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<eng::Camera>();
    // The half-transparent background gives the alpha check below its point: the picture must come
    // out with alpha 1, not 0.5.
    camera->backgroundColor = {1, 0, 0, 0.5f};
    EXPECT_EQ(ScreenShot::CaptureCamera(nullptr, {0, 0, 4, 4}), nullptr);

    std::shared_ptr<eng::Texture2D> shot = ScreenShot::CaptureCamera(camera, {0, 0, 64, 32});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 32);
    const eng::Color c = shot->GetPixel(5, 5);
    EXPECT_NEAR(c.r, 1, 0.01);
    EXPECT_EQ(c.a, 1);
    EXPECT_EQ(camera->targetTexture, nullptr);  // the camera has its screen back
}

}  // namespace
