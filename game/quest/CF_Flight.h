#pragma once
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// The hop of an ingredient onto the dish: across in x while it rises and bounces down in y, faster
// over short distances. Butter, berries, the raw steak and the cut apple pieces all land this way.
namespace CF_Flight {

struct EndPose {
    eng::Vector3 localPosition;
    std::optional<eng::Vector3> localEuler;  // pieces also turn and size to their place
    eng::Vector3 localScale{1, 1, 1};
};

// The pose an object has now, to fly it back there later.
EndPose PoseOf(const eng::Transform* t, bool withRotationAndScale);

float Duration(const eng::Vector3& from, const eng::Vector3& to);

// Starts after `delay` seconds; `from` is the reference local position the hop's height is taken
// from. onStart runs as the x move starts, onArrive as it ends.
void Fly(eng::Transform* t, const eng::Vector3& from, const EndPose& end, float delay, std::function<void()> onStart,
         std::function<void()> onArrive);

}  // namespace CF_Flight
