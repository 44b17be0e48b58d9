/*
 * Keeps the eye's state in isOpened and derives the eyeball's sideways place from it. A tap flips
 * the state, moves x and then raises oneyeMove, while a coroutine started on enable moves only y,
 * so a glance and a turn can overlap.
 */
#include "game/magic/DG_GuardEyeItem.h"

#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"

void DG_GuardEyeItem::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { MosueCLick(); });
    if (!eyeballTf) return;
    eng::Vector3 p = eyeballTf->localPosition();
    // Placed without a tween, so the starting state shows at once and raises no oneyeMove.
    p.x = EyeballX();
    eyeballTf->set_localPosition(p);
}

void DG_GuardEyeItem::OnEnable() { StartCoroutine(Glance()); }

void DG_GuardEyeItem::MosueCLick() {
    isOpened = !isOpened;
    // Completing the old move raises its end, which already counts the new state.
    moveXTween.Complete();
    // With no eyeball to move, the event is raised at once, so listeners still learn of the new
    // state.
    if (!eyeballTf) {
        oneyeMove.Invoke();
        return;
    }
    moveXTween = eng::DOLocalMoveX(eyeballTf.get(), EyeballX(), 0.3f)
                     .SetEase(eng::Ease::Linear)
                     .OnComplete([this] { oneyeMove.Invoke(); });
}

eng::Routine DG_GuardEyeItem::Glance() {
    while (true) {
        co_await eng::WaitForSeconds(static_cast<float>(eng::Random::Range(2, 5)));
        if (eyeballTf) eng::DOLocalMoveY(eyeballTf.get(), eng::Random::Range(-yLRange, yLRange), 0.2f);
    }
}

void DG_GuardEyeItem::Reflect(eng::FieldTable<DG_GuardEyeItem>& t) {
    t.Inherit<MyCollButton>();
    t.Field("isOpened", &DG_GuardEyeItem::isOpened)
        .Field("eyeballTf", &DG_GuardEyeItem::eyeballTf)
        .Field("xLRange", &DG_GuardEyeItem::xLRange)
        .Field("yLRange", &DG_GuardEyeItem::yLRange);
}
