/*
 * Supplies the scatter step with the steak's drop area and the berries to throw.
 */
#include "game/quest/CF_S_Berry.h"

#include "engine/core/FieldTable.h"
#include "game/quest/CF_CookSteakCtrl.h"

void CF_S_Berry::Reflect(eng::FieldTable<CF_S_Berry>& t) { t.Inherit<CF_ScatterStep>(); }

eng::Bounds2D CF_S_Berry::TargetArea() const { return CF_CookSteakCtrl::Instance()->DropArea(); }

std::vector<eng::Ref<eng::Transform>> CF_S_Berry::Pieces() const {
    const CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    // Without a plate the list is empty, and the base class then finishes the step at once.
    return plate ? plate->berriesTf : std::vector<eng::Ref<eng::Transform>>{};
}
