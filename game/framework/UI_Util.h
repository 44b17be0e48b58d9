#pragma once
#include "engine/core/Math.h"
#include "game/framework/Direction.h"

namespace eng {
class Transform;
}

namespace Util {

// Per-frame movement helpers.
class UI_Util {
public:
    // Moves Tf in world space along the direction by Speed per second of this frame.
    static void Move(eng::Transform* Tf, float Speed, Direction direction);
    // Moves Tf towards Pos by at most Speed units (landing on it when within reach); a negative
    // Speed moves it away.
    static void MoveToPiont(eng::Transform* Tf, const eng::Vector3& Pos, float Speed);
    static void MoveOfDistance() {}
};

}  // namespace Util
