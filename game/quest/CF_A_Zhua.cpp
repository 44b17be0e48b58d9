/*
 * Turns kneading progress into scales on the pie board: as p rises, flour, sugar and butter shrink
 * while the dough grows. SetUpDish has to run before ShowProgress, since it activates the dough at
 * zero size and records the butter scale that the shrinking starts from.
 */
#include "game/quest/CF_A_Zhua.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/quest/CF_CookApplePieCtrl.h"

namespace {
void ScaleTo(eng::Transform* t, const eng::Vector3& to) {
    if (t) eng::DOScale(t, to, CF_KneadStep::kProgressSeconds).SetDelay(CF_KneadStep::kProgressDelay);
}
}  // namespace

void CF_A_Zhua::Reflect(eng::FieldTable<CF_A_Zhua>& t) { t.Inherit<CF_KneadStep>(); }

void CF_A_Zhua::SetUpDish() {
    CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get();
    if (!pie) return;
    if (pie->mian) {
        pie->mian->set_localScale({0, 0, 0});
        pie->mian->gameObject()->SetActive(true);
    }
    // The first butter's scale stands for all of them; without one, the default of 1 is kept.
    if (!pie->butters.empty() && pie->butters.front()) butterStartScale = pie->butters.front()->localScale();
}

void CF_A_Zhua::ShowProgress(float p) {
    CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get();
    if (!pie) return;
    // At p = 0.25 flour and sugar head for scale 0.75 and the dough for 0.25, while butter goes to
    // three quarters of its recorded scale.
    const eng::Vector3 left(1 - p);
    ScaleTo(pie->flour.get(), left);
    ScaleTo(pie->sugar.get(), left);
    ScaleTo(pie->mian.get(), eng::Vector3(p));
    for (const auto& butter : pie->butters) ScaleTo(butter.get(), butterStartScale * (1 - p));
}

void CF_A_Zhua::HideUsedUp() {
    CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get();
    if (!pie) return;
    for (eng::Transform* t : {pie->flour.get(), pie->sugar.get()})
        if (t) t->gameObject()->SetActive(false);
    for (const auto& butter : pie->butters)
        if (butter) butter->gameObject()->SetActive(false);
}
