#include "game/quest/CF_CollectFood.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"

void CF_CollectFood::Reflect(eng::FieldTable<CF_CollectFood>& t) {
    t.Field("foodMatVessels", &CF_CollectFood::foodMatVessels).Field("cookFoodType", &CF_CollectFood::cookFoodType);
}

// The places read their saved state on their own first frame; the board looks one frame later.
void CF_CollectFood::Start() { StartCoroutine(InitNextFrame()); }

eng::Routine CF_CollectFood::InitNextFrame() {
    co_await eng::NextFrame();
    Init();
}

void CF_CollectFood::Init() {
    collBtn.Reset(GetComponent<MyCollButton>());
    btnSR.Reset(GetComponent<eng::SpriteRenderer>());
    for (const auto& place : foodMatVessels)
        if (place) place->onUnlock.Add(this, [this] { DecideUnlock(); });
    DecideUnlock();
    if (!collBtn) return;
    collBtn->OnPressDown.Add(this, [this] {
        if (isAllUnlock) SetButtonGrey(kPressed);
    });
    collBtn->OnPressUp.Add(this, [this] {
        if (isAllUnlock) SetButtonGrey(1);
    });
    collBtn->OnPressClick.Add(this, [this] {
        if (isAllUnlock) CookFood::Instance()->StartCookFood(cookFoodType);
    });
}

void CF_CollectFood::SetButtonGrey(float c) {
    if (btnSR) btnSR->color = {c, c, c, 1};
}

// A place whose title names no quest item can never be laid: it does not hold the dish back.
void CF_CollectFood::DecideUnlock() {
    isAllUnlock = std::all_of(foodMatVessels.begin(), foodMatVessels.end(), [](const eng::Ref<CF_C_FoodMatVessel>& v) {
        return !v || !v->HasIngredient() || v->isUnlock;
    });
    SetButtonGrey(isAllUnlock ? 1 : kGrey);
    if (!isAllUnlock) {
        if (btnScaleTween) btnScaleTween.Rewind();
        return;
    }
    if (btnScaleTween) return;
    btnScaleTween = eng::DOScale(transform(), kPulseScale, kPulseSeconds)
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo);
}
