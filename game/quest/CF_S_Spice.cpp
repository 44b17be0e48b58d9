/*
 * Gives the pour step its drop area and fades in the sprite of cu as the dish part.
 */
#include "game/quest/CF_S_Spice.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/CF_CookSteakCtrl.h"

// Rests 1.5 inside the right screen edge and enters from 2 beyond it.
CF_S_Spice::CF_S_Spice() : CF_PourStep(1.5f, 2) {}

void CF_S_Spice::Reflect(eng::FieldTable<CF_S_Spice>& t) { t.Inherit<CF_PourStep>(); }

eng::Bounds2D CF_S_Spice::TargetArea() const { return CF_CookSteakCtrl::Instance()->DropArea(); }

void CF_S_Spice::ShowDishPart() {
    CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    if (plate && plate->cu) FadeIn(plate->cu->GetComponent<eng::SpriteRenderer>());
}
