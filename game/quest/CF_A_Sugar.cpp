/*
 * Runs the shared pouring step over the pie board's drop area, as the flour does, and grows in the
 * sugar heap there.
 */
#include "game/quest/CF_A_Sugar.h"

#include "engine/core/FieldTable.h"
#include "game/quest/CF_CookApplePieCtrl.h"

// endLEulue is inherited, so it is set in the body; an initializer list cannot name a base's
// member.
CF_A_Sugar::CF_A_Sugar() : CF_PourStep(1.5f, 2) { endLEulue = {0, 0, 131.14f}; }

void CF_A_Sugar::Reflect(eng::FieldTable<CF_A_Sugar>& t) { t.Inherit<CF_PourStep>(); }

eng::Bounds2D CF_A_Sugar::TargetArea() const { return CF_CookApplePieCtrl::Instance()->DropArea(); }

void CF_A_Sugar::ShowDishPart() {
    if (CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get()) GrowIn(pie->sugar.get());
}
