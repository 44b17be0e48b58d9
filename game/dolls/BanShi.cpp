/*
 * Runs the sliding doll tray by moving one panel between three heights measured from start_V3:
 * parked far below, base and raised. Start records that base, then hooks the buttons, the scene
 * and data events and the list of dolls that are out. Opening raises the panel and starts the
 * auto-close timer; the button, the timer and the events lead to CloseBanShi, which reaches Closed
 * at once or when its tween completes.
 */
#include "game/dolls/BanShi.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"

namespace {
constexpr float kOpenTime = 0.5f;
constexpr float kButtonDelay = 0.01f;
}  // namespace

// A search that finds nothing is not remembered, so the next call looks again.
FitScroll* BanShi::fitScroll() {
    if (!fitScroll_) fitScroll_.Reset(FindHelper::FindChild<FitScroll>(transform(), "ScrollRange"));
    return fitScroll_.get();
}

// The panel is known only as the close button's parent, so without that button there is no panel
// to move.
eng::Transform* BanShi::Panel() const { return close_Btn ? close_Btn->transform()->parent() : nullptr; }

bool BanShi::OverlayOpen() const { return MyGlobal::HasInstance() && MyGlobal::Instance()->Gameobj; }

void BanShi::Awake() {
    // The tray hangs a little in front of the camera it was made under, wherever it was made, and
    // its screen-space parts are drawn and touched through that camera.
    eng::Camera* cam = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<eng::Camera>() : nullptr;
    if (!cam) return;
    transform()->set_localPosition({0, 0, kCameraDistance});
    transform()->set_localRotation(eng::Quaternion(1, 0, 0, 0));
    for (eng::Canvas* canvas : gameObject()->GetComponentsInChildren<eng::Canvas>(true))
        if (canvas->renderMode == eng::RenderMode::ScreenSpaceCamera && !canvas->worldCamera) canvas->worldCamera.Reset(cam);
}

void BanShi::Start() {
    if (eng::Transform* b = FindHelper::FindChild(transform(), "Open_Btn")) open_Btn.Reset(b->gameObject()->GetComponent<eng::Button>());
    if (eng::Transform* b = FindHelper::FindChild(transform(), "Close_Btn")) close_Btn.Reset(b->gameObject()->GetComponent<eng::Button>());
    // The base has to be read before Park moves the panel, or later heights would be measured from
    // the parked place.
    if (eng::Transform* panel = Panel()) start_V3 = panel->localPosition();
    Park();
    onCharacterOutBanshi.Add(this, [this](Goods* g) { outBanshiChara.emplace_back(g); });
    onCharacterInBanshi.Add(this, [this](Goods* g) {
        // Removes each entry for this doll, duplicates included, and sweeps out references that
        // have gone null.
        std::erase_if(outBanshiChara, [g](const eng::Ref<Goods>& r) { return !r || r.get() == g; });
    });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) {
        const auto& hidden = MyGlobal::Instance()->hideBanshiScenes;
        ShowHideBanshi(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
    });
    MyEvent::Instance()->GetMyData.Add(this, [this] { CloseBanShi(0, 0); });
    if (open_Btn) open_Btn->onClick.Add(this, [this] {
            if (!OverlayOpen()) OpenBanshi();
        });
    if (close_Btn) close_Btn->onClick.Add(this, [this] {
            if (OverlayOpen()) return;
            AudioManager::Instance()->PlaySound(SoundType::closeBanshi);
            CloseBanShi(0.5f, 0.1f);
        });
}

void BanShi::Park() {
    if (eng::Transform* panel = Panel()) panel->set_localPosition(start_V3 - eng::Vector3(0, kParkDrop, 0));
}

void BanShi::OpenBanshi() {
    AudioManager::Instance()->PlaySound(SoundType::openBanshi);
    if (open_Btn) open_Btn->gameObject()->SetActive(false);
    if (eng::Transform* panel = Panel()) {
        // The panel jumps from its parked place to the base and rises from there: with a base y of
        // 0 it starts at 0 and stops at 223.
        panel->set_localPosition(start_V3);
        panelTween_.Kill();
        panelTween_ = eng::DOLocalMoveY(panel, start_V3.y + kOpenRise, kOpenTime);
    }
    MyGlobal::Instance()->MoveY(true, kOpenTime);
    CloseBanshi_Coro();
    isBanShiOpen = true;
}

void BanShi::CloseBanShi(float duration, float delay) {
    // The flag stays true until Closed runs, so a call during the closing slide passes this test
    // and replaces that slide. CloseBanShi(0, 0) then finishes it at once.
    if (!isBanShiOpen) return;
    CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    if (close_Btn) {
        // The button stays off during the slide; Closed turns it on again.
        close_Btn->set_enabled(false);
        close_Btn->set_interactable(false);
    }
    MyGlobal::Instance()->MoveY(false, duration);
    panelTween_.Kill();
    eng::Transform* panel = Panel();
    // Both times must be zero or less to skip the tween; a zero duration with a delay still waits.
    if (!panel || (duration <= 0 && delay <= 0)) {
        Closed();
        return;
    }
    eng::Ref<BanShi> self(this);
    panelTween_ = eng::DOLocalMoveY(panel, start_V3.y, duration)
                      .SetEase(eng::Ease::OutQuad)
                      .SetDelay(delay)
                      .OnComplete([self] {
                          if (self) self->Closed();
                      });
}

void BanShi::Closed() {
    if (close_Btn) {
        close_Btn->set_interactable(true);
        close_Btn->set_enabled(true);
    }
    if (open_Btn) open_Btn->gameObject()->SetActive(true);
    Park();
    isBanShiOpen = false;
}

void BanShi::CloseBanshi_Coro() {
    // Dropping the old timer first keeps an earlier opening from closing the tray too soon.
    CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    eng::Ref<BanShi> self(this);
    closeBanshi_Corotine = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->CloseBanShi(0.5f, 0.1f);
        },
        kAutoCloseDelay));
}

void BanShi::ShowHideBanshi(bool isShow) {
    CloseBanShi(0, 0);
    eng::Ref<BanShi> self(this);
    // Closing an open tray switches the open button on in Closed, so the wanted visibility is set
    // a moment later and has the last word.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self, isShow] {
            if (self && self->open_Btn) self->open_Btn->gameObject()->SetActive(isShow);
        },
        kButtonDelay));
}

void BanShi::Reflect(eng::FieldTable<BanShi>& t) {
    t.Field("characterSpacingInBanshi", &BanShi::characterSpacingInBanshi);
    t.Field("isSizeDeltaDis", &BanShi::isSizeDeltaDis);
}
