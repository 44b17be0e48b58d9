/*
 * Ties the shared pouring step to the pie board: the controller's drop area is the target, and the
 * board's flour heap grows in as the result.
 */
#include "game/quest/CF_A_Flour.h"

#include "engine/core/FieldTable.h"
#include "game/quest/CF_CookApplePieCtrl.h"

CF_A_Flour::CF_A_Flour() : CF_PourStep(1.5f, 2) {}

void CF_A_Flour::Reflect(eng::FieldTable<CF_A_Flour>& t) { t.Inherit<CF_PourStep>(); }

eng::Bounds2D CF_A_Flour::TargetArea() const { return CF_CookApplePieCtrl::Instance()->DropArea(); }

void CF_A_Flour::ShowDishPart() {
    if (CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get()) GrowIn(pie->flour.get());
}
