#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// A slot that gives every item put in the pose and size of its point (child 0).
class Vessel_PRS : public Vessel {
public:
    eng::Ref<eng::Transform> point_Tf;

    void Start() override;

    static void Reflect(eng::FieldTable<Vessel_PRS>& t);

private:
    void TakePose(Goods* item);
};
