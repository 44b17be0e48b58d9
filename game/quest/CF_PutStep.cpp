/*
 * Turns a drag or a tap into a single call of PutOwn. SetUp starts the item beyond the right edge
 * and slides it to startLPos, opening touch when it arrives. A drag puts it once its position lies
 * in TargetArea; a release puts it if it was a tap and otherwise sends it back.
 */
#include "game/quest/CF_PutStep.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/SceneProperty.h"

void CF_PutStep::Reflect(eng::FieldTable<CF_PutStep>& t) { t.Inherit<CF_Drag>(); }

void CF_PutStep::SetUp() {
    CF_Drag::SetUp();
    const float w = SceneProperty::Instance()->HalfScreenWidth_World();
    // With a half width of 5, an inset of 1.5 and an offset of 2, the item rests at x 3.5 and
    // enters from x 7.
    startLPos = {w - restInset_, kRestY, 0};
    transform()->set_localPosition({w + enterOffset_, kRestY, 0});
    // A new press stops the slide back, which would otherwise pull against the finger.
    MyOnTouchDown.Add(this, [this] { moveTween.Kill(); });
    MyOnTouchUp.Add(this, [this] { MouseUp(); });
    canTouch = false;
    eng::Ref<CF_PutStep> self(this);
    eng::DOLocalMove(transform(), startLPos, kEnterSeconds).OnComplete([self] {
        if (!self) return;
        self->canTouch = true;
        self->canMove = true;
    });
}

void CF_PutStep::OnTouchDrag() {
    if (TargetArea().Contains(eng::Vector2(transform()->position()))) Put();
}

void CF_PutStep::MouseUp() {
    if (WasTap()) Put();
    else if (canTouch) moveTween = eng::DOLocalMove(transform(), startLPos, kBackSeconds);
}

// Putting lets go of the finger, and that release may look like a tap again: one put only.
void CF_PutStep::Put() {
    if (putting_) return;
    putting_ = true;
    LetGoOfFinger();
    PutOwn();
}
