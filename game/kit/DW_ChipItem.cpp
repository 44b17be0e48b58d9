/*
 * Gives a wand part its look and its exit. RunChipDetailsData applies the record in chipDetails,
 * so that must be filled first; DropDown moves the part into the active scene, lets it fall and
 * returns it to the pool. Sorting goes through one pair of accessors, whichever component the
 * object has.
 */
#include "game/kit/DW_ChipItem.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"

// Set in scene data only on a wand's own light, whose record names the light it starts with.
void DW_ChipItem::Reflect(eng::FieldTable<DW_ChipItem>& t) { t.Field("chipDetails", &DW_ChipItem::chipDetails); }

void DW_ChipItem::Awake() {
    this_SG.Reset(GetComponent<eng::SortingGroup>());
    this_SR.Reset(GetComponent<eng::SpriteRenderer>());
}

int DW_ChipItem::ThisSortingOrder() const {
    // A sorting group takes precedence over the sprite's own order; with neither, reads give 0 and
    // writes do nothing.
    if (this_SG) return this_SG->sortingOrder;
    return this_SR ? this_SR->sortingOrder : 0;
}

void DW_ChipItem::set_ThisSortingOrder(int order) {
    if (this_SG) this_SG->sortingOrder = order;
    else if (this_SR) this_SR->sortingOrder = order;
}

bool DW_ChipItem::LightColor(eng::Color& color) const {
    return MyUtil::TryParseHtmlString("#" + chipDetails.hexColor, color);
}

void DW_ChipItem::DropDown(std::function<void()> onFallen) {
    eng::Transform* t = transform();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    set_ThisSortingOrder(kFallOrder);
    // The time follows the distance: from y 2 it is 12 / 20 = 0.6 s.
    const float duration = std::abs(t->position().y - kFallY) / kFallSpeed;
    moveTween.Kill();
    eng::Ref<DW_ChipItem> self(this);
    moveTween = eng::DOLocalMoveY(t, kFallY, duration).SetEase(eng::Ease::InSine).OnComplete([self, onFallen] {
        if (self) GameObjectPool::Instance()->MyDestory(self->gameObject());
        // Runs even if the part is gone by then, so a caller waiting on the fall still gets its
        // call.
        if (onFallen) onFallen();
    });
}

void DW_ChipItem::RunChipDetailsData() {
    transform()->set_localPosition(chipDetails.lPos.ToVector3());
    set_ThisSortingOrder(chipDetails.sortingOrder);
    eng::Color color;
    if (chipDetails.chipType == WandChipType::light && this_SR && LightColor(color)) this_SR->color = color;
}
