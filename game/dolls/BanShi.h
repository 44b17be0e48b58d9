#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

class FitScroll;
class Goods;

// The doll tray: a UI panel that slides up with the dolls not in the scene, closes by its button,
// by itself after 10 s without use, and at every scene change.
class BanShi : public MonoSingleton<BanShi> {
public:
    static constexpr float kOpenRise = 223;
    static constexpr float kParkDrop = 2000;
    static constexpr float kAutoCloseDelay = 10;
    // How far in front of its camera the tray stands: nearer than any room item.
    static constexpr float kCameraDistance = 5;

    eng::Ref<eng::Button> open_Btn, close_Btn;
    // The panel's open-state base.
    eng::Vector3 start_V3{0, 0, 0};
    float characterSpacingInBanshi = 0.1f;
    bool isSizeDeltaDis = true;
    eng::RoutineHandle closeBanshi_Corotine;
    bool isBanShiOpen = false;
    eng::Event<Goods*> onCharacterOutBanshi;
    eng::Event<Goods*> onCharacterInBanshi;
    // The dolls out of the row and not back yet.
    std::vector<eng::Ref<Goods>> outBanshiChara;

    // The row (the FitScroll of the descendant "ScrollRange"), found once.
    FitScroll* fitScroll();
    eng::Transform* Panel() const;
    void OpenBanshi();
    void CloseBanShi(float duration, float delay);
    // Restarts the 10 s auto-close.
    void CloseBanshi_Coro();
    // Shuts the tray at once, then shows or hides the open button.
    void ShowHideBanshi(bool isShow);

    void Awake() override;
    void Start() override;

    static void Reflect(eng::FieldTable<BanShi>& t);

private:
    void Park();
    void Closed();
    bool OverlayOpen() const;

    eng::Ref<FitScroll> fitScroll_;
    eng::Tween panelTween_;
};
