#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

// The lab's floating box: it bobs up and down while shown, and whatever is put into it is pulled
// to its hanging place below the box's origin.
class UL_WaterBoxVessel : public Vessel {
public:
    static constexpr float kBobSeconds = 2;
    static constexpr float kPullSeconds = 0.3f;

    // The local y the box floats to and back.
    float endLY = 0;
    eng::Tween moveYTween;

    // Only the pull below moves an item in: the placement engine starts no landing of its own.
    UL_WaterBoxVessel() { putInEase.reset(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<UL_WaterBoxVessel>& t);

private:
    void PullIn(Goods* item);
};
