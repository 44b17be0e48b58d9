#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/Vessel.h"

// A plate or tray that sets whatever lands on it into one pose, and lets it stand upright again
// when it is taken off.
class PanziVessel : public Vessel {
public:
    static constexpr float kPoseAfter = 0.2f;
    static constexpr float kPoseSeconds = 0.5f;

    eng::Vector3 rot{0, 0, 0};
    eng::Vector3 pos{0, 0, 0};

    PanziVessel();
    void Start() override;

    static void Reflect(eng::FieldTable<PanziVessel>& t);

private:
    void Pose(Goods* item);
    void Unpose(Goods* item);
};
