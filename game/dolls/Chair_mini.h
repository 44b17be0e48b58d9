#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/dolls/MiniPlayVessel.h"

// A seat of a mini-play zone: a doll or mini figure sits a little below the seat point.
class Chair_mini : public MiniPlayVessel {
public:
    float charaMoveDownY = 0.28f;

    Chair_mini();
    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<Chair_mini>& t);

private:
    static void Bounce(Goods* item, const eng::Vector3& landing);
};
