/*
 * Shrinks the gem on press and reports the release to the door, which answers through RightAnim or
 * WrongAnim. A gem pressed in turn stays at 0.8 scale, since only WrongAnim brings it back to 1.
 */
#include "game/magic/EH_DoorGemItem.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/magic/EH_HoleDoor.h"

void EH_DoorGemItem::Start() {
    MyCollButton::Start();
    if (eng::Transform* effect = FindHelper::FindChild(transform(), "effect")) effectObj.Reset(effect->gameObject());
    OnPressDown.Add(this, [this] {
        if (gemCanClick) eng::DOScale(transform(), kPressedScale, 0.1f);
    });
    OnPressUp.Add(this, [this] {
        // A gem already pressed in turn has gemCanClick false, so releasing it again neither
        // counts twice nor resets the row.
        if (gemCanClick && holeDoor) holeDoor->GemClick(this);
    });
}

void EH_DoorGemItem::RightAnim() {
    if (effectObj) effectObj->SetActive(true);
}

void EH_DoorGemItem::WrongAnim() {
    if (effectObj) effectObj->SetActive(false);
    eng::DOScale(transform(), 1, 0.1f);
}

void EH_DoorGemItem::Reflect(eng::FieldTable<EH_DoorGemItem>& t) {
    t.Inherit<MyCollButton>();
    t.Field("holeDoor", &EH_DoorGemItem::holeDoor).Field("gemIndex", &EH_DoorGemItem::gemIndex);
}
