/*
 * Watches the device orientation and turns the safe area into a camera viewport for either
 * landscape side. Update stores the viewport in nowCamRect before it invokes onScreenRotate, so
 * listeners and later readers get the same value. Each side's rectangle is computed on first use
 * and then kept.
 */
#include "game/shell/NotchScreen.h"

namespace {

bool Unset(const eng::Rect& r) { return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0; }

float ScreenWidth() { return static_cast<float>(std::max(1, eng::Device::screenWidth())); }

}  // namespace

void NotchScreen::Init() {
    nowCamRect = {0, 0, 1, 1};
    eng::World::Current().DontDestroyOnLoad(gameObject());
}

const eng::Rect& NotchScreen::LandScapeLeftRect() {
    if (Unset(landScapeLeftRect_))
        landScapeLeftRect_ = {static_cast<float>(eng::Device::safeArea().x) / ScreenWidth(), 0, 1, 1};
    return landScapeLeftRect_;
}

const eng::Rect& NotchScreen::LandScapeRightRect() {
    if (Unset(landScapeRightRect_)) {
        const eng::PixelRect safe = eng::Device::safeArea();
        // On a screen 2400 pixels wide with a safe area ending at 2300, the width is 2300 / 2400,
        // about 0.96.
        landScapeRightRect_ = {0, 0, static_cast<float>(safe.x + safe.width) / ScreenWidth(), 1};
    }
    return landScapeRightRect_;
}

void NotchScreen::Update() {
    const eng::ScreenOrientation now = eng::Device::orientation();
    // Raised on a change only: raised every frame it would wipe the banner band every frame.
    if (screenOrientation == now) return;
    screenOrientation = now;
    // Other orientations keep the last viewport but are still announced.
    if (now == eng::ScreenOrientation::LandscapeRight) nowCamRect = LandScapeRightRect();
    else if (now == eng::ScreenOrientation::LandscapeLeft) nowCamRect = LandScapeLeftRect();
    onScreenRotate.Invoke(nowCamRect);
}
