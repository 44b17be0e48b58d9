/*
 * Shows the share of knocks done on the plate: cu and the berries shrink away by the same p that
 * brings xi and jiang in. SetUpDish prepares the starting look and stores the berry scale,
 * ShowProgress starts the tweens towards each new share, and HideUsedUp switches off what has been
 * used up.
 */
#include "game/quest/CF_S_Zhua.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_CookSteakCtrl.h"

namespace {
eng::SpriteRenderer* SpriteOf(const eng::Ref<eng::GameObject>& go) {
    return go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
}
void FadeTo(eng::SpriteRenderer* sr, float alpha) {
    // The delay equals the 0.2 s a hand takes to come down in Flap, so the change starts as the
    // knock lands.
    if (sr) eng::DOFade(sr, alpha, CF_KneadStep::kProgressSeconds).SetDelay(CF_KneadStep::kProgressDelay);
}
}  // namespace

void CF_S_Zhua::Reflect(eng::FieldTable<CF_S_Zhua>& t) { t.Inherit<CF_KneadStep>(); }

void CF_S_Zhua::SetUpDish() {
    CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    if (!plate) return;
    for (const auto* go : {&plate->xi, &plate->jiang}) {
        if (eng::SpriteRenderer* sr = SpriteOf(*go)) MyUtil::SetColorA(sr, 0);
        if (*go) (*go)->SetActive(true);
    }
    // The first berry's scale stands for all of them, so berries of different sizes would take on
    // its size at the first knock.
    if (!plate->berriesTf.empty() && plate->berriesTf.front()) berryStartScale = plate->berriesTf.front()->localScale();
}

void CF_S_Zhua::ShowProgress(float p) {
    CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    if (!plate) return;
    // The targets are absolute, not steps: after 2 of 8 knocks p is 0.25, so cu goes to alpha
    // 0.75, xi and jiang to 0.25, and the berries to three quarters of their size.
    FadeTo(SpriteOf(plate->cu), 1 - p);
    FadeTo(SpriteOf(plate->xi), p);
    FadeTo(SpriteOf(plate->jiang), p);
    for (const auto& berry : plate->berriesTf)
        if (berry)
            eng::DOScale(berry.get(), berryStartScale * (1 - p), kProgressSeconds).SetDelay(kProgressDelay);
}

void CF_S_Zhua::HideUsedUp() {
    CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    if (!plate) return;
    if (plate->cu) plate->cu->SetActive(false);
    for (const auto& berry : plate->berriesTf)
        if (berry) berry->gameObject()->SetActive(false);
}
