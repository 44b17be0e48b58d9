/*
 * Times the can's reaction to an item. Vessel's hover count-down calls the two drag hooks, which
 * open and close the lid; a drop starts separate tweens for height, sideways slide and size, and
 * the end of the shrink closes the lid and fires OnInTrash. Lid moves share one tween handle, so a
 * new move replaces the one before it. Start has to run first, because the open height is counted
 * from the closed height it records.
 */
#include "game/interaction/Trash.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Goods.h"

namespace {
constexpr float kLidSeconds = 0.2f;
constexpr float kLidCloseDelay = 0.5f;
constexpr float kRise = 0.3f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kDropSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kShrinkDelay = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
// A tween's end height is a float result, so the lid's position is compared within this tolerance.
constexpr float kSameY = 1e-5f;
}  // namespace

void Trash::Reflect(eng::FieldTable<Trash>& t) {
    t.Inherit<Vessel>();
    t.Field("gaizi", &Trash::gaizi);
}

void Trash::Start() {
    Vessel::Start();
    if (!gaizi)
        if (eng::Transform* lid = transform()->Find("Gaizi")) gaizi.Reset(lid);
    if (gaizi) gaiziStartLPosY = gaizi->localPosition().y;
}

// Callers check gaizi first; it is used here without a test.
void Trash::MoveLid(float localY, float delay) {
    lidTween_.Kill();
    lidTween_ = eng::DOLocalMoveY(gaizi.get(), localY, kLidSeconds).SetDelay(delay);
}

void Trash::InHitSth_Drag() {
    if (gaizi && std::abs(gaizi->localPosition().y - OpenY()) > kSameY) MoveLid(OpenY(), 0);
}

void Trash::RemoveHitSth_Drag() {
    if (gaizi && std::abs(gaizi->localPosition().y - OpenY()) <= kSameY) MoveLid(gaiziStartLPosY, 0);
}

void Trash::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    AudioManager::Instance()->PlaySound(SoundType::intrush);
    inGoods->wasInVessels.emplace_back(this_Coll());
    inGoods->SetCanDrag(false);
    eng::Transform* t = inGoods->transform();
    const eng::Vector3 bottom = transform()->childCount() > 0 ? transform()->GetChild(0)->position() : transform()->position();
    eng::Ref<Goods> item(inGoods);
    inGoods->moveY_Tween.Kill();
    inGoods->moveY_Tween = eng::DOMoveY(t, bottom.y + kRise, kRiseSeconds).OnComplete([item, bottom] {
        if (item)
            item->moveY_Tween =
                eng::DOMoveY(item->transform(), bottom.y, kDropSeconds).SetEase(eng::Ease::InQuad);
    });
    inGoods->moveX_Tween.Kill();
    inGoods->moveX_Tween = eng::DOMoveX(t, bottom.x, kSlideSeconds);
    eng::Ref<Trash> self(this);
    inGoods->scaleTween.Kill();
    // The shrink ends at 0.3 + 0.5 = 0.8 s, after the rise and drop have ended at 0.3 + 0.2 = 0.5
    // s. The lid then waits another 0.5 s before it starts to close.
    inGoods->scaleTween = eng::DOScale(t, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay).OnComplete([item, self] {
        if (!item) return;
        item->moveX_Tween.Kill();
        item->moveY_Tween.Kill();
        if (self && self->gaizi) self->MoveLid(self->gaiziStartLPosY, kLidCloseDelay);
        item->OnInTrash.Invoke();
    });
}
