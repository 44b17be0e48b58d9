/*
 * Keeps a fish swimming from point to point with a bobbing pause after each leg. The endless
 * coroutine started on enable runs both phases, each as a tween on the local position, so one must
 * be over before the other begins.
 */
#include "game/kit/Port_FishMove.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/Port_FishMoveRange.h"

void Port_FishMove::OnEnable() {
    // A fish inside its water's object swims there unless the scene names another.
    if (!fishMoveRange) fishMoveRange.Reset(GetComponentInParent<Port_FishMoveRange>());
    StartCoroutine(Swimming());
}

void Port_FishMove::OnDisable() { idleTween.Kill(); }

eng::Routine Port_FishMove::Swimming() {
    // A leg left over from before a disable would compete with the new one for the position.
    moveTween.Kill();
    for (;;) {
        eng::Transform* t = transform();
        const eng::Vector3 here = t->localPosition();
        // Without a range the leg has no length, so the fish stays in place and only bobs.
        eng::Vector3 next = fishMoveRange ? fishMoveRange->GetNextPoint(here) : here;
        next.z = here.z;
        t->set_localScale({here.x < next.x ? 1.0f : -1.0f, 1, 1});
        // The bob repeats without end and also drives y, so it has to stop before the leg starts.
        idleTween.Kill();
        const float speed = eng::Random::Range(swimSpeed.x, swimSpeed.y);
        // A leg of 3 units at speed 1.5 takes 2 seconds; a speed of 0 or less gives 0 instead of
        // dividing.
        const float seconds = speed > 0 ? glm::distance(eng::Vector2(here), eng::Vector2(next)) / speed : 0;
        moveTween = eng::DOLocalMove(t, next, seconds).SetEase(eng::Ease::InOutSine);
        co_await eng::WaitForSeconds(seconds);
        // The height is read after the leg, so the bob is relative to where the fish arrived.
        idleTween = eng::DOLocalMoveY(t, t->localPosition().y + idleMoveY, eng::Random::Range(idleDuration.x, idleDuration.y))
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .SetDelay(eng::Random::Range(0.0f, 0.3f));
        co_await eng::WaitForSeconds(eng::Random::Range(3.0f, 8.0f));
    }
}

void Port_FishMove::Reflect(eng::FieldTable<Port_FishMove>& t) {
    t.Field("fishMoveRange", &Port_FishMove::fishMoveRange)
        .Field("swimSpeed", &Port_FishMove::swimSpeed)
        .Field("idleMoveY", &Port_FishMove::idleMoveY)
        .Field("idleDuration", &Port_FishMove::idleDuration);
}
