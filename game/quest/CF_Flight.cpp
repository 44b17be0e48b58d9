/*
 * Moves a transform along a hop made of separate local x and y tweens that share one delay: x runs
 * for the whole duration, y rises for the first third and bounces down over the other two. PoseOf
 * records a destination for later, Duration turns distance into seconds, and Fly starts the tweens
 * and hands the caller's callbacks to the x tween.
 */
#include "game/quest/CF_Flight.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"

namespace CF_Flight {
namespace {
constexpr float kTurnSeconds = 0.3f;
}

EndPose PoseOf(const eng::Transform* t, bool withRotationAndScale) {
    EndPose pose{t->localPosition(), std::nullopt, t->localScale()};
    if (withRotationAndScale) pose.localEuler = t->localEulerAngles();
    return pose;
}

float Duration(const eng::Vector3& from, const eng::Vector3& to) {
    // Depth is left out of the distance. 1 unit gives 0.25, raised to 0.5 s; 3 units give 0.75 s;
    // 5 units give 1.25, cut to 1 s.
    return std::clamp(glm::length(eng::Vector2(to) - eng::Vector2(from)) * 0.25f, 0.5f, 1.0f);
}

void Fly(eng::Transform* t, const eng::Vector3& from, const EndPose& end, float delay, std::function<void()> onStart,
         std::function<void()> onArrive) {
    const eng::Vector3& e = end.localPosition;
    const float d = Duration(from, e);
    if (end.localEuler) {
        eng::DOLocalRotate(t, *end.localEuler, kTurnSeconds).SetDelay(delay);
        eng::DOScale(t, end.localScale, kTurnSeconds).SetDelay(delay);
    }
    // A pose without rotation leaves z alone, so its caller has to set the depth itself.
    const bool setZ = end.localEuler.has_value();
    eng::DOLocalMoveX(t, e.x, d)
        .SetEase(eng::Ease::OutQuad)
        .SetDelay(delay)
        .OnStart([t, setZ, z = e.z, onStart = std::move(onStart)] {
            if (setZ) {
                eng::Vector3 p = t->localPosition();
                p.z = z;
                t->set_localPosition(p);
            }
            if (onStart) onStart();
        })
        .OnComplete(std::move(onArrive));
    // The peak is 1 above the start or 1.5 above the end, whichever is higher: from y 0 to y 2 it
    // is 3.5.
    eng::DOLocalMoveY(t, std::max(from.y, e.y + 0.5f) + 1, d / 3)
        .SetEase(eng::Ease::OutQuad)
        .SetDelay(delay)
        .OnComplete([t, y = e.y, d] { eng::DOLocalMoveY(t, y, 2 * d / 3).SetEase(eng::Ease::OutBounce); });
}

}  // namespace CF_Flight
