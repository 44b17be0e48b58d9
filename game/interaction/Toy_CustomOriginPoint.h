#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/interaction/Toys.h"

// A toy dropped by a point of its own ("originPoint"), into receptors of one chosen title only;
// failing that, it searches like any item.
class Toy_CustomOriginPoint : public Toys {
public:
    eng::Ref<eng::Transform> originPoint;
    int specialVesselType = 0;  // a _MyTitleEnum value

    void Start() override;
    void HitVessel() override;
    using Goods::HitVessel;

    static void Reflect(eng::FieldTable<Toy_CustomOriginPoint>& t);

private:
    bool Takes(const eng::RaycastHit2D& hit);

    std::vector<eng::RaycastHit2D> hits_;
};
