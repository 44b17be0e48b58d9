/*
 * Switches the items and receptors under opened_Obj at once, inactive ones included, while the lid
 * takes kLidSeconds to turn.
 */
#include "game/quest/DD_OpenCloseHead.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Vessel.h"

void DD_OpenCloseHead::ChangeOpenClose(bool opened) {
    if (opened_Obj) {
        for (TouchItem* item : opened_Obj->GetComponentsInChildren<TouchItem>(true)) item->SetCanDrag(opened);
        for (Vessel* v : opened_Obj->GetComponentsInChildren<Vessel>(true)) v->SetVesselCanUse(opened);
    }
    if (!closed_Obj) return;
    // A change made while the lid still turns replaces the old tween, so two never pull it to
    // different angles.
    closeObjRotateTween.Kill();
    closeObjRotateTween =
        eng::DOLocalRotate(closed_Obj->transform(), {0, 0, opened ? kOpenLidZ : 0}, kLidSeconds);
}

void DD_OpenCloseHead::Reflect(eng::FieldTable<DD_OpenCloseHead>& t) { t.Inherit<DD_BoneShelf>(); }
