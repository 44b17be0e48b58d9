#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/Vessel.h"

// A hook: toys hang below it by four fifths of their height.
class HangVessel : public Vessel {
public:
    eng::Vector3 offset{0, 0, 0};

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<HangVessel>& t);
};
