/*
 * Moves the object towards a target that may itself be moving, reading its position anew on each
 * Update until the distance falls below finishedDis.
 */
#include "game/kit/Move_Star.h"

#include "engine/core/GameObject.h"
#include <glm/geometric.hpp>

#include "engine/core/Time.h"

void Move_Star::Update() {
    if (!canMove) return;
    if (!target_Tf) {
        canMove = false;
        return;
    }
    const eng::Vector3 target = target_Tf->position();
    const eng::Vector3 here = transform()->position();
    const eng::Vector3 toTarget = target - here;
    const float left = glm::length(toTarget);
    const float step = speed * eng::Time::deltaTime();
    // The last step lands exactly on the target instead of passing it; before that, 10 units left
    // and a step of 2 cover a fifth of the way.
    transform()->set_position(left <= step ? target : here + toTarget * (step / left));
    if (glm::distance(transform()->position(), target) >= finishedDis) return;
    onMoveFinished.Invoke();
    canMove = false;
    // Listeners serve one flight, so another needs them added again as well as canMove set.
    onMoveFinished.Clear();
}

void Move_Star::Reflect(eng::FieldTable<Move_Star>& t) {
    t.Field("speed", &Move_Star::speed).Field("target_Tf", &Move_Star::target_Tf).Field("finishedDis", &Move_Star::finishedDis);
}
