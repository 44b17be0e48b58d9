/*
 * Switches a piece of headwear between its held and its worn state. Awake finds the colliders and
 * sprites and sets the state from where the piece sits in the hierarchy; after that EnableColl
 * makes each change, colliders first and then sprites through ChangeHatType.
 */
#include "game/interaction/TouShi.h"

#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Vessel.h"

void TouShi::Reflect(eng::FieldTable<TouShi>& t) {
    t.Inherit<Toys>();
    t.Field("touShiTypes", &TouShi::touShiTypes);
}

bool TouShi::OnAHead() const {
    // The walk goes up to the root, so a head vessel at any depth above the piece counts.
    for (const eng::Transform* p = transform(); p; p = p->parent())
        if (const Vessel* v = p->gameObject()->GetComponent<Vessel>(); v && v->Mytitle == _MyTitleEnum::characters_Tou)
            return true;
    return false;
}

void TouShi::FindLooks() {
    if (!head_SR)
        if (eng::Transform* head = FindHelper::FindChild(transform(), "Head"))
            head_SR.Reset(head->gameObject()->GetComponent<eng::SpriteRenderer>());
    if (!hold_SR) hold_SR.Reset(GetComponent<eng::SpriteRenderer>());
}

void TouShi::Awake() {
    Toys::Awake();
    std::vector<eng::BoxCollider*> colliders;
    gameObject()->GetComponents(colliders);
    // The order of the box colliders on the object matters: the second is the worn one. With a
    // single collider tou_Coll stays empty, and EnableColl then changes the sprites alone.
    if (colliders.size() > 1) tou_Coll.Reset(colliders[1]);
    // The looks are needed now: a piece authored on a head is created in its worn look.
    FindLooks();
    EnableColl(OnAHead());
}

void TouShi::Start() {
    Toys::Start();
    FindLooks();
}

void TouShi::EnableColl(bool isInTou) {
    if (tou_Coll) {
        if (eng::BoxCollider* held = this_Coll()) held->set_enabled(!isInTou);
        tou_Coll->set_enabled(isInTou);
    }
    ChangeHatType(isInTou ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::ChangeHatType(HatTypeEnum hatType) {
    // Without a "Head" sprite there is no worn look to change to, so the held sprite stays as it
    // is.
    if (!head_SR || hatType == HatTypeEnum::Nothing) return;
    const bool worn = hatType == HatTypeEnum::InTou;
    head_SR->set_enabled(worn);
    if (hold_SR) hold_SR->set_enabled(!worn);
}

void TouShi::SetCanDrag(bool canDrag) {
    if (eng::BoxCollider* held = this_Coll()) held->set_enabled(canDrag);
    // Allowing the drag opens the held collider alone; forbidding it closes both, so the piece
    // cannot be touched in either state.
    if (!canDrag && tou_Coll) tou_Coll->set_enabled(false);
}
