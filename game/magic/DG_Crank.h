#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// The drawbridge's crank: the rod flips over and the grip swings along with it, back and forth.
class DG_Crank : public eng::MonoBehaviour {
public:
    static constexpr float kGripTopY = 1.785f;
    static constexpr float kHalfTurn = 0.5f;

    eng::Ref<eng::Transform> gan;
    eng::Ref<eng::Transform> ba;
    eng::Tween ganScaleTween;
    eng::Tween baMoveTween;

    // cycle half turns there and back; 2 is one whole turn in a second, ending as it began.
    void TurnCrank(int cycle);

    static void Reflect(eng::FieldTable<DG_Crank>& t) { t.Field("gan", &DG_Crank::gan).Field("ba", &DG_Crank::ba); }
};
