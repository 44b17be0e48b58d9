#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

class KuangChe;

// A receptor riding on a cart (its parent) on an upright rail: something put in takes the cart
// down to the rail's lower end; emptied, the cart rides up and down towards the upper end for as
// long as nobody takes it.
class UpDown : public Vessel {
public:
    static constexpr float kDownSeconds = 1;
    static constexpr float kRideSeconds = 3;

    void Start() override;

    static void Reflect(eng::FieldTable<UpDown>& t);

private:
    void GoDown();
    void Ride();

    eng::Ref<KuangChe> cart_;
    // One ride at a time: a new one replaces it; the finger wins over any ride (one taking the
    // cart stops it, and none starts while the cart is held).
    eng::Tween ride_;
};
