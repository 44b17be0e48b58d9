#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

class Port_FishMoveRange;

// A swimmer nobody can touch: from point to point of its water at a speed drawn for each leg,
// bobbing between legs.
class Port_FishMove : public eng::MonoBehaviour {
public:
    // The nearest one above the fish when not set.
    eng::Ref<Port_FishMoveRange> fishMoveRange;
    eng::Vector2 swimSpeed{1.5f, 2};
    float idleMoveY = 0.1f;
    eng::Vector2 idleDuration{0.7f, 1.2f};
    eng::Tween moveTween, idleTween;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<Port_FishMove>& t);

private:
    eng::Routine Swimming();
};
