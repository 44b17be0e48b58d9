/*
 * Plays a pour as one coroutine and offers subclasses two ways to bring in a dish part, by scale
 * or by alpha. Pour moves the item to endLPos, tilts it, calls ShowDishPart, tilts back and leaves
 * before it invokes onFin. The tweens are not awaited; the waits between them set the pace.
 */
#include "game/quest/CF_PourStep.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_Recipe.h"

void CF_PourStep::Reflect(eng::FieldTable<CF_PourStep>& t) { t.Inherit<CF_PutStep>(); }

void CF_PourStep::GrowIn(eng::Transform* heap) {
    if (!heap) return;
    // Scaled to zero before it is switched on, so the heap does not show at full size for a
    // moment.
    heap->set_localScale({0, 0, 0});
    heap->gameObject()->SetActive(true);
    eng::DOScale(heap, 1.0f, kGrowSeconds).SetEase(eng::Ease::InQuad);
}

void CF_PourStep::FadeIn(eng::SpriteRenderer* part) {
    if (!part) return;
    MyUtil::SetColorA(part, 0);
    part->gameObject()->SetActive(true);
    eng::DOFade(part, 1, kGrowSeconds).SetEase(eng::Ease::InQuad);
}

eng::Routine CF_PourStep::Pour() {
    eng::Transform* t = transform();
    eng::GameObject* particles = t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    eng::DOLocalMove(t, endLPos, 0.5f);
    co_await eng::WaitForSeconds(0.5f);
    eng::DOLocalRotate(t, endLEulue, 0.3f);
    if (particles) particles->SetActive(true);
    ShowDishPart();
    // The same length as the tweens in GrowIn and FadeIn, so the particles stop when the dish part
    // is complete.
    co_await eng::WaitForSeconds(kGrowSeconds);
    if (particles) particles->SetActive(false);
    eng::DOLocalRotate(t, {0, 0, 0}, 0.3f);
    co_await eng::WaitForSeconds(0.5f);
    // Relative to where the item stands: from (0.846, 3.816) it leaves towards (2.846, 6.816).
    eng::DOLocalMove(t, {2, 3, 0}, 0.5f).SetRelative();
    CF_Recipe::PlayStepStars(this);
    co_await eng::WaitForSeconds(0.5f);
    gameObject()->SetActive(false);
    onFin.Invoke();
}
