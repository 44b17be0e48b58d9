/*
 * Tells the fire step what to change on the steak: the sprite of shu fades in, and sheng is
 * switched off at the end.
 */
#include "game/quest/CF_S_Fire.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/CF_CookSteakCtrl.h"

void CF_S_Fire::Reflect(eng::FieldTable<CF_S_Fire>& t) { t.Inherit<CF_FireStep>(); }

std::vector<eng::SpriteRenderer*> CF_S_Fire::BakedSprites() const {
    const CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    eng::SpriteRenderer* shu = plate && plate->shu ? plate->shu->GetComponent<eng::SpriteRenderer>() : nullptr;
    // An empty list is fine: the base class just loops over it, and the bar fills all the same.
    return shu ? std::vector<eng::SpriteRenderer*>{shu} : std::vector<eng::SpriteRenderer*>{};
}

void CF_S_Fire::Baked() {
    const CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get();
    // Called after the base class has set shu to full alpha, so the switch leaves no gap.
    if (plate && plate->sheng) plate->sheng->SetActive(false);
}
