/*
 * Feeds SDL events through a window into the input module and checks the touches and flags that
 * come out. The Push helpers put hand-built events on SDL's queue, and the tests step the world to
 * have them handled before looking at eng::Input, the window or the world. This covers what
 * injected events skip: turning window coordinates into screen coordinates, and giving the mouse
 * and fingers their ids.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"

namespace {

using eng::TouchPhase;
using eng::Vector2;

// Window events through SDL's offscreen video driver: what a desktop window would send.
class InputModuleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::RenderSettings settings;
        settings.backend = eng::RenderBackendKind::Sdl;
        settings.headless = false;
        settings.width = 800;
        settings.height = 600;
        render = world.AddModule(std::make_unique<eng::RenderModule>(settings));
        // A skip in SetUp keeps the test body from running, so the bodies can use the window
        // without checking for it.
        if (!render->ok() || !render->hasWindow()) GTEST_SKIP() << "no SDL window here: " << render->error();
        world.AddModule(std::make_unique<eng::InputModule>());
        // Drops whatever opening the window has queued, so a test starts from the events it pushes
        // itself.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Takes window pixels, with y counted down from the top. SDL_TOUCH_MOUSEID as which marks an
    // event that SDL made from a finger.
    void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = render->windowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PushMouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = render->windowId();
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Here x and y are fractions of the window from 0 to 1, not pixels as for the mouse.
    void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = render->windowId();
        SDL_PushEvent(&e);
    }
    void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = render->windowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

#if defined(__SANITIZE_ADDRESS__)
    // SDL's video layer and the GL driver keep some of what they allocate until the process ends;
    // those are not this code's leaks (the injected-event tests cover the same paths for leaks).
    __lsan::ScopedDisabler driverAllocations;
#endif
    // Declared after the leak disabler and so destroyed before it, which keeps the disabler in
    // force for the world's whole life.
    eng::World world;
    eng::RenderModule* render = nullptr;
};

TEST_F(InputModuleWindowTest, MouseEventsGiveTheSameTouchesAsInjectedOnes) {
    const Vector2 at = render->WindowToScreen(100, 150);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 150);
    // SDL's own mouse copy of a touch screen finger is not a second pointer.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);
    world.Step();
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(eng::Input::GetTouch(0).position, at);
    // Window y runs down and screen y runs up: on a screen 600 high, 150 from the top becomes 450.
    EXPECT_EQ(eng::Input::GetTouch(0).position.y, static_cast<float>(eng::Screen::height()) - 150);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    PushMouseMotion(110, 150);
    world.Step();
    EXPECT_EQ(eng::EnumName(eng::Input::GetTouch(0).phase), "Moved");
    EXPECT_EQ(eng::Input::GetTouch(0).deltaPosition, render->WindowToScreen(110, 150) - at);
    PushMouseButton(SDL_MOUSEBUTTONUP, 110, 150);
    world.Step();
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    world.Step();
    EXPECT_EQ(eng::Input::touchCount(), 0);
}

TEST_F(InputModuleWindowTest, TouchScreenFingersTakeThePrimaryWhenFreeAndFurtherIdsAfter) {
    // SDL's finger ids can be any numbers; the module hands out 0 and 1 instead, in the order the
    // fingers go down.
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 78, 0.75f, 0.5f);
    world.Step();
    ASSERT_EQ(eng::Input::touchCount(), 2);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(eng::Input::GetTouch(1).position,
              Vector2(0.75f * static_cast<float>(eng::Screen::width()), 0.5f * static_cast<float>(eng::Screen::height())));
    // The mouse cannot take the primary pointer from a finger holding it.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    PushFinger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    world.Step();
    EXPECT_EQ(eng::EnumName(eng::Input::FindTouch(0)->phase), "Ended");
    // A new finger while finger 1 is still down takes the freed primary.
    PushFinger(SDL_FINGERDOWN, 79, 0.5f, 0.5f);
    // The first step shows the new finger as Began, the second as Stationary. The checks look it
    // up by id, since finger 1 has been down longer and comes before it in the list.
    world.Step();
    world.Step();
    ASSERT_NE(eng::Input::FindTouch(0), nullptr);
    EXPECT_EQ(eng::EnumName(eng::Input::FindTouch(0)->phase), "Stationary");
    EXPECT_EQ(eng::Input::touchCount(), 2);
}

TEST_F(InputModuleWindowTest, ClosingTheWindowQuitsAndF11TogglesFullScreen) {
    PushKey(SDLK_F11);
    world.Step();
    EXPECT_TRUE(render->fullscreen());
    EXPECT_FALSE(world.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event sets a flag on the world; Step still returns normally.
    world.Step();
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
