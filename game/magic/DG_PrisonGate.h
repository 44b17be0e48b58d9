#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Vessel.h"
#include "game/magic/DG_GuardEyeItem.h"

// The prison gate the guard eyes control: both eyes open raise it out of sight and unlock the
// cell; one eye open holds it slightly raised, none lets it down, and either way the cell locks
// when the gate arrives.
class DG_PrisonGate : public eng::MonoBehaviour {
public:
    static constexpr float kHalfOpenY = 1.06f;
    static constexpr float kOpenY = 6;

    eng::Ref<eng::Transform> gateTf;
    // Local units a second; zero or less moves the gate at once.
    float gateMoveSpeed = 1;
    eng::Ref<Vessel> prisonVessel;
    std::vector<eng::Ref<DG_GuardEyeItem>> eyes;
    eng::Tween gateMoveYTween;

    void Start() override;
    // Retargets the gate from wherever it is to the height for the eyes' states.
    void OnEyeMove();
    // The cell receptor and everything touchable inside it take part in play or not. Unlocking
    // gives back only what locking took: an item that was already locked by its own logic stays so.
    void SetPrisonCanPut(bool canUse);

    static void Reflect(eng::FieldTable<DG_PrisonGate>& t);

private:
    void MoveGate(float toY, const std::function<void()>& arrived);

    std::vector<eng::Ref<TouchItem>> lockedByGate_;
};
