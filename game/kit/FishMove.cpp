/*
 * Moves a fish by a named coroutine that alternates a swim to a random point with a bobbing rest.
 * Touching the fish stops the coroutine and its tweens; dragging turns it by the finger's
 * movement; release shrinks it back and restarts the swim after a delay. mouseDown tells
 * SwimDirection which size to keep while it flips the fish.
 */
#include "game/kit/FishMove.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyConst.h"
#include "game/interaction/DragMoveCam.h"
#include "game/kit/FishMoveRange.h"

namespace {
constexpr float kTurnThreshold = 0.01f;
constexpr float kBobHeight = 0.1f;
constexpr float kShrinkSeconds = 0.1f;
}  // namespace

void FishMove::OnEnable() {
    Toys::OnEnable();
    // A fish inside its water's object swims there unless the scene names another.
    if (!fishMoveRange) fishMoveRange.Reset(GetComponentInParent<FishMoveRange>());
    StartSwim();
}

void FishMove::OnDisable() {
    Toys::OnDisable();
    StopSwim();
}

void FishMove::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, [this] {
        mouseDown = true;
        lastTouchPos_W = startTouchPos_W;
        StopSwim();
    });
}

void FishMove::StartSwim() {
    // SwimLater may wake after the fish has been taken again or hidden, so the state is tested
    // here and not when the delay begins.
    if (touchOn || !gameObject()->activeInHierarchy()) return;
    // Stopping the named routine first keeps two swims from driving the same transform.
    StopCoroutine(kRoutine);
    StartCoroutine(kRoutine, Swimming());
}

void FishMove::StopSwim() {
    StopCoroutine(kRoutine);
    // The tweens run apart from the coroutine and would go on moving the fish if it alone were
    // stopped.
    moveTween.Kill();
    idleTween.Kill();
}

eng::Routine FishMove::Swimming() {
    moveTween.Kill();
    for (;;) {
        eng::Transform* t = transform();
        const eng::Vector3 here = t->localPosition();
        // Without a range the target is the present place: the leg takes 0 s and the fish just
        // bobs there, turning to the left because the x values are equal.
        eng::Vector3 next = fishMoveRange ? fishMoveRange->GetNextPoint_Local(t->parent(), here) : here;
        // The range draws points in the plane, so the fish keeps its own depth.
        next.z = here.z;
        SwimDirection(here.x < next.x);
        idleTween.Kill();
        // Constant speed whatever the distance: 3 units at speed 2 take 1.5 s. The wait below uses
        // the same time, so the bob starts as the leg ends.
        const float seconds = glm::distance(eng::Vector2(here), eng::Vector2(next)) / swimSpeed;
        moveTween = eng::DOLocalMove(t, next, seconds).SetEase(eng::Ease::InOutSine);
        co_await eng::WaitForSeconds(seconds);
        idleTween = eng::DOLocalMoveY(t, t->localPosition().y + kBobHeight, eng::Random::Range(0.7f, 1.2f))
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .SetDelay(eng::Random::Range(0.0f, 0.3f));
        co_await eng::WaitForSeconds(eng::Random::Range(3.0f, 8.0f));
    }
}

void FishMove::SwimDirection(bool isRight) {
    // The whole scale is rewritten, so the drag enlargement must be put in again or a turn in the
    // hand would shrink the fish.
    const float s = mouseDown ? MyConst::dragScale : 1;
    transform()->set_localScale({isRight ? s : -s, s, s});
}

void FishMove::DragMove() {
    Toys::DragMove();
    // Movement is measured since the previous call; steps of 0.01 or less leave the facing alone,
    // so a trembling finger does not flip the fish.
    const float dx = touchPos_W.x - lastTouchPos_W.x;
    if (dx > kTurnThreshold) SwimDirection(true);
    else if (dx < -kTurnThreshold) SwimDirection(false);
    lastTouchPos_W = touchPos_W;
}

void FishMove::MouseUp() {
    // Let go, a fish stays in the water where it is: no drop search.
    mouseDown = false;
    const eng::Vector3 s = transform()->localScale();
    // Dividing keeps the sign of x, and with it the facing: (-dragScale, dragScale, dragScale)
    // goes back to (-1, 1, 1).
    scaleTween = eng::DOScale(transform(), s / MyConst::dragScale, kShrinkSeconds);
    set_ThisSortingOrder(0);
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = false;
    StartCoroutine(SwimLater(eng::Random::Range(1.0f, 2.0f)));
}

eng::Routine FishMove::SwimLater(float delay) {
    co_await eng::WaitForSeconds(delay);
    StartSwim();
}

void FishMove::Reflect(eng::FieldTable<FishMove>& t) {
    t.Inherit<Toys>();
    t.Field("fishMoveRange", &FishMove::fishMoveRange).Field("swimSpeed", &FishMove::swimSpeed);
}
