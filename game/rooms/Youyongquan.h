#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

class Goods;

// The seat of a swim ring: while the ring floats in the water with someone in it, the ring bobs
// up and down; picked up, it stops where the bob left it.
class Youyongquan : public Vessel {
public:
    static constexpr float kBobHeight = 0.3f;
    static constexpr float kBobSeconds = 1;
    // A released ring first settles onto the water.
    static constexpr float kSettleSeconds = 0.2f;

    eng::Tween tweener;

    void Start() override;

    static void Reflect(eng::FieldTable<Youyongquan>& t);

private:
    bool RingInWater() const;
    void Bob(float by);
    void StopBob();
    eng::Routine BobAfterRelease();

    eng::Ref<Goods> ring_;
    eng::RoutineHandle settle_;
};
