/*
 * Moves a holder through its visit: SetUp lifts it to kAwayY and slides it down, touch is enabled
 * on arrival, and Finished slides it up again, hides it and invokes onFin. startLPos is read
 * before the lift, because both the entry and each release return to it.
 */
#include "game/quest/CF_CarryStep.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_Recipe.h"

void CF_CarryStep::Reflect(eng::FieldTable<CF_CarryStep>& t) { t.Inherit<CF_Drag>(); }

void CF_CarryStep::SetUp() {
    CF_Drag::SetUp();
    MyOnTouchDown.Add(this, [this] { MouseDown(); });
    MyOnTouchUp.Add(this, [this] { MouseUp(); });
    hitColl2D.Reset(FindHelper::FindChild<eng::BoxCollider2D>(transform(), "hit"));
    startLPos = transform()->localPosition();
    MyUtil::SetLocalY(transform(), kAwayY);
    canTouch = false;
    canMove = false;
    eng::Ref<CF_CarryStep> self(this);
    eng::DOLocalMoveY(transform(), startLPos.y, kMoveSeconds).OnComplete([self] {
        if (!self) return;
        self->canTouch = true;
        self->canMove = true;
    });
}

void CF_CarryStep::SetPosition(const eng::Vector3& posW) {
    // The limit is in world space, unlike the local rest place: a wanted y of 2 leaves the holder
    // at 3.4.
    transform()->set_position({posW.x, std::max(posW.y, kMinY), kDragZ});
}

void CF_CarryStep::MouseUp() { moveTween = eng::DOLocalMove(transform(), startLPos, kBackSeconds); }

void CF_CarryStep::Finished() {
    CF_Recipe::PlayStepStars(this);
    // A slide home that is still running would pull against the rise, as both drive the local
    // position.
    moveTween.Kill();
    eng::Ref<CF_CarryStep> self(this);
    eng::DOLocalMoveY(transform(), kAwayY, kMoveSeconds).OnComplete([self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->onFin.Invoke();
    });
}
