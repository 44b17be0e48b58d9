/*
 * Moves a cloud with two separate tweens: an endless vertical one, built once and paused while
 * disabled, and a sideways one that a coroutine renews after each rest. Disabling stops the
 * coroutine and kills the sideways move, so the next enable draws a fresh target from where the
 * cloud stands.
 */
#include "game/magic/DG_CloudMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"

void DG_CloudMove::Init() {
    isInit = true;
    startLPos = transform()->localPosition();
    if (ySpeed <= 0 || yLRange <= 0) return;
    eng::Vector3 p = startLPos;
    // The swing starts at its lowest point, with startLPos as the middle. With yLRange 0.25 and
    // ySpeed 0.5, one crossing takes 0.5 / 0.5 = 1 second.
    p.y -= yLRange;
    transform()->set_localPosition(p);
    moveYTween = eng::DOLocalMoveY(transform(), startLPos.y + yLRange, 2 * yLRange / ySpeed)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo);
}

void DG_CloudMove::OnEnable() {
    if (!isInit) Init();
    moveXCoro = StartCoroutine(MoveSideways());
    moveYTween.Play();
}

void DG_CloudMove::OnDisable() {
    StopCoroutine(moveXCoro);
    moveXTween.Kill();
    moveYTween.Pause();
}

float DG_CloudMove::DrawTargetX() const {
    const float lo = std::min(lLPos, rLPos), hi = std::max(lLPos, rLPos);
    // A target nearer than a quarter of the span is drawn again: with bounds 0 and 8 and the cloud
    // at 5, anything between 3 and 7 is refused. Equal bounds make the quarter 0, so the first
    // draw stands.
    const float x = transform()->localPosition().x, quarter = (hi - lo) / 4;
    float target = eng::Random::Range(lo, hi);
    while (std::abs(target - x) < quarter) target = eng::Random::Range(lo, hi);
    return target;
}

eng::Routine DG_CloudMove::MoveSideways() {
    while (true) {
        const float target = DrawTargetX();
        const float seconds = xSpeed > 0 ? std::abs(target - transform()->localPosition().x) / xSpeed : 0;
        moveXTween.Kill();
        moveXTween = eng::DOLocalMoveX(transform(), target, seconds).SetEase(eng::Ease::InOutSine);
        co_await eng::WaitForSeconds(seconds);
        co_await eng::WaitForSeconds(eng::Random::Range(2.0f, 5.0f));
    }
}

void DG_CloudMove::Reflect(eng::FieldTable<DG_CloudMove>& t) {
    t.Field("lLPos", &DG_CloudMove::lLPos)
        .Field("rLPos", &DG_CloudMove::rLPos)
        .Field("yLRange", &DG_CloudMove::yLRange)
        .Field("xSpeed", &DG_CloudMove::xSpeed)
        .Field("ySpeed", &DG_CloudMove::ySpeed);
}
