#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Toys.h"

class Vessel;

// The lab's fishing pole: while a doll holds it the line hangs at its drawn angle; when the child
// takes it, or a doll lets go of it, the line swings straight.
class UL_FishingPole : public Toys {
public:
    static constexpr float kSwingSeconds = 0.5f;

    eng::Ref<eng::Transform> ropeTf;
    float ropeStartEulerZ = 0;
    eng::Tween ropeRotateTween;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_FishingPole>& t);

private:
    void TurnRope(float z);
    static bool IsHand(const Vessel* vessel);
};
