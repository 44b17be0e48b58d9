/*
 * Lands items in the basin and tints them to the water depth. HowDoInVessel moves an item and
 * raises onChildAddedFin when its vertical move ends, which leads to Settled. InitUnlock sets the
 * full depth at once, while WaterUp raises it over time and retints the listed items and the rock
 * at each step. nowWaterDeep carries the depth from either path to items that settle later.
 */
#include "game/magic/UL_WaterVessel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"

namespace {
constexpr float kSlideLimit = 0.2f;
// Dropped from higher than this above its landing point an item falls; from lower it hops.
constexpr float kFallAbove = 0.5f;
// Fall time per square root of the distance: a drop of 4 units takes 2 * 0.2 = 0.4 seconds.
constexpr float kFallFactor = 0.5f * 0.4f;
constexpr float kHopHeight = 0.5f;
constexpr float kHopUpSeconds = 0.2f;
constexpr float kHopDownSeconds = 0.15f;
}  // namespace

void UL_WaterVessel::Reflect(eng::FieldTable<UL_WaterVessel>& t) {
    t.Inherit<WaterVessel>();
    t.Field("springGoods", &UL_WaterVessel::springGoods).Field("waterSR", &UL_WaterVessel::waterSR);
}

void UL_WaterVessel::Start() {
    WaterVessel::Start();
    onChildAdded.Add(this, [this](Goods* g) {
        if (g) inGoodsList.emplace_back(g);
    });
    onChildRemoved.Add(this, [this](Goods* g) { std::erase(inGoodsList, eng::Ref<Goods>(g)); });
    onChildAddedFin.Add(this, [this](Goods* g) { Settled(g); });
}

void UL_WaterVessel::Settled(Goods* item) {
    if (!item) return;
    // While the water is still rising the flag is false, and the listed items get their tint from
    // WaterUpAnim instead.
    if (isUnlockWater) Tint(item, nowWaterDeep);
    InWaterGoodsMove(item, item->transform()->localPosition());
}

void UL_WaterVessel::Tint(Goods* item, float depth) {
    // The water line is a world height taken from where the item stands now, so an item that has
    // moved needs a new call.
    SetWaterMat(item, maskColor, blendAlpha, item->transform()->position().y + depth);
}

// The height test uses the item's local y: it is already the receptor's child, and the landing
// point is in the receptor's space, so the choice holds for a moved or scaled spring too.
void UL_WaterVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 end;
    HitSth::Instance()->_HitRock(inGoods, dropPos, this, end);
    HitSth::SortingGoods(this, end, inGoods);
    eng::Transform* t = inGoods->transform();
    const eng::Vector3 from = t->localPosition();
    // The distance serves directly as seconds, capped at 0.2: 0.1 units take 0.1 seconds and 3
    // units take 0.2.
    const float slide = std::min(std::abs(from.x - end.x), kSlideLimit);
    inGoods->moveX_Tween.Kill();
    inGoods->moveX_Tween = eng::DOLocalMoveX(t, end.x, slide);
    inGoods->moveY_Tween.Kill();
    eng::Ref<Goods> item(inGoods);
    eng::Ref<UL_WaterVessel> self(this);
    // Either object may be gone when the tween ends, so both are tested then.
    auto settled = [item, self] {
        if (item && self) self->onChildAddedFin.Invoke(item.get());
    };
    if (from.y - end.y > kFallAbove) {
        // Never shorter than the slide, so the item isn't reported as settled while it still moves
        // sideways. The hop needs no such test: its 0.35 seconds exceed the slide limit.
        const float fall = std::max(slide, std::sqrt(std::abs(from.y - end.y)) * kFallFactor);
        inGoods->moveY_Tween = eng::DOLocalMoveY(t, end.y, fall).SetEase(eng::Ease::InQuad).OnComplete(settled);
        return;
    }
    const float landY = end.y;
    inGoods->moveY_Tween = eng::DOLocalMoveY(t, end.y + kHopHeight, kHopUpSeconds)
                               .SetEase(eng::Ease::InOutSine)
                               .OnComplete([item, landY, settled] {
                                   if (!item) return;
                                   // Stored in moveY_Tween again, so that killing that tween also
                                   // stops the second half of the hop.
                                   item->moveY_Tween = eng::DOLocalMoveY(item->transform(), landY, kHopDownSeconds)
                                                           .SetEase(eng::Ease::InCubic)
                                                           .OnComplete(settled);
                               });
}

// Only passes the event on and starts no motion; Settled calls it whether the spring is dry or
// full.
void UL_WaterVessel::InWaterGoodsMove(Goods* item, const eng::Vector3&) { onInWater.Invoke(item); }

void UL_WaterVessel::InitUnlock(bool isUnlock) {
    isUnlockWater = isUnlock;
    // For a dry spring only the flag is set; the picture, depth and tint stay as they are.
    if (!isUnlock) return;
    nowWaterDeep = waterDeep;
    if (springGoods) Tint(springGoods.get(), waterDeep);
    if (waterSR) {
        waterSR->gameObject()->SetActive(true);
        waterSR->transform()->set_localScale(eng::Vector3(1));
    }
}

void UL_WaterVessel::WaterUp() {
    if (waterSR) {
        waterSR->gameObject()->SetActive(true);
        // The picture's own alpha is read before it is zeroed, because it is the fade's end value.
        const float alpha = waterSR->color.a;
        waterSR->color.a = 0;
        eng::DOFade(waterSR.get(), alpha, kFadeSeconds).SetEase(eng::Ease::Linear);
        eng::DOScale(waterSR->transform(), 1, kRiseSeconds).SetDelay(kRiseDelay).SetEase(eng::Ease::Linear);
    }
    eng::Ref<UL_WaterVessel> self(this);
    riseTween_.Kill();
    // Depth and picture scale share delay, length and easing, so they rise together: 3 seconds
    // after the call the depth is half of waterDeep.
    riseTween_ = eng::Tweens::To([] { return 0.0f; },
                                 [self](float depth) {
                                     if (!self) return;
                                     self->nowWaterDeep = depth;
                                     self->WaterUpAnim(depth);
                                 },
                                 waterDeep, kRiseSeconds)
                     .SetTarget(this)
                     .SetDelay(kRiseDelay)
                     .SetEase(eng::Ease::Linear)
                     .OnComplete([self] {
                         if (self) self->isUnlockWater = true;
                     });
}

void UL_WaterVessel::WaterUpAnim(float depth) {
    // Items that no longer exist are dropped first, since Tint uses its item without a test.
    std::erase_if(inGoodsList, [](const eng::Ref<Goods>& g) { return !g; });
    for (const eng::Ref<Goods>& g : inGoodsList) Tint(g.get(), depth);
    if (springGoods) Tint(springGoods.get(), depth);
}
