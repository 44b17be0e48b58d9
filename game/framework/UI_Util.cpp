/*
 * Moves transforms by one step per call, either along a fixed axis or towards a point.
 */
#include "game/framework/UI_Util.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Util {

namespace {

eng::Vector3 UnitOf(Direction d) {
    switch (d) {
        case Direction::up: return {0, 1, 0};
        case Direction::down: return {0, -1, 0};
        case Direction::left: return {-1, 0, 0};
        case Direction::right: return {1, 0, 0};
    }
    return {0, 0, 0};
}

}  // namespace

void UI_Util::Move(eng::Transform* Tf, float Speed, Direction direction) {
    if (Tf) Tf->Translate(UnitOf(direction) * Speed * eng::Time::deltaTime(), true);
}

void UI_Util::MoveToPiont(eng::Transform* Tf, const eng::Vector3& Pos, float Speed) {
    if (!Tf) return;
    const eng::Vector3 from = Tf->position();
    const eng::Vector3 toward = Pos - from;
    const float distance = glm::length(toward);
    // Zero distance is caught first, since the division below would fail. From (0,0,0) to (3,4,0)
    // with Speed 1 the distance is 5 and the step is (0.6, 0.8, 0).
    if (distance == 0 || (Speed >= 0 && distance <= Speed)) {
        Tf->set_position(Pos);
        return;
    }
    Tf->set_position(from + toward / distance * Speed);
}

}  // namespace Util
