#include "game/shell/NotchScreen_Cam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "game/interaction/AdMobBannerAds.h"
#include "game/shell/NotchScreen.h"
#include "game/framework/SelectRoomMag.h"

void NotchScreen_Cam::Start() {
    cam.Reset(GetComponent<eng::Camera>());
    if (!cam) {
        eng::Debug::LogError("NotchScreen_Cam on " + gameObject()->name() + " needs a camera");
        return;
    }
    Reset();
    NotchScreen* notch = NotchScreen::Instance();
    cam->rect = notch->nowCamRect;
    notch->onScreenRotate.Add(this, [this](const eng::Rect& r) { SetCamRect(r); });
    SelectRoomMag::Instance()->BannerHeightInPixel.Add(this, [this](float px) { SetSizeH(px); });
    if (AdMobBannerAds::Instance()->isShow) SetSizeH(AdMobBannerAds::Instance()->HeightInPixels());
}

void NotchScreen_Cam::OnDestroy() {
    if (NotchScreen::HasInstance()) NotchScreen::Instance()->onScreenRotate.RemoveOwner(this);
    if (SelectRoomMag::HasInstance()) SelectRoomMag::Instance()->BannerHeightInPixel.RemoveOwner(this);
}

void NotchScreen_Cam::SetCamRect(const eng::Rect& rect) {
    if (!cam) return;
    cam->rect = rect;
    // A rotation replaces the whole viewport; a banner on screen keeps its band.
    AdMobBannerAds* banner = AdMobBannerAds::Instance();
    if (banner->isShow) SetSizeH(banner->HeightInPixels());
}

void NotchScreen_Cam::SetSizeH(float pixels) {
    if (!cam) return;
    const float h = static_cast<float>(std::max(1, eng::Screen::height()));
    cam->rect.height = std::clamp((h - pixels) / h, 0.0f, 1.0f);
}

void NotchScreen_Cam::Reset() {
    for (eng::Camera* c : eng::Camera::allCameras())
        if (c->gameObject()->name() == "NotchCamera") return;
    eng::GameObject* go = eng::GameObject::Create("NotchCamera");
    auto* black = go->AddComponent<eng::Camera>();
    black->depth = -50;
    black->cullingMask = 0;
    black->clearFlags = eng::CameraClearFlags::SolidColor;
    black->backgroundColor = eng::Color(0, 0, 0, 1);
    black->orthographic = true;
    black->nearClipPlane = 0.3f;
    black->farClipPlane = 1;
    black->rect = {0, 0, 1, 1};
    // The first supported resolution is the screen itself here.
    // A camera's scale changes nothing it draws, only what hangs under it: the room camera, which
    // carries the loading mask, the doll tray and every carried doll, keeps its own.
    if (transform()->childCount() > 0) return;
    const int w = eng::Screen::width(), hgt = std::max(1, eng::Screen::height());
    const float s = w / hgt < 2 ? 0.83f : 1.0f;
    transform()->set_localScale({s, s, s});
}
