/*
 * Runs a step in which a held finger fills a bar and fades sprites in at the same pace. SetUp
 * slides the fire and its bar into view and opens touch once the slide ends; while the finger
 * holds, OnTouchDrag adds speed times frame time to the fill and to the alphas. At a full bar the
 * finger is let go, and Finished runs kFullWait later to settle the end values, call Baked and
 * move fire and bar away. The step reports onFin when the bar's slide out ends.
 */
#include "game/quest/CF_FireStep.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_Recipe.h"

void CF_FireStep::Reflect(eng::FieldTable<CF_FireStep>& t) {
    t.Inherit<CF_Drag>();
    t.Field("img", &CF_FireStep::img).Field("speed", &CF_FireStep::speed);
}

eng::RectTransform* CF_FireStep::BarHolder() const {
    return img ? dynamic_cast<eng::RectTransform*>(img->transform()->parent()) : nullptr;
}

// The fire keeps its place under the dish, so it does not take the drag set-up.
void CF_FireStep::SetUp() {
    MyOnTouchDown.Add(this, [this] { MouseDown(); });
    MyOnTouchUp.Add(this, [this] { MouseUp(); });
    startLPosY = transform()->localPosition().y;
    par.Reset(GetComponentInChildren<eng::ParticleSystem>());
    // The rate set in the scene is kept here because SetRate(0) below overwrites it; MouseDown
    // puts it back on each press.
    if (par) rateOverTime = par->rateOverTime;
    MyUtil::SetLocalY(transform(), kAwayY);
    canTouch = false;
    canMove = false;
    // The bar shows its fill; scene data cannot say so, as "type" names the component there.
    if (img) {
        img->set_type(eng::ImageType::Filled);
        img->set_fillAmount(0);
    }
    SetRate(0);
    for (eng::SpriteRenderer* sr : BakedSprites()) {
        baked_.emplace_back(sr);
        // Alpha goes to 0 before the object is switched on, so the sprite does not flash at its
        // old opacity.
        MyUtil::SetColorA(sr, 0);
        sr->gameObject()->SetActive(true);
    }
    if (eng::RectTransform* holder = BarHolder()) {
        holder->set_anchoredPosition({0, kBarHiddenY});
        holder->gameObject()->SetActive(true);
        eng::DOAnchorPosY(holder, kBarShownY, kMoveSeconds);
    }
    eng::Ref<CF_FireStep> self(this);
    eng::DOLocalMoveY(transform(), startLPosY, kMoveSeconds).OnComplete([self] {
        if (self) self->canTouch = true;
    });
}

void CF_FireStep::SetRate(float rate) {
    if (par) par->rateOverTime = rate;
}

void CF_FireStep::MouseDown() {
    if (par) par->Play();
    SetRate(rateOverTime);
}

void CF_FireStep::MouseUp() { SetRate(0); }

void CF_FireStep::OnTouchDrag() {
    if (full_) return;
    // Frame time keeps the pace independent of the frame rate: at a speed of 0.4 an empty bar
    // takes 2.5 seconds of holding.
    const float step = speed * eng::Time::deltaTime();
    const float fill = std::min(1.0f, (img ? img->fillAmount() : 0) + step);
    if (img) img->set_fillAmount(fill);
    for (const auto& sr : baked_)
        if (sr) MyUtil::SetColorA(sr.get(), std::min(1.0f, sr->color.a + step));
    // Without img nothing remembers the fill between calls, so the first drag already counts as
    // full.
    if (fill < 1 && img) return;
    // Set before the release, so later drag calls return at the top and the delayed finish is
    // started once.
    full_ = true;
    LetGoOfFinger();
    StartCoroutine(DelayToInvoke::DelayToInvokeDo([this] { Finished(); }, kFullWait));
}

void CF_FireStep::Finished() {
    CF_Recipe::PlayStepStars(this);
    if (img) img->set_fillAmount(1);
    for (const auto& sr : baked_)
        if (sr) MyUtil::SetColorA(sr.get(), 1);
    Baked();
    eng::DOLocalMoveY(transform(), kAwayY, kMoveSeconds);
    eng::RectTransform* holder = BarHolder();
    if (!holder) return;
    eng::Ref<CF_FireStep> self(this);
    eng::DOAnchorPosY(holder, kBarHiddenY, kMoveSeconds).OnComplete([self, holder] {
        holder->gameObject()->SetActive(false);
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->onFin.Invoke();
    });
}
