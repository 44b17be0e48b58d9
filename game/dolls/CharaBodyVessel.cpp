/*
 * Limits the doll's body to one item and passes its on/off switch to the SetClothes slot above it,
 * so body and dressing slot agree. The hit point is a named child, or the body itself if there is
 * none.
 */
#include "game/dolls/CharaBodyVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/FindHelper.h"

CharaBodyVessel::CharaBodyVessel() {
    Mytitle = _MyTitleEnum::characters_body;
    maxCount = 1;
    howDoWenSetFull = SetFull::useGroundLine;
    onlyInclude = true;
}

eng::Transform* CharaBodyVessel::HitPointTf() {
    // The result is cached once found.
    if (!hitBodyPoint_) hitBodyPoint_.Reset(FindHelper::FindChild(transform(), "HitBodyPoint"));
    return hitBodyPoint_ ? hitBodyPoint_.get() : transform();
}

void CharaBodyVessel::SetVesselCanUse(bool canUse) {
    canHitVessel = canUse;
    if (SetClothes* slot = gameObject()->GetComponentInParent<SetClothes>(true)) slot->canUse = canUse;
}

void CharaBodyVessel::Reflect(eng::FieldTable<CharaBodyVessel>& t) { t.Inherit<CharaVessel>(); }
