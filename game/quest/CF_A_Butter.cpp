/*
 * Supplies CF_ScatterStep with the drop area and the butter pieces, both asked of the pie
 * controller on each call; without a pie place the list is empty.
 */
#include "game/quest/CF_A_Butter.h"

#include "engine/core/FieldTable.h"
#include "game/quest/CF_CookApplePieCtrl.h"

void CF_A_Butter::Reflect(eng::FieldTable<CF_A_Butter>& t) { t.Inherit<CF_ScatterStep>(); }

eng::Bounds2D CF_A_Butter::TargetArea() const { return CF_CookApplePieCtrl::Instance()->DropArea(); }

std::vector<eng::Ref<eng::Transform>> CF_A_Butter::Pieces() const {
    const CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get();
    return pie ? pie->butters : std::vector<eng::Ref<eng::Transform>>{};
}
