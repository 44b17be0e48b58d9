#include "game/magic/UL_TableArrowItem.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/magic/UL_TableArrow.h"

void UL_TableArrowItem::Reflect(eng::FieldTable<UL_TableArrowItem>& t) { t.Inherit<MyCollButton>(); }

void UL_TableArrowItem::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { OnClick(); });
}

// The arrow takes no tap while it turns; the table looks at it once the turn is done.
void UL_TableArrowItem::OnClick() {
    canClick = false;
    nowDir = (nowDir + 1) % 4;
    eng::Ref<UL_TableArrowItem> self(this);
    eng::DOLocalRotate(transform(), transform()->localEulerAngles() - eng::Vector3(0, 0, 90), kTurnSeconds)
        .OnComplete([self] {
            if (!self) return;
            self->canClick = true;
            if (self->tableArrow) self->tableArrow->DecideRight(self.get());
        });
}
